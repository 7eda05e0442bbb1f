/*
 * Checks the questions raised about doubtful input. checkCover, checkColumnSize and checkBarCount
 * each take a whole DataKolom and return an empty optional when it passes, or else a question with
 * the field concerned, a title, a prompt and an offered value. They read the record as it stands,
 * so an answer stored after one check influences the next.
 */
#include "model/input_checks.h"

#include <gtest/gtest.h>

namespace kolom {
namespace {

// Sets just the values these tests vary; the rest of the record keeps its defaults.
DataKolom design(Bentuk shape, double h, double d1, double nbar, double dbar) {
    DataKolom d;
    d.bentuk = shape;
    d.h = h;
    d.d1 = d1;
    d.nbar = nbar;
    d.dbar = dbar;
    return d;
}

TEST(InputChecks, ExamplesOfEachCheck) {
    struct Case {
        DataKolom d;
        Field field;
        std::string offered;
    };
    // The cover limit is dbar / 2 + 20, so 19 mm bars need 29.5 and 30 is offered. The size limit
    // is 5 d1, so a cover of 60 asks for 300. A circle needs no multiple of four, only at least
    // four bars.
    const Case cases[] = {
        {design(Bentuk::Persegi, 500, 25, 12, 19), Field::d1, "30"},  // 25 < 29.5
        {design(Bentuk::Persegi, 500, 25, 12, 17), Field::d1, "28"},  // 28.5 to even
        {design(Bentuk::Persegi, 250, 60, 12, 19), Field::h, "300"},
        {design(Bentuk::Persegi, 500, 60, 10, 19), Field::nbar, "8"},
        {design(Bentuk::Persegi, 500, 60, 14, 19), Field::nbar, "16"},
        {design(Bentuk::Persegi, 500, 60, 2, 19), Field::nbar, "0"},
        {design(Bentuk::Lingkaran, 500, 60, 3, 19), Field::nbar, "4"},
    };
    for (const Case& c : cases) {
        const auto fired = c.field == Field::d1  ? checkCover(c.d)
                           : c.field == Field::h ? checkColumnSize(c.d)
                                                 : checkBarCount(c.d);
        ASSERT_TRUE(fired.has_value());
        EXPECT_EQ(fired->field, c.field);
        EXPECT_EQ(fired->offered, c.offered);
    }
}

TEST(InputChecks, TitlesAndPromptsWithTheSignedValue) {
    // Trailing blanks and the double blank before the number belong to the expected texts, so
    // trimming them would break the comparison.
    const auto cover = checkCover(design(Bentuk::Persegi, 500, 25, 12, 19));
    EXPECT_EQ(cover->title, "Evaluasi jarak titik berat tulangan ketepi ");
    EXPECT_EQ(cover->prompt,
              "Jarak titik berat tulangan terlalu kecil sebaiknya berjarak >=  30 mm");
    const auto size = checkColumnSize(design(Bentuk::Persegi, 250, 60, 12, 19));
    EXPECT_EQ(size->title, "Evaluasi ukuran kolom ");
    EXPECT_EQ(size->prompt, "Ukuran kolom terlalu kecil sebaiknya >=  300 mm");
    const auto square = checkBarCount(design(Bentuk::Persegi, 500, 60, 10, 19));
    EXPECT_EQ(square->title, "Evaluasi jumlah tulangan yang dipasang");
    EXPECT_EQ(square->prompt, "Jumlah tulangan harus kelipatan 4 ");
    const auto circle = checkBarCount(design(Bentuk::Lingkaran, 500, 60, 3, 19));
    EXPECT_EQ(circle->prompt, "Jumlah tulangan minimum 4 ");
    EXPECT_EQ(circle->title, square->title);
}

TEST(InputChecks, BoundariesDoNotFire) {
    // A value exactly on its limit passes. Bar counts are rounded before they are judged, so 7.5
    // is taken as 8 and accepted while 9.5 becomes 10 and is questioned.
    EXPECT_FALSE(checkCover(design(Bentuk::Persegi, 500, 29.5, 12, 19)));     // d1 = dbar/2 + 20
    EXPECT_FALSE(checkColumnSize(design(Bentuk::Persegi, 300, 60, 12, 19)));  // h = 5 d1
    EXPECT_FALSE(checkColumnSize(design(Bentuk::Persegi, 400, 0, 12, 19)));   // after Cancel
    EXPECT_FALSE(checkBarCount(design(Bentuk::Persegi, 500, 60, 7.5, 19)));   // rounds to 8
    EXPECT_TRUE(checkBarCount(design(Bentuk::Persegi, 500, 60, 9.5, 19)));    // rounds to 10
    EXPECT_FALSE(checkBarCount(design(Bentuk::Lingkaran, 500, 60, 5, 19)));
}

TEST(InputChecks, SizeCheckUsesTheCoverJustAnswered) {
    // With d1 = 25 the size limit would be 125 and h = 400 would pass. The answer of 100 raises
    // the limit to 500, so the second check fires and offers that.
    DataKolom d = design(Bentuk::Persegi, 400, 25, 12, 19);
    ASSERT_TRUE(checkCover(d));
    d.d1 = 100;  // the user's answer
    const auto size = checkColumnSize(d);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->offered, "500");
}

TEST(SquareBarCountQuestion, OffersTheNearestMultipleOfFour) {
    // The count is divided by four, rounded with ties to even and multiplied back: 6 gives 1.5,
    // then 2, then 8; 10 gives 2.5, then 2, then 8; 14 gives 3.5, then 4, then 16.
    EXPECT_EQ(squareBarCountQuestion(6)->offered, "8");
    EXPECT_EQ(squareBarCountQuestion(10)->offered, "8");
    EXPECT_EQ(squareBarCountQuestion(14)->offered, "16");
    EXPECT_FALSE(squareBarCountQuestion(12));
}

}  // namespace
}  // namespace kolom
