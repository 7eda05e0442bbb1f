#include "analysis/section_forces.h"

#include "analysis/compression_block.h"

namespace kolom {

double fSteel(double reg, double fs) {
    if (reg < fs / kEs) return kEs * reg;
    return fs;
}

namespace {

// Adds one layer or strip at depth y to the sums: below the neutral axis it is
// stretched, on or above it shortened.
void addLayer(double y, double area, double fs, double c, double& sumP, double& sumM,
              LayerState& out) {
    out.depth = y;
    out.area = area;
    if (y > c) {
        out.reg = 0.003 * (y - c) / c;
        out.gaya = fSteel(out.reg, fs) * area;
    } else {
        out.reg = 0.003 * (c - y) / c;
        out.gaya = -(fSteel(out.reg, fs) * area);
    }
    sumP = sumP + out.gaya;
    sumM = sumM + y * out.gaya;
}

}  // namespace

void GayaPenampang(const SectionModel& m, double c, double axialStart, SectionState& state) {
    const double beta1 = Beta1(m.fc);
    const double a = c * beta1;
    // The block acts on the gross area: the concrete displaced by bars and
    // profile is not deducted here (only the squash load deducts it).
    const BlokDesak block = m.bentuk == Bentuk::Persegi ? BlokDesakKolPersegi(a, m.h, m.fc)
                                                        : BlokDesakKolBulat(a, m.h, m.fc);
    state.c = c;
    state.Cc = block.Cc;
    state.y0 = block.y0;
    double sumP = axialStart - block.Cc;
    double sumM = -block.Cc * block.y0;
    state.bars.resize(m.layers.rows.size());
    for (std::size_t i = 0; i < m.layers.rows.size(); ++i) {
        addLayer(m.layers.rows[i].y, m.layers.rows[i].As, m.fy, c, sumP, sumM, state.bars[i]);
    }
    state.strips.resize(m.strips.rows.size());
    for (std::size_t i = 0; i < m.strips.rows.size(); ++i) {
        addLayer(m.strips.rows[i].yp, m.strips.rows[i].Ap, m.fyp, c, sumP, sumM, state.strips[i]);
    }
    state.axialSum = sumP;
    state.M0 = sumM;
}

}  // namespace kolom
