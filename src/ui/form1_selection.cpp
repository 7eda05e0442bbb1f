// The selections: shape and axis (the option buttons), profile and grade (the
// lists), as the user makes them and as the start-up applies the data file.

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include "model/tabel_profil.h"
#include "ui/form1.h"
#include "ui/form1_locale.h"

namespace kolom {

// The fields as the file holds them come first, so that the profile's size
// check sees them; the selections then run their handlers in the file's order.
void Form1::bacaData(const DataFileContent& content) {
    state_.d = recordFromContent(content);
    state_.d.bentuk = option1_->isChecked() ? Bentuk::Persegi : Bentuk::Lingkaran;
    state_.d.sumbu = option3_->isChecked() ? Sumbu::Kuat : Sumbu::Lemah;
    state_.d.idx_profil = combo1_->currentIndex();
    state_.d.idx_mutu = combo2_->currentIndex();

    if (content.bentuk == Bentuk::Persegi) {
        selectOption(option1_, &Form1::Option1_Click);
    } else {
        selectOption(option2_, &Form1::Option2_Click);
    }
    selectListIndex(combo1_, content.idx_profil, &Form1::Combo1_Click);
    selectListIndex(combo2_, content.idx_mutu, &Form1::Combo2_Click);
    if (content.sumbu == Sumbu::Kuat) {
        selectOption(option3_, &Form1::Option3_Click);
    } else {
        selectOption(option4_, &Form1::Option4_Click);
    }
}

void Form1::Option1_Click() {
    state_.d.bentuk = Bentuk::Persegi;
    ChangeInterface();
    Plot_Penampang();
}

void Form1::Option2_Click() {
    state_.d.bentuk = Bentuk::Lingkaran;
    ChangeInterface();
    Plot_Penampang();
}

void Form1::Option3_Click() {
    state_.d.sumbu = Sumbu::Kuat;
    ChangeInterface();
    Plot_Penampang();
}

void Form1::Option4_Click() {
    state_.d.sumbu = Sumbu::Lemah;
    ChangeInterface();
    Plot_Penampang();
}

void Form1::Combo1_Click() {
    state_.d.idx_profil = combo1_->currentIndex();
    const ProfileValues profile = state_.profile();
    const ProfileLabels labels = profileLabels(profile, labelSeparator());
    label7_->setText(QString::fromStdString(labels.label7));
    label8_->setText(QString::fromStdString(labels.label8));
    // Without a profile there is none to be too large.
    if (profile.H > 0 && profileTooLarge(state_.d, profile)) {
        prompter_.messageBox(std::string(kProfilTerlaluBesarText),
                             std::string(kProfilTerlaluBesarTitle));
    }
    ChangeInterface();
    Plot_Penampang();
}

void Form1::Combo2_Click() {
    state_.d.idx_mutu = combo2_->currentIndex();
    refreshChecks();
    ChangeInterface();
}

// Only the button's own signal is blocked: its partner's "turned off" signal
// runs no handler.
void Form1::selectOption(QRadioButton* option, Handler click) {
    {
        const QSignalBlocker block(option);
        option->setChecked(true);
    }
    (this->*click)();
}

void Form1::selectListIndex(QComboBox* list, int index, Handler click) {
    if (list->currentIndex() != index) list->setCurrentIndex(index);
    (this->*click)();
}

}  // namespace kolom
