#include "input/project_file.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>

#include "model/translate.h"

namespace kolom {

namespace {

std::string lineOf(const toml::node& n) { return std::to_string(n.source().begin.line); }

struct Entry {
    std::string_view key;
    const toml::node* node;
};

// A table keeps its keys sorted; the file's order is the order of their places.
std::vector<Entry> inFileOrder(const toml::table& t) {
    std::vector<Entry> entries;
    for (const auto& [k, node] : t) entries.push_back({k.str(), &node});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const toml::source_position pa = a.node->source().begin;
        const toml::source_position pb = b.node->source().begin;
        return pa.line != pb.line ? pa.line < pb.line : pa.column < pb.column;
    });
    return entries;
}

// A refusal that names where the value is and what would be accepted.
[[noreturn]] void refuse(std::string_view file, const toml::node& n, const std::string& key,
                         const std::string& accepted) {
    throw ProjectFileError(tr("%1 baris %2: nilai %3 tidak dapat dipakai; yang diterima: %4",
                              {std::string(file), lineOf(n), key, accepted}));
}

std::string unknownKey(std::string_view file, const toml::node& n, const std::string& key) {
    return tr("%1 baris %2: %3 tidak dikenal dan diabaikan", {std::string(file), lineOf(n), key});
}

std::string textOf(std::string_view file, const toml::node& n, const std::string& key,
                   const std::string& accepted) {
    const auto* s = n.as_string();
    if (!s) refuse(file, n, key, accepted);
    return s->get();
}

// A size in mm: a TOML integer or float, finite and above zero.
double sizeOf(std::string_view file, const toml::node& n, const std::string& key) {
    const std::string accepted = tr("bilangan lebih besar dari 0 (mm)");
    double v = 0;
    if (const auto* i = n.as_integer()) {
        v = static_cast<double>(i->get());
    } else if (const auto* f = n.as_floating_point()) {
        v = f->get();
    } else {
        refuse(file, n, key, accepted);
    }
    if (!(std::isfinite(v) && v > 0)) refuse(file, n, key, accepted);
    return v;
}

void readDasar(std::string_view file, const toml::table& t, ProjectFile& out) {
    for (const auto& [k, n] : inFileOrder(t)) {
        const toml::node& node = *n;
        const std::string key = "dasar." + std::string(k);
        if (k == "kode") {
            const std::string accepted = R"("sni2847-2019", "sistem")";
            const std::string v = textOf(file, node, key, accepted);
            if (v != "sni2847-2019" && v != "sistem") refuse(file, node, key, accepted);
            out.kode = v;
        } else if (k == "tulangan_transversal") {
            const std::string accepted = R"("sengkang", "spiral")";
            const std::string v = textOf(file, node, key, accepted);
            if (v == "sengkang") {
                out.transverse = Transverse::Tied;
            } else if (v == "spiral") {
                out.transverse = Transverse::Spiral;
            } else {
                refuse(file, node, key, accepted);
            }
        } else {
            out.warnings.push_back(unknownKey(file, node, key));
        }
    }
}

void readDetail(std::string_view file, const toml::table& t, ProjectFile& out) {
    for (const auto& [k, n] : inFileOrder(t)) {
        const toml::node& node = *n;
        const std::string key = "detail." + std::string(k);
        if (k == "selimut") {
            out.detailing.selimut = sizeOf(file, node, key);
        } else if (k == "sengkang") {
            out.detailing.sengkang = sizeOf(file, node, key);
        } else if (k == "agregat") {
            out.detailing.agregat = sizeOf(file, node, key);
        } else if (k == "srpmk") {
            const auto* b = node.as_boolean();
            if (!b) refuse(file, node, key, "true, false");
            out.detailing.srpmk = b->get();
        } else {
            out.warnings.push_back(unknownKey(file, node, key));
        }
    }
}

void readProyek(std::string_view file, const toml::table& t, ProjectFile& out) {
    for (const auto& [k, node] : inFileOrder(t)) {
        const std::string key = "proyek." + std::string(k);
        out.proyek.emplace_back(std::string(k),
                                textOf(file, *node, key, tr("teks dalam tanda kutip")));
    }
}

}  // namespace

ProjectFile readProjectFile(std::string_view text, std::string_view name) {
    toml::table root;
    try {
        root = toml::parse(text, name);
    } catch (const toml::parse_error& e) {
        throw ProjectFileError(tr("%1 baris %2: bukan TOML yang sah (%3)",
                                  {std::string(name), std::to_string(e.source().begin.line),
                                   std::string(e.description())}));
    }
    ProjectFile out;
    for (const auto& [section, n] : inFileOrder(root)) {
        const toml::node& node = *n;
        const auto* table = node.as_table();
        if (!table && (section == "dasar" || section == "detail" || section == "proyek")) {
            refuse(name, node, std::string(section), tr("tabel [%1]", {std::string(section)}));
        }
        if (section == "dasar") {
            readDasar(name, *table, out);
        } else if (section == "detail") {
            readDetail(name, *table, out);
        } else if (section == "proyek") {
            readProyek(name, *table, out);
        } else {
            out.warnings.push_back(unknownKey(name, node, std::string(section)));
        }
    }
    if (out.transverse == Transverse::Spiral) out.detailing.transverse = Transverse::Spiral;
    return out;
}

}  // namespace kolom
