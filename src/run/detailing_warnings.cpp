#include "run/detailing_warnings.h"

#include "model/design_rules.h"
#include "model/dialog_texts.h"
#include "model/input_checks.h"
#include "model/number_text.h"
#include "model/translate.h"

namespace kolom {

namespace {

// A dialog's text on one line: its runs of blanks (the prompts put two before
// a value, the titles end in one) become single blanks.
std::string oneLine(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += ch;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string warning(const CheckPrompt& c) {
    return tr("%1: %2 (usulan: %3 = %4; nilai yang tersimpan tetap dipakai)",
              {oneLine(c.title), oneLine(c.prompt), fieldCaption(c.field), c.offered});
}

}  // namespace

// The warnings the window would show as dialogs, and the detailing advice of
// a design that can be computed; nothing is changed.
std::vector<std::string> detailingWarnings(const DataKolom& d) {
    const ProfileValues profile = profileFor(d);
    std::vector<std::string> warnings;
    if (d.idx_profil >= 0 && d.idx_profil < static_cast<int>(kTabelProfil.size()) &&
        profileTooLarge(d, profile)) {
        warnings.push_back(
            oneLine(std::string(kProfilTerlaluBesarTitle)) + ": " +
            oneLine(std::string(kProfilTerlaluBesarText)) + " " +
            tr("(%1 pada h = %2 mm)",
               {std::string(kTabelProfil[static_cast<std::size_t>(d.idx_profil)].name),
                boxText(d.h)}));
    }
    const bool refused = designRefusal(d, profile).has_value();
    for (const auto& check : {checkCover(d), checkColumnSize(d)}) {
        if (check) warnings.push_back(warning(*check));
    }
    // A bar count the design refuses is named with its suggestion in the
    // refusal itself, not in a warning before it.
    if (const auto check = checkBarCount(d); check && !refused) warnings.push_back(warning(*check));
    if (refused) return warnings;
    for (std::string& w : designWarnings(d, profile)) warnings.push_back(std::move(w));
    return warnings;
}

}  // namespace kolom
