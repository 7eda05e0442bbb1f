#include "report/curve_csv.h"

#include <string_view>

#include "model/number_text.h"

namespace kolom {

// A text that a spreadsheet would read as a formula (Excel takes "--", "++"
// and anything starting with -, +, = or @ as one, even inside quotes) goes in
// as the formula ="...", which Excel and LibreOffice both evaluate to the text
// itself. A leading apostrophe would not do: it marks text only when typed,
// and an imported file shows it in the cell.
std::string csvLabel(const std::string& label) {
    if (label.empty() || std::string_view("-+=@").find(label.front()) == std::string_view::npos) {
        return label;
    }
    auto doubleQuotes = [](const std::string& t) {
        std::string out;
        for (const char c : t) out += c == '"' ? std::string("\"\"") : std::string(1, c);
        return out;
    };
    // Quotes doubled once inside the formula's string, once more in the field.
    return "\"" + doubleQuotes("=\"" + doubleQuotes(label) + "\"") + "\"";
}

std::string curveCsv(const HasilKurva& r) {
    std::string out = "point,label,Pn (kN),Mn (kN-m),phi,phiPn (kN),phiMn (kN-m)\r\n";
    for (std::size_t k = 0; k < r.TitikKurva.size(); ++k) {
        const BarisTitikKurva& n = r.TitikKurva[k];
        const BarisTitikKurvaReduksi& d = r.TitikKurvaReduksi[k];
        out += std::to_string(k + 1) + "," + csvLabel(n.Keterangan) + "," + boxText(n.Pn) + "," +
               boxText(n.Mn) + "," + boxText(d.phi) + "," + boxText(d.phiPn) + "," +
               boxText(d.phiMn) + "\r\n";
    }
    return out;
}

namespace {

// The text in double quotes, each quote doubled: a CSV field, and also the
// string of a spreadsheet formula.
std::string quotedField(const std::string& text) {
    std::string field = "\"";
    for (const char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
    return field + "\"";
}

}  // namespace

std::string csvText(std::string_view name) {
    std::string text(name);
    // A leading tab or carriage return also starts a formula once a
    // spreadsheet trims it; such a name goes in as a formula of the text.
    if (!text.empty() && (text.front() == '\t' || text.front() == '\r'))
        return quotedField("=" + quotedField(text));
    std::string label = csvLabel(text);
    if (label != text) return label;  // already a quoted formula field
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    return quotedField(text);
}

}  // namespace kolom
