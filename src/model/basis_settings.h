#pragma once
// The settings of a run beyond the design record: the basis the code curve
// follows and the detailing assumptions (cover to the tie, tie and aggregate
// sizes, special moment frame), as the project file and the options give them.

namespace kolom {

// The column's transverse reinforcement: ties, or a spiral (circles only).
enum class Transverse { Tied, Spiral };

struct BasisSettings {
    Transverse transverse = Transverse::Tied;
    bool operator==(const BasisSettings&) const = default;
};

struct DetailingSettings {
    double selimut = 40;   // clear cover to the tie, mm
    double sengkang = 10;  // tie diameter, mm
    double agregat = 20;   // largest aggregate size, mm
    bool srpmk = false;    // column of a special moment frame
    Transverse transverse = Transverse::Tied;
    bool operator==(const DetailingSettings&) const = default;
};

}  // namespace kolom
