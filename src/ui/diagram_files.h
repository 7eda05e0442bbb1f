#pragma once
// What the diagram's context menu reads and writes, free of widgets: the load
// cases of a CSV file (the run's reader, said in the window's words), the
// diagram as a picture and the calculation report, made by the same code as
// the command line's files.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/curve_list.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "export/report_formats.h"
#include "input/load_cases.h"
#include "io/atomic_files.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"
#include "run/project_settings.h"

namespace kolom {

// A load file read whole, or refused whole with the reason and every bad row;
// a four-field file's cases are biaxial.
struct LoadCaseReading {
    std::vector<LoadCase> cases;
    std::vector<BiaxialCase> biaxial;
    std::optional<std::string> refusal;
};
LoadCaseReading readLoadCaseFile(const std::filesystem::path& path);

// The curves the window shows, in the order of a run's list: the standard
// design curve, the exact section's when it is on, and the code's when the
// settings ask for it. The cases are checked on these, as the command line
// checks them on its list.
CurveList curvesShown(const HasilKurva& result, const CurveList* further = nullptr);

// The kinds of picture "Simpan gambar…" can make.
enum class PictureKind { Png, Svg, AnnotatedPng, AnnotatedSvg, BiaxialPng, BiaxialSvg };

// The kinds "Simpan gambar…" offers, in the order of its filters: with
// biaxial cases loaded their Mx-My diagram first, then the diagram's kinds.
std::vector<PictureKind> pictureKinds(bool biaxial);

// The filters of the save dialog, in the order of pictureKinds(biaxial).
std::vector<std::string> pictureFilters(bool biaxial = false);

// The file's suffix for a kind (".png", ".svg").
std::string pictureSuffix(PictureKind kind);

// The path the user gave, with the kind's suffix when it has none.
std::filesystem::path withSuffix(const std::filesystem::path& path, PictureKind kind);

// The computed design and what the menu has loaded for it.
struct DiagramContent {
    const DataKolom* design = nullptr;  // its profile values follow from its list indexes
    const HasilKurva* result = nullptr;
    const std::vector<CaseOnCurves>* cases =
        nullptr;                         // the loaded cases on curvesShown; may be empty
    const CurveList* further = nullptr;  // the run's curves after the standard one, in its order
    const BiaxialCasesOnCurves* biaxial = nullptr;  // loaded biaxial cases on those curves
    BasisSettings basis;                            // the settings those curves were computed with
};

// The diagram as kolom writes it: with load cases the picture of them all
// (Kolom-beban, every case judged on every curve shown, the exact one dashed
// when it is on), else Kolom-diagram; annotated, Kolom-diagram-anotasi; the
// Mx-My diagram of the biaxial cases, Kolom-biaksial. Its name is that of the
// picture kolom writes. Throws std::runtime_error when a picture cannot be
// made (Refused when a biaxial case's direction has no curve).
OutputFile diagramPicture(const DiagramContent& c, PictureKind kind);

// The report of the design in `format` (Kolom.pdf, Kolom.html) as kolom
// makes it with these settings (title, date and cover block from their
// identification, the detailing table on a design code).
OutputFile calculationReport(const DiagramContent& c, const ProjectSettings& settings,
                             const ReportFormat& format);

// Writes `file`'s bytes as `path`, whole or not at all; the failure, if any.
std::optional<std::string> writeChosenFile(const std::filesystem::path& path,
                                           const OutputFile& file);

}  // namespace kolom
