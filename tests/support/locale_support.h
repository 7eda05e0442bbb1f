#pragma once
// Switches the C library of this process to a comma-decimal locale for a
// scope, as QApplication does from LANG. The locales come from the test
// set-up (scripts/make-test-locales.sh), found through LOCPATH.

#include <clocale>
#include <cstdlib>
#include <string>

namespace kolom::testing {

class CommaDecimalLocale {
public:
    explicit CommaDecimalLocale(const char* name) {
        ::setenv("LOCPATH", KOLOM_TEST_LOCALES, 1);
        previous_ = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, name);
    }
    ~CommaDecimalLocale() {
        std::setlocale(LC_ALL, previous_.c_str());
        ::unsetenv("LOCPATH");
    }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    // Whether the C library now really reads and writes numbers with ",".
    static bool active() { return std::string(std::localeconv()->decimal_point) == ","; }

private:
    std::string previous_;
};

}  // namespace kolom::testing
