#include "app/cli_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace kolom {
namespace {

using Args = std::vector<std::string>;

// The everyday commands the shortcut reads must give exactly the options the
// full parser gives, and the full parser must accept them.
TEST(PlainOptions, EqualTheFullParser) {
    const std::vector<Args> plain = {
        {}, {"--quiet"}, {"-q"}, {"--csv"}, {"--exact", "--quiet"}, {"--svg", "--csv", "-q"},
    };
    for (const Args& args : plain) {
        Options shortcut;
        ASSERT_TRUE(parsePlainOptions(args, shortcut)) << ::testing::PrintToString(args);
        Options full;
        std::ostringstream out, err;
        ASSERT_EQ(parseOptionsInFull(args, full, out, err), std::nullopt) << err.str();
        EXPECT_EQ(shortcut, full) << ::testing::PrintToString(args);
    }
}

// Anything more goes to the full parser, which reads it or refuses it in its
// own words; the shortcut leaves the options as they were.
TEST(PlainOptions, LeaveEveryOtherCommandToTheFullParser) {
    const std::vector<Args> others = {
        {"--quiet", "--quiet"},  // the full parser decides whether twice is allowed
        {"-q", "--quiet"},
        {"--loads", "b.csv"},
        {"--svg", "--scale", "2"},
        {"--png"},
        {"--quiet=1"},
        {"-qC", "x"},
        {"extra"},
        {"--help"},
        {"--csv", "--design"},
    };
    for (const Args& args : others) {
        Options opt;
        opt.folder = "kept";
        EXPECT_FALSE(parsePlainOptions(args, opt)) << ::testing::PrintToString(args);
        EXPECT_EQ(opt.folder, "kept");
        EXPECT_FALSE(opt.quiet || opt.csv || opt.svg || opt.exact);
    }
    // and the full parser still refuses what is wrong
    Options opt;
    std::ostringstream out, err;
    EXPECT_EQ(parseOptions({"extra"}, opt, out, err), 2);
    EXPECT_NE(err.str().find("argumen tidak dikenal: extra"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace kolom
