// The standard curve's balanced point as the report works it: its sums are
// the balanced row of the curve (what Kolom.out prints), the deepest layer
// sits at its yield strain, and every layer's strain follows the plane
// section from the stored depth.

#include "analysis/standard_worked_point.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/kurva.h"
#include "analysis/section_forces.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"

namespace kolom {
namespace {

DataKolom withoutProfile(DataKolom d) {
    d.idx_profil = -1;
    return d;
}

DataKolom circle() {
    DataKolom d = withoutProfile(exampleDesign());
    d.bentuk = Bentuk::Lingkaran;
    d.h = 400;
    d.nbar = 8;
    return d;
}

TEST(StandardWorkedPoint, SumsAreTheBalancedRowAndTheDeepestLayerYields) {
    for (const DataKolom& d : {exampleDesign(), withoutProfile(exampleDesign()), circle()}) {
        const ProfileValues p = profileFor(d);
        const HasilKurva r = Hitung(d, p);
        const bool withProfile = d.idx_profil >= 0;
        const StandardWorkedPoint w = standardWorkedPoint(d, p, r, withProfile);
        ASSERT_TRUE(w.balanced);
        const WorkedState& st = *w.balanced;
        const std::size_t row = balancedRow(r.TitikKurva);
        ASSERT_GT(row, 0U);
        // kN and kN-m in the curve's rows; N and N mm in the state.
        EXPECT_NEAR(std::fabs(st.Pn) / 1000, r.TitikKurva[row - 1].Pn, 1e-6);
        EXPECT_NEAR(st.Mn / 1e6, r.TitikKurva[row - 1].Mn, 1e-6);
        // Balanced: the deepest layer at fy / Es in tension, c = d 600 / (600 + fy).
        EXPECT_NEAR(w.eps_ty, d.fy / 200000.0, 1e-15);
        EXPECT_NEAR(st.eps_t, w.eps_ty, 1e-9);
        EXPECT_NEAR(st.c, w.d_t * 600 / (600 + d.fy), 1e-6);
        EXPECT_DOUBLE_EQ(w.cb, st.c);
        EXPECT_NEAR(st.a, w.beta1 * st.c, 1e-12);
        for (const WorkedLayer& l : st.bars) {
            EXPECT_NEAR(l.strain, 0.003 * (st.c - l.y) / st.c, 1e-15);
            EXPECT_NEAR(l.moment, l.force * (d.h / 2 - l.y), 1e-6 * std::fabs(l.moment) + 1e-9);
        }
        EXPECT_EQ(st.profileFaces.size(), withProfile ? 2U : 0U);
    }
}

TEST(StandardWorkedPoint, BetaOneFollowsTheConcreteStrength) {
    // 0.85 up to 30 MPa, 0.05 less for each 7 MPa above, at least 0.65.
    for (const auto& [fc, beta] :
         {std::pair{25.0, 0.85}, {30.0, 0.85}, {37.0, 0.80}, {60.0, 0.65}}) {
        DataKolom d = withoutProfile(exampleDesign());
        d.fc = fc;
        const ProfileValues p = profileFor(d);
        EXPECT_NEAR(standardWorkedPoint(d, p, Hitung(d, p), false).beta1, beta, 1e-12) << fc;
    }
}

}  // namespace
}  // namespace kolom
