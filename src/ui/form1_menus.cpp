// The menu bar above the form and the diagram's context menu. Every command
// is one QAction, made from one row of the table in buildMenus and shared by
// the bar and the context menu, so both do exactly the same.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <functional>
#include <vector>

#include "translation/translate.h"
#include "ui/biaxial_window.h"
#include "ui/drawing_view.h"
#include "ui/form1.h"
#include "ui/recent_designs.h"

namespace kolom {

namespace {

// The menus of the bar, in their order from the left.
enum class Menu { Berkas, Beban, Laporan, Desain, Bantuan };

// What a command is besides its menu row.
enum EntryFlag : unsigned {
    Plain = 0,
    Checkable = 1U << 0,     // on or off; the handler gets the new state
    OnDiagram = 1U << 1,     // also in the diagram's context menu
    AfterDesigns = 1U << 2,  // below the last designs, set apart by a line
};

struct MenuEntry {
    Menu menu;
    const char* name;  // the action's object name
    std::string text;
    QKeySequence keys;
    unsigned flags;
    std::function<void(bool checked)> run;
};

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void Form1::buildMenus() {
    // A new command is one row here. The last designs go between two lines
    // above the row marked AfterDesigns (refreshRecentDesigns).
    using K = QKeySequence;
    biaxial_ = new BiaxialDiagramCommand(this);
    // clang-format off
    const std::vector<MenuEntry> entries = {
        {Menu::Berkas, "openDesignAction", kolom::tr("Buka rancangan…"), K::Open, Plain,
         [this](bool) { openDesign(); }},
        {Menu::Berkas, "saveDesignAsAction", kolom::tr("Simpan rancangan sebagai…"),
         K(Qt::CTRL | Qt::SHIFT | Qt::Key_S), Plain, [this](bool) { saveDesignAs(); }},
        {Menu::Berkas, "quitAction", kolom::tr("Keluar"), K(Qt::CTRL | Qt::Key_Q), AfterDesigns,
         [this](bool) { close(); }},
        {Menu::Beban, "loadCasesAction", kolom::tr("Muat beban dari CSV…"), K(), OnDiagram,
         [this](bool) { loadCasesFromCsv(); }},
        {Menu::Beban, "clearLoadCasesAction", kolom::tr("Hapus beban"), K(), OnDiagram,
         [this](bool) { clearLoadCases(); }},
        {Menu::Laporan, "savePdfAction", kolom::tr("Simpan laporan PDF…"), K(Qt::CTRL | Qt::Key_P),
         OnDiagram, [this](bool) { savePdfReport(); }},
        {Menu::Laporan, "savePictureAction", kolom::tr("Simpan gambar…"), K(), OnDiagram,
         [this](bool) { savePicture(); }},
        {Menu::Laporan, "biaxialDiagramAction", kolom::tr("Diagram Mx–My…"), K(), OnDiagram,
         [this](bool) { biaxial_->open(); }},
        {Menu::Laporan, "reportDataAction", kolom::tr("Data &laporan…"), K(), Plain,
         [this](bool) { editReportData(); }},
        {Menu::Desain, "designAction", kolom::tr("Desain…"), K(), OnDiagram,
         [this](bool) { runDesign(); }},
        {Menu::Desain, "exactCurveAction", kolom::tr("Kurva penampang eksak"), K(),
         Checkable | OnDiagram, [this](bool on) { showExactCurve(on); }},
        {Menu::Desain, "basisAction", kolom::tr("Dasar de&sain…"), K(), Plain,
         [this](bool) { editBasis(); }},
        {Menu::Desain, "detailAction", kolom::tr("De&tail…"), K(), Plain,
         [this](bool) { editDetail(); }},
        {Menu::Bantuan, "helpAction", kolom::tr("Panduan singkat"), K::HelpContents, Plain,
         [this](bool) { showHelp(); }},
        {Menu::Bantuan, "aboutAction", kolom::tr("Tentang kolom"), K(), Plain,
         [this](bool) { showAbout(); }},
    };
    // clang-format on

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    // Inside the window, as a classic form has it, also where the desktop
    // offers a global menu.
    menuBar_->setNativeMenuBar(false);
    const std::array<std::pair<const char*, std::string>, 5> menus = {{
        {"fileMenu", kolom::tr("&Berkas")},
        {"loadsMenu", kolom::tr("B&eban")},
        {"reportMenu", kolom::tr("&Laporan")},
        {"designMenu", kolom::tr("&Desain")},
        {"helpMenu", kolom::tr("Ba&ntuan")},
    }};
    std::array<QMenu*, 5> bar{};
    for (std::size_t k = 0; k < menus.size(); ++k) {
        bar[k] = menuBar_->addMenu(qs(menus[k].second));
        bar[k]->setObjectName(QLatin1String(menus[k].first));
    }
    fileMenu_ = bar[0];
    fileMenu_->setToolTipsVisible(true);

    diagramMenu_ = new QMenu(this);
    diagramMenu_->setObjectName(QStringLiteral("diagramMenu"));
    for (const MenuEntry& e : entries) {
        auto* action = new QAction(qs(e.text), this);
        action->setObjectName(QLatin1String(e.name));
        action->setShortcut(e.keys);
        const bool checkable = (e.flags & Checkable) != 0;
        action->setCheckable(checkable);
        if (checkable) {
            connect(action, &QAction::toggled, this, e.run);
        } else {
            connect(action, &QAction::triggered, this, e.run);
        }
        QMenu* menu = bar[static_cast<std::size_t>(e.menu)];
        if ((e.flags & AfterDesigns) != 0) {
            menu->addSeparator();
            recentEnd_ = menu->addSeparator();
        }
        menu->addAction(action);
        // The window holds every action too, so that its shortcut works
        // while no menu is open.
        addAction(action);
        if ((e.flags & OnDiagram) != 0) diagramMenu_->addAction(action);
    }
    biaxial_->watch(findChild<QAction*>(QStringLiteral("biaxialDiagramAction")),
                    {bar[2], diagramMenu_});
    // Read when the menu opens: the list may have changed in another window.
    connect(fileMenu_, &QMenu::aboutToShow, this, &Form1::refreshRecentDesigns);

    picture1_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(picture1_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { diagramMenu_->popup(picture1_->mapToGlobal(at)); });
}

// The form keeps the places of its layout below the bar; the window is the
// form and the bar, fixed at that size as a classic form is.
void Form1::placeUnderMenuBar() {
    const int bar = menuBar_->sizeHint().height();
    const QSize form = size();
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != menuBar_ && !w->isWindow()) w->move(w->x(), w->y() + bar);
    }
    menuBar_->setGeometry(0, 0, form.width(), bar);
    setFixedSize(form.width(), form.height() + bar);
}

// The last designs, numbered 1 to 5 for their mnemonic, between the commands
// and Keluar.
void Form1::refreshRecentDesigns() {
    for (QAction* a : fileMenu_->actions()) {
        if (a->property("recentDesign").isValid()) {
            delete a;  // leaves the menu as it goes
        }
    }
    int n = 0;
    for (const QString& path : recentDesigns()) {
        ++n;
        // A deep folder is shortened in the middle; the tooltip names it whole.
        const QString shown =
            fileMenu_->fontMetrics().elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle,
                                                60 * fileMenu_->fontMetrics().averageCharWidth());
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(n).arg(shown), fileMenu_);
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setObjectName(QStringLiteral("recentDesign%1").arg(n));
        action->setProperty("recentDesign", path);
        connect(action, &QAction::triggered, this, [this, path] { openDesignFile(path); });
        fileMenu_->insertAction(recentEnd_, action);
    }
}

}  // namespace kolom
