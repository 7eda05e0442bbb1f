#include "run/detailing_warnings.h"

#include "model/design_rules.h"
#include "model/document_number.h"
#include "model/input_checks.h"
#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "translation/translate.h"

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

struct RuleText {
    std::string what, quantity, unit;
    int decimals = 1;
};

RuleText ruleText(DetailingRule rule) {
    switch (rule) {
        case DetailingRule::ConcreteStrength:
            return {tr("kuat tekan beton"), "fc", "MPa", 1};
        case DetailingRule::FrameConcrete:
            return {tr("kuat tekan beton kolom SRPMK"), "fc", "MPa", 1};
        case DetailingRule::FrameBarYield:
            return {tr("tegangan leleh tulangan kolom SRPMK"), "fy", "MPa", 1};
        case DetailingRule::FrameLeastDimension:
            return {tr("dimensi penampang terkecil kolom SRPMK"), "h", "mm", 1};
        case DetailingRule::TieDiameter:
            return {tr("diameter sengkang"), "sengkang", "mm", 1};
        case DetailingRule::SpiralDiameter:
            return {tr("diameter spiral"), "spiral", "mm", 1};
        case DetailingRule::CoverToTie:
            return {tr("selimut beton sampai sengkang"), "d1", "mm", 1};
        case DetailingRule::BarSpacing:
            return {tr("jarak bersih antar tulangan"), tr("jarak bersih"), "mm", 1};
        case DetailingRule::BarRatioMin:
        case DetailingRule::BarRatioMax:
            return {tr("rasio tulangan kolom"), "rho_tul", "%", 2};
        case DetailingRule::BarCountMin:
            return {tr("jumlah tulangan minimum"), "nbar", "", 0};
        case DetailingRule::SpiralRatio:
            return {tr("rasio volumetrik spiral"), "rho_s", "%", 3};
        case DetailingRule::SpiralPitchMin:
        case DetailingRule::SpiralPitchMax:
            return {tr("jarak bersih lilitan spiral"), tr("jarak bersih"), "mm", 1};
        case DetailingRule::ProfileGrade:
            return {tr("mutu baja profil"), tr("fy profil"), "MPa", 1};
        case DetailingRule::CompositeConcreteMin:
        case DetailingRule::CompositeConcreteMax:
            return {tr("kuat tekan beton kolom komposit"), "fc", "MPa", 1};
        case DetailingRule::SteelCore:
            return {tr("luas profil baja komposit"), "rho_profil", "%", 2};
        case DetailingRule::CompositeBarRatio:
            return {tr("rasio tulangan kolom komposit"), "rho_tul", "%", 2};
        case DetailingRule::ProfileGap:
            return {tr("jarak bersih profil ke tulangan"), tr("jarak bersih"), "mm", 1};
    }
    return {};
}

// The bound as the report prints it and as a message writes it.
std::string boundSign(Bound b, bool report) {
    switch (b) {
        case Bound::AtLeast:
            return report ? "≥ " : ">=";
        case Bound::AtMost:
            return report ? "≤ " : "<=";
        case Bound::Above:
            return report ? "> " : ">";
    }
    return {};
}

// in the separators of the reader's language, as the report writes them
std::string withUnit(double v, const RuleText& t) {
    const std::string number = documentNumber(v, t.decimals, false);
    return t.unit.empty() ? number : number + " " + t.unit;
}

}  // namespace

DetailingCheckText detailingCheckText(const DetailingCheck& check) {
    const RuleText t = ruleText(check.rule);
    // the report's numbers, in the separators of its language
    const auto shown = [&](double v) {
        const std::string number = documentNumber(v, t.decimals, false);
        return t.unit.empty() ? number : number + " " + t.unit;
    };
    return {t.what + " (" + t.quantity + ")", shown(check.value),
            boundSign(check.bound, true) + shown(check.limit)};
}

std::string detailingRuleWarning(const DetailingCheck& check) {
    const RuleText t = ruleText(check.rule);
    // A profile without a grade is computed as steel without strength.
    if (check.rule == DetailingRule::ProfileGrade && !check.ok)
        return tr("profil tanpa mutu baja: fy profil = %1 (%2)",
                  {withUnit(check.value, RuleText{"", "", "MPa", 0}), std::string(check.clause)});
    return tr("%1 tidak memenuhi %2: %3 = %4, syarat %5 %6",
              {t.what, std::string(check.clause), t.quantity, withUnit(check.value, t),
               boundSign(check.bound, false), withUnit(check.limit, t)});
}

std::vector<std::string> detailingWarnings(const DataKolom& d) {
    return detailingWarnings(d, profileFor(d), DetailingSettings{});
}

// The warnings the window would show as dialogs, and the detailing advice of
// a design that can be computed; nothing is changed.
std::vector<std::string> detailingWarnings(const DataKolom& d, const ProfileValues& profile,
                                           const DetailingSettings& settings) {
    return designChecks(d, profile, settings, false).warnings;
}

DesignChecks designChecks(const DataKolom& d, const ProfileValues& profile,
                          const DetailingSettings& settings, bool codeRules) {
    DesignChecks out;
    std::vector<std::string>& warnings = out.warnings;
    if (isTableProfile(d.idx_profil) && profileTooLarge(d, profile)) {
        warnings.push_back(
            oneLine(std::string(kProfilTerlaluBesarTitle)) + ": " +
            oneLine(std::string(kProfilTerlaluBesarText)) + " " +
            tr("(%1 pada h = %2 mm)", {profileName(d.idx_profil), documentValue(d.h)}));
    }
    const bool refused = designRefusal(d, profile).has_value();
    for (const auto& check : {checkCover(d), checkColumnSize(d)}) {
        if (check) warnings.push_back(warning(*check));
    }
    // A bar count the design refuses is named with its suggestion in the
    // refusal itself, not in a warning before it.
    if (const auto check = checkBarCount(d); check && !refused) warnings.push_back(warning(*check));
    if (refused) return out;
    // Under a code the 1 % to 8 % of 10.6.1.1 is a row of its table, judged there.
    const std::optional<std::string> ratio = codeRules ? barRatioWarning(d) : std::nullopt;
    for (std::string& w : designWarnings(d, profile)) {
        if (w != ratio) warnings.push_back(std::move(w));
    }
    for (const DetailingCheck& check : detailingChecks(d, profile, settings)) {
        if (check.ok) continue;
        if (codeRules) {
            out.broken.push_back(check);
            continue;
        }
        // the 1 % to 8 % of 10.6.1.1 is the ratio warning above
        const bool saidAbove = (check.rule == DetailingRule::BarRatioMin ||
                                check.rule == DetailingRule::BarRatioMax) &&
                               check.clause == "SNI 2847:2019 10.6.1.1";
        if (!saidAbove) warnings.push_back(detailingRuleWarning(check));
    }
    return out;
}

std::string brokenRuleNames(const std::vector<DetailingCheck>& broken) {
    std::string names;
    for (const DetailingCheck& check : broken) {
        names += (names.empty() ? "" : ", ") + ruleText(check.rule).what + " (" +
                 std::string(check.clause) + ")";
    }
    return names;
}

}  // namespace kolom
