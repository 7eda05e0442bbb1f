#pragma once
// Strain compatibility at a trial neutral-axis depth c: the concrete reaches
// 0.003 at the compression face, strains vary linearly and vanish at depth c,
// and bars and profile strips are elastic-perfectly plastic steel.

#include <vector>

#include "analysis/compression_block.h"
#include "model/data_kolom.h"
#include "model/section_model.h"

namespace kolom {

inline constexpr double kEs = 200000;  // MPa, bars and profile alike

// Stress magnitude (MPa) for a strain magnitude reg and yield stress fs.
double fSteel(double reg, double fs);

// The share of a bar's circle (diameter d, centre at depth y) that lies inside
// a block reaching from the compression face to depth a: 0 above its top, 1
// below its bottom, a circle segment between. Exactly 0 or 1 outside the circle.
double circleShareInBlock(double y, double d, double a);
// The same for a strip of thickness t centred at depth y.
double stripShareInBlock(double y, double t, double a);

// A layer or strip as the last evaluation left it.
struct LayerState {
    // the layer table's columns; for a strip of the profile y is its yp
    // and As its Ap
    double y = 0;     // mm, depth below the compression face
    double As = 0;    // mm2
    double reg = 0;   // strain magnitude
    double gaya = 0;  // force, N, tension positive
};

// The state of the section at one neutral-axis depth.
struct SectionState {
    double c = 0;
    double Cc = 0;  // concrete block force, N
    double y0 = 0;  // depth of its centroid, mm
    std::vector<LayerState> bars;
    std::vector<LayerState> strips;
    // The axial sum: started at axialStart - Cc, then each force added, bars
    // first. With axialStart = 0 it is -P(c); with axialStart = Pn it is the
    // residual Pn - P(c).
    double axialSum = 0;
    double M0 = 0;  // moment of the internal forces about the compression face, N mm
};

// Evaluates the section at depth c; fills `state` (reusing its storage).
void GayaPenampang(const SectionModel& m, double c, double axialStart, SectionState& state);

// The depth a of the compression block at neutral-axis depth c, as the
// evaluation takes it (beta1 c, in the exact square section at most h).
double blockDepthAt(const SectionModel& m, double c);

// The evaluation for the many trial depths of one search: the block factor,
// the yield strains and the powers of h are worked out once, and a trial that
// only needs the sign of the residual skips the layer states and the moment.
// Every value it gives is bit for bit the one GayaPenampang gives.
class SectionEvaluator {
public:
    explicit SectionEvaluator(const SectionModel& m);

    // The axial sum alone: axialStart - P(c).
    double axialSum(double c, double axialStart) const;
    // The whole state, as GayaPenampang.
    void evaluate(double c, double axialStart, SectionState& state) const;
    // The axial load P(c) (N, compression positive) and the moment about the
    // compression face M0 (N mm) of that state, without the layer states.
    struct Resultant {
        double P = 0, M0 = 0;
    };
    Resultant resultant(double c) const;

private:
    enum class Group { Bars, Strips };
    // Every bar layer, then every strip, in order: visit(group, index, depth,
    // area, strain magnitude, force), at neutral-axis depth c and block depth a.
    template <class Visit>
    void eachLayer(double c, double a, Visit&& visit) const;

    const SectionModel& m_;
    double beta1_;
    double barYield_;    // fy / Es
    double stripYield_;  // fyp / Es
    CircleConstants circle_;
};

}  // namespace kolom
