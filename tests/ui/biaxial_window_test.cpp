// "Diagram Mx–My…" as a user meets it: off while the form holds no biaxial
// cases, and with them a window of its own showing the selected case on its
// Pu's contour.

#include "ui/biaxial_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <memory>
#include <optional>

#include "run/pipeline.h"
#include "support/scripted_prompter.h"
#include "ui/drawing_view.h"
#include "ui/form1.h"

namespace kolom {
namespace {

TEST(BiaxialWindow, TheFormsCommandIsOffWithoutBiaxialCases) {
    ScriptedPrompter prompter;
    Form1 form(prompter);
    form.Form_Load();
    form.show();
    QAction* action = form.findChild<QAction*>(QStringLiteral("biaxialDiagramAction"));
    ASSERT_NE(action, nullptr);
    QMenu* report = form.findChild<QMenu*>(QStringLiteral("reportMenu"));
    ASSERT_NE(report, nullptr);
    emit report->aboutToShow();
    EXPECT_FALSE(action->isEnabled());
    EXPECT_EQ(action->text().toStdString(), "Diagram Mx–My…");
    action->trigger();  // a disabled action does nothing
    EXPECT_EQ(form.findChild<BiaxialWindow*>(), nullptr);
}

TEST(BiaxialWindow, WithBiaxialCasesItShowsTheSelectedCase) {
    QWidget owner;
    QMenu menu(&owner);
    auto* action = new QAction(QStringLiteral("Diagram Mx–My…"), &owner);
    menu.addAction(action);

    std::optional<BiaxialSelection> held;
    auto* command = new BiaxialDiagramCommand(&owner, [&] { return held; });
    QObject::connect(action, &QAction::triggered, command, &BiaxialDiagramCommand::open);
    command->watch(action, {&menu});
    EXPECT_FALSE(action->isEnabled());

    BiaxialSelection s;
    s.design = exampleDesign();
    s.profile = profileFor(s.design);
    s.curves = computeCurves(s.design, s.profile, {CurveBasis::Standard, CurveBasis::Exact});
    // checked as the form's run checks them
    s.checked = *checkCases(s.design, s.curves, std::nullopt,
                            std::vector<BiaxialCase>{{"ringan", 1500, 100, 80, 1},
                                                     {"sudut", 2500, 300, 250, 2}},
                            s.settings)
                     .biaxial;
    s.selected = 1;
    held = s;
    emit menu.aboutToShow();  // the command asks again when its menu opens
    ASSERT_TRUE(action->isEnabled());
    action->trigger();

    BiaxialWindow* window = command->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->message().isEmpty()) << window->message().toStdString();
    const BiaxialPicture& pic = window->picture();
    ASSERT_EQ(pic.marks.size(), 1U);
    EXPECT_EQ(pic.marks[0].number, 2U);
    EXPECT_EQ(pic.marks[0].load.Mux, 300);
    // the selected case's Pu on both curves, the standard curve first
    ASSERT_EQ(pic.contours.size(), 2U);
    EXPECT_EQ(pic.contours[0].basis, CurveBasis::Standard);
    EXPECT_EQ(pic.contours[1].basis, CurveBasis::Exact);
    EXPECT_EQ(pic.contours[0].Pu, 2500);
    EXPECT_GT(window->view()->drawCount(), 0);
    QApplication::processEvents();
    const QString dir = QStringLiteral(KOLOM_ARTEFACTS);
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(window->grab().save(dir + "/biaxial-window.png"));

    held->selected = 0;  // another case selected in the form: the open window follows
    command->refresh();
    ASSERT_EQ(window->picture().marks.size(), 1U);
    EXPECT_EQ(window->picture().marks[0].number, 1U);
    EXPECT_EQ(window->picture().contours[0].Pu, 1500);

    held.reset();  // the cases cleared in the form
    emit menu.aboutToShow();
    EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace kolom
