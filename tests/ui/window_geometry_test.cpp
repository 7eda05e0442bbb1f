// The layout as a person sees it: under every widget style the window offers,
// no control crosses another control, a frame's border or a frame's caption,
// every caption fits its control, and the grid ends above the frame below it
// with as many whole rows as fit. A screenshot per style is saved for a person
// to look at and checked: it shows the drawings as drawn, and each frame's
// line open behind its caption.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "support/screenshot.h"
#include "support/scripted_prompter.h"
#include "ui/classic_frame.h"
#include "ui/drawing_view.h"
#include "ui/flex_grid.h"
#include "ui/form1.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;

std::string describe(const QRect& r) {
    std::ostringstream s;
    s << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
    return s.str();
}

// A control in the window's coordinates.
struct Placed {
    QWidget* widget;
    QRect rect;
    std::string name() const { return widget->objectName().toStdString(); }
};

class WindowGeometry : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        previousStyle = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(QString::fromStdString(GetParam())));
        previous = fs::current_path();
        ASSERT_TRUE(folder.isValid());
        fs::current_path(folder.path().toStdString());
    }
    void TearDown() override {
        form.reset();
        fs::current_path(previous);
        QApplication::setStyle(QStyleFactory::create(previousStyle));
    }

    // The window after start-up with `extraPoints` extra points per zone.
    Form1& start(int extraPoints) {
        const std::string file = "500,60,12,19\r\n400,30\r\n.65,.8\r\n" +
                                 std::to_string(extraPoints) +
                                 "\r\n1500,150\r\n#TRUE#\r\n6\r\n1\r\n#TRUE#\r\n";
        std::ofstream("default.txt", std::ios::binary) << file;
        form = std::make_unique<Form1>(prompter);
        form->Form_Load();
        form->show();
        QApplication::processEvents();
        return *form;
    }

    std::vector<Placed> controlsIn(QWidget* container) {
        std::vector<Placed> out;
        for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->objectName().isEmpty() || !w->isVisible()) continue;
            out.push_back({w, QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size())});
        }
        return out;
    }

    ScriptedPrompter prompter;
    std::unique_ptr<Form1> form;
    QTemporaryDir folder;
    fs::path previous;
    QString previousStyle;
};

// Controls the layout puts over others on purpose: the section inset over
// the diagram, the grade list inside the profile frame though it belongs to
// the window.
bool overlapAllowed(const std::string& a, const std::string& b) {
    auto pair = [&](const char* x, const char* y) {
        return (a == x && b == y) || (a == y && b == x);
    };
    return pair("Picture1", "Picture2") || pair("Combo2", "Frame7");
}

TEST_P(WindowGeometry, NoControlCrossesAnotherABorderOrACaption) {
    start(3);
    std::vector<Placed> all = controlsIn(form.get());
    for (ClassicFrame* frame : form->findChildren<ClassicFrame*>()) {
        for (const Placed& c : controlsIn(frame)) all.push_back(c);
    }
    ASSERT_EQ(form->findChildren<ClassicFrame*>().size(), 8u);
    ASSERT_EQ(all.size(), 39u);  // every control of the layout, the menu bar and the checks

    // Every control lies inside the window's client area.
    for (const Placed& c : all) {
        EXPECT_TRUE(form->rect().contains(c.rect)) << c.name() << " " << describe(c.rect);
    }
    // Controls of one container never meet, and a control inside a frame
    // never meets a control of the window.
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const Placed& a = all[i];
            const Placed& b = all[j];
            if (a.widget == b.widget->parentWidget() || b.widget == a.widget->parentWidget())
                continue;  // a frame and its own contents
            if (overlapAllowed(a.name(), b.name())) continue;
            EXPECT_FALSE(a.rect.intersects(b.rect))
                << a.name() << " " << describe(a.rect) << " meets " << b.name() << " "
                << describe(b.rect);
        }
    }
    // The contents of a frame, and the grade list over Frame7, stay inside
    // the frame's border and clear of its caption.
    for (ClassicFrame* frame : form->findChildren<ClassicFrame*>()) {
        const QPoint at = frame->mapTo(form.get(), QPoint(0, 0));
        const QRect inner = frame->innerRect().translated(at);
        const QRect caption = frame->captionRect().translated(at);
        EXPECT_FALSE(caption.isEmpty()) << frame->objectName().toStdString();
        EXPECT_TRUE(inner.contains(caption.adjusted(0, inner.top() - caption.top(), 0, 0)))
            << frame->objectName().toStdString() << " caption runs past the border";
        for (const Placed& c : all) {
            const bool inside = c.widget->parentWidget() == frame ||
                                (c.name() == "Combo2" && frame->objectName() == "Frame7");
            if (!inside) continue;
            EXPECT_TRUE(inner.contains(c.rect))
                << c.name() << " " << describe(c.rect) << " crosses the border of "
                << frame->objectName().toStdString() << " " << describe(inner);
            EXPECT_FALSE(caption.intersects(c.rect))
                << c.name() << " " << describe(c.rect) << " covers the caption of "
                << frame->objectName().toStdString() << " " << describe(caption);
        }
    }
}

