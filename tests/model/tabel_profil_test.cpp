/*
 * Checks how a profile and a steel grade chosen by index fill a ProfileValues, how those values
 * read as labels, and when a profile leaves too little room for the bars. The tests share no
 * state: each fills its own values through applyProfile and applyGrade.
 */
#include "model/tabel_profil.h"

#include <gtest/gtest.h>

namespace kolom {
namespace {

TEST(ProfileLabels, ShowDepthWidthAndThicknesses) {
    struct Case {
        int index;
        std::string label7, label8;
    };
    const Case cases[] = {
        {1, "H=125  tw=6.5", "B=125  tf=9"},
        {3, "H=175  tw=7.5", "B=175  tf=11"},
        {9, "H=414  tw=18", "B=405  tf=28"},
    };
    for (const Case& c : cases) {
        ProfileValues p;
        applyProfile(p, c.index);
        EXPECT_EQ(profileLabels(p).label7, c.label7);
        EXPECT_EQ(profileLabels(p).label8, c.label8);
    }
    ProfileValues p;
    applyProfile(p, 1);
    // Only the decimal sign inside the number changes; the default is a point.
    EXPECT_EQ(profileLabels(p, ',').label7, "H=125  tw=6,5");
    EXPECT_EQ(profileLabels(ProfileValues{}).label7, "H=0  tw=0");
}

// Tries the nearest index on each side of both tables, -1 and 11 for profiles, -1 and 3 for
// grades; values already set must survive.
TEST(ApplyChoice, IndexOutsideTheTableKeepsTheValues) {
    ProfileValues p;
    applyProfile(p, 6);
    applyGrade(p, 1);
    const ProfileValues before = p;
    applyProfile(p, -1);
    applyProfile(p, 11);
    applyGrade(p, -1);
    applyGrade(p, 3);
    EXPECT_EQ(p, before);
    EXPECT_EQ(p.H, 300);
    EXPECT_EQ(p.fyp, 240);
    EXPECT_EQ(profileFor(exampleDesign()), before);
}

// On the square the clearance is (300 - 200) / 2 = 50; on the circle the profile's corner governs,
// 200 - 100 x sqrt(2) = 58.58. Equality does not warn.
TEST(ProfileTooLarge, ComparesTheClearanceWithCoverPlusBar) {
    struct Case {
        Bentuk shape;
        double h, d1, dbar;
        int profile;
        bool warns;
    };
    const Case cases[] = {
        {Bentuk::Persegi, 300, 40, 16, 4, true},     // clearance 50 < 56
        {Bentuk::Persegi, 300, 40, 16, 3, false},    // 62.5
        {Bentuk::Lingkaran, 400, 50, 19, 4, true},   // about 58.58 < 69
        {Bentuk::Lingkaran, 400, 50, 19, 2, false},  // about 93.93
        {Bentuk::Persegi, 300, 34, 16, 4, false},    // exactly 50: no warning
    };
    for (const Case& c : cases) {
        DataKolom d;
        d.bentuk = c.shape;
        d.h = c.h;
        d.d1 = c.d1;
        d.dbar = c.dbar;
        ProfileValues p;
        applyProfile(p, c.profile);
        EXPECT_EQ(profileTooLarge(d, p), c.warns) << c.h << " " << c.profile;
    }
}

}  // namespace
}  // namespace kolom
