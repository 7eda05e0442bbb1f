#pragma once
// The QGuiApplication that text painting needs (the font database lives in
// it), made only when the process has none: the window has its own.

#include <QGuiApplication>
#include <array>
#include <memory>
#include <optional>
#include <string>

namespace kolom {

// Without a display the pictures and the report are painted on Qt's offscreen
// platform; a platform the user names in QT_QPA_PLATFORM is kept. Qt aborts
// the process when it cannot open the platform, so a named one is first tried
// in a child process: one that cannot be opened throws std::runtime_error
// (before anything is written) instead of ending the run. Should Qt fail all
// the same (the offscreen plugin missing), the process ends with exit 1 and
// that message, not with an abort.
class GuiLayer {
public:
    GuiLayer();
    GuiLayer(const GuiLayer&) = delete;
    GuiLayer& operator=(const GuiLayer&) = delete;
    ~GuiLayer();

private:
    // QGuiApplication takes argc by reference: the arguments outlive it.
    int argc_ = 1;
    std::array<char, 6> name_{"kolom"};
    std::array<char*, 2> argv_{name_.data(), nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

// Whether a window can open on the platform Qt would use (QT_QPA_PLATFORM, or
// Qt's default when it names none), tried by the same child process: nothing
// when it can, else the reason, naming the platform and the way to run without
// a display. Offscreen and minimal need no display and are not tried.
std::optional<std::string> windowPlatformProblem();

}  // namespace kolom
