#include "run/project_settings.h"

#include <algorithm>
#include <array>

#include "model/number_text.h"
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
        {"detail", "selimut", dataFileNumber(d.selimut)},
        // a tie left to follow the bars has no line
        {"detail", "sengkang",
         d.sengkang ? std::optional(dataFileNumber(*d.sengkang)) : std::nullopt},
        {"detail", "agregat", dataFileNumber(d.agregat)},
        {"detail", "srpmk", d.srpmk ? "true" : "false"},
        {"detail", "spiral", dataFileNumber(d.spiral)},
        {"detail", "jarak_spiral", dataFileNumber(d.jarak_spiral)},
        {"detail", "fyt", dataFileNumber(d.fyt)},
    };
    // TOML wants a digit before the point.
    for (ProjectValue& p : v) {
        if (p.toml && !p.toml->empty() && p.toml->front() == '.') p.toml = "0" + *p.toml;
    }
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

ProjectSettingsReading readProjectSettings(const std::filesystem::path& folder,
                                           const std::string& shownName) {
    ProjectSettingsReading r;
    const std::filesystem::path path = folder / kProjectFileName;
    std::optional<std::string> text;
    try {
        text = readFileIfExists(path);
    } catch (const std::exception& e) {
        r.exists = true;
        r.unreadable = true;
        r.problem = e.what();
        return r;
    }
    if (!text) return r;
    r.exists = true;
    try {
        const ProjectFile file = readProjectFile(
            *text, shownName.empty() ? std::string(kProjectFileName) : shownName, codeNames());
        r.settings = settingsOf(file);
        r.warnings = file.warnings;
    } catch (const ProjectFileError& e) {
        r.problem = e.what();
    }
    return r;
}

ProjectFileText projectFileText(const ProjectSettings& s, const std::optional<std::string>& old) {
    const std::vector<ProjectValue> values = valuesOf(s);
    if (old) {
        if (auto edited = editProjectFile(*old, values)) return {*edited, false};
    }
    const std::string heading =
        "# " + tr("Dasar desain, detail dan data laporan rancangan di folder ini (kolom).") + "\n";
    const auto fresh = editProjectFile(heading, values);
    return {fresh ? *fresh : heading, old.has_value()};
}

ProjectFileWrite projectFileWrite(const std::filesystem::path& folder, const ProjectSettings& s) {
    ProjectFileWrite w;
    std::optional<std::string> old;
    try {
        old = readFileIfExists(folder / kProjectFileName);
    } catch (const std::exception& e) {
        w.error =
            tr("%1, sehingga berkas itu tidak dapat disimpan: berkas tidak diganti.", {e.what()});
        return w;
    }
    bool refused = false;
    if (old) {
        try {
            (void)readProjectFile(*old, kProjectFileName, codeNames());
        } catch (const ProjectFileError&) {
            refused = true;
        }
    }
    const ProjectFileText text = projectFileText(s, old);
    if (old && (refused || text.rewritten))
        w.backup = OutputFile{freeBackupName(folder, kProjectFileName), *old};
    w.file = OutputFile{std::string(kProjectFileName), text.text};
    return w;
}

}  // namespace kolom
