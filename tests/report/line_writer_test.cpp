/*
 * Checks the column arithmetic of LineWriter: signed number items with a trailing space, print
 * zones 14 columns wide, and tabs to a column counted from 1.
 */
#include "report/line_writer.h"

#include <gtest/gtest.h>

namespace kolom {
namespace {

TEST(LineWriter, NumberItemsZonesAndTabs) {
    LineWriter w;
    w.text("Titik Kurva").number(2).text("(x)").endLine();
    w.text("Ada").number(11).number(-0.5).number(0.25).endLine();
    w.text("    1").zone().text("ab").zone().text(std::string(14, 'x')).zone().text("z").endLine();
    // Column 11 is already reached after "d", so nothing is added; column 5 has been passed, so
    // the tab starts a new line.
    w.text("abc").tab(10).text("d").tab(11).text("e").tab(5).text("f").endLine();
    EXPECT_EQ(w.str(),
              "Titik Kurva 2 (x)\r\n"
              "Ada 11 -.5  .25 \r\n"
              "    1         ab            xxxxxxxxxxxxxx              z\r\n"
              "abc      de\r\n    f\r\n");
}

TEST(LineWriter, ZoneAdvanceFromAZoneStartGoesToTheNextZone) {
    LineWriter w;
    w.text(std::string(14, 'a')).zone().text("b");
    EXPECT_EQ(w.str(), std::string(14, 'a') + std::string(14, ' ') + "b");
}

}  // namespace
}  // namespace kolom
