#include "analysis/section_forces.h"

#include "analysis/compression_block.h"

namespace kolom {

double fSteel(double reg, double fs) {
    if (reg < fs / kEs) return kEs * reg;
    return fs;
}

namespace {

// The concrete a bar or strip displaces inside the block: layers shallower
// than `depth` give back `stress` times their area (exact section only).
struct Displaced {
    bool counted = false;
    double depth = 0;   // block depth a, mm
    double stress = 0;  // 0.85 fc, MPa
};

// Adds one layer or strip at depth y to the sums: below the neutral axis it is
// stretched, on or above it shortened.
void addLayer(double y, double area, double fs, double c, const Displaced& displaced, double& sumP,
              double& sumM, LayerState& out) {
    out.depth = y;
    out.area = area;
    if (y > c) {
        out.reg = 0.003 * (y - c) / c;
        out.gaya = fSteel(out.reg, fs) * area;
    } else {
        out.reg = 0.003 * (c - y) / c;
        out.gaya = -(fSteel(out.reg, fs) * area);
    }
    // y < a < c: the layer is compressed and its area was already counted as
    // concrete, so the block's 0.85 fc on it is taken back.
    if (displaced.counted && y < displaced.depth) out.gaya = out.gaya + displaced.stress * area;
    sumP = sumP + out.gaya;
    sumM = sumM + y * out.gaya;
}

}  // namespace

void GayaPenampang(const SectionModel& m, double c, double axialStart, SectionState& state) {
    const double beta1 = Beta1(m.fc);
    double a = c * beta1;
    // In the exact section the square block ends at the far face.
    if (m.exactSection && m.bentuk == Bentuk::Persegi && a > m.h) a = m.h;
    // The block acts on the gross area: the concrete displaced by bars and
    // profile is not deducted here (only the squash load deducts it), except in
    // the exact section, where each layer inside the block gives it back.
    const BlokDesak block = m.bentuk == Bentuk::Persegi ? BlokDesakKolPersegi(a, m.h, m.fc)
                                                        : BlokDesakKolBulat(a, m.h, m.fc);
    state.c = c;
    state.Cc = block.Cc;
    state.y0 = block.y0;
    double sumP = axialStart - block.Cc;
    double sumM = -block.Cc * block.y0;
    const Displaced displaced{m.exactSection, a, 0.85 * m.fc};
    state.bars.resize(m.layers.rows.size());
    for (std::size_t i = 0; i < m.layers.rows.size(); ++i) {
        addLayer(m.layers.rows[i].y, m.layers.rows[i].As, m.fy, c, displaced, sumP, sumM,
                 state.bars[i]);
    }
    state.strips.resize(m.strips.rows.size());
    for (std::size_t i = 0; i < m.strips.rows.size(); ++i) {
        addLayer(m.strips.rows[i].yp, m.strips.rows[i].Ap, m.fyp, c, displaced, sumP, sumM,
                 state.strips[i]);
    }
    state.axialSum = sumP;
    state.M0 = sumM;
}

}  // namespace kolom
