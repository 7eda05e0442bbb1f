#pragma once
// Strain compatibility at a trial neutral-axis depth c: the concrete reaches
// 0.003 at the compression face, strains vary linearly and vanish at depth c,
// and bars and profile strips are elastic-perfectly plastic steel.

#include <vector>

#include "model/data_kolom.h"
#include "model/section_model.h"

namespace kolom {

inline constexpr double kEs = 200000;  // MPa, bars and profile alike

// Stress magnitude (MPa) for a strain magnitude reg and yield stress fs.
double fSteel(double reg, double fs);

// A layer or strip as the last evaluation left it.
struct LayerState {
    double depth = 0;  // mm
    double area = 0;   // mm2
    double reg = 0;    // strain magnitude
    double gaya = 0;   // force, N, tension positive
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

}  // namespace kolom
