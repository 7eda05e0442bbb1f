// The PDF and picture export attacked through the real kolom: the time zone
// of the user's machine, and a Qt platform that cannot be opened.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/example.h"
#include "support/run_kolom.h"

namespace kolom {
namespace {

namespace fs = std::filesystem;
using testing::KolomRun;
using testing::readBytes;

// An environment variable set, or removed, for the life of the object; kolom
// is started with the test's environment.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (old_) {
            ::setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Whether every object the cross-reference table names starts where the table
// says ("n 0 obj" at its offset), and the table where startxref says: a reader
// that trusts the offsets finds every object.
bool offsetsHold(const std::string& pdf) {
    std::smatch m;
    const std::regex start("startxref\\s+(\\d+)\\s+%%EOF\\s*$");
    if (!std::regex_search(pdf, m, start)) return false;
    const std::size_t xref = std::stoul(m[1]);
    const std::regex head("xref\\s+(\\d+) (\\d+)\\s+");
    const std::string from = pdf.substr(xref, 40);
    if (!std::regex_search(from, m, head) || m.position(0) != 0) return false;
    const std::size_t first = std::stoul(m[1]), count = std::stoul(m[2]);
    const std::size_t entries = xref + static_cast<std::size_t>(m.length(0));
    std::size_t objects = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string entry = pdf.substr(entries + 20 * k, 20);
        if (entry.size() != 20) return false;
        if (entry[17] != 'n') continue;
        const std::string expected = std::to_string(first + k) + " 0 obj";
        if (pdf.compare(std::stoul(entry.substr(0, 10)), expected.size(), expected) != 0)
            return false;
        ++objects;
    }
    return objects > 0;
}

class CliExport : public testing::KolomFolder {
protected:
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string name = e.path().filename().string();
            if (name.rfind(".kolom-test-", 0) != 0) names.push_back(name);
        }
        return names;
    }
};

// QPdfWriter writes the creation date in the local time zone, and its length
// changes with the zone ("Z" or "+07'00'"): equal designs must still give
// equal bytes, with or without a date, and the date is always UTC.
TEST_F(CliExport, APdfIsTheSameInEveryTimeZone) {
    const struct {
        const char* what;
        std::optional<std::string> epoch;
        std::vector<std::string> args;
        const char* creationDate;  // as pdfinfo -isodates shows it; empty for none
    } runs[] = {
        {"no date", std::nullopt, {"-q", "--pdf"}, ""},
        {"SOURCE_DATE_EPOCH", "1700000000", {"-q", "--pdf"}, "2023-11-14T22:13:20Z"},
        {"--date", std::nullopt, {"-q", "--pdf", "--date", "3 Maret 2026"}, ""},
        {"both", "86399", {"-q", "--pdf", "--date", "1 Januari 1970"}, "1970-01-01T23:59:59Z"},
    };
    // Jakarta is seven hours ahead of UTC; the POSIX form needs no time-zone
    // database, so the offset holds on any machine.
    const char* zones[] = {"UTC", "Asia/Jakarta", "WIB-7", "NST+3:30"};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.what);
        const ScopedVariable epoch("SOURCE_DATE_EPOCH", r.epoch);
        std::optional<std::string> first;
        for (const char* zone : zones) {
            SCOPED_TRACE(zone);
            const ScopedVariable tz("TZ", std::string(zone));
            const KolomRun run = testing::runKolom(r.args, dir_, {dir_, {}});
            ASSERT_EQ(run.status, testing::kExampleStatus) << run.err;
            const std::string pdf = readBytes(dir_ / "Kolom.pdf");
            EXPECT_TRUE(offsetsHold(pdf));
            if (!first) {
                first = pdf;
            } else {
                EXPECT_EQ(pdf, *first);
            }
        }
        const std::string info = testing::commandOutput("TZ=UTC pdfinfo -isodates '" +
                                                        (dir_ / "Kolom.pdf").string() + "' 2>&1");
        const std::string line = std::string("CreationDate:    ") + r.creationDate;
        if (*r.creationDate != '\0') {
            EXPECT_NE(info.find(line), std::string::npos) << info;
        } else {
            EXPECT_EQ(info.find("CreationDate"), std::string::npos) << info;
        }
    }
}

// Qt ends the process (abort, status 134) when it cannot open the platform
// QT_QPA_PLATFORM names. kolom says so and exits 1, and writes nothing: not
// the report, not default.txt, not the pictures that could be made.
TEST_F(CliExport, APlatformQtCannotOpenIsAnErrorAndNothingIsWritten) {
    const ScopedVariable display("DISPLAY", std::nullopt);
    const ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    const char* platforms[] = {"xcb", "wayland;xcb", "kein-platform"};
    const std::vector<std::string> requests[] = {
        {"-q", "--pdf"}, {"-q", "--png"}, {"-q", "--svg", "--annotated", "--png"}};
    for (const char* platform : platforms) {
        const ScopedVariable qpa("QT_QPA_PLATFORM", std::string(platform));
        for (const auto& args : requests) {
            SCOPED_TRACE(std::string(platform) + " " + args[1]);
            const KolomRun run = testing::runKolom(args, dir_, {dir_, {}});
            EXPECT_TRUE(run.exited);
            EXPECT_EQ(run.status, 1) << run.err;
            EXPECT_NE(run.err.find(std::string("platform Qt \"") + platform + "\""),
                      std::string::npos)
                << run.err;
            EXPECT_NE(run.err.find("QT_QPA_PLATFORM=offscreen"), std::string::npos);
            EXPECT_TRUE(files().empty());
        }
    }
    // The platform kolom chooses itself paints without a display.
    const ScopedVariable qpa("QT_QPA_PLATFORM", std::nullopt);
    const KolomRun run = testing::runKolom({"-q", "--pdf", "--png"}, dir_, {dir_, {}});
    EXPECT_EQ(run.status, testing::kExampleStatus) << run.err;
    EXPECT_EQ(readBytes(dir_ / "Kolom.pdf").rfind("%PDF-", 0), 0u);
}

}  // namespace
}  // namespace kolom
