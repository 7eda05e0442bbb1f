// The real kolom-gui started where no display can be reached: it ends with
// exit 1 and a message that names the platform and the way to run it without
// a display, never with Qt's abort, and it writes nothing.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/run_kolom.h"

namespace kolom {
namespace {

using testing::runKolom;
using testing::TempFolder;

struct Variable {
    const char* name;
    std::optional<std::string> value;  // nothing: unset
};

// Sets the variables for the child and puts the test's own back afterwards.
class Environment {
public:
    explicit Environment(const std::vector<Variable>& vars) {
        for (const Variable& v : vars) {
            const char* old = ::getenv(v.name);
            saved_.push_back({v.name, old ? std::optional<std::string>(old) : std::nullopt});
            if (v.value) {
                ::setenv(v.name, v.value->c_str(), 1);
            } else {
                ::unsetenv(v.name);
            }
        }
    }
    ~Environment() {
        for (const Variable& v : saved_) {
            if (v.value) {
                ::setenv(v.name, v.value->c_str(), 1);
            } else {
                ::unsetenv(v.name);
            }
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::vector<Variable> saved_;
};

TEST(GuiStart, WithoutADisplayEndsWithAMessageNotAnAbort) {
    // A display number with no server behind it, and no Wayland socket.
    const struct {
        const char* what;
        std::vector<Variable> vars;
        const char* named;  // what the message must name
    } cases[] = {
        {"xcb named",
         {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":97"}, {"WAYLAND_DISPLAY", std::nullopt}},
         "\"xcb\""},
        {"Qt's default",
         {{"QT_QPA_PLATFORM", std::nullopt},
          {"DISPLAY", ":97"},
          {"WAYLAND_DISPLAY", std::nullopt},
          {"XDG_SESSION_TYPE", std::nullopt}},
         "DISPLAY=\":97\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        const Environment env(c.vars);
        const auto run = runKolom({}, folder.path(), {folder.path(), {"LANGUAGE", "LC_ALL"}});
        ASSERT_TRUE(run.exited) << run.err;
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(run.err.rfind("kolom-gui: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("QT_QPA_PLATFORM=offscreen"), std::string::npos) << run.err;
        // Nothing was read or written: no design of the example, no report.
        EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << run.err;
    }
}

}  // namespace
}  // namespace kolom
