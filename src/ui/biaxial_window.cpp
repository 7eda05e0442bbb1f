/*
 * Shows the Mx–My diagram of one selected case and keeps its menu action in step with the form.
 * The command holds no cases: refresh() and open() call the source for a fresh selection and pass
 * it to the window. showSelection() turns that into a picture or an error message, then hands the
 * view a drawing function.
 */
#include "ui/biaxial_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <exception>
#include <utility>

#include "translation/translate.h"
#include "ui/drawing_view.h"

namespace kolom {

BiaxialWindow::BiaxialWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("biaxialWindow"));
    setWindowTitle(QString::fromStdString(kolom::tr("Diagram Mx–My")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    view_ = new DrawingView(this);
    view_->setObjectName(QStringLiteral("biaxialView"));
    // The frame is added on both sides so that the area inside it keeps the full annotated size.
    view_->setFixedSize(kAnnotatedWidth + view_->frameWidth() * 2,
                        kAnnotatedHeight + view_->frameWidth() * 2);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("biaxialMessage"));
    message_->setWordWrap(true);
    message_->hide();
    layout->addWidget(view_);
    layout->addWidget(message_);
}

QString BiaxialWindow::message() const {
    // isVisible() is also false while the window itself is hidden, so the text is reported only
    // when it is on screen.
    return message_->isVisible() ? message_->text() : QString();
}

void BiaxialWindow::showSelection(const BiaxialSelection& s) {
    // Cleared first, so that a failure or an out-of-range selection cannot leave the previous
    // case's picture.
    picture_ = {};
    message_->hide();
    try {
        const std::vector<BiaxialDesign> designs =
            prepareBiaxialCurves(s.design, s.profile, s.curves, s.settings);
        if (s.selected < s.checked.size())
            picture_ = biaxialCasePicture(s.design, designs, s.checked, s.selected);
    } catch (const std::exception& e) {
        picture_.title = designTitle(s.design);
        message_->setText(QString::fromStdString(e.what()));
        message_->show();
    }
    // The lambda captures its own copy, so the drawing function does not depend on this window's
    // picture_ changing later.
    const BiaxialPicture picture = picture_;
    view_->draw([picture](DrawingSurface& surface) {
        plotBiaxialDiagram(surface, picture, AnnotatedLayout{});
    });
}

BiaxialDiagramCommand::BiaxialDiagramCommand(QWidget* owner, BiaxialSource source)
    : QObject(owner), owner_(owner), source_(std::move(source)) {}

void BiaxialDiagramCommand::setSource(BiaxialSource source) {
    source_ = std::move(source);
    refresh();
}

void BiaxialDiagramCommand::watch(QAction* action, std::initializer_list<QMenu*> menus) {
    action_ = action;
    // Asking again as a menu opens brings the action's state up to date before the user picks it.
    for (QMenu* m : menus) connect(m, &QMenu::aboutToShow, this, &BiaxialDiagramCommand::refresh);
    refresh();
}

void BiaxialDiagramCommand::refresh() {
    // Until watch() has supplied an action, this does nothing, even for an open window.
    if (action_ == nullptr) return;
    // An empty std::function throws when called, so it is tested first and counts as having no
    // cases.
    const std::optional<BiaxialSelection> s = source_ ? source_() : std::nullopt;
    const bool have = s.has_value();
    action_->setEnabled(have);
    // An open window follows the form: the cases now held, or none.
    if (window_ != nullptr && window_->isVisible()) {
        if (have) {
            window_->showSelection(*s);
        } else {
            window_->hide();
        }
    }
}

void BiaxialDiagramCommand::open() {
    const std::optional<BiaxialSelection> s = source_ ? source_() : std::nullopt;
    if (!s) {
        // The cases may have gone since the action was enabled; refresh() disables it and hides an
        // open window.
        refresh();
        return;
    }
    // Made once and reused; owner_ is its parent and deletes it.
    if (window_ == nullptr) window_ = new BiaxialWindow(owner_);
    window_->showSelection(*s);
    window_->show();
    window_->raise();
}

}  // namespace kolom