// A caption that does not fit its control is cut off: every label, option
// and button shows its whole text.
TEST_P(WindowGeometry, EveryCaptionFitsItsControl) {
    start(3);
    for (QLabel* l : form->findChildren<QLabel*>()) {
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
            << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\"";
    }
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        if (b->objectName().isEmpty()) continue;
        EXPECT_LE(b->sizeHint().width(), b->width())
            << b->objectName().toStdString() << " \"" << b->text().toStdString() << "\"";
    }
}

// The grid sits between Frame5 and Frame6: it ends above Frame6 and shows
// the header and as many whole data rows as its size rule asks for (five at
// most, then it scrolls), or as fit when the font is too large for that.
TEST_P(WindowGeometry, GridEndsAboveFrame6WithWholeRows) {
    for (const int extra : {0, 1, 3, 20}) {
        start(extra);
        const auto* grid = form->findChild<FlexGrid*>(QStringLiteral("MSFlexGrid1"));
        const auto* frame6 = form->findChild<ClassicFrame*>(QStringLiteral("Frame6"));
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(frame6, nullptr);
        const int row = grid->horizontalHeader()->height();
        const int points = 2 * extra + 5;
        EXPECT_LT(grid->geometry().bottom(), frame6->geometry().top()) << extra;
        const int wholeRows = grid->viewport()->height() / row;
        const int room = frame6->y() - grid->y() - (grid->height() - grid->viewport()->height());
        EXPECT_EQ(wholeRows, std::min({points, 5, room / row})) << extra;
        EXPECT_EQ(grid->verticalScrollBar()->isVisible(), points > wholeRows) << extra;
    }
}

// Under every style the screenshot shows the drawings where the views are
// (a style's frame margins move their contents) and each caption on its
// frame's line.
TEST_P(WindowGeometry, TheScreenshotShowsTheDrawings) {
    start(3);
    const QString style = QString::fromStdString(GetParam()).toLower();
    const QImage shot = testing::expectScreenshotShowsDrawings(*form, "form1-" + style + ".png");
    ASSERT_EQ(shot.size(), form->size());
    // Each frame's top line as the screenshot shows it: the etched line up to
    // the caption, open behind it with a pixel of air either side, the line
    // again after it, and the caption's letters inked in the opening.
    int captions = 0;
    for (const ClassicFrame* f : form->findChildren<ClassicFrame*>()) {
        if (!f->isVisible() || f->caption().isEmpty()) continue;
        ++captions;
        const std::string name = f->objectName().toStdString();
        const QPoint origin = f->mapTo(form.get(), QPoint(0, 0));
        const int y = origin.y() + f->borderTop();
        const QRgb dark = f->palette().color(QPalette::Dark).rgb();
        const QRgb air = f->palette().color(QPalette::Window).rgb();
        const QRect caption = f->captionRect().translated(origin);
        const int open = origin.x() + ClassicFrame::kCaptionIndent - 1;  // first open pixel
        const int closed = open + caption.width() + 2;                   // first pixel after
        EXPECT_EQ(shot.pixel(open - 1, y), dark) << name;
        EXPECT_EQ(shot.pixel(open, y), air) << name;
        EXPECT_EQ(shot.pixel(closed - 1, y), air) << name;
        EXPECT_EQ(shot.pixel(closed, y), dark) << name;
        int inked = 0;
        for (int x = caption.left(); x <= caption.right(); ++x) {
            for (int row = caption.top(); row <= caption.bottom(); ++row) {
                inked += qGray(shot.pixel(x, row)) < 128 ? 1 : 0;
            }
        }
        EXPECT_GT(inked, caption.width() / 2) << name;
    }
    EXPECT_GE(captions, 5);
    // The frames of the right-hand column, three times as large, for a
    // person to see where each caption meets its border line.
    const QRect column(form->width() - 200, 280, 200, form->height() - 280);
    testing::saveArtefact(
        shot.copy(column).scaled(3 * column.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation),
        "form1-" + style + "-frames-x3.png");
}

std::vector<std::string> styles() {
    std::vector<std::string> names;
    for (const QString& key : QStyleFactory::keys()) names.push_back(key.toStdString());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Styles, WindowGeometry, ::testing::ValuesIn(styles()),
                         [](const auto& style) { return style.param; });

}  // namespace
}  // namespace kolom
