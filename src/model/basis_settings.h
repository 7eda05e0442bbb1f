#pragma once
// The settings of a run beyond the design record: the basis the code curve
// follows and the detailing assumptions (cover to the tie, tie and aggregate
// sizes, special moment frame, the spiral), as the project file and the
// options give them.

#include <optional>

namespace kolom {

// The column's transverse reinforcement: ties, or a spiral (circles only).
enum class Transverse { Tied, Spiral };

struct BasisSettings {
    Transverse transverse = Transverse::Tied;
    bool operator==(const BasisSettings&) const = default;
};

struct DetailingSettings {
    double selimut = 40;  // clear cover to the outside of the tie or spiral, mm
    // The tie diameter, mm; none: the least the bars ask (D10, D13 around D36
    // and larger, SNI 2847:2019 25.7.2.2).
    std::optional<double> sengkang;
    double agregat = 20;  // largest aggregate size, mm
    bool srpmk = false;   // column of a special moment frame
    Transverse transverse = Transverse::Tied;
    double spiral = 10;        // spiral bar diameter, mm
    double jarak_spiral = 50;  // spiral pitch, centre to centre, mm
    double fyt = 420;          // yield stress of the spiral, MPa
    bool operator==(const DetailingSettings&) const = default;
};

}  // namespace kolom
