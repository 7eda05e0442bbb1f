// kolom --exact with --pdf and --annotated, as a user runs it: the exact-section
// curve drawn dashed through its own points, its table in Kolom.pdf, and every
// load case against both curves with both verdicts and the governing case of
// each; without --exact none of it appears.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/design_basis.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "input/load_cases.h"
#include "model/data_kolom.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "support/files.h"
#include "support/run_kolom.h"

namespace kolom {
namespace {

// A number as an Indonesian document writes it: the fixed format's grouping
// "," and decimal "." trade places (10,158.8 is 10.158,8).
std::string indonesianNumber(double v, int decimals, bool group) {
    std::string s = fixedNumber(v, decimals, group);
    for (char& c : s) c = c == ',' ? '.' : c == '.' ? ',' : c;
    return s;
}

using testing::commandOutput;
using testing::KolomFolder;
using testing::KolomRun;
using testing::readBytes;
using testing::writeBytes;

std::string words(const std::string& s) {
    return std::regex_replace(s, std::regex("[ \\t\\r\\n\\f]+"), " ");
}

std::string u3(double u) { return std::isfinite(u) ? indonesianNumber(u, 3, false) : "∞"; }
std::string verdict(double u) { return u <= 1 ? "OK" : "TIDAK OK"; }

// On the built-in example: K1 well inside; T1 in the tension zone, where both
// curves agree, the standard governing case; B1 near the balanced point, inside
// the standard curve but outside the exact one, which it governs.
const std::vector<LoadCase> kCases = {{"K1", 1500, 150}, {"T1", -3000, 70}, {"B1", 3000, 500}};
constexpr const char* kCasesCsv = "nama,Pu,Mu\nK1,1500,150\nT1,-3000,70\nB1,3000,500\n";

// The exact curves' colour in the SVG.
constexpr const char* kExactStroke = "#6e32a0";

struct Polyline {
    std::string stroke;
    double width = 0;
    bool dashed = false;
    std::vector<std::pair<double, double>> points;
};

std::vector<Polyline> polylines(const std::string& svg) {
    std::vector<Polyline> out;
    const std::regex element(R"re(<polyline points="([^"]*)"[^>]*stroke="(#[0-9a-f]{6})" )re"
                             R"re(stroke-width="([0-9.]+)"([^>]*)/>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element);
         it != std::sregex_iterator(); ++it) {
        Polyline p;
        p.stroke = (*it)[2];
        p.width = std::stod((*it)[3]);
        p.dashed = std::string((*it)[4]).find("stroke-dasharray") != std::string::npos;
        std::istringstream points((*it)[1]);
        for (std::string xy; points >> xy;) {
            const auto comma = xy.find(',');
            p.points.emplace_back(std::stod(xy.substr(0, comma)), std::stod(xy.substr(comma + 1)));
        }
        out.push_back(std::move(p));
    }
    return out;
}

// The plan of the diagram in pixels, read off the standard nominal curve,
// whose vertices are (0, PnMax) and rows 2 to n (vertex i is row i + 1).
struct Plan {
    double ax = 0, bx = 0, ay = 0, by = 0;
    double x(double M) const { return ax * M + bx; }
    double y(double P) const { return ay * P + by; }
};

Plan planFrom(const Polyline& nominal, const HasilKurva& r) {
    const auto& k = r.TitikKurva;
    const std::size_t b = 5;  // the balanced row of 11 points, 0-based
    Plan plan;
    plan.ax = (nominal.points[b].first - nominal.points[0].first) / k[b].Mn;
    plan.bx = nominal.points[0].first;
    plan.ay = (nominal.points.back().second - nominal.points[0].second) / (k.back().Pn - k[1].Pn);
    plan.by = nominal.points[0].second - plan.ay * k[1].Pn;
    return plan;
}

// The outline a curve of n points is drawn as: the nominal curve from (0, row
// 2's load) through rows 2 to n; the design curve along its drawn outline
// (the listed points and the section's states between them), not closed.
std::vector<std::pair<double, double>> drawnVertices(const HasilKurva& r, bool design) {
    std::vector<std::pair<double, double>> v;
    const auto& k = r.TitikKurva;
    if (design) {
        const std::vector<OutlinePoint> outline = drawnOutline(r);
        for (std::size_t i = 0; i + 1 < outline.size(); ++i)
            v.emplace_back(outline[i].M, outline[i].P);
        return v;
    }
    v.emplace_back(0, k[1].Pn);
    for (std::size_t i = 1; i < k.size(); ++i) v.emplace_back(k[i].Mn, k[i].Pn);
    return v;
}

// The exact section beside the standard curve alone (--code sistem), so that
// the report compares the two.
class ExactReport : public KolomFolder {
protected:
    void SetUp() override {
        writeBytes(dir_ / "beban.csv", kCasesCsv);
        const DataKolom d = exampleDesign();
        system_ = Hitung(d, profileFor(d));
        exact_ = Hitung(d, profileFor(d), kExactBasis);
        // The cases do what their names say, or the test proves nothing.
        ASSERT_LE(utilisation(system_, 3000, 500), 1);
        ASSERT_GT(utilisation(exact_, 3000, 500), 1);
        ASSERT_GT(utilisation(system_, -3000, 70), utilisation(system_, 3000, 500));
        ASSERT_LT(utilisation(exact_, -3000, 70), utilisation(exact_, 3000, 500));
    }
    std::string pdfText() const {
        return words(
            commandOutput("pdftotext -layout '" + (dir_ / "Kolom.pdf").string() + "' - 2>&1"));
    }
    HasilKurva system_, exact_;
};

TEST_F(ExactReport, PdfTablesTheExactCurveAndChecksEveryCaseAgainstBoth) {
    const KolomRun run = this->run("-q --exact --pdf --loads beban.csv --code sistem");
    ASSERT_EQ(run.status, 3) << run.err;  // B1 exceeds the exact curve
    const std::string first = readBytes(dir_ / "Kolom.pdf");
    const std::string flat = pdfText();

    const std::size_t table = flat.find("Kurva interaksi penampang eksak");
    ASSERT_NE(table, std::string::npos) << flat;
    for (std::size_t k = 0; k < exact_.TitikKurva.size(); ++k) {
        const auto& n = exact_.TitikKurva[k];
        const auto& red = exact_.TitikKurvaReduksi[k];
        const std::string row =
            std::to_string(k + 1) + " " + n.Keterangan + " " + indonesianNumber(n.Pn, 1, true) +
            " " + indonesianNumber(n.Mn, 1, true) + " " + indonesianNumber(red.phi, 2, false) +
            " " + indonesianNumber(red.phiPn, 1, true) + " " + indonesianNumber(red.phiMn, 1, true);
        EXPECT_NE(flat.find(row, table), std::string::npos) << row;
    }
    EXPECT_NE(
        flat.find("PnMax, penampang eksak " + indonesianNumber(exact_.TitikKurva[1].Pn, 1, true) +
                  " kN, Mn = " + indonesianNumber(exact_.TitikKurva[1].Mn, 1, true) + " kN-m"),
        std::string::npos);
    EXPECT_NE(flat.find("Pn_batas, penampang eksak " +
                        indonesianNumber(exact_.totals.Pn_batas / 1000, 1, true) + " kN"),
              std::string::npos);

    EXPECT_NE(flat.find("No Nama Pu (kN) Mu (kN-m) Utilisasi Hasil Utilisasi eksak Hasil eksak"),
              std::string::npos);
    for (std::size_t k = 0; k < kCases.size(); ++k) {
        const LoadCase& c = kCases[k];
        const double u = utilisation(system_, c.Pu, c.Mu), e = utilisation(exact_, c.Pu, c.Mu);
        const std::string row = std::to_string(k + 1) + " " + c.name + " " +
                                indonesianNumber(c.Pu, 1, true) + " " +
                                indonesianNumber(c.Mu, 1, true) + " " + u3(u) + " " + verdict(u) +
                                " " + u3(e) + " " + verdict(e);
        EXPECT_NE(flat.find(row), std::string::npos) << row << "\n" << flat;
    }
    const double uT = utilisation(system_, -3000, 70), eB = utilisation(exact_, 3000, 500);
    EXPECT_NE(flat.find("Kasus penentu terhadap kurva standar: no. 2 (T1), utilisasi " + u3(uT) +
                        ", " + verdict(uT)),
              std::string::npos);
    EXPECT_NE(flat.find("Kasus penentu terhadap kurva penampang eksak: no. 3 (B1), utilisasi " +
                        u3(eB) + ", TIDAK OK"),
              std::string::npos);
    // The diagram's legend, as text.
    EXPECT_NE(flat.find("Kurva rencana penampang eksak"), std::string::npos);

    ASSERT_EQ(this->run("-q --exact --pdf --loads beban.csv --code sistem").status, 3);
    EXPECT_EQ(readBytes(dir_ / "Kolom.pdf"), first);
}

TEST_F(ExactReport, StoredLoadPointIsCheckedAgainstBothCurves) {
    ASSERT_EQ(run("-q --exact --pdf --code sistem").status, 0);
    const double u = utilisation(system_, 1500, 150), e = utilisation(exact_, 1500, 150);
    EXPECT_NE(pdfText().find("1 Titik beban 1.500,0 150,0 " + u3(u) + " OK " + u3(e) + " OK"),
              std::string::npos)
        << pdfText();
}

TEST_F(ExactReport, AnnotatedSvgDrawsTheExactCurvesDashedThroughTheirPoints) {
    ASSERT_EQ(run("-q --exact --svg --annotated --loads beban.csv --code sistem").status, 3);
    const std::string svg = readBytes(dir_ / "Kolom-diagram-anotasi.svg");
    const std::vector<Polyline> lines = polylines(svg);
    const std::size_t n = system_.TitikKurva.size();
    const Polyline* nominal = nullptr;
    std::vector<const Polyline*> dashed;
    for (const Polyline& p : lines) {
        if (p.stroke == "#000000" && !p.dashed && p.width == 1 && p.points.size() == n) {
            nominal = &p;
        }
        if (p.stroke == kExactStroke) {
            EXPECT_TRUE(p.dashed);
            if (p.points.size() > 2) dashed.push_back(&p);  // not the legend's samples
        }
    }
    ASSERT_NE(nominal, nullptr) << svg;
    ASSERT_EQ(dashed.size(), 2u) << svg;
    const Plan plan = planFrom(*nominal, system_);
    // Nominal thin first, then the design curve twice as wide.
    for (const bool design : {false, true}) {
        const Polyline& p = *dashed[design ? 1 : 0];
        EXPECT_EQ(p.width, design ? 2 : 1);
        const auto expected = drawnVertices(exact_, design);
        ASSERT_EQ(p.points.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // The SVG keeps two decimals of a pixel.
            EXPECT_NEAR(p.points[i].first, plan.x(expected[i].first), 0.011) << i;
            EXPECT_NEAR(p.points[i].second, plan.y(expected[i].second), 0.011) << i;
        }
    }
    // The standard curve is not the exact one: the test would see a mix-up.
    EXPECT_GT(std::fabs(plan.x(exact_.TitikKurva[1].Mn) - plan.x(system_.TitikKurva[1].Mn)), 5);

    // B1 is inside the standard curve but outside the exact one: a red cross
    // of two strokes centred on it, and no disc there.
    const std::regex stroke(
        R"re(<polyline points="([0-9.]+),([0-9.]+) ([0-9.]+),([0-9.]+)" fill="none" )re"
        R"re(stroke="(#[0-9a-f]{6})")re");
    std::string colourOfB1;
    int strokesOfB1 = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), stroke);
         it != std::sregex_iterator(); ++it) {
        const double x = (std::stod((*it)[1]) + std::stod((*it)[3])) / 2;
        const double y = (std::stod((*it)[2]) + std::stod((*it)[4])) / 2;
        if (std::fabs(x - plan.x(500)) < 0.02 && std::fabs(y - plan.y(3000)) < 0.02) {
            colourOfB1 = (*it)[5];
            ++strokesOfB1;
        }
    }
    EXPECT_EQ(strokesOfB1, 2);
    const std::regex disc(R"re(<circle cx="([0-9.]+)" cy="([0-9.]+)" r="5" fill="#)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), disc); it != std::sregex_iterator();
         ++it) {
        EXPECT_FALSE(std::fabs(std::stod((*it)[1]) - plan.x(500)) < 0.02 &&
                     std::fabs(std::stod((*it)[2]) - plan.y(3000)) < 0.02);
    }
    EXPECT_EQ(colourOfB1, "#ff0000");
    EXPECT_NE(svg.find("Kurva nominal penampang eksak"), std::string::npos);
    EXPECT_NE(svg.find("Beban, utilisasi &gt; 1 pada salah satu kurva"), std::string::npos);
}

TEST_F(ExactReport, WithoutExactNothingOfItAppears) {
    ASSERT_EQ(run("-q --pdf --svg --annotated --loads beban.csv --code sistem").status, 0);
    const std::string svg = readBytes(dir_ / "Kolom-diagram-anotasi.svg");
    EXPECT_EQ(svg.find(kExactStroke), std::string::npos);
    EXPECT_EQ(svg.find("eksak"), std::string::npos);
    EXPECT_EQ(svg.find("#ff0000"), std::string::npos);  // every case, B1 too, is within
    EXPECT_EQ(pdfText().find("eksak"), std::string::npos);
}

}  // namespace
}  // namespace kolom
