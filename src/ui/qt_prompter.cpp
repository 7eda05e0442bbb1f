#include "ui/qt_prompter.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "translation/translate.h"

namespace kolom {

std::string QtPrompter::inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultAnswer) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent_, QString::fromStdString(title),
                                                 QString::fromStdString(prompt), QLineEdit::Normal,
                                                 QString::fromStdString(defaultAnswer), &ok);
    return ok ? answer.toStdString() : std::string();  // Cancel answers empty text
}

void QtPrompter::messageBox(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, parent_);
    box.exec();
}

bool QtPrompter::question(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::NoButton, parent_);
    QPushButton* go =
        box.addButton(QString::fromStdString(tr("Lanjutkan")), QMessageBox::AcceptRole);
    QPushButton* cancel =
        box.addButton(QString::fromStdString(tr("Batal")), QMessageBox::RejectRole);
    // Enter and Escape both keep what is on screen.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == go;
}

}  // namespace kolom
