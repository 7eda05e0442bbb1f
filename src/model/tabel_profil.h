#pragma once
// The built-in catalogue of rolled H profiles and steel grades, and applying a
// choice: the current profile values that the section model reads.

#include <array>
#include <string>
#include <string_view>

#include "model/data_kolom.h"

namespace kolom {

struct BarisProfil {
    std::string_view name;
    double H, B, tw, tf;  // depth, flange width, web and flange thickness, mm
};
struct BarisMutu {
    std::string_view name;
    double fyp;  // MPa
};

inline constexpr std::array<BarisProfil, 11> kTabelProfil = {{
    {"WH 100", 100, 100, 6, 8},
    {"WH 125", 125, 125, 6.5, 9},
    {"WH 150", 150, 150, 7, 10},
    {"WH 175", 175, 175, 7.5, 11},
    {"WH 200", 200, 200, 8, 12},
    {"WH 250", 250, 250, 9, 14},
    {"WH 300", 300, 300, 10, 15},
    {"WH 350", 350, 350, 12, 19},
    {"WH 400", 400, 400, 13, 21},
    {"WH 414", 414, 405, 18, 28},
    {"WH 428", 428, 407, 20, 35},
}};

inline constexpr std::array<BarisMutu, 3> kTabelMutu = {{
    {"BJ 34", 210},
    {"BJ 37", 240},
    {"BJ 41", 250},
}};

// The profile dimensions and grade applied last. Unset values are 0, which
// gives a section without profile.
struct ProfileValues {
    double H = 0, B = 0, tw = 0, tf = 0;
    double fyp = 0;
    bool operator==(const ProfileValues&) const = default;
};

// Whether k is a row of the profile table (else the design has no profile).
inline bool isTableProfile(int k) { return k >= 0 && k < static_cast<int>(kTabelProfil.size()); }
// The table's name of profile row k, or "tanpa profil" (no profile).
std::string profileName(int k);

// Applies profile row k; an index outside the table leaves the values as they are.
void applyProfile(ProfileValues& p, int k);
// Applies grade k; an index outside the table leaves fyp as it is.
void applyGrade(ProfileValues& p, int k);
// The profile values of a record: those of a fresh start followed by choosing
// idx_profil and idx_mutu, so none for an index outside its list. Everything
// that computes, draws or saves a design takes its profile from here.
ProfileValues profileFor(const DataKolom& d);

// The captions of Label7 ("H=300  tw=10") and Label8 ("B=300  tf=15"); the
// thicknesses use the given decimal separator (the user's number settings).
struct ProfileLabels {
    std::string label7, label8;
};
ProfileLabels profileLabels(const ProfileValues& p, char decimalSeparator = '.');

// The size check after choosing a profile: the clearance between the profile
// (its depth H, or H * sqrt 2 across a circle) and the column face must leave
// room for the bar cover and the bar.
bool profileTooLarge(const DataKolom& d, const ProfileValues& p);

// The warning the window shows after a profile too large for the column, which
// the command line repeats on standard error.
inline constexpr std::string_view kProfilTerlaluBesarText = "Profil terlalu besar ";
inline constexpr std::string_view kProfilTerlaluBesarTitle =
    "Evaluasi ukuran profil terhadap kolom";

}  // namespace kolom
