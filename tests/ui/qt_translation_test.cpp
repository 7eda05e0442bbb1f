#include "ui/qt_translation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "model/translate.h"
#include "ui/qt_prompter.h"

namespace kolom {
namespace {

// The buttons of the input dialog and the message box are Qt's: in
// Indonesian from our catalogue, in English Qt's own texts.
TEST(QtTranslation, DialogButtonsFollowTheLanguage) {
    const struct {
        Language language;
        const char* ok;
        const char* cancel;
    } cases[] = {{Language::Indonesian, "OK", "Batal"}, {Language::English, "OK", "Cancel"}};
    for (const auto& c : cases) {
        const auto translator = installQtTranslation(c.language);
        EXPECT_EQ(translator != nullptr, c.language == Language::Indonesian);
        const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text().remove('&').toStdString(), c.ok);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove('&').toStdString(),
                  c.cancel);
        if (translator) QApplication::removeTranslator(translator.get());
    }
}

// The real dialogs of the window, answered as a user would: the message box
// shows the window's Indonesian message with Qt's button in Indonesian, the
// input dialog's Cancel answers empty text. Each is saved as a picture.
TEST(QtTranslation, TheWindowsDialogsSpeakIndonesian) {
    const QByteArray previous = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "id");
    const auto translator = installQtTranslation(messageLanguage());
    ASSERT_NE(translator, nullptr);
    const QString dir = QStringLiteral(KOLOM_ARTEFACTS);
    ASSERT_TRUE(QDir().mkpath(dir));
    QtPrompter prompter;

    QStringList seen;
    auto answer = [&](const char* picture, const char* press) {
        QTimer::singleShot(0, [&, picture, press] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr) return;
            for (QPushButton* b : dialog->findChildren<QPushButton*>()) seen << b->text();
            dialog->grab().save(dir + "/" + picture);
            for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                if (b->text().remove('&') == QLatin1String(press)) b->click();
            }
        });
    };
    answer("message-box-id.png", "OK");
    prompter.messageBox(tr("Folder rancangan %1 tidak dapat dibuat atau dibuka.", {"/x/kolom"}),
                        "kolom");
    EXPECT_EQ(seen, QStringList{"OK"});

    seen.clear();
    answer("input-box-id.png", "Batal");
    EXPECT_EQ(prompter.inputBox("Tebal selimut (mm)", "Periksa", "40"), "");
    seen.sort();
    EXPECT_EQ(seen, (QStringList{"Batal", "OK"}));

    QApplication::removeTranslator(translator.get());
    qputenv("LANGUAGE", previous);
}

}  // namespace
}  // namespace kolom
