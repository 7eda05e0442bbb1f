// The search's evaluation against the plain one: a trial depth that computes
// the axial sum alone, the constants worked out once a search and the state
// filled in at the end must give every value bit for bit as the formulas
// evaluated step by step at every halving.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "analysis/compression_block.h"
#include "analysis/kurva.h"
#include "analysis/neutral_axis.h"
#include "analysis/section_forces.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {
namespace {

SectionModel modelOf(Bentuk bentuk, Sumbu sumbu, double fc, double fy, int idxMutu) {
    DataKolom d = exampleDesign();
    d.bentuk = bentuk;
    d.sumbu = sumbu;
    d.fc = fc;
    d.fy = fy;
    d.idx_mutu = idxMutu;
    return buildSectionModel(d, profileFor(d));
}

// The circular block with every value worked out at each call.
BlokDesak referenceCircle(double a, double h, double fc) {
    if (!(a > 0)) return {0, 0};
    double A = 0;
    double y0 = 0;
    if (a >= h) {
        A = 0.7853981633974475 * (h * h);
        y0 = h / 2;
    } else {
        const double theta = a > h * 0.5 ? 3.14159265358979 - Arccos((a - h / 2) / (h * 0.5))
                                         : Arccos((h / 2 - a) / (h * 0.5));
        A = (theta - std::sin(theta) * std::cos(theta)) * (h * h) / 4;
        y0 = h / 2 - (std::pow(std::sin(theta), 3) * std::pow(h, 3)) / (A * 12);
    }
    return {fc * (0.85 * A), y0};
}

// The evaluation step by step as the formulas read, nothing kept between calls.
void referenceEvaluation(const SectionModel& m, double c, double axialStart, SectionState& state) {
    const double a = c * Beta1(m.fc);
    const BlokDesak block = m.bentuk == Bentuk::Persegi ? BlokDesakKolPersegi(a, m.h, m.fc)
                                                        : referenceCircle(a, m.h, m.fc);
    state.c = c;
    state.Cc = block.Cc;
    state.y0 = block.y0;
    double sumP = axialStart - block.Cc;
    double sumM = -block.Cc * block.y0;
    auto add = [&](double y, double area, double fs) {
        LayerState out{y, area, 0, 0};
        if (y > c) {
            out.reg = 0.003 * (y - c) / c;
            out.gaya = fSteel(out.reg, fs) * area;
        } else {
            out.reg = 0.003 * (c - y) / c;
            out.gaya = -(fSteel(out.reg, fs) * area);
        }
        sumP = sumP + out.gaya;
        sumM = sumM + y * out.gaya;
        return out;
    };
    state.bars.clear();
    state.strips.clear();
    for (const LapisTul& l : m.layers.rows) state.bars.push_back(add(l.y, l.As, m.fy));
    for (const LapisProfil& p : m.strips.rows) state.strips.push_back(add(p.yp, p.Ap, m.fyp));
    state.axialSum = sumP;
    state.M0 = sumM;
}

// The bisection as written first: the whole section at every halving.
bool referenceSearch(const SectionModel& m, double Pn, double& Mn, SectionState& state) {
    double c_max = 3 * m.h;
    double c_min = 0;
    for (int step = 0; step < kMaxHalvings; ++step) {
        const double c = (c_max + c_min) / 2;
        referenceEvaluation(m, c, Pn, state);
        const double R = state.axialSum;
        if (R < 0) {
            c_max = c;
        } else {
            c_min = c;
        }
        if (std::fabs(R) < 0.0001) {
            Mn = state.M0 + m.h * Pn / 2;
            return true;
        }
    }
    return false;
}

void expectSameState(const SectionState& a, const SectionState& b) {
    EXPECT_EQ(a.c, b.c);
    EXPECT_EQ(a.Cc, b.Cc);
    EXPECT_EQ(a.y0, b.y0);
    EXPECT_EQ(a.axialSum, b.axialSum);
    EXPECT_EQ(a.M0, b.M0);
    ASSERT_EQ(a.bars.size(), b.bars.size());
    ASSERT_EQ(a.strips.size(), b.strips.size());
    for (std::size_t i = 0; i < a.bars.size(); ++i) {
        EXPECT_EQ(a.bars[i].reg, b.bars[i].reg);
        EXPECT_EQ(a.bars[i].gaya, b.bars[i].gaya);
    }
    for (std::size_t i = 0; i < a.strips.size(); ++i) {
        EXPECT_EQ(a.strips[i].reg, b.strips[i].reg);
        EXPECT_EQ(a.strips[i].gaya, b.strips[i].gaya);
    }
}

struct Section {
    Bentuk bentuk;
    Sumbu sumbu;
    double fc, fy;
    int idxMutu;  // -1: no grade, fyp = 0
};
const Section kSections[] = {{Bentuk::Persegi, Sumbu::Kuat, 30, 400, 1},
                             {Bentuk::Persegi, Sumbu::Lemah, 44, 240, 2},
                             {Bentuk::Lingkaran, Sumbu::Kuat, 25, 400, 0},
                             {Bentuk::Lingkaran, Sumbu::Lemah, 65, 390, 1},
                             {Bentuk::Lingkaran, Sumbu::Kuat, 51.3, 320, -1}};

TEST(SectionEvaluator, AxialSumAndStateAreThoseOfGayaPenampang) {
    std::mt19937_64 rng(11);
    for (const Section& s : kSections) {
        const SectionModel m = modelOf(s.bentuk, s.sumbu, s.fc, s.fy, s.idxMutu);
        const SectionEvaluator e(m);
        std::uniform_real_distribution<double> depth(0, 3 * m.h);
        // depths across the section and beyond it, and every layer's own depth
        std::vector<double> depths = {1e-9, m.h / 2, m.h, 3 * m.h};
        for (int k = 0; k < 200; ++k) depths.push_back(depth(rng));
        for (const LapisTul& l : m.layers.rows) depths.push_back(l.y);
        for (const double c : depths) {
            for (const double start : {0.0, 1.5e6, -7.25e5}) {
                SectionState plain;
                referenceEvaluation(m, c, start, plain);
                SectionState state;
                e.evaluate(c, start, state);
                expectSameState(state, plain);
                EXPECT_EQ(e.axialSum(c, start), plain.axialSum) << c;
            }
        }
    }
}

TEST(SectionEvaluator, CircularBlockFromItsConstants) {
    const CircleConstants k = circleConstants(400, 30);
    for (const double a : {-1.0, 0.0, 1e-6, 100.0, 199.999, 200.0, 300.0, 399.999, 400.0, 500.0}) {
        const BlokDesak direct = referenceCircle(a, 400, 30);
        const BlokDesak fromConstants = BlokDesakKolBulat(a, k);
        EXPECT_EQ(fromConstants.Cc, direct.Cc) << a;
        EXPECT_EQ(fromConstants.y0, direct.y0) << a;
        EXPECT_EQ(circularBlockForce(a, k), direct.Cc) << a;
    }
}

// The circular block of a 400 mm circle, fc 30 MPa, by hand: Cc = 0.85 fc A
// with A and y0 those of the segment of depth a (theta = arccos((h/2 - a) /
// (h/2)), A = (theta - sin theta cos theta) h^2 / 4): the quarter depth
// (theta = pi/3), the half circle (y0 = h/2 - 2h / (3 pi)) and the whole one.
TEST(SectionEvaluator, CircularBlockByHand) {
    const CircleConstants k = circleConstants(400, 30);
    const struct {
        double a, Cc, y0;
    } cases[] = {{100, 626468.546290466, 58.9959676202867},
                 {200, 1602212.25333079, 115.117363684322},
                 {400, 3204424.50666159, 200},
                 {500, 3204424.50666159, 200},
                 {0, 0, 0},
                 {-1, 0, 0}};
    for (const auto& c : cases) {
        const BlokDesak b = BlokDesakKolBulat(c.a, k);
        EXPECT_NEAR(b.Cc, c.Cc, 1e-6) << c.a;
        EXPECT_NEAR(b.y0, c.y0, 1e-9) << c.a;
        EXPECT_NEAR(circularBlockForce(c.a, k), c.Cc, 1e-6) << c.a;
    }
}

// A depth of three times the section on the circle of 500 mm (fc 51.3 MPa,
// 12 D19 of fy 320 MPa, a profile of no grade): the whole circle is the
// block (beta1 c > h) and every bar has yielded in compression (the least
// strain, 0.003 (1500 - 440) / 1500 = 0.00212, is past 320 / 200000), so
// the residual is the start less the squash load:
// 0.85 * 51.3 * pi/4 * 500^2 + 12 * pi * 9.5^2 * 320 = 9,650,572.0788 N.
TEST(SectionEvaluator, SquashLoadByHand) {
    const SectionModel m = modelOf(Bentuk::Lingkaran, Sumbu::Kuat, 51.3, 320, -1);
    ASSERT_EQ(m.h, 500);
    const SectionEvaluator e(m);
    EXPECT_NEAR(e.axialSum(1500, 1e7), 1e7 - 9650572.0787645, 1e-6);
    SectionState s;
    e.evaluate(1500, 0, s);
    EXPECT_NEAR(s.Cc, 8561821.72873642, 1e-6);
    EXPECT_EQ(s.y0, 250);
    double bars = 0;
    for (const LayerState& b : s.bars) {
        EXPECT_NEAR(b.gaya, -320 * b.As, 1e-9) << b.y;
        bars += b.As;
    }
    EXPECT_NEAR(bars, 12 * 283.528736986479, 1e-9);
    for (const LayerState& p : s.strips) EXPECT_EQ(p.gaya, 0) << p.y;
}

TEST(SectionEvaluator, SearchEndsAtTheSameDepthWithTheSameState) {
    for (const Section& s : kSections) {
        const SectionModel m = modelOf(s.bentuk, s.sumbu, s.fc, s.fy, s.idxMutu);
        double fullTension = 0;
        for (const LapisTul& l : m.layers.rows) fullTension += l.As * m.fy;
        for (const LapisProfil& p : m.strips.rows) fullTension += p.Ap * m.fyp;
        // pure bending, compression up to beyond what the section carries,
        // tension down to the full tension load
        for (const double Pn : {0.0, 1e5, 2.5e6, 7e6, 4e7, -0.5 * fullTension, -fullTension}) {
            double expectedMn = 0;
            SectionState expected;
            const bool expectedConverged = referenceSearch(m, Pn, expectedMn, expected);
            const AxisSearch found = iterasi_cariM(m, Pn);
            EXPECT_EQ(found.converged, expectedConverged) << Pn;
            if (expectedConverged) {
                EXPECT_EQ(found.Mn, expectedMn) << Pn;
            }
            expectSameState(found.state, expected);
        }
    }
}

}  // namespace
}  // namespace kolom
