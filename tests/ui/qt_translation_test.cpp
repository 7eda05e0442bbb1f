#include "ui/qt_translation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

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
        const auto translator = installQtTranslation(*QApplication::instance(), c.language);
        EXPECT_EQ(translator != nullptr, c.language == Language::Indonesian);
        const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text().remove('&').toStdString(), c.ok);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove('&').toStdString(),
                  c.cancel);
        if (translator) QApplication::removeTranslator(translator.get());
    }
}

}  // namespace
}  // namespace kolom
