#pragma once
// The fixed texts of the window's controls that no other front end shows.

#include <string_view>

namespace kolom {

// What the profile list shows while no profile is chosen.
inline constexpr std::string_view kComboProfilEditText = "Profil";

}  // namespace kolom
