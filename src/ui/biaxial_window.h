#pragma once
// "Diagram Mx–My…": a window of its own with the Mx-My diagram of the
// selected biaxial case, its Pu's contour on every curve of the run and the
// case marked. The window does not keep the cases: the command asks its
// source each time, so it shows what the form holds now.

#include <QObject>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/curve_list.h"
#include "graphics/biaxial_diagram.h"
#include "input/load_cases.h"
#include "model/basis_settings.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

class QAction;
class QLabel;
class QMenu;

namespace kolom {

class DrawingView;

// The biaxial cases the form has loaded, with what they are checked on.
struct BiaxialSelection {
    DataKolom design;
    ProfileValues profile;
    CurveList curves;        // the run's, the standard curve first
    BasisSettings settings;  // the code basis's (tied or spiral)
    // The cases as the run checked them on `curves`; empty when they could
    // not be checked (the window then says why).
    BiaxialCasesOnCurves checked;
    std::size_t selected = 0;  // index into checked of the case to show
};
// None: the form holds no biaxial cases (none loaded, or a three-field file).
using BiaxialSource = std::function<std::optional<BiaxialSelection>()>;

class BiaxialWindow : public QWidget {
    Q_OBJECT
public:
    explicit BiaxialWindow(QWidget* parent = nullptr);

    // Draws the selected case on the contours of every curve; a design whose
    // direction curves cannot be found leaves the diagram empty and says why.
    void showSelection(const BiaxialSelection& s);

    const BiaxialPicture& picture() const { return picture_; }
    DrawingView* view() const { return view_; }
    QString message() const;

private:
    DrawingView* view_ = nullptr;
    QLabel* message_ = nullptr;
    BiaxialPicture picture_;
};

// The command behind the menu rows: enabled only while the source gives
// biaxial cases (asked again whenever one of the watched menus opens), and
// when triggered shows its window (made on first use) for them.
class BiaxialDiagramCommand : public QObject {
    Q_OBJECT
public:
    explicit BiaxialDiagramCommand(QWidget* owner, BiaxialSource source = {});

    void setSource(BiaxialSource source);
    // The action is enabled now and again each time one of `menus` opens.
    void watch(QAction* action, std::initializer_list<QMenu*> menus);
    // Asks the source again and enables the watched action by its answer;
    // an open window then shows the cases now held (another selection, new
    // cases) or closes when there are none.
    void refresh();
    // Shows the window for the selected case; nothing without cases.
    void open();

    BiaxialWindow* window() const { return window_; }

private:
    QWidget* owner_;
    BiaxialSource source_;
    QAction* action_ = nullptr;
    BiaxialWindow* window_ = nullptr;
};

}  // namespace kolom
