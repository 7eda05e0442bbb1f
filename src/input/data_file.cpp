#include "input/data_file.h"

#include <cmath>

#include "input/data_items.h"
#include "model/number_text.h"

namespace kolom {

namespace {

constexpr std::size_t kItemCount = 15;

// Items 1 to 11 of the file hold these fields, in this order.
// clang-format off
constexpr std::array<Field, kFieldCount> kFileFields = {
    Field::h, Field::d1, Field::nbar, Field::dbar,
    Field::fy, Field::fc,
    Field::phi_kolom, Field::phi_balok,
    Field::n_tambahan,
    Field::Pu, Field::Mu};
// clang-format on

// The name of item k (1-based) in messages.
Message itemName(std::size_t k) {
    if (k <= kFieldCount) return std::string(fieldName(kFileFields[k - 1]));
    switch (k) {
        case 12:
            return msg("bentuk penampang");
        case 13:
            return msg("indeks profil");
        case 14:
            return msg("indeks mutu baja");
        default:
            return msg("sumbu profil");
    }
}

std::string itemDescription(const DataItem& item) {
    if (item.kind == ItemKind::Truth) return item.truth ? "#TRUE#" : "#FALSE#";
    return shownItem(item.text);
}

// "line 7, item 13 (profile index)": where a message points.
Message place(int line, std::size_t k) {
    return msg("baris %1, butir %2 (%3)", {std::to_string(line), std::to_string(k), itemName(k)});
}

std::string itemKey(std::size_t k) { return "item " + std::to_string(k); }

Refusal refuse(const DataItem& item, std::size_t k, const Message& why) {
    return Refusal{itemKey(k), itemDescription(item), joined({place(item.line, k), ": ", why})};
}

std::optional<bool> truthOf(const DataItem& item) {
    if (item.kind == ItemKind::Truth) return item.truth;
    if (const auto n = itemNumber(item.text)) return *n != 0;
    if (item.text.size() == 4 || item.text.size() == 5) {
        std::string u = item.text;
        for (char& c : u) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        if (u == "TRUE") return true;
        if (u == "FALSE") return false;
    }
    return std::nullopt;
}

// Items 12 and 15: a truth value, a number (true unless 0), or TRUE/FALSE.
std::variant<bool, Refusal> truthItem(const DataItem& item, std::size_t k) {
    if (const auto t = truthOf(item)) return *t;
    const Message form = k == 12
                             ? msg("bentuk ditulis #TRUE# (persegi) atau #FALSE# (lingkaran)")
                             : msg("sumbu ditulis #TRUE# (sumbu kuat) atau #FALSE# (sumbu lemah)");
    return refuse(item, k,
                  msg("berisi %1, bukan nilai kebenaran; %2", {itemDescription(item), form}));
}

// Items 13 and 14: a number, rounded halves to even, within -1..last.
std::variant<int, Refusal> indexItem(const DataItem& item, std::size_t k, int last) {
    const Message form =
        msg("butir ini ditulis sebagai bilangan bulat dari -1 sampai %1 (-1: tidak ada pilihan)",
            {std::to_string(last)});
    const auto n = item.kind == ItemKind::Truth ? std::nullopt : itemNumber(item.text);
    if (!n)
        return refuse(item, k, msg("berisi %1, bukan bilangan; %2", {itemDescription(item), form}));
    const double r = roundHalfEven(*n);
    if (!(r >= -1 && r <= last)) {
        return refuse(item, k,
                      msg("berisi %1, di luar -1..%2; %3",
                          {itemDescription(item), std::to_string(last), form}));
    }
    return static_cast<int>(r);
}

FieldItem fieldItemOf(const DataItem& item) {
    FieldItem field;
    if (item.kind == ItemKind::Unquoted) {
        if (const auto n = itemNumber(item.text)) {
            field.isNumber = true;
            field.number = *n;
        }
    }
    field.text = item.kind == ItemKind::Truth ? (item.truth ? "True" : "False") : item.text;
    return field;
}

}  // namespace

DataFileResult bacaData(std::string_view bytes) {
    if (looksLikeUtf16(bytes)) {
        return Refusal{
            "", "UTF-16",
            msg("berkas tersimpan sebagai teks UTF-16 (Unicode), yang tidak dapat dibaca; simpan "
                "ulang sebagai teks biasa (ANSI atau UTF-8), misalnya di Notepad dengan Simpan "
                "Sebagai, Pengodean: ANSI atau UTF-8")};
    }
    // A NUL first and no UTF-16 (a file of zero bytes, an image): no text at
    // all. A NUL later only ends an item's number, as the box rule reads it.
    if (!bytes.empty() && bytes[0] == '\0') {
        return Refusal{
            "", "\\x00",
            msg("berkas bukan berkas teks (memuat byte nol); default.txt adalah teks biasa yang "
                "ditulis oleh program ini")};
    }
    auto read = readItems(bytes, kItemCount);
    if (const auto* e = std::get_if<ItemError>(&read)) {
        const auto k = static_cast<std::size_t>(e->item);
        return Refusal{itemKey(k), "", joined({place(e->line, k), ": ", e->reason})};
    }
    const DataItems& file = std::get<DataItems>(read);
    if (file.items.size() < kItemCount) {
        const std::size_t k = file.items.size() + 1;
        return Refusal{itemKey(k), "",
                       msg("baris %1: berkas berakhir setelah %2 dari 15 butirnya; butir %3 "
                           "(%4) tidak ada. default.txt memuat 15 butir yang dipisah koma "
                           "atau akhir baris",
                           {std::to_string(file.lastLine), std::to_string(k - 1), std::to_string(k),
                            itemName(k)})};
    }
    const auto& items = file.items;

    DataFileContent content;
    for (std::size_t k = 0; k < kFieldCount; ++k) {
        content.fields[static_cast<std::size_t>(kFileFields[k])] = fieldItemOf(items[k]);
    }

    const auto shape = truthItem(items[11], 12);
    if (const auto* e = std::get_if<Refusal>(&shape)) return *e;
    content.bentuk = std::get<bool>(shape) ? Bentuk::Persegi : Bentuk::Lingkaran;

    const auto profil = indexItem(items[12], 13, 10);
    if (const auto* e = std::get_if<Refusal>(&profil)) return *e;
    content.idx_profil = std::get<int>(profil);

    const auto mutu = indexItem(items[13], 14, 2);
    if (const auto* e = std::get_if<Refusal>(&mutu)) return *e;
    content.idx_mutu = std::get<int>(mutu);

    const auto axis = truthItem(items[14], 15);
    if (const auto* e = std::get_if<Refusal>(&axis)) return *e;
    content.sumbu = std::get<bool>(axis) ? Sumbu::Kuat : Sumbu::Lemah;
    return content;
}

std::string boxTextOf(const FieldItem& item) {
    // A number too large for a double has no plain form that the box rule reads
    // back ("Infinity" would read as 0); its own text reads back as infinite, so
    // the design check refuses it instead of computing with 0.
    return item.isNumber && std::isfinite(item.number) ? boxText(item.number) : item.text;
}

DataKolom recordFromContent(const DataFileContent& content) {
    DataKolom d;
    for (const FieldInfo& f : kFields) {
        d.*f.member = boxRule(boxTextOf(content.fields[static_cast<std::size_t>(f.field)]));
    }
    d.bentuk = content.bentuk;
    d.sumbu = content.sumbu;
    d.idx_profil = content.idx_profil;
    d.idx_mutu = content.idx_mutu;
    return d;
}

std::string saveData(const DataKolom& d) {
    const std::string eol = "\r\n";
    auto n = [](double v) { return dataFileNumber(v); };
    std::string out;
    out += n(d.h) + "," + n(d.d1) + "," + n(d.nbar) + "," + n(d.dbar) + eol;
    out += n(d.fy) + "," + n(d.fc) + eol;
    out += n(d.phi_kolom) + "," + n(d.phi_balok) + eol;
    out += n(d.n_tambahan) + eol;
    out += n(d.Pu) + "," + n(d.Mu) + eol;
    out += std::string(d.bentuk == Bentuk::Persegi ? "#TRUE#" : "#FALSE#") + eol;
    out += std::to_string(d.idx_profil) + eol;
    out += std::to_string(d.idx_mutu) + eol;
    out += std::string(d.sumbu == Sumbu::Kuat ? "#TRUE#" : "#FALSE#") + eol;
    return out;
}

}  // namespace kolom
