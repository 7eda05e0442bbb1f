// The stub exporter of a build without Qt: it never claims to export, and
// each export is refused with a message that says why, never a file.

#include "export/exporter.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace kolom {
namespace {

TEST(MissingExporter, RefusesEveryExportAndSaysWhy) {
    const MissingExporter stub;
    EXPECT_FALSE(stub.available());
    const DataKolom d = exampleDesign();
    const ProfileValues p{};
    const HasilKurva r{};
    ReportContent content;
    content.design = d;
    const struct {
        const char* kind;
        std::function<void()> run;
    } exports[] = {
        {"PNG", [&] { stub.pngPictures(d, p, r, 1, nullptr, CurveList{}, nullptr); }},
        {"PNG", [&] { stub.annotatedPng(d, r, {}, 1, CurveList{}, 0); }},
        {"PNG", [&] { stub.biaxialPng(BiaxialPicture{}, 1); }},
        {"PDF", [&] { stub.pdfReport(content); }},
    };
    for (const auto& e : exports) {
        try {
            e.run();
            ADD_FAILURE() << e.kind << " export did not refuse";
        } catch (const std::runtime_error& refused) {
            const std::string why = refused.what();
            EXPECT_NE(why.find(std::string("ekspor ") + e.kind + " tidak tersedia"),
                      std::string::npos)
                << why;
            EXPECT_NE(why.find("tanpa Qt"), std::string::npos) << why;
        }
    }
}

}  // namespace
}  // namespace kolom
