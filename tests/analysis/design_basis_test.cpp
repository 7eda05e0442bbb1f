/*
 * Checks the table of design bases that the curve calculations draw on: lookup by value and by
 * code name, then each basis's section kind, block factor, top cut, reduction factor and refusals.
 * The standard and exact bases share their rules and differ in the section, while the SNI 2847
 * basis has its own rules and also reads the transverse reinforcement from the settings.
 */
#include "analysis/design_basis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "analysis/curve_list.h"

namespace kolom {
namespace {

TEST(DesignBasis, EveryRegisteredBasisIsFoundByItsValueAndItsCodeName) {
    std::set<std::string> names;
    for (const DesignBasis* basis : kDesignBases) {
        // Compares addresses, so the lookup must return the registered object itself and not an
        // equal copy.
        EXPECT_EQ(&basisInfo(basis->basis), basis);
        // A basis may have no code name, and then there is nothing to look up by name.
        if (!basis->codeName.empty()) {
            EXPECT_EQ(codeBasis(basis->codeName), basis->basis);
        }
        // the case tables name the curves side by side: no two alike
        EXPECT_TRUE(names.insert(basis->texts().name).second) << basis->texts().name;
    }
    EXPECT_EQ(kDesignBases.front(), &kStandardBasis);  // the standard curve leads every run
}

TEST(DesignBasis, EachBasisHasItsSectionBlockAndTopCut) {
    const BasisSettings tied{}, spiral{Transverse::Spiral};
    // The two strengths tell the slopes apart: at 35 MPa the standard rule gives 0.814 and the
    // code 0.80, at 37 MPa 0.80 and 0.786.
    const struct {
        const DesignBasis* basis;
        SectionKind section;
        double beta1At35, beta1At37;  // the block factor at fc 35 and 37 MPa
        double cutTied, cutSpiral;
    } cases[] = {
        // the standard curve: 0.85 - 0.05 (fc - 30) / 7
        {&kStandardBasis, SectionKind::Gross, 0.85 - 0.05 * 5 / 7, 0.80, 0.8, 0.8},
        {&kExactBasis, SectionKind::Exact, 0.85 - 0.05 * 5 / 7, 0.80, 0.8, 0.8},
        // Table 22.2.2.4.3: 0.85 - 0.05 (fc - 28) / 7; Table 22.4.2.1
        {&kSni2847Basis, SectionKind::Exact, 0.80, 0.85 - 0.05 * 9 / 7, 0.80, 0.85},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.basis->texts().name);
        EXPECT_EQ(c.basis->section, c.section);
        EXPECT_NEAR(c.basis->beta1(35), c.beta1At35, 1e-12);
        EXPECT_NEAR(c.basis->beta1(37), c.beta1At37, 1e-12);
        EXPECT_EQ(c.basis->topCut(tied), c.cutTied);
        EXPECT_EQ(c.basis->topCut(spiral), c.cutSpiral);
    }
}

TEST(DesignBasis, TheReductionFactorReadsThePointsState) {
    DataKolom d = exampleDesign();
    d.fy = 400;  // eps_ty = 0.002
    d.phi_kolom = 0.65;
    d.phi_balok = 0.8;
    const BasisSettings tied{}, spiral{Transverse::Spiral};
    // Loads and strains are paired so that reading the wrong one changes the answer. At Pn 500 of
    // 1000 the standard rule gives 0.8 - 0.075 = 0.725 although the strain is negative. At strain
    // 0.0035 the code is halfway from 0.002 to 0.005, so phi is 0.65 + 0.125 = 0.775 although Pn
    // is twice Pn_batas.
    const struct {
        const DesignBasis* basis;
        BasisSettings settings;
        PointState point;  // Pn kN, Pn_batas kN, eps_t
        double phi;
    } cases[] = {
        // the standard basis's rule reads the load alone, whatever the strain
        {&kStandardBasis, tied, {2000, 1000, 0.01}, 0.65},
        {&kStandardBasis, tied, {500, 1000, -0.001}, 0.8 - 500 * (0.15 / 1000)},
        {&kStandardBasis, tied, {-10, 1000, std::nullopt}, 0.8},
        {&kExactBasis, tied, {250, 1000, 0.01}, 0.8 - 250 * (0.15 / 1000)},
        // Table 21.2.2 reads the strain alone, whatever the load
        {&kSni2847Basis, tied, {2000, 1000, 0.001}, 0.65},
        {&kSni2847Basis, spiral, {2000, 1000, 0.001}, 0.75},
        {&kSni2847Basis, tied, {2000, 1000, 0.0035}, 0.65 + 0.25 * (0.0015 / 0.003)},
        {&kSni2847Basis, tied, {2000, 1000, 0.006}, 0.90},
        {&kSni2847Basis, tied, {-3000, 1000, std::nullopt}, 0.90},  // full tension
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.basis->texts().name + " Pn " + std::to_string(c.point.Pn));
        EXPECT_NEAR(c.basis->phi(d, c.settings, c.point), c.phi, 1e-12);
    }
}

TEST(DesignBasis, OnlyTheCodeRefusesASpiralAroundASquare) {
    DataKolom square = exampleDesign();
    square.bentuk = Bentuk::Persegi;
    const BasisSettings spiral{Transverse::Spiral};
    // A refusal that tests false means the basis accepts the design.
    EXPECT_FALSE(kStandardBasis.refusal(square, spiral));
    EXPECT_FALSE(kExactBasis.refusal(square, spiral));
    EXPECT_TRUE(kSni2847Basis.refusal(square, spiral));
    // The same refusal must stop the calculation with an exception, so no curve is returned for a
    // design the basis turns down.
    EXPECT_THROW(computeCurve(square, profileFor(square), CurveBasis::Sni2847, spiral), Refused);
}

}  // namespace
}  // namespace kolom
