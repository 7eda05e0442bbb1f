// A message names a field by the caption the user sees beside its box: the
// captions the messages use are checked against the real window, box by box.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <filesystem>
#include <limits>

#include "model/design_rules.h"
#include "model/tabel_profil.h"
#include "support/scripted_prompter.h"
#include "translation/translate.h"
#include "ui/classic_frame.h"
#include "ui/form1.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;

struct CaptionCase {
    Field field;
    const char* box;
    const char* captionWidget;  // the label beside the box, or the frame around it
    const char* shown;          // its text in the window
    const char* caption;        // what a message calls the field
};

QString shownCaption(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* f = qobject_cast<const ClassicFrame*>(w)) return f->caption();
    return {};
}

TEST(FieldCaption, IsTheCaptionBesideTheBox) {
    // A frame of two boxes: its caption with the half in brackets that
    // belongs to the box, the left box taking the left half.
    const CaptionCase cases[] = {
        {Field::h, "Text1", "Label1", "h - kolom (mm)", "h - kolom (mm)"},
        {Field::d1, "Text2", "Label2", "d1 (mm)", "d1 (mm)"},
        {Field::nbar, "Text3", "Label3", "Jumlah Tul.", "Jumlah Tul."},
        {Field::dbar, "Text4", "Label4", "Dia. Tul. (mm)", "Dia. Tul. (mm)"},
        {Field::fy, "Text5", "Label5", "fy (MPa)", "fy (MPa)"},
        {Field::fc, "Text6", "Label6", "fc (MPa)", "fc (MPa)"},
        {Field::n_tambahan, "Text7", "Frame5", "Titik tambahan ", "Titik tambahan"},
        {Field::Pu, "Text8", "Frame6", "Plot Beban Luar (Pu - Mu)", "Plot Beban Luar (Pu)"},
        {Field::Mu, "Text9", "Frame6", "Plot Beban Luar (Pu - Mu)", "Plot Beban Luar (Mu)"},
        {Field::phi_kolom, "Text10", "Frame3", "Faktor Reduksi (kolom-balok)",
         "Faktor Reduksi (kolom)"},
        {Field::phi_balok, "Text11", "Frame3", "Faktor Reduksi (kolom-balok)",
         "Faktor Reduksi (balok)"},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const fs::path previous = fs::current_path();
    fs::current_path(folder.path().toStdString());
    {
        ScriptedPrompter prompter;
        Form1 form(prompter);
        form.Form_Load();
        for (const CaptionCase& c : cases) {
            SCOPED_TRACE(c.caption);
            EXPECT_EQ(fieldCaption(c.field), c.caption);
            const auto* box = form.findChild<QLineEdit*>(QLatin1String(c.box));
            const auto* beside = form.findChild<QWidget*>(QLatin1String(c.captionWidget));
            ASSERT_NE(box, nullptr);
            ASSERT_NE(beside, nullptr);
            EXPECT_EQ(shownCaption(beside), QString::fromLatin1(c.shown));
            // A label shares the box's frame; a frame holds the box.
            EXPECT_TRUE(box->parentWidget() == beside ||
                        box->parentWidget() == beside->parentWidget());
        }
        const auto x = [&form](const char* name) {
            return form.findChild<QLineEdit*>(QLatin1String(name))->x();
        };
        EXPECT_LT(x("Text8"), x("Text9"));    // Pu left of Mu
        EXPECT_LT(x("Text10"), x("Text11"));  // kolom left of balok
    }
    fs::current_path(previous);

    // And the refusal of a value that is not finite names the field so.
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.caption);
        DataKolom d = exampleDesign();
        fieldRef(d, c.field) = std::numeric_limits<double>::quiet_NaN();
        const auto refusal = designRefusal(d, profileFor(d));
        ASSERT_TRUE(refusal.has_value());
        const std::string why = translated(*refusal);
        EXPECT_EQ(why.rfind(std::string(c.caption) + " = ", 0), 0u) << why;
    }
}

}  // namespace
}  // namespace kolom
