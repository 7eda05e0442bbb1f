// Numbers in the document's language: the separators trade places, the
// rounding and grouping stay those of the fixed formats.

#include "model/document_number.h"

#include <gtest/gtest.h>

namespace kolom {
namespace {

TEST(DocumentNumber, SeparatorsFollowTheLanguageAfterRoundingAndGrouping) {
    struct Case {
        double v;
        int decimals;
        bool group;
        const char* indonesian;
        const char* english;
    };
    const Case cases[] = {
        {10158.8, 1, true, "10.158,8", "10,158.8"},
        {-1234567.891, 2, true, "-1.234.567,89", "-1,234,567.89"},
        {999.95, 1, true, "1.000,0", "1,000.0"},  // grouped after rounding up
        {2.675, 2, true, "2,68", "2.68"},         // a decimal half, away from zero
        {262.5, 0, true, "263", "263"},           // a binary tie, away from zero
        {0.8456, 3, false, "0,846", "0.846"},
        {12345.5, 1, false, "12345,5", "12345.5"},
        {-0.04, 1, true, "0,0", "0.0"},  // a value that rounds to zero has no sign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(documentNumber(c.v, c.decimals, c.group, Language::Indonesian), c.indonesian);
        EXPECT_EQ(documentNumber(c.v, c.decimals, c.group, Language::English), c.english);
    }
}

TEST(DocumentNumber, EnteredValuesKeepTheirDigitsAndTakeTheDecimalSign) {
    struct Case {
        double v;
        const char* indonesian;
        const char* english;
    };
    const Case cases[] = {{0.65, "0,65", "0.65"},
                          {500, "500", "500"},
                          {12345.25, "12345,25", "12345.25"},
                          {-0.5, "-0,5", "-0.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(documentValue(c.v, Language::Indonesian), c.indonesian);
        EXPECT_EQ(documentValue(c.v, Language::English), c.english);
    }
}

}  // namespace
}  // namespace kolom
