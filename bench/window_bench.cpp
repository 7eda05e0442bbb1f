// The window's start: from starting the process to its first painted frame,
// offscreen, in a fresh folder (the built-in example design is computed and
// written). Each iteration starts this program again in its window mode,
// which shows the window and ends the process as soon as the first paint of
// the window is done, so the time covers loading the libraries, Qt's set-up,
// the fonts, the computation and the first frame. The floor beside it is an
// empty QWidget started the same way: a program of this size that shows a
// window can be no faster.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "ui/form1.h"
#include "ui/qt_prompter.h"

namespace {

constexpr const char* kWindowMode = "--first-frame";
constexpr const char* kEmptyMode = "--first-frame-empty";

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // after this paint has run
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }
};

int showWindowUntilFirstFrame(int argc, char** argv) {
    QApplication app(argc, argv);
    kolom::QtPrompter prompter;
    kolom::Form1 form(prompter);
    prompter.setParentWidget(&form);
    FirstPaint firstPaint;
    form.installEventFilter(&firstPaint);
    form.Form_Load();
    form.show();
    return QApplication::exec();
}

int showEmptyWidgetUntilFirstFrame(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget widget;
    FirstPaint firstPaint;
    widget.installEventFilter(&firstPaint);
    widget.show();
    return QApplication::exec();
}

std::string self;

// Starts this program in `mode` until its first frame, each iteration.
void startToFirstFrame(benchmark::State& state, const char* mode) {
    std::string folder = (std::filesystem::temp_directory_path() / "kolom-window-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (auto _ : state) {
        std::filesystem::remove(std::filesystem::path(folder) / "default.txt");
        const pid_t child = ::fork();
        if (child == 0) {
            if (::chdir(folder.c_str()) != 0) std::_Exit(2);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::execl(self.c_str(), self.c_str(), mode, static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the window did not start");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_WindowStartToFirstFrame(benchmark::State& state) { startToFirstFrame(state, kWindowMode); }
void BM_EmptyWidgetStartToFirstFrame(benchmark::State& state) {
    startToFirstFrame(state, kEmptyMode);
}

BENCHMARK(BM_WindowStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_EmptyWidgetStartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kWindowMode) == 0) {
        return showWindowUntilFirstFrame(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], kEmptyMode) == 0) {
        return showEmptyWidgetUntilFirstFrame(argc, argv);
    }
    self = std::filesystem::read_symlink("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
