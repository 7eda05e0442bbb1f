#include "export/pdf_bytes.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <algorithm>
#include <cctype>
#include <ctime>
#include <string_view>
#include <utility>

namespace kolom::pdf {

namespace {

// The creation date of the document: SOURCE_DATE_EPOCH in the PDF's date
// form, always in UTC, so that the bytes do not depend on the time zone.
std::optional<QByteArray> pdfDate(std::optional<long long> epoch) {
    if (!epoch) return std::nullopt;
    const auto t = static_cast<std::time_t>(*epoch);
    std::tm utc{};
    if (gmtime_r(&t, &utc) == nullptr) return std::nullopt;
    return QString::asprintf("D:%04d%02d%02d%02d%02d%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                             utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec)
        .toLatin1();
}

// A decimal number in the file: its value and the bytes it takes.
struct Digits {
    long long value = 0;
    std::size_t from = 0, to = 0;
};

bool isBlank(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// The decimal number at `at`, after blanks.
std::optional<Digits> numberAt(const std::string& b, std::size_t at) {
    while (at < b.size() && isBlank(b[at])) ++at;
    Digits d{0, at, at};
    while (d.to < b.size() && b[d.to] >= '0' && b[d.to] <= '9' && d.to - d.from < 12)
        d.value = d.value * 10 + (b[d.to++] - '0');
    if (d.to == d.from) return std::nullopt;
    return d;
}

// `pdf` with the `length` bytes at `at` replaced by `with`, and the
// cross-reference table and its start moved to match: every object after
// `at` moves by the change in length. False, and `pdf` as it was, when the
// table is not the classic one (entries of 20 bytes) that the writer makes.
// Done in place: the file is not copied.
bool splice(std::string& pdf, std::size_t at, std::size_t length, const std::string& with) {
    const std::size_t startxref = pdf.rfind("startxref");
    if (startxref == std::string::npos) return false;
    const auto xref = numberAt(pdf, startxref + 9);
    if (!xref || xref->value <= static_cast<long long>(at) + static_cast<long long>(length) ||
        pdf.compare(static_cast<std::size_t>(xref->value), 4, "xref") != 0)
        return false;
    // Subsections "first count" of 20-byte entries "offset generation n|f",
    // up to the trailer: each entry of an object after `at` is found first,
    // so that nothing is changed unless the whole table reads.
    std::vector<std::pair<std::size_t, long long>> moves;  // entry, its offset
    std::size_t p = static_cast<std::size_t>(xref->value) + 4;
    while (const auto first = numberAt(pdf, p)) {
        const auto count = numberAt(pdf, first->to);
        if (!count) return false;
        p = count->to;
        while (p < pdf.size() && isBlank(pdf[p])) ++p;
        for (long long k = 0; k < count->value; ++k, p += 20) {
            if (p + 20 > pdf.size()) return false;
            const auto offset = numberAt(pdf, p);
            const char kind = pdf[p + 17];
            if (!offset || offset->from != p || offset->to != p + 10 ||
                (kind != 'n' && kind != 'f'))
                return false;
            if (kind == 'n' && offset->value > static_cast<long long>(at))
                moves.emplace_back(p, offset->value);
        }
    }
    const auto delta = static_cast<long long>(with.size()) - static_cast<long long>(length);
    pdf.replace(at, length, with);
    for (const auto& [entry, offset] : moves) {
        const std::string moved = std::to_string(offset + delta);
        pdf.replace(static_cast<std::size_t>(static_cast<long long>(entry) + delta), 10,
                    std::string(10 - std::min<std::size_t>(moved.size(), 10), '0') + moved);
    }
    const auto start = numberAt(pdf, static_cast<std::size_t>(startxref + delta + 9));
    if (!start) return false;
    pdf.replace(start->from, start->to - start->from, std::to_string(xref->value + delta));
    return true;
}

// The hexadecimal digits of each identifier of the file, /ID [<a> <b>]:
// where each begins and how many it has.
std::vector<std::pair<std::size_t, std::size_t>> identifierDigits(const std::string& pdf) {
    auto hexFrom = [&](std::size_t at) {
        std::size_t to = at;
        while (to < pdf.size() && std::isxdigit(static_cast<unsigned char>(pdf[to])) != 0) ++to;
        return to;
    };
    std::vector<std::pair<std::size_t, std::size_t>> out;
    constexpr std::string_view kOpen = "/ID [<";
    for (std::size_t at = pdf.find(kOpen); at != std::string::npos; at = pdf.find(kOpen, at + 1)) {
        const std::size_t a = at + kOpen.size(), aEnd = hexFrom(a);
        if (aEnd == a || pdf.compare(aEnd, 3, "> <") != 0) continue;
        const std::size_t b = aEnd + 3, bEnd = hexFrom(b);
        if (bEnd == b || pdf.compare(bEnd, 2, ">]") != 0) continue;
        out.emplace_back(a, aEnd - a);
        out.emplace_back(b, bEnd - b);
    }
    return out;
}

}  // namespace

void makeReproducible(std::string& pdf, std::optional<long long> epoch) {
    constexpr std::string_view kDate = "/CreationDate (D:";
    if (const std::size_t at = pdf.find(kDate); at != std::string::npos) {
        if (const std::size_t close = pdf.find(')', at + kDate.size());
            close != std::string::npos) {
            const std::size_t length = close + 1 - at;
            const std::optional<QByteArray> stamp = pdfDate(epoch);
            const std::string entry = stamp ? "/CreationDate (" + stamp->toStdString() + ")" : "";
            if (!splice(pdf, at, length, entry))  // white space keeps every offset
                pdf.replace(at, length, std::string(length, ' '));
        }
    }
    const std::vector<std::pair<std::size_t, std::size_t>> ids = identifierDigits(pdf);
    if (ids.empty()) return;
    for (const auto& [at, n] : ids) pdf.replace(at, n, n, '0');
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(pdf.data(), static_cast<qsizetype>(pdf.size())));
    const std::string digest = hash.result().toHex().toStdString();
    for (const auto& [at, n] : ids) {
        std::string d = digest.substr(0, n);
        d.resize(n, '0');
        pdf.replace(at, n, d);
    }
}

}  // namespace kolom::pdf
