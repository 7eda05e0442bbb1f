#include "model/design_rules.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "model/document_number.h"
#include "model/input_checks.h"
#include "model/number_text.h"
#include "model/section_model.h"
#include "translation/translate.h"

namespace kolom {

namespace {

// The value in the separators of the reader's language: "0,65" in Indonesian.
std::string fieldIs(Field f, double v) { return fieldCaption(f) + " = " + documentValue(v); }

// The refusal of field f, which holds v.
Refusal refusalOf(Field f, double v, Message why) {
    return Refusal{std::string(fieldName(f)), boxText(v), std::move(why)};
}

bool isWhole(double v) { return std::isfinite(v) && v == std::floor(v); }

}  // namespace

std::string fieldCaption(Field f) {
    // In the order of the fields; two boxes in one frame share its caption.
    static constexpr std::array<std::string_view, kFieldCount> kCaptions = {
        "h - kolom (mm)",
        "d1 (mm)",
        "Jumlah Tul.",
        "Dia. Tul. (mm)",
        "fy (MPa)",
        "fc (MPa)",
        "Titik tambahan",
        "Plot Beban Luar (Pu)",
        "Plot Beban Luar (Mu)",
        "Faktor Reduksi (kolom)",
        "Faktor Reduksi (balok)"};
    return std::string(kCaptions[static_cast<std::size_t>(f)]);
}

double grossArea(const DataKolom& d) {
    return d.bentuk == Bentuk::Persegi ? d.h * d.h : d.h * d.h * 0.7853981633974475;
}

double barArea(double nbar, double dbar) { return nbar * 0.25 * kPi * (dbar * dbar); }

double barArea(const DataKolom& d) { return barArea(d.nbar, d.dbar); }

std::optional<Refusal> designRefusal(const DataKolom& d, const ProfileValues& p) {
    for (const Field f : kBoxOrder) {
        if (!std::isfinite(fieldValue(d, f)))
            return refusalOf(f, fieldValue(d, f),
                             msg("%1 bukan bilangan terhingga", {fieldIs(f, fieldValue(d, f))}));
    }
    if (!(d.h > 0))
        return refusalOf(
            Field::h, d.h,
            msg("%1: ukuran kolom harus lebih besar dari 0", {fieldIs(Field::h, d.h)}));
    // The gross area h x h must neither underflow to 0 nor overflow.
    if (!(d.h * d.h > 0 && std::isfinite(d.h * d.h))) {
        return refusalOf(Field::h, d.h,
                         msg("%1: ukuran kolom terlalu kecil atau terlalu besar untuk dihitung",
                             {fieldIs(Field::h, d.h)}));
    }
    if (!(d.dbar > 0))
        return refusalOf(
            Field::dbar, d.dbar,
            msg("%1: diameter tulangan harus lebih besar dari 0", {fieldIs(Field::dbar, d.dbar)}));
    if (!(d.fc > 0))
        return refusalOf(
            Field::fc, d.fc,
            msg("%1: kuat tekan beton harus lebih besar dari 0", {fieldIs(Field::fc, d.fc)}));
    if (!(d.fy > 0))
        return refusalOf(Field::fy, d.fy,
                         msg("%1: tegangan leleh tulangan harus lebih besar dari 0",
                             {fieldIs(Field::fy, d.fy)}));
    if (d.d1 < 0)
        return refusalOf(
            Field::d1, d.d1,
            msg("%1: jarak tulangan ke tepi tidak boleh negatif", {fieldIs(Field::d1, d.d1)}));
    if (!(d.h > 2 * d.d1)) {
        return Refusal{std::string(fieldName(Field::d1)), boxText(d.d1),
                       msg("%1 dengan %2: tidak ada ruang untuk tulangan (h harus lebih dari 2 x "
                           "d1)",
                           {fieldIs(Field::d1, d.d1), fieldIs(Field::h, d.h)})};
    }
    if (d.bentuk == Bentuk::Persegi) {
        // The layer table holds 100 layers: nbar / 4 + 1 <= 100.
        if (!(isWhole(d.nbar) && std::fmod(d.nbar, 4.0) == 0 && d.nbar >= 4 && d.nbar <= 396)) {
            // The refusal carries the count the bar-count check would offer.
            const auto offer = squareBarCountQuestion(d.nbar);
            const double offered = offer ? boxRule(offer->offered) : 0;
            const Message suggestion =
                offered >= 4 && offered <= 396
                    ? msg("; usulan: %1 = %2", {fieldCaption(Field::nbar), offer->offered})
                    : Message();
            // The window's own words lead, then ours in brackets.
            return Refusal{std::string(fieldName(Field::nbar)), boxText(d.nbar),
                           joined({"Jumlah tulangan harus kelipatan 4 (",
                                   msg("%1; penampang persegi memuat 4 sampai 396 tulangan%2",
                                       {fieldIs(Field::nbar, d.nbar), suggestion}),
                                   ")"})};
        }
    } else if (!(isWhole(d.nbar) && d.nbar >= 1 && d.nbar <= 200)) {
        return refusalOf(Field::nbar, d.nbar,
                         msg("%1: penampang lingkaran memuat bilangan bulat 1 sampai 200 tulangan",
                             {fieldIs(Field::nbar, d.nbar)}));
    }
    if (!(isWhole(d.n_tambahan) && d.n_tambahan >= 0 && d.n_tambahan <= 22)) {
        return refusalOf(Field::n_tambahan, d.n_tambahan,
                         msg("%1: jumlah titik tambahan harus bilangan bulat dari 0 sampai 22",
                             {fieldIs(Field::n_tambahan, d.n_tambahan)}));
    }
    // Without a positive factor the design curve collapses to the origin and
    // no load point could ever be judged.
    for (const Field f : {Field::phi_kolom, Field::phi_balok}) {
        if (!(fieldValue(d, f) > 0)) {
            return refusalOf(f, fieldValue(d, f),
                             msg("%1: faktor reduksi harus lebih besar dari 0; tanpanya tidak ada "
                                 "kurva rencana",
                                 {fieldIs(f, fieldValue(d, f))}));
        }
    }
    // The squash load deducts bars and profile from the concrete; when they
    // fill the section there is no concrete left and no column to compute.
    const double Ag = grossArea(d);
    const double As_tot = barArea(d);
    const double Aprop = profileStrips(d, p).Aprop;
    if (!(As_tot + Aprop < Ag)) {
        return Refusal{
            "", "",
            msg("As_tot = %1 mm2 dan Aprop = %2 mm2 bersama tidak lebih kecil dari Ag = %3 mm2: "
                "tulangan dan profil mengisi seluruh penampang, tidak ada beton tersisa",
                {documentNumber(As_tot, 0), documentNumber(Aprop, 0), documentNumber(Ag, 0)})};
    }
    return std::nullopt;
}

std::vector<std::string> designWarnings(const DataKolom& d, const ProfileValues& p) {
    (void)p;
    std::vector<std::string> warnings;
    for (const Field f : {Field::phi_kolom, Field::phi_balok}) {
        if (fieldValue(d, f) > 1) {
            warnings.push_back(
                tr("%1 lebih besar dari 1: faktor reduksi ini menaikkan kapasitas "
                   "desain di atas kapasitas nominal",
                   {fieldIs(f, fieldValue(d, f))}));
        }
    }
    if (auto ratio = barRatioWarning(d)) warnings.push_back(std::move(*ratio));
    return warnings;
}

std::optional<std::string> barRatioWarning(const DataKolom& d) {
    const double rho = barArea(d) / grossArea(d) * 100;
    if (rho >= kBarRatioMinPercent && rho <= kBarRatioMaxPercent) return std::nullopt;
    return tr(
        "rasio tulangan rho_tul = %1 % di luar batas 1 % sampai 8 % yang "
        "disyaratkan untuk kolom",
        {documentNumber(rho, 2)});
}

}  // namespace kolom
