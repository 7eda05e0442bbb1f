#include "run/project_settings.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

#include "run/run.h"
#include "translation/translate.h"

namespace kolom {

namespace {

// One code as a text, as the file has always held it; several as a list.
std::string codesToml(const std::vector<CurveBasis>& codes) {
    if (codes.empty()) return tomlString("sistem");
    if (codes.size() == 1) return tomlString(basisInfo(codes.front()).codeName);
    std::string list = "[";
    for (const CurveBasis c : codes)
        list += (list.size() > 1 ? ", " : "") + tomlString(basisInfo(c).codeName);
    return list + "]";
}

std::vector<ProjectValue> valuesOf(const ProjectSettings& s) {
    const DetailingSettings& d = s.detailing;
    std::vector<ProjectValue> v = {
        {"dasar", "kode", codesToml(s.codes)},
        {"dasar", "tulangan_transversal",
         tomlString(s.basis.transverse == Transverse::Spiral ? "spiral" : "sengkang")},
        {"detail", "selimut", tomlNumber(d.selimut)},
        // a tie left to follow the bars has no line
        {"detail", "sengkang", d.sengkang ? std::optional(tomlNumber(*d.sengkang)) : std::nullopt},
        {"detail", "agregat", tomlNumber(d.agregat)},
        {"detail", "srpmk", d.srpmk ? "true" : "false"},
        {"detail", "spiral", tomlNumber(d.spiral)},
        {"detail", "jarak_spiral", tomlNumber(d.jarak_spiral)},
        {"detail", "fyt", tomlNumber(d.fyt)},
    };
    for (const auto& [key, field] : kProyekKeys) {
        const std::optional<std::string>& text = s.identification.*field;
        v.push_back({"proyek", std::string(key),
                     text && !text->empty() ? std::optional(tomlString(*text)) : std::nullopt});
    }
    return v;
}

}  // namespace

std::vector<CurveBasis> codesNamed(const std::vector<std::string>& names) {
    std::vector<CurveBasis> codes;
    for (const std::string& n : names) {
        const std::optional<CurveBasis> b = codeBasis(n);
        if (b && std::find(codes.begin(), codes.end(), *b) == codes.end()) codes.push_back(*b);
    }
    return codes;
}

ProjectSettings settingsOf(const ProjectFile& file) {
    ProjectSettings s;
    if (file.kode) s.codes = codesNamed(*file.kode);
    if (file.transverse) s.basis.transverse = *file.transverse;
    s.detailing = file.detailing;
    s.detailing.transverse = s.basis.transverse;
    s.identification = identificationFrom(file.proyek);
    return s;
}

std::vector<CurveBasis> runBases(const ProjectSettings& s, bool exact) {
    std::vector<CurveBasis> asked;
    if (exact) asked.push_back(CurveBasis::Exact);
    asked.insert(asked.end(), s.codes.begin(), s.codes.end());
    return orderedBases(asked);
}

namespace {

// kolom.toml's bytes, read as the data file is: absent only when there is no
// such name at all (a link to nothing is a fault, or the code basis it holds
// would vanish without a word), refused unread above kProjectFileSizeLimit.
struct ProjectBytes {
    std::optional<std::string> text;
    std::optional<std::string> problem;
    bool unreadable = false;
};

ProjectBytes projectBytes(const std::filesystem::path& path, const ProjectFileReader& reader) {
    ProjectBytes b;
    try {
        b.text = reader ? reader(path, kProjectFileSizeLimit)
                        : readFileIfExists(path, kProjectFileSizeLimit);
    } catch (const FileTooLarge&) {
        b.problem = tr("%1 lebih besar dari 1 MiB dan tidak dibaca", {path.string()});
        return b;
    } catch (const std::exception& e) {
        b.problem = e.what();
        b.unreadable = true;
        return b;
    }
    std::error_code ec;
    if (!b.text && std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
        std::error_code ignored;
        b.problem = tr("%1 adalah tautan simbolik ke %2, yang tidak ada",
                       {path.string(), std::filesystem::read_symlink(path, ignored).string()});
        b.unreadable = true;
    }
    return b;
}

}  // namespace

ProjectSettingsReading readProjectSettings(const std::filesystem::path& folder,
                                           const std::string& shownName,
                                           const ProjectFileReader& reader) {
    ProjectSettingsReading r;
    const ProjectBytes bytes = projectBytes(folder / kProjectFileName, reader);
    if (bytes.problem) {
        r.exists = true;
        r.unreadable = bytes.unreadable;
        r.problem = bytes.problem;
        return r;
    }
    if (!bytes.text) return r;
    r.exists = true;
    try {
        const ProjectFile file = readProjectFile(
            *bytes.text, shownName.empty() ? std::string(kProjectFileName) : shownName,
            codeNames());
        r.settings = settingsOf(file);
        r.warnings = file.warnings;
    } catch (const ProjectFileError& e) {
        r.problem = e.what();
    }
    return r;
}

ProjectFileText projectFileText(const ProjectSettings& s, const std::optional<std::string>& old) {
    const std::string heading =
        "# " + tr("Dasar desain, detail dan data laporan rancangan di folder ini (kolom).") + "\n";
    ProjectFileRewrite w = rewriteProjectFile(old, valuesOf(s), heading, codeNames());
    return {std::move(w.text), w.anew, w.valuesAlone, std::move(w.dropped)};
}

ProjectFileWrite projectFileWrite(const std::filesystem::path& folder, const ProjectSettings& s,
                                  const ProjectFileReader& reader) {
    ProjectFileWrite w;
    const ProjectBytes bytes = projectBytes(folder / kProjectFileName, reader);
    if (bytes.problem) {
        w.error = tr("%1, sehingga berkas itu tidak dapat disimpan: berkas tidak diganti.",
                     {*bytes.problem});
        return w;
    }
    const std::optional<std::string>& old = bytes.text;
    bool refused = false;
    if (old) {
        try {
            (void)readProjectFile(*old, kProjectFileName, codeNames());
        } catch (const ProjectFileError&) {
            refused = true;
        }
    }
    ProjectFileText text = projectFileText(s, old);
    if (old && (refused || text.rewritten))
        w.backup = OutputFile{freeBackupName(folder, kProjectFileName), *old};
    w.rewritten = text.rewritten;
    w.valuesAlone = text.valuesAlone;
    w.dropped = std::move(text.dropped);
    w.file = OutputFile{std::string(kProjectFileName), std::move(text.text)};
    return w;
}

std::string projectBackupMessage(const ProjectFileWrite& w) {
    const std::string name(kProjectFileName);
    const std::string backup = w.backup ? w.backup->name : std::string();
    std::string out;
    if (w.valuesAlone) {
        out =
            tr("%1 bukan TOML yang dapat dibaca, sehingga ditulis baru dengan pengaturan jendela "
               "saja; berkas lama disimpan sebagai %2.",
               {name, backup});
    } else if (w.rewritten) {
        out =
            tr("%1 tidak dapat diubah baris demi baris dengan pasti, sehingga ditulis baru dari "
               "nilai-nilainya dan pengaturan jendela (komentar dan susunan barisnya tidak "
               "terbawa); berkas lama disimpan sebagai %2.",
               {name, backup});
    } else {
        out =
            tr("%1 ditulis dengan pengaturan jendela; berkas lama, yang ditolak saat dibaca, "
               "disimpan sebagai %2.",
               {name, backup});
    }
    if (!w.dropped.empty()) {
        // a file of a thousand refused keys is named by its first ten
        constexpr std::size_t kNamed = 10;
        std::string keys;
        for (std::size_t k = 0; k < std::min(w.dropped.size(), kNamed); ++k)
            keys += (k > 0 ? ", " : "") + w.dropped[k];
        if (w.dropped.size() > kNamed)
            keys += " " + tr("dan %1 lainnya", {std::to_string(w.dropped.size() - kNamed)});
        out += " " + tr("Nilai yang ditolak tidak disalin ke berkas baru dan hanya ada di %1: %2.",
                        {backup, keys});
    }
    return out;
}

}  // namespace kolom
