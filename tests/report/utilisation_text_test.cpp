/*
 * Pins the text made from a utilisation ratio: the number is rounded to three decimals, while the
 * verdict follows the unrounded value.
 */
#include "report/utilisation_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace kolom {
namespace {

TEST(UtilisationText, ThreeDecimalsAndAnUnroundedVerdict) {
    EXPECT_EQ(utilisationText(0.3625), "0.363 OK");
    EXPECT_EQ(utilisationText(1.0), "1.000 OK");
    EXPECT_EQ(utilisationText(1.0000001), "1.000 TIDAK OK");
    EXPECT_EQ(utilisationText(std::numeric_limits<double>::infinity()), "inf TIDAK OK");
}

}  // namespace
}  // namespace kolom
