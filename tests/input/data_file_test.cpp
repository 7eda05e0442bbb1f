/*
 * Checks both directions of a fifteen-item data file: saveData turns a DataKolom into bytes, and
 * bacaData turns bytes into either DataFileContent or a Refusal. read() carries accepted content
 * on through recordFromContent to a record that can be compared, while refusal() wants the other
 * alternative and hands back its translated text. Tests that look at the parsed content itself
 * take it out with std::get, which throws if the bytes were refused. exampleDesign() and
 * kExampleFile are the record and the bytes of one worked example, which several tests start from.
 */
#include "input/data_file.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "support/example.h"
#include "translation/translate.h"

namespace kolom {
namespace {

using kolom::testing::kExampleFile;

// A refusal is recorded with its text and a default record is returned, because ADD_FAILURE does
// not end the test and the caller still needs a value to compare.
DataKolom read(const std::string& bytes) {
    const DataFileResult r = bacaData(bytes);
    if (const auto* e = std::get_if<Refusal>(&r)) {
        ADD_FAILURE() << "refused: " << translated(*e);
        return {};
    }
    return recordFromContent(std::get<DataFileContent>(r));
}

// The mirror of read(): here acceptance is the failure. The empty string returned then holds none
// of the texts the callers search for, so their own checks fail as well.
std::string refusal(const std::string& bytes) {
    const DataFileResult r = bacaData(bytes);
    if (const auto* e = std::get_if<Refusal>(&r)) return translated(*e);
    ADD_FAILURE() << "accepted: " << bytes;
    return "";
}

TEST(SaveData, WritesTheWorkedExampleByteForByte) {
    const std::string written = saveData(exampleDesign());
    EXPECT_EQ(written, kExampleFile);
    // Pins the constant too: if kExampleFile and the writer changed together, the comparison above
    // would still pass. The 65 bytes include two for the CR LF after each of the nine lines.
    EXPECT_EQ(written.size(), 65u);
}

TEST(SaveData, WritesSelectionsAndPlainNumbers) {
    DataKolom d = exampleDesign();
    d.bentuk = Bentuk::Lingkaran;
    d.sumbu = Sumbu::Lemah;
    d.idx_profil = -1;
    d.idx_mutu = -1;
    // A value with no finite decimal form shows the precision written: 186.666... is cut to 15
    // significant digits and ends in 7 by rounding.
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
    // The boxes do not follow the file's order: .65 and .8 are items 7 and 8 of the file but come
    // last here, with a leading zero. The four selections are not among these fields.
    EXPECT_EQ(boxes, "500 60 12 19 400 30 3 1500 150 0.65 0.8 ");
}

// All forms must give the one example record. Selections round half to even, so 6.5 and 5.5 both
// become 6 and 1.4 becomes 1. As a truth value 2 or -1 counts as true, 8D-1 is read as 0.8, and
// items after the fifteenth are ignored.
TEST(BacaData, AcceptsTheOddFormsOfTheFile) {
    const DataKolom example = exampleDesign();
    // clang-format off
    const std::string forms[] = {
        "500,60,12,19,400,30,.65,.8,3,1500,150,#TRUE#,6,1,#TRUE#",  // one line
        "\"500\",60,\"12\",19\r\n400,30\r\n\"0.65\",0.8\r\n3\r\n1500,150\r\n#true#\r\n\"6\",1\r\n#TRUE#",
        "500 , 60 ,\t12,19\n\n400,30\n.65,.8\n3\n1500,150\n#TRUE#\n6.5\n1\n#TRUE#\n",  // 6.5 selects 6
        "500,60,12,19\r400,30\r.65,.8\r3\r1500,150\r1\r6\r1\rTRUE\r",   // CR only, truths
        kExampleFile + "7,8,9\r\n",                                     // extra items
        "500.000,60,12,19,400,30,6.5e-1,8D-1,3,1500,150,2,5.5,1.4,-1",  // exponents, 5.5 -> 6
    };
    // clang-format on
    for (const std::string& f : forms) EXPECT_EQ(read(f), example) << f;
}

TEST(BacaData, FalseSelectsTheCircleAndTheWeakAxis) {
    // Both spellings of false are used, #FALSE# for the shape and 0 for the axis; -1 in either
    // index means nothing is selected.
    const DataKolom d = read("500,60,12,19,400,30,.65,.8,3,1500,150,#FALSE#,-1,-1,0");
    EXPECT_EQ(d.bentuk, Bentuk::Lingkaran);
    EXPECT_EQ(d.sumbu, Sumbu::Lemah);
    EXPECT_EQ(d.idx_profil, -1);
    EXPECT_EQ(d.idx_mutu, -1);
}

// Number items are lenient where selections are not: text that is no number gives 0 here, while
// the same "abc" as item 13 refuses the file.
TEST(BacaData, TextItemsGoThroughTheBoxRule) {
    const auto content =
        std::get<DataFileContent>(bacaData("500,60,12abc,\"1 9\",,abc,.65,.8,3,1500,150,1,6,1,1"));
    EXPECT_EQ(boxTextOf(content.fields[2]), "12abc");  // shown in the box as it stands
    const DataKolom d = recordFromContent(content);
    EXPECT_EQ(d.nbar, 12);
    // The blank inside "1 9" is skipped, so the digits join to 19.
    EXPECT_EQ(d.dbar, 19);
    EXPECT_EQ(d.fy, 0);  // empty item
    EXPECT_EQ(d.fc, 0);  // no number
}

TEST(BacaData, NumberItemsPassThroughFifteenDigitBoxText) {
    const DataKolom d = read("0.12345678901234567,60,12,19,400,30,.65,.8,3,1500,150,1,6,1,1");
    // The 17 digits of the item are rounded to 15 before the value is taken: ...01234567 ends as
    // ...012346.
    EXPECT_EQ(d.h, 0.123456789012346);
}

// Every refusal names the line, the item and the form the file needs.
TEST(BacaData, RefusesWhatItCannotReadNamingLineItemAndForm) {
    struct Case {
        std::string bytes;
        std::vector<std::string> mentions;
    };
    // clang-format off
    const Case cases[] = {
        {"", {"baris 1: berkas berakhir setelah 0 dari 15 butirnya; butir 1 (h) tidak ada",
              "15 butir yang dipisah koma atau akhir baris"}},
        {"500,60,12,19\r\n400,30\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\n6\r\n1\r\n\r\n",
         {"baris 8: berkas berakhir setelah 14 dari 15 butirnya; butir 15 (sumbu profil) tidak ada"}},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,maybe,6,1,1",
         {"baris 1, butir 12 (bentuk penampang): berisi \"maybe\", bukan nilai kebenaran; "
          "bentuk ditulis #TRUE# (persegi) atau #FALSE# (lingkaran)"}},
        {"500,60,12,19\n400,30\n.65,.8\n3\n1500,150\n1\n6\n1\n\"yes\"",
         {"baris 9, butir 15 (sumbu profil): berisi \"yes\"",
          "sumbu ditulis #TRUE# (sumbu kuat) atau #FALSE# (sumbu lemah)"}},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,1,abc,1,1",
         {"baris 1, butir 13 (indeks profil): berisi \"abc\", bukan bilangan; butir ini ditulis "
          "sebagai bilangan bulat dari -1 sampai 10 (-1: tidak ada pilihan)"}},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,1,#TRUE#,1,1",
         {"butir 13 (indeks profil): berisi #TRUE#, bukan bilangan"}},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,1,11,1,1",
         {"butir 13 (indeks profil): berisi \"11\", di luar -1..10", "sampai 10"}},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,1,6,3,1",
         {"butir 14 (indeks mutu baja): berisi \"3\", di luar -1..2", "sampai 2"}},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,1,-2,1,1", {"di luar -1..10"}},
        {"500,60,12,19,400,30,.65,.8,3,1500,150,1,10.5,2.5,1", {}},  // 10.5 -> 10, 2.5 -> 2: fine
        {"500,\"60,12,19", {"baris 1, butir 2 (d1): \"\"60,12,19\" dibuka dengan tanda petik",
                           "petik penutup sebelum \",\" atau akhir baris"}},
        {"500,60\r\n12,\"19\"x,12", {"baris 2, butir 4 (dbar): \"19\" diikuti \"x,12\"",
                                     "hanya boleh spasi, lalu \",\" atau akhir baris"}},
        // A line end inside quotes counts as a line: item 6 starts on line 3.
        {"500,\"6\r\n0\",12,19\r\n400,x\r\n.65,.8\r\n3\r\n1500,150\r\n#TRUE#\r\nsix\r\n1\r\n#TRUE#\r\n",
         {"baris 8, butir 13 (indeks profil): berisi \"six\""}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const DataFileResult r = bacaData(c.bytes);
        // The index range applies after rounding: 10.5 lies above 10 but becomes 10, and 2.5
        // becomes 2, so both fit.
        if (c.mentions.empty()) {
            EXPECT_TRUE(std::holds_alternative<DataFileContent>(r)) << c.bytes;
            continue;
        }
        const std::string message = refusal(c.bytes);
        // Only parts of the message are searched for, so the wording around them may change
        // without breaking the test.
        for (const std::string& part : c.mentions) {
            EXPECT_NE(message.find(part), std::string::npos) << c.bytes << "\n -> " << message;
        }
    }
}

