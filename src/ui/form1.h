#pragma once
// The main window: the inputs, the compute button, the results grid, the
// interaction diagram and the section inset. Each handler stores its control's
// value in the window state and calls the core; a change made from code runs
// the control's handler once, nested, exactly as a user's change does.

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/design_search.h"
#include "input/data_file.h"
#include "io/atomic_files.h"
#include "run/pipeline.h"
#include "ui/biaxial_window.h"
#include "ui/box_reading.h"
#include "ui/diagram_files.h"
#include "ui/file_chooser.h"
#include "ui/prompter.h"
#include "ui/qt_file_chooser.h"
#include "ui/window_state.h"

class QComboBox;
class QDialog;
class QLabel;
class QAction;
class QCloseEvent;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace kolom {

class BiaxialDiagramCommand;
class CheckList;
class DrawingView;
class FlexGrid;
class LoadCaseWindow;

inline constexpr const char* kStaleCaption = "Tekan untuk hitung ulang !!";
inline constexpr const char* kCurrentCaption = "O K";

// The form as its layout was drawn, in twips, and the strip of checks that
// the window adds below it.
inline constexpr double kLayoutWidth = 10020;
inline constexpr double kLayoutHeight = 7695;
inline constexpr double kCheckListHeight = 900;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // The window asks its questions through `prompter`, which must outlive it.
    explicit Form1(Prompter& prompter, QWidget* parent = nullptr);

    // The curves of the results on screen (none before a computation), and
    // the loaded biaxial cases checked on them, for the windows that show them.
    CurveList shownCurves() const;
    const BiaxialCasesOnCurves& checkedBiaxialCases() const { return state_.checkedBiaxial; }

    // The start-up sequence, run once before the window is shown: reads
    // default.txt from the working folder, fills the controls and computes.
    void Form_Load();

    const WindowState& state() const { return state_; }

    // The design file the window reads and saves to: default.txt of the
    // working folder, or the file opened or saved as through the menu.
    std::filesystem::path designFile() const;
    // Puts the design file, when it exists, first in the list of designs.
    void rememberCurrentDesign() const;

    // The file dialogs of the diagram's context menu ask through `chooser`,
    // which must outlive the window; by default they are QFileDialogs.
    void setFileChooser(FileChooser& chooser) { files_ = &chooser; }

    // Every write of the run's files asks `fault` before each step, so that a
    // test can watch the order of the renames or make one fail.
    void setWriteFault(WriteFault fault) { writeFault_ = std::move(fault); }

    // "Desain…" shows the ranked candidates through `choose`, which returns
    // the index in result.valid of the one to apply, or none; by default a
    // modal DesignDialog.
    using DesignChooser = std::function<std::optional<std::size_t>(
        const DesignSearchResult& result, const std::vector<LoadCase>& cases)>;
    void setDesignChooser(DesignChooser choose) { chooseDesign_ = std::move(choose); }

    // The settings dialogs (basis, detail, report data, design choices) are
    // shown through `run`, which returns whether the user confirmed; by
    // default each is modal. A test fills the dialog's fields and presses its
    // buttons there.
    using DialogRunner = std::function<bool(QDialog& dialog)>;
    void setDialogRunner(DialogRunner run) { runDialog_ = std::move(run); }

private:
    void buildControls();
    void placeCheckList();
    void setFocusOrder();
    void connectHandlers();

    void placePicture2();
    void tabel_profil();
    void bacaData(const DataFileContent& content);
    void fillBoxes(const DataFileContent& content);
    void Hitung();
    void Plot_Penampang();
    void askSquareBarCount();
    void Plot_KurvaINT();
    void showUtilisation();
    void ChangeInterface();
    // The list of checks, for the design as the controls now hold it.
    void refreshChecks();

    // The menu bar and the diagram's context menu, one action for both
    // (form1_menus.cpp).
    void buildMenus();
    void placeUnderMenuBar();
    void refreshRecentDesigns();

    // Designs in other folders and files (form1_design_files.cpp).
    void openDesign();
    void openDesignFile(const QString& path);
    void saveDesignAs();
    bool discardUnsavedEdits();
    void forgetResultsAndCases();
    void showHelp();
    void showAbout();
    void closeEvent(QCloseEvent* event) override;

    // The design's settings in kolom.toml (form1_settings.cpp).
    void loadProjectSettings();
    void editBasis();
    void editDetail();
    void editReportData();
    void applySettings(const ProjectSettings& s);
    bool confirmed(QDialog& dialog);

    // The diagram's context menu (form1_diagram_menu.cpp).
    void loadCasesFromCsv();
    void clearLoadCases();
    void savePicture();
    void savePdfReport();
    void runDesign();
    void applyDesign(const Candidate& c);
    void checkLoadedCases();
    // `checked` are on the curves of `bases`, in their order.
    void showCheckedCases(CheckedCases checked, std::vector<CurveBasis> bases);
    void computeExactCurve();
    void showRunCurves(const RunResult& run);
    // What "Diagram Mx–My…" shows: the biaxial cases on the curves on screen,
    // the case picked in the table (else the governing one) selected.
    std::optional<BiaxialSelection> biaxialSelection() const;
    void showExactCurve(bool on);
    DiagramContent diagramContent() const;
    bool haveResults();

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click();
    std::optional<std::string> markedBoxesQuestion() const;

    using Handler = void (Form1::*)();
    // Text1_Change .. Text11_Change: a change of any box, by the user or from
    // code, stores its field as readBox reads the text.
    void boxChanged(Field f);
    // A box whose text was not read whole gets a red frame and a tooltip with
    // the value computed; the load boxes also show the last load point.
    void markBox(Field f, const BoxReading& reading);
    std::string loadPointTip() const;
    // Changes made from code: each runs the control's handler exactly once.
    void setBoxText(Field f, const std::string& text);
    void selectOption(QRadioButton* option, Handler click);
    void selectListIndex(QComboBox* list, int index, Handler click);

    void tell(const std::string& message);

    Prompter& prompter_;
    WindowState state_;

    std::array<QLineEdit*, kFieldCount> boxes_{};  // Text1..Text11
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QRadioButton* option3_ = nullptr;
    QRadioButton* option4_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QLabel* label7_ = nullptr;
    QLabel* label8_ = nullptr;
    QPushButton* command1_ = nullptr;
    FlexGrid* grid_ = nullptr;
    DrawingView* picture1_ = nullptr;
    DrawingView* picture2_ = nullptr;
    CheckList* checkList_ = nullptr;

    QtFileChooser qtFiles_{this};
    FileChooser* files_ = &qtFiles_;
    DesignChooser chooseDesign_;
    DialogRunner runDialog_;
    WriteFault writeFault_;
    QMenu* diagramMenu_ = nullptr;
    LoadCaseWindow* caseWindow_ = nullptr;
    // "Diagram Mx–My…"; its source gives the biaxial cases the form holds.
    BiaxialDiagramCommand* biaxial_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* recentEnd_ = nullptr;  // the separator below the last designs
    QWidget* helpWindow_ = nullptr;
    // The design's file in the working folder.
    std::string dataFileName_ = std::string(kDataFileName);
};

}  // namespace kolom
