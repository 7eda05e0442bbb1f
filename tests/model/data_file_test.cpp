/*
 * Checks the way between a DataKolom record and the text of a data file. saveData writes a record
 * as bytes; bacaData parses bytes into either a DataFileContent or a DataFileError, and
 * recordFromContent makes a record from the content. Two helpers unpack that variant for the
 * tests, one expecting content and the other an error, and each reports a failure when it meets
 * the opposite. The tests then cover the exact bytes written, the spellings tolerated on reading,
 * the treatment of text items and the wording of refusals.
 */
#include "model/data_file.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace kolom {
namespace {

// Fifteen items in a fixed order; the line breaks only group them. Numbers below one are written
// without their leading zero, and the two truth values stand between hash signs.
const std::string kExampleFile =
    "500,60,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n6\r\n1\r\n#TRUE#\r\n";

DataKolom read(const std::string& bytes) {
    const DataFileResult r = bacaData(bytes);
    if (const auto* e = std::get_if<DataFileError>(&r)) {
        ADD_FAILURE() << "refused: " << e->message;
        // ADD_FAILURE does not stop the test, so a default record is returned and the caller's
        // comparison still runs.
        return {};
    }
    return recordFromContent(std::get<DataFileContent>(r));
}

std::string refusal(const std::string& bytes) {
    const DataFileResult r = bacaData(bytes);
    if (const auto* e = std::get_if<DataFileError>(&r)) return e->message;
    ADD_FAILURE() << "accepted: " << bytes;
    return "";
}

TEST(SaveData, WritesTheWorkedExampleByteForByte) {
    const std::string written = saveData(exampleDesign());
    EXPECT_EQ(written, kExampleFile);
    EXPECT_EQ(written.size(), 65u);
}

TEST(SaveData, WritesSelectionsAndPlainNumbers) {
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    d.sumbu = Sumbu::Lemah;
    d.idx_profil = -1;
    d.idx_mutu = -1;
    // The quotient has no finite decimal form; it is written to fifteen significant digits,
    // 186.666666666667.
    d.h = 560.0 / 3;
    d.Pu = -0.5;
    EXPECT_EQ(saveData(d),
              "186.666666666667,60,12,19\r\n400,30\r\n.65,.8\r\n3\r\n-.5,150\r\n#FALSE#\r\n-1\r\n"
              "-1\r\n#FALSE#\r\n");
}

TEST(BacaData, ReadsTheWorkedExampleBackToTheSameRecord) {
    EXPECT_EQ(read(kExampleFile), exampleDesign());
    const auto content = std::get<DataFileContent>(bacaData(kExampleFile));
    std::string boxes;
    for (const FieldItem& f : content.fields) boxes += boxTextOf(f) + " ";
    // The content lists its fields in another order than the file: items 7 and 8, the factors .65
    // and .8, come last here. Box text also shows the leading zero that the file leaves out.
    EXPECT_EQ(boxes, "500 60 12 19 400 30 3 1500 150 0.65 0.8 ");
}

TEST(BacaData, AcceptsTheOddFormsOfTheFile) {
    const DataKolom example = exampleDesign();
    // Each text must give the same record. Commas and line ends separate items alike, quotes
    // around an item are dropped, and items after the fifteenth are ignored. A truth value may be
    // a number, where 2 and -1 count as true, or TRUE without hash signs.
    const std::string forms[] = {
        "500,60,12,19,400,30,.65,.8,3,1500,150,#TRUE#,6,1,#TRUE#",  // one line
        "\"500\",60,\"12\",19\r\n400,30\r\n\"0.65\",0.8\r\n3\r\n1500,150\r\n#true#\r\n\"6\",1\r\n#"
        "TRUE#",
        "500 , 60 ,\t12,19\n\n400,30\n.65,.8\n3\n1500,150\n#TRUE#\n6.5\n1\n#TRUE#\n",  // 6.5
                                                                                       // selects 6
        "500,60,12,19\r400,30\r.65,.8\r3\r1500,150\r1\r6\r1\rTRUE\r",   // CR only, truths
        kExampleFile + "7,8,9\r\n",                                     // extra items
        "500.000,60,12,19,400,30,6.5e-1,8D-1,3,1500,150,2,5.5,1.4,-1",  // exponents, 5.5 -> 6
    };
    for (const std::string& f : forms) EXPECT_EQ(read(f), example) << f;
}

TEST(BacaData, FalseSelectsTheCircleAndTheWeakAxis) {
    const DataKolom d = read("500,60,12,19,400,30,.65,.8,3,1500,150,#FALSE#,-1,-1,0");
    EXPECT_EQ(d.bentuk, Bentuk::Lingkaran);
    EXPECT_EQ(d.sumbu, Sumbu::Lemah);
    EXPECT_EQ(d.idx_profil, -1);
    EXPECT_EQ(d.idx_mutu, -1);
}

TEST(BacaData, TextItemsGoThroughTheBoxRule) {
    // The empty item between two commas still takes its place as item 5, so the items after it do
    // not shift. The blank inside "1 9" is skipped, which makes 19.
    const auto content =
        std::get<DataFileContent>(bacaData("500,60,12abc,\"1 9\",,abc,.65,.8,3,1500,150,1,6,1,1"));
    EXPECT_EQ(boxTextOf(content.fields[2]), "12abc");  // shown in the box as it stands
    const DataKolom d = recordFromContent(content);
    EXPECT_EQ(d.nbar, 12);
    EXPECT_EQ(d.dbar, 19);
    EXPECT_EQ(d.fy, 0);  // empty item
    EXPECT_EQ(d.fc, 0);  // no number
}

TEST(BacaData, NumberItemsPassThroughFifteenDigitBoxText) {
    // Seventeen digits go in, but the record gets the value of the box text, rounded to fifteen
    // digits: ...34567 becomes ...346.
    const DataKolom d = read("0.12345678901234567,60,12,19,400,30,.65,.8,3,1500,150,1,6,1,1");
    EXPECT_EQ(d.h, 0.123456789012346);
}

TEST(BacaData, RefusesWhatItCannotRead) {
    struct Case {
        std::string bytes;
        // Part of the expected message; empty when the bytes must be accepted.
        std::string mentions;
    };
    // Indices are rounded before the range check, ties going to the even neighbour, so 10.5 passes
    // as 10 while 11 is refused.
    const Case cases[] = {
        {"", "item 1 (h) is missing"},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,#TRUE#,6,1", "after 14 of its 15 items"},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,maybe,6,1,1",
         "item 12 (the shape (Persegi)) holds \"maybe\""},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,1,6,1,\"yes\"", "item 15"},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,1,abc,1,1",
         "item 13 (the profile index) holds \"abc\", not a number"},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,1,#TRUE#,1,1",
         "item 13 (the profile index) holds #TRUE#"},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,1,11,1,1", "outside -1..10"},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,1,6,3,1",
         "item 14 (the grade index) holds \"3\", outside -1..2"},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,1,-2,1,1", "outside -1..10"},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,1,10.5,2.5,1", ""},  // 10.5 -> 10, 2.5 -> 2: fine
        {"500,\"60,12,19", "has an opening quote without a closing one"},
        {"500,\"60\"x,12", "item 2 \"60\" is followed by \"x,12\""},
    };
    for (const Case& c : cases) {
        if (c.mentions.empty()) {
            EXPECT_TRUE(std::holds_alternative<DataFileContent>(bacaData(c.bytes))) << c.bytes;
            continue;
        }
        EXPECT_NE(refusal(c.bytes).find(c.mentions), std::string::npos)
            << c.bytes << "\n -> " << refusal(c.bytes);
    }
}

TEST(BacaData, RoundTripsAnyRecordItWrites) {
    // The changed values have at most fifteen significant digits, so the exact comparison holds; a
    // value such as 560.0 / 3 would come back rounded.
    DataKolom d = exampleDesign();
    d.h = 0.3;
    d.d1 = 1e-7;
    d.Mu = -123.456;
    d.bentuk = Bentuk::Lingkaran;
    d.idx_profil = 10;
    d.idx_mutu = 0;
    EXPECT_EQ(read(saveData(d)), d);
}

}  // namespace
}  // namespace kolom