TEST(BacaData, SkipsAUtf8ByteOrderMark) {
    EXPECT_EQ(read("\xEF\xBB\xBF" + kExampleFile), exampleDesign());
    // Only at the start: elsewhere the mark is text of the item.
    const auto content =
        std::get<DataFileContent>(bacaData("500,\xEF\xBB\xBF"
                                           "60" +
                                           kExampleFile.substr(6)));
    // With the mark in front, the text of item 2 no longer starts with a number, so d1 becomes 0
    // instead of 60 and the file is still accepted.
    EXPECT_EQ(recordFromContent(content).d1, 0);
}

TEST(BacaData, RefusesUtf16AndSaysHowToSaveTheFile) {
    auto utf16 = [](const std::string& ascii, bool bigEndian, std::string mark) {
        // Each ASCII character becomes two bytes, the zero byte first for big-endian. The braces
        // build the string from a list of characters, which keeps the zero; mark is a copy and
        // grows into the result.
        for (const char c : ascii) mark += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
        return mark;
    };
    const std::string files[] = {
        utf16(kExampleFile, false, "\xFF\xFE"),
        utf16(kExampleFile, true, "\xFE\xFF"),
        utf16(kExampleFile, false, ""),
        utf16(kExampleFile, true, ""),
        "\xFF\xFE",  // the mark alone
    };
    for (const std::string& f : files) {
        const std::string message = refusal(f);
        EXPECT_NE(message.find("UTF-16"), std::string::npos) << message;
        EXPECT_NE(message.find("simpan ulang sebagai teks biasa (ANSI atau UTF-8)"),
                  std::string::npos)
            << message;
    }
}

// A file of zero bytes (a disk that lost its blocks, a copied image) is no
// text at all; it must not get the UTF-16 advice.
TEST(BacaData, RefusesZeroBytesAsNotText) {
    // Lengths are given explicitly because a string built from a plain literal would end at its
    // first zero byte. The last entry puts two zero bytes before good text, which must not pass
    // for UTF-16 either.
    const std::string files[] = {
        std::string(4096, '\0'),
        std::string(1, '\0'),
        std::string("\0\0", 2) + kExampleFile,
    };
    for (const std::string& f : files) {
        const std::string message = refusal(f);
        EXPECT_NE(message.find("bukan berkas teks"), std::string::npos) << message;
        EXPECT_EQ(message.find("UTF-16"), std::string::npos) << message;
    }
}

// Exact equality holds because these numbers need no more than 15 significant digits; 560.0 / 3
// would come back as 186.666666666667, a different double.
TEST(BacaData, RoundTripsAnyRecordItWrites) {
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
