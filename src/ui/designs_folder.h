#pragma once
// The folder of designs that the desktop entry starts the window in: "kolom"
// in the user's documents folder (XDG_DOCUMENTS_DIR, else ~/Documents),
// created when it does not exist. The window starts there; a design opened or
// saved elsewhere through its menu moves it to that design's folder.

#include <QString>
#include <optional>
#include <string>

namespace kolom {

QString designsFolder();

// Makes the folder of designs the working folder; the reason when it cannot.
std::optional<std::string> enterDesignsFolder();

}  // namespace kolom
