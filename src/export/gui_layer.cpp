#include "export/gui_layer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "model/load_case.h"
#include "model/printable_text.h"
#include "translation/translate.h"

namespace kolom {

namespace {

std::string platformRefusal() {
    return tr(
        "platform Qt \"%1\" tidak dapat dibuka (QT_QPA_PLATFORM); tanpa layar pakai "
        "QT_QPA_PLATFORM=offscreen",
        {printableText(qgetenv("QT_QPA_PLATFORM").toStdString())});
}

// Qt's notice that it picks a runtime folder of its own concerns nothing kolom
// does; every other message takes Qt's default way to standard error. A fatal
// one (the platform failed after all) would abort: kolom ends with exit 1
// instead, before it has written anything.
void guiMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("QStandardPaths:"))) return;
    if (type == QtFatalMsg) {
        const std::string line =
            "kolom: " + tr("%1; tidak ada yang ditulis", {platformRefusal()}) + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    qInstallMessageHandler(nullptr);
    qt_message_output(type, context, message);
    qInstallMessageHandler(guiMessages);
}

// Whether Qt can open the platform QT_QPA_PLATFORM names: a child process
// tries, with its output silenced. A child still trying after the limit (a
// display server that never answers) counts as a failure.
bool platformOpens() {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
        }
        int argc = 1;
        std::array<char, 6> name{"kolom"};
        std::array<char*, 2> argv{name.data(), nullptr};
        const QGuiApplication probe(argc, argv.data());
        std::_Exit(0);
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    pid_t done = 0;
    while ((done = ::waitpid(child, &status, WNOHANG)) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

GuiLayer::GuiLayer() {
    if (QGuiApplication::instance() != nullptr) return;
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    // The default costs nothing: offscreen needs no probe.
    if (named.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (named != "offscreen" && !platformOpens()) {
        throw std::runtime_error(platformRefusal());
    }
    const QtMessageHandler previous = qInstallMessageHandler(guiMessages);
    app_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
    qInstallMessageHandler(previous);
}

GuiLayer::~GuiLayer() = default;

std::optional<std::string> windowPlatformProblem() {
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    if (named.startsWith("offscreen") || named.startsWith("minimal") || platformOpens())
        return std::nullopt;
    if (!named.isEmpty()) return platformRefusal();
    // Qt's own choice follows the session (X11 or Wayland); its display is
    // what the user can check.
    return tr(
        "platform Qt bawaan tidak dapat dibuka (DISPLAY=\"%1\", WAYLAND_DISPLAY=\"%2\"); tanpa "
        "layar pakai QT_QPA_PLATFORM=offscreen",
        {printableText(qgetenv("DISPLAY").toStdString()),
         printableText(qgetenv("WAYLAND_DISPLAY").toStdString())});
}

}  // namespace kolom
