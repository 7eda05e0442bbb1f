// The design's settings beyond its data file: the bases of its curves, the
// detailing assumptions and the report's identification, kept in kolom.toml
// in the design's folder. They are read with the design; a changed setting
// is written by the next computation, in the same write as default.txt and
// Kolom.out. A kolom.toml the reader refuses is never lost: the window works
// with the defaults and leaves the file as it is until a setting changes,
// and then keeps it as kolom.toml.bak before writing the new one.

#include <QDialog>
#include <QPushButton>

#include "translation/translate.h"
#include "ui/form1.h"
#include "ui/settings_dialogs.h"

namespace kolom {

namespace {

const std::filesystem::path kFolder = ".";

}  // namespace

void Form1::loadProjectSettings() {
    const ProjectSettingsReading r = readProjectSettings(kFolder);
    state_.project = r.settings;
    state_.projectChanged = false;
    // Ignored keys stay in the file as they are; they are only noted.
    for (const std::string& w : r.warnings) qInfo("kolom-gui: %s", w.c_str());
    if (r.problem) {
        const std::string name(kProjectFileName);
        // What cannot be read cannot be kept aside either: it stays as it is.
        tell(r.unreadable
                 ? kolom::tr("%1 tidak dapat dibaca: %2.\n\nJendela bekerja dengan dasar desain, "
                             "detail dan data laporan bawaan. Berkas itu tidak diubah, dan "
                             "pengaturan tidak dapat disimpan sampai berkas itu dapat dibaca.",
                             {name, *r.problem})
                 : kolom::tr("%1 tidak dapat dipakai: %2.\n\nJendela bekerja dengan dasar desain, "
                             "detail dan data laporan bawaan. Berkas itu tidak diubah; bila sebuah "
                             "pengaturan diubah, berkas itu lebih dahulu disimpan sebagai %1.bak.",
                             {name, *r.problem}));
    }
}

bool Form1::confirmed(QDialog& dialog) {
    if (runDialog_) return runDialog_(dialog);
    return dialog.exec() == QDialog::Accepted;
}

// A change is written with the results it gives: at once when the results on
// screen are those of the inputs shown, else with the next press of the button.
void Form1::applySettings(const ProjectSettings& s) {
    if (s == state_.project) return;
    state_.project = s;
    state_.projectChanged = true;
    refreshChecks();
    if (state_.hasil && command1_->text() == QLatin1String(kCurrentCaption)) {
        Hitung();
    } else {
        ChangeInterface();
    }
}

void Form1::editBasis() {
    BasisDialog dialog(state_.project, state_.d.bentuk, this);
    if (confirmed(dialog)) applySettings(dialog.settings());
}

void Form1::editDetail() {
    DetailDialog dialog(state_.project, this);
    if (confirmed(dialog)) applySettings(dialog.settings());
}

void Form1::editReportData() {
    ReportDataDialog dialog(state_.project, this);
    if (confirmed(dialog)) applySettings(dialog.settings());
}

}  // namespace kolom
