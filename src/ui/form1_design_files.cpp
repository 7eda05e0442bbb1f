// Designs in any folder: the window works in the folder of its design file,
// reads that file, and writes it, Kolom.out and the pictures there. Opening a
// file the data-file reader refuses changes nothing, so the file is neither
// lost nor overwritten; the results and load cases of one design never stay
// on screen beside another. Nothing is saved on opening or closing, and
// inputs not computed (so not saved) are never dropped without asking.

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "report/report.h"
#include "run/run.h"
#include "translation/translate.h"
#include "ui/about_box.h"
#include "ui/drawing_view.h"
#include "ui/flex_grid.h"
#include "ui/form1.h"
#include "ui/help_window.h"
#include "ui/load_case_window.h"
#include "ui/recent_designs.h"

namespace kolom {

namespace {

constexpr const char* kTitle = "kolom";

std::string native(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

}  // namespace

std::filesystem::path Form1::designFile() const {
    return QDir::current().absoluteFilePath(QString::fromStdString(dataFileName_)).toStdString();
}

void Form1::rememberCurrentDesign() const {
    // A data file refused at start-up is not the design on screen.
    const QString path = QString::fromStdString(designFile().string());
    if (!state_.keepDataFile && QFileInfo(path).isFile()) rememberDesign(path);
}

bool Form1::discardUnsavedEdits() {
    if (command1_->text() == QLatin1String(kCurrentCaption)) return true;
    return prompter_.question(
        kolom::tr("Masukan yang tampil belum dihitung, jadi belum disimpan ke %1. Bila "
                  "dilanjutkan, masukan itu hilang.",
                  {native(QString::fromStdString(designFile().string()))}),
        kTitle);
}

void Form1::closeEvent(QCloseEvent* event) {
    if (discardUnsavedEdits()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Form1::openDesign() {
    const auto path = files_->openFile(
        kolom::tr("Buka rancangan"), kolom::tr("Berkas data rancangan (*.txt);;Semua berkas (*)"));
    if (path) openDesignFile(QString::fromStdString(*path));
}

// Read first, then ask, then switch: a refused file or a "Batal" leaves the
// window as it was.
void Form1::openDesignFile(const QString& path) {
    QFileInfo file(path);
    if (file.isDir()) file = QFileInfo(QDir(path).filePath(QLatin1String(kDataFileName.data())));
    const std::string folder = file.absolutePath().toStdString();
    const std::string name = file.fileName().toStdString();
    const StartupDesign read = file.exists() ? readStartupDesign(folder, name) : StartupDesign{};
    switch (read.source) {
        case StartupSource::File:
            break;
        case StartupSource::Missing:
            if (recentDesigns().contains(QDir::cleanPath(file.absoluteFilePath()))) {
                forgetDesign(file.absoluteFilePath());
                tell(
                    kolom::tr("Rancangan %1 tidak ada lagi; rancangan itu dihapus dari daftar "
                              "rancangan terakhir.",
                              {native(file.absoluteFilePath())}));
            } else {
                tell(kolom::tr("Rancangan %1 tidak ada.", {native(file.absoluteFilePath())}));
            }
            return;
        case StartupSource::Unreadable:
        case StartupSource::Refused:
            tell(
                kolom::tr("%1 tidak dapat dibuka: %2.\n\nRancangan yang tampil tetap dipakai; "
                          "berkas itu tidak diubah.",
                          {native(file.absoluteFilePath()), read.problem}));
            return;
    }
    if (!discardUnsavedEdits()) return;
    if (!QDir::setCurrent(file.absolutePath())) {
        tell(kolom::tr("Folder %1 tidak dapat dibuka.", {native(file.absolutePath())}));
        return;
    }
    dataFileName_ = name;
    state_.keepDataFile = false;
    forgetResultsAndCases();
    loadProjectSettings();
    // As at start-up: the selections, the boxes, then the computation, which
    // writes the design and Kolom.out in its folder.
    bacaData(read.content);
    fillBoxes(read.content);
    Hitung();
    rememberDesign(file.absoluteFilePath());
}

// The window as before its first computation: no grid, an empty diagram, no
// load cases, no exact curve and no load-point tooltip.
void Form1::forgetResultsAndCases() {
    state_.hasil.reset();
    state_.furtherCurves.clear();
    state_.loadCases.clear();
    state_.checkedCases.clear();
    state_.biaxialCases.clear();
    state_.checkedBiaxial = {};
    state_.checkedBases.clear();
    if (caseWindow_ != nullptr) caseWindow_->hide();
    grid_->hide();
    picture1_->draw([](DrawingSurface& s) { s.clear(); });
    for (QWidget* w : {static_cast<QWidget*>(boxes_[static_cast<std::size_t>(Field::Pu)]),
                       static_cast<QWidget*>(boxes_[static_cast<std::size_t>(Field::Mu)]),
                       static_cast<QWidget*>(picture1_)}) {
        w->setToolTip(QString());
    }
}

// The design as the controls hold it goes to the new file (after the checks
// and the computation of the button), with Kolom.out beside it; the window
// then works there. When nothing could be written it stays where it was.
void Form1::saveDesignAs() {
    const auto choice = files_->saveFile(
        kolom::tr("Simpan rancangan sebagai"), dataFileName_,
        {kolom::tr("Berkas data rancangan (*.txt)"), kolom::tr("Semua berkas (*)")});
    if (!choice) return;
    QFileInfo target(QString::fromStdString(choice->path));
    if (target.isDir())
        target = QFileInfo(QDir(target.filePath()).filePath(QLatin1String(kDataFileName.data())));
    if (target.fileName().toStdString() == kReportFileName) {
        tell(kolom::tr("%1 adalah nama laporan; pilih nama lain untuk berkas rancangan.",
                       {std::string(kReportFileName)}));
        return;
    }
    const QString oldFolder = QDir::currentPath();
    const std::string oldName = dataFileName_;
    const bool oldKeep = state_.keepDataFile;
    const bool oldProjectChanged = state_.projectChanged;
    if (!target.absoluteDir().exists() || !QDir::setCurrent(target.absolutePath())) {
        tell(kolom::tr("Folder %1 tidak dapat dibuka.", {native(target.absolutePath())}));
        return;
    }
    dataFileName_ = target.fileName().toStdString();
    // A data file refused at start-up is the design file until another is
    // chosen: saved over, it is first kept as its .bak copy; elsewhere it
    // stays as it is.
    state_.keepDataFile =
        oldKeep && QFileInfo(oldFolder + QLatin1Char('/') + QString::fromStdString(oldName)) ==
                       QFileInfo(target.absoluteFilePath());
    // The design saved in another folder takes the settings it was computed
    // with into that folder's kolom.toml; no file there and the defaults on
    // screen already agree.
    if (QDir(oldFolder) != QDir(target.absolutePath()) &&
        (state_.project != ProjectSettings{} ||
         QFileInfo::exists(QString::fromStdString(std::string(kProjectFileName)))))
        state_.projectChanged = true;
    Command1_Click();
    if (command1_->text() == QLatin1String(kCurrentCaption)) {
        rememberDesign(target.absoluteFilePath());
        return;
    }
    QDir::setCurrent(oldFolder);
    dataFileName_ = oldName;
    state_.keepDataFile = oldKeep;
    state_.projectChanged = oldProjectChanged;
    tell(kolom::tr("Rancangan tidak disimpan sebagai %1; jendela tetap bekerja dengan %2.",
                   {native(target.absoluteFilePath()),
                    native(QString::fromStdString(designFile().string()))}));
}

void Form1::showHelp() {
    if (helpWindow_ == nullptr) helpWindow_ = new HelpWindow(this);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void Form1::showAbout() {
    auto* about = new AboutBox(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

}  // namespace kolom
