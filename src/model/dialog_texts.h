#pragma once
// The fixed texts of the window's profile list and of the profile size
// warning, which the command line repeats on standard error.

#include <string_view>

namespace kolom {

// What the profile list shows while no profile is chosen.
inline constexpr std::string_view kComboProfilEditText = "Profil";

// The warning after a profile too large for the column (profileTooLarge).
inline constexpr std::string_view kProfilTerlaluBesarText = "Profil terlalu besar ";
inline constexpr std::string_view kProfilTerlaluBesarTitle =
    "Evaluasi ukuran profil terhadap kolom";

}  // namespace kolom
