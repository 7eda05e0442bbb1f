/*
 * Handles the files around one computation: the design it starts from, the ordered list of files
 * it produces, and a spare copy of a data file that is about to be replaced. Failed reads are
 * turned into fields of the returned structs, so callers inspect those instead of catching.
 * RunFiles fixes the order when files are added, and writeRunFiles passes that order on unchanged.
 */
#include "run/run.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <variant>

#include "report/curve_csv.h"
#include "report/report.h"
#include "translation/translate.h"

namespace kolom {

std::string freeBackupName(const std::filesystem::path& folder, std::string_view fileName) {
    const std::string base = std::string(fileName) + ".bak";
    std::string name = base;
    std::error_code ec;
    // A name whose state cannot be determined sets ec and counts as taken. With a.txt.bak and
    // a.txt.bak.1 present, a.txt gives a.txt.bak.2.
    for (int k = 1; std::filesystem::exists(folder / name, ec) || ec; ++k) {
        name = base + "." + std::to_string(k);
    }
    return name;
}

DataFileContent contentOf(const DataKolom& d) {
    DataFileContent c;
    for (std::size_t k = 0; k < kBoxOrder.size(); ++k) {
        // Slot k belongs to the field kBoxOrder[k], so the values must be filled in that order.
        c.fields[k] = FieldItem{true, fieldValue(d, kBoxOrder[k]), {}};
    }
    c.bentuk = d.bentuk;
    c.idx_profil = d.idx_profil;
    c.idx_mutu = d.idx_mutu;
    c.sumbu = d.sumbu;
    return c;
}

StartupDesign readStartupDesign(const std::filesystem::path& folder, std::string_view fileName) {
    StartupDesign s;
    // Set first, so that each early return below still hands out a complete design; only a
    // successful parse replaces it.
    s.content = contentOf(exampleDesign());
    std::optional<std::string> bytes;
    try {
        bytes = readFileIfExists(folder / fileName, kDataFileSizeLimit);
    } catch (const FileTooLarge& e) {
        // Refused unread: no real data file comes near the limit.
        s.source = StartupSource::Refused;
        s.problem = e.what();
        return s;
    } catch (const std::exception& e) {
        s.source = StartupSource::Unreadable;
        s.problem = e.what();
        return s;
    }
    if (!bytes) {
        s.source = StartupSource::Missing;
        return s;
    }
    const DataFileResult parsed = bacaData(*bytes);
    if (const auto* e = std::get_if<Refusal>(&parsed)) {
        s.source = StartupSource::Refused;
        s.problem = translated(*e);
        return s;
    }
    s.source = StartupSource::File;
    s.content = std::get<DataFileContent>(parsed);
    return s;
}

void RunFiles::add(RunFileKind kind, OutputFile file) {
    // kinds_ stays sorted by enum order. Adding Picture to Design, Report, Csv finds index 2,
    // before Csv; a second Csv would go last, behind the first.
    const auto at = std::upper_bound(kinds_.begin(), kinds_.end(), kind);
    // The index is taken from `at` before kinds_ changes, since inserting there invalidates the
    // iterator. Both vectors must grow at the same index.
    files_.insert(files_.begin() + (at - kinds_.begin()), std::move(file));
    kinds_.insert(at, kind);
}

void RunFiles::addAll(RunFileKind kind, std::vector<OutputFile> files) {
    for (OutputFile& f : files) add(kind, std::move(f));
}

RunFiles runFiles(const DataKolom& d, const HasilKurva& result, const RunFileChoice& choice) {
    RunFiles files;
    files.add(RunFileKind::Design, {choice.dataFileName, saveData(d)});
    files.add(RunFileKind::Report,
              {std::string(kReportFileName), formatReport(d, profileFor(d), result)});
    if (choice.csv) files.add(RunFileKind::Csv, {kCurveCsvFileName, curveCsv(result)});
    return files;
}

std::optional<std::string> writeRunFiles(const std::filesystem::path& folder, const RunFiles& files,
                                         const WriteFault& fault) {
    return writeFilesAtomically(folder, files.inOrder(), fault);
}

DataFileCopy copyOfUnusedDataFile(const std::filesystem::path& folder) {
    DataFileCopy c;
    try {
        // A missing file leaves both copy and error empty; otherwise at most one of them is set.
        if (auto bytes = readFileIfExists(folder / kDataFileName, kDataFileSizeLimit)) {
            c.copy = OutputFile{freeBackupName(folder, kDataFileName), std::move(*bytes)};
        }
    } catch (const std::exception& e) {
        c.error =
            tr("%1, sehingga berkas itu tidak dapat disimpan: berkas tidak diganti dan "
               "tidak ada yang dihitung.",
               {e.what()});
    }
    return c;
}

}  // namespace kolom
