#pragma once
// What the diagram's context menu reads and writes, free of widgets: the load
// cases of a CSV file (the same reader and rules as kolom --loads), the
// diagram as a picture and the calculation report, made by the same code as
// the command line's files.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "io/atomic_files.h"
#include "model/data_kolom.h"
#include "model/load_cases.h"
#include "model/tabel_profil.h"

namespace kolom {

// A load file read whole, or refused whole with the reason and every bad row.
struct LoadCaseReading {
    std::vector<LoadCase> cases;
    std::optional<std::string> refusal;
};
LoadCaseReading readLoadCaseFile(const std::filesystem::path& path);

// The cases the diagram, the pictures and the report mark: at most as many as
// the command line marks, those with the highest utilisation.
// With `exact` a case counts with the worse of its two utilisations, so that
// the governing case of the exact curve is marked too.
std::vector<LoadCase> casesShown(const std::vector<CheckedCase>& checked,
                                 const HasilKurva* exact = nullptr);

// The kinds of picture "Simpan gambar…" offers, in the order of its filters.
enum class PictureKind { Png, Svg, AnnotatedPng, AnnotatedSvg };
inline constexpr std::size_t kPictureKindCount = 4;

// The filters of the save dialog, in the order of PictureKind.
std::vector<std::string> pictureFilters();

// The file's suffix for a kind (".png", ".svg").
std::string pictureSuffix(PictureKind kind);

// The path the user gave, with the kind's suffix when it has none.
std::filesystem::path withSuffix(const std::filesystem::path& path, PictureKind kind);

// The computed design and what the menu has loaded for it.
struct DiagramContent {
    const DataKolom* design = nullptr;  // its profile values follow from its list indexes
    const HasilKurva* result = nullptr;
    const std::vector<CheckedCase>* cases = nullptr;  // the loaded cases, checked; may be empty
    const HasilKurva* exact = nullptr;                // the exact-section curve, when asked for
};

// The diagram as kolom writes it: with load cases the picture of them all
// (Kolom-beban), else Kolom-diagram; annotated, Kolom-diagram-anotasi. Its
// name is that of the picture kolom writes. Throws std::runtime_error when a
// picture cannot be made.
OutputFile diagramPicture(const DiagramContent& c, PictureKind kind);

// Kolom.pdf of the design, titled `title`, with its warnings.
OutputFile calculationReport(const DiagramContent& c, const std::string& title,
                             const std::vector<std::string>& warnings);

// Writes `file`'s bytes as `path`, whole or not at all; the failure, if any.
std::optional<std::string> writeChosenFile(const std::filesystem::path& path,
                                           const OutputFile& file);

}  // namespace kolom
