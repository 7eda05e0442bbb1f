#include "analysis/design_search.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>

#include "analysis/curve_list.h"
#include "analysis/detailing_rules.h"
#include "analysis/direction_check.h"
#include "analysis/kurva.h"
#include "analysis/parallel_for.h"
#include "analysis/utilisation.h"
#include "model/design_rules.h"
#include "model/input_checks.h"
#include "model/section_geometry.h"
#include "model/section_model.h"
#include "model/tabel_profil.h"

namespace kolom {

namespace {

constexpr double kMinBarRatio = kBarRatioMinPercent / 100;
constexpr double kMaxBarRatio = kBarRatioMaxPercent / 100;
constexpr double kMinClearSpacing = 40;  // mm, and never less than 1.5 dbar

// The layer table's room: a square takes at most 396 bars, a circle 200.
double largestBarCount(Bentuk b) { return b == Bentuk::Persegi ? 396 : 200; }

std::vector<double> sortedUnique(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

std::vector<int> profilesAsked(const DesignSearchOptions& o) {
    std::vector<int> p = o.profiles;
    if (p.empty()) {
        p.push_back(kNoProfile);
        for (int k = 0; k < static_cast<int>(kTabelProfil.size()); ++k) p.push_back(k);
    }
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    return p;
}

// A profile without a grade would be computed as steel of no strength: with
// no grade only the bare column is tried.
std::vector<int> profilesToTry(const DataKolom& base, const DesignSearchOptions& o) {
    std::vector<int> p = profilesAsked(o);
    if (!hasSteelGrade(base)) std::erase_if(p, [](int k) { return k != kNoProfile; });
    return p;
}

// Whether the search has a design code's curve, whose limits it then keeps.
bool withCodeCurve(const DesignSearchOptions& o) {
    return std::any_of(o.curves.begin(), o.curves.end(),
                       [](CurveBasis b) { return !basisInfo(b).codeName.empty(); });
}

Candidate describe(const DataKolom& d) {
    Candidate c;
    c.dbar = d.dbar;
    c.nbar = d.nbar;
    c.idx_profil = d.idx_profil;
    c.As_tot = barArea(d.nbar, d.dbar);
    c.Aprop = profileStrips(d, profileFor(d)).Aprop;
    c.Ag = grossArea(d);
    c.clearSpacing = clearBarSpacing(d);
    return c;
}

// The governing case of `cases` on `curves` curves and each curve's own,
// case by case, curve by curve: `basis(j)` is curve j's basis and `u(j, k)`
// case k's utilisation on it. A NaN never passes, and the first NaN governs.
template <class Basis, class Utilisation>
void takeGoverning(std::size_t curves, std::size_t cases, Basis basis, Utilisation u,
                   Candidate& c) {
    c.onCurves.clear();
    for (std::size_t j = 0; j < curves; ++j) c.onCurves.push_back({basis(j), 0, 0});
    bool first = true;
    for (std::size_t k = 0; k < cases; ++k) {
        for (std::size_t j = 0; j < curves; ++j) {
            const double v = u(j, k);
            CurveGoverning& on = c.onCurves[j];
            if (!std::isnan(on.utilisation) && (k == 0 || v > on.utilisation || std::isnan(v))) {
                on.utilisation = v;
                on.governingCase = k;
            }
            if (first || v > c.utilisation || (std::isnan(v) && !std::isnan(c.utilisation))) {
                first = false;
                c.utilisation = v;
                c.governingCase = k;
                c.governingCurve = basis(j);
            }
        }
    }
}

// Computes the candidate's curves and every case on each of them; the
// governing case is the first of the largest utilisation, on the first curve
// that gives it.
void checkLoads(const DataKolom& d, const std::vector<LoadCase>& cases,
                const std::vector<CurveBasis>& bases, const BasisSettings& settings, Candidate& c) {
    CurveList curves;
    std::vector<SectionCurveCheck> checks;
    const ProfileValues p = profileFor(d);
    try {
        curves = computeCurves(d, p, bases, settings);
        // each case on the section as it stands: a bare circle in its weakest direction
        checks.reserve(curves.size());
        for (const RunCurve& curve : curves) checks.emplace_back(d, p, curve, settings);
        takeGoverning(
            curves.size(), cases.size(), [&](std::size_t j) { return curves[j].basis; },
            [&](std::size_t j, std::size_t k) {
                return checks[j].at(cases[k].Pu, cases[k].Mu).utilisation;
            },
            c);
    } catch (const Refused&) {
        if (!c.failure) c.failure = CandidateFailure::NotComputable;
        return;
    }
    c.computed = true;
    c.checkedInFull = true;
    if (!c.failure && !(c.utilisation <= 1)) c.failure = CandidateFailure::LoadCase;
}

// The candidate's design ready for biaxial checks on one basis.
BiaxialDesign biaxialDesignOn(const DataKolom& d, CurveBasis basis, const BasisSettings& settings) {
    return prepareBiaxial(d, profileFor(d), basis, settings);
}

template <class F>
void forEachIndex(bool parallel, std::size_t n, F f) {
    if (parallel) {
        forEachIndexInParallel(n, f);
    } else {
        for (std::size_t k = 0; k < n; ++k) f(k);
    }
}

}  // namespace

// The centre distance of neighbouring bars, as the section geometry places
// them, less one bar diameter.
double clearBarSpacing(const DataKolom& d) { return barPitch(d) - d.dbar; }

bool hasSteelGrade(const DataKolom& d) {
    return d.idx_mutu >= 0 && d.idx_mutu < static_cast<int>(kTabelMutu.size());
}

namespace {

// The rules of the table that CandidateFailure names one by one; every
// other rule of the table (a code's further limits) is CodeRule.
bool namedRule(DetailingRule rule) {
    switch (rule) {
        case DetailingRule::CoverToTie:
        case DetailingRule::BarSpacing:
        case DetailingRule::BarRatioMin:
        case DetailingRule::BarRatioMax:
        case DetailingRule::BarCountMin:
        case DetailingRule::SteelCore:
        case DetailingRule::CompositeBarRatio:
        case DetailingRule::ProfileGap:
        case DetailingRule::ProfileGrade:
        case DetailingRule::ConcreteStrength:
        case DetailingRule::FrameConcrete:
        case DetailingRule::FrameBarYield:
        case DetailingRule::FrameLeastDimension:
        case DetailingRule::CompositeConcreteMin:
        case DetailingRule::CompositeConcreteMax:
        case DetailingRule::TieDiameter:
        case DetailingRule::SpiralDiameter:
        case DetailingRule::SpiralRatio:
        case DetailingRule::SpiralPitchMin:
        case DetailingRule::SpiralPitchMax:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string_view codeRuleClause(const DataKolom& d, const DetailingSettings& settings) {
    for (const DetailingCheck& r : detailingChecks(d, profileFor(d), settings)) {
        if (!r.ok && !namedRule(r.rule)) return r.clause;
    }
    return {};
}

std::optional<CandidateFailure> detailingFailure(const DataKolom& d,
                                                 const DetailingSettings& settings,
                                                 bool codeLimits) {
    // The detailing rows by rule; the standard basis's own checks keep their place.
    const std::vector<DetailingCheck> rows = detailingChecks(d, profileFor(d), settings);
    auto broken = [&](DetailingRule rule) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const DetailingCheck& r) { return r.rule == rule && !r.ok; });
    };
    if (broken(DetailingRule::ProfileGrade)) return CandidateFailure::ProfileGrade;
    if (codeLimits) {
        if (broken(DetailingRule::ConcreteStrength)) return CandidateFailure::ConcreteStrength;
        if (broken(DetailingRule::FrameConcrete)) return CandidateFailure::FrameConcrete;
        if (broken(DetailingRule::FrameBarYield)) return CandidateFailure::FrameBarYield;
        if (broken(DetailingRule::FrameLeastDimension))
            return CandidateFailure::FrameLeastDimension;
        if (broken(DetailingRule::CompositeConcreteMin) ||
            broken(DetailingRule::CompositeConcreteMax))
            return CandidateFailure::CompositeConcrete;
        if (broken(DetailingRule::TieDiameter)) return CandidateFailure::TieDiameter;
        if (broken(DetailingRule::SpiralDiameter)) return CandidateFailure::SpiralDiameter;
    }
    if (broken(DetailingRule::CoverToTie)) return CandidateFailure::CoverToTie;
    if (checkColumnSize(d)) return CandidateFailure::ColumnSize;
    if (checkBarCount(d)) return CandidateFailure::BarCount;
    if (broken(DetailingRule::BarCountMin)) return CandidateFailure::BarCountMin;
    if (broken(DetailingRule::BarSpacing)) return CandidateFailure::Spacing;
    if (broken(DetailingRule::BarRatioMin)) return CandidateFailure::RatioTooLow;
    if (broken(DetailingRule::BarRatioMax)) return CandidateFailure::RatioTooHigh;
    if (codeLimits) {
        if (broken(DetailingRule::SpiralRatio)) return CandidateFailure::SpiralRatio;
        if (broken(DetailingRule::SpiralPitchMin) || broken(DetailingRule::SpiralPitchMax))
            return CandidateFailure::SpiralPitch;
    }
    if (broken(DetailingRule::SteelCore)) return CandidateFailure::SteelCore;
    if (broken(DetailingRule::CompositeBarRatio)) return CandidateFailure::CompositeBarRatio;
    if (d.idx_profil != kNoProfile && profileTooLarge(d, profileFor(d)))
        return CandidateFailure::ProfileSize;
    if (broken(DetailingRule::ProfileGap)) return CandidateFailure::ProfileGap;
    // A rule the table holds beyond those above fails a candidate as well, so
    // that no recommended design breaks a rule the run's verdict checks.
    if (std::any_of(rows.begin(), rows.end(),
                    [](const DetailingCheck& r) { return !r.ok && !namedRule(r.rule); }))
        return CandidateFailure::CodeRule;
    if (designRefusal(d, profileFor(d))) return CandidateFailure::NotComputable;
    return std::nullopt;
}

std::optional<CandidateFailure> detailingFailure(const DataKolom& d) {
    if (checkCover(d)) return CandidateFailure::Cover;
    if (checkColumnSize(d)) return CandidateFailure::ColumnSize;
    if (checkBarCount(d)) return CandidateFailure::BarCount;
    if (!(clearBarSpacing(d) >= std::max(1.5 * d.dbar, kMinClearSpacing)))
        return CandidateFailure::Spacing;
    const double ratio = barArea(d.nbar, d.dbar) / grossArea(d);
    if (!(ratio >= kMinBarRatio)) return CandidateFailure::RatioTooLow;
    if (!(ratio <= kMaxBarRatio)) return CandidateFailure::RatioTooHigh;
    if (d.idx_profil != kNoProfile && profileTooLarge(d, profileFor(d)))
        return CandidateFailure::ProfileSize;
    if (designRefusal(d, profileFor(d))) return CandidateFailure::NotComputable;
    return std::nullopt;
}

bool rankedBefore(const Candidate& a, const Candidate& b) {
    if (a.steelArea() != b.steelArea()) return a.steelArea() < b.steelArea();
    if (a.nbar != b.nbar) return a.nbar < b.nbar;
    if (a.idx_profil != b.idx_profil) return a.idx_profil < b.idx_profil;
    return a.dbar < b.dbar;
}

std::vector<double> candidateBarCounts(const DataKolom& base, double dbar,
                                       double fewestCircleBars) {
    const bool square = base.bentuk == Bentuk::Persegi;
    const double first = square ? 4 : fewestCircleBars;
    const double step = square ? 4 : 1;
    const double Ag = grossArea(base);
    std::vector<double> counts{first};
    for (double n = first + step; n <= largestBarCount(base.bentuk); n += step) {
        if (!(barArea(n, dbar) / Ag <= kMaxBarRatio)) break;
        counts.push_back(n);
    }
    return counts;
}

DataKolom applyCandidate(const DataKolom& base, const Candidate& c) {
    DataKolom d = base;
    d.dbar = c.dbar;
    d.nbar = c.nbar;
    d.idx_profil = c.idx_profil;
    return d;
}

namespace {

std::vector<DataKolom> candidateDesigns(const DataKolom& base, const DesignSearchOptions& options) {
    std::vector<DataKolom> designs;
    for (const int profile : profilesToTry(base, options)) {
        for (const double dbar : sortedUnique(options.bars)) {
            for (const double nbar : candidateBarCounts(base, dbar, 4)) {
                DataKolom d = base;
                d.idx_profil = profile;
                d.dbar = dbar;
                d.nbar = nbar;
                designs.push_back(d);
            }
        }
    }
    return designs;
}

// The search itself, for either kind of case: check(design, candidate,
// whole) fills the candidate's utilisations; with whole false it may give up
// at the first case beyond 1, and is then called again with whole true on the
// candidates it gave up on when nothing carries the cases.
template <class Check>
DesignSearchResult search(const DataKolom& base, const DesignSearchOptions& options, Check check) {
    const std::vector<DataKolom> designs = candidateDesigns(base, options);

    // Each candidate is worked out on its own, into its own slot.
    std::vector<Candidate> all(designs.size());
    const bool codeLimits = withCodeCurve(options);
    SearchProgress* const progress = options.progress;
    if (progress) progress->passStarted(designs.size(), false);
    forEachIndex(options.parallel, designs.size(), [&](std::size_t k) {
        Candidate c = describe(designs[k]);
        c.failure = detailingFailure(designs[k], options.detailing, codeLimits);
        if (c.failure == CandidateFailure::CodeRule)
            c.brokenClause = codeRuleClause(designs[k], options.detailing);
        if (!c.failure) check(designs[k], c, false);
        all[k] = c;
        if (progress) progress->candidateDone();
    });

    DesignSearchResult result;
    result.candidateCount = all.size();
    result.profilesWithoutGrade =
        !hasSteelGrade(base) && profilesToTry(base, options) != profilesAsked(options);
    for (const Candidate& c : all) {
        if (c.valid()) {
            result.valid.push_back(c);
        } else {
            ++result.failures[static_cast<std::size_t>(*c.failure)];
        }
    }
    std::sort(result.valid.begin(), result.valid.end(), rankedBefore);
    if (!result.valid.empty() || !options.findClosest) return result;

    // Nothing carries the loads within the rules. The candidates given up on
    // are checked in full; when no candidate even met the rules, the curves
    // of the others show how near they came.
    const bool noneComputed =
        std::none_of(all.begin(), all.end(), [](const Candidate& c) { return c.computed; });
    auto again = [&](const Candidate& c) {
        return noneComputed ? c.failure != CandidateFailure::NotComputable
                            : c.computed && !c.checkedInFull;
    };
    std::vector<std::size_t> checkAgain;
    for (std::size_t k = 0; k < all.size(); ++k)
        if (again(all[k])) checkAgain.push_back(k);
    if (progress) progress->passStarted(checkAgain.size(), true);
    forEachIndex(options.parallel, checkAgain.size(), [&](std::size_t j) {
        const std::size_t k = checkAgain[j];
        check(designs[k], all[k], true);
        if (progress) progress->candidateDone();
    });
    for (const Candidate& c : all) {
        if (!c.computed || std::isnan(c.utilisation)) continue;
        if (!result.closest || c.utilisation < result.closest->utilisation ||
            (c.utilisation == result.closest->utilisation && rankedBefore(c, *result.closest)))
            result.closest = c;
    }
    return result;
}

// The biaxial cases of a search by moment direction, worked out once for
// every candidate. Cases without a moment, or with a load that is not
// finite, are read on the stored curve alone.
struct BiaxialDirections {
    struct Group {
        double beta = 0;
        double largestMoment = 0;
        std::vector<std::size_t> cases;
    };
    std::vector<std::size_t> alone;
    std::vector<Group> groups;  // the one of the largest resultant moment first
};

BiaxialDirections biaxialDirections(const std::vector<BiaxialLoad>& loads) {
    BiaxialDirections out;
    std::map<double, BiaxialDirections::Group> byBeta;
    for (std::size_t k = 0; k < loads.size(); ++k) {
        const BiaxialLoad& l = loads[k];
        const bool finite = std::isfinite(l.Pu) && std::isfinite(l.Mux) && std::isfinite(l.Muy);
        if (!finite || (l.Mux == 0 && l.Muy == 0)) {
            out.alone.push_back(k);
            continue;
        }
        BiaxialDirections::Group& g = byBeta[momentAngle(l.Mux, l.Muy)];
        g.largestMoment = std::max(g.largestMoment, std::hypot(l.Mux, l.Muy));
        g.cases.push_back(k);
    }
    for (auto& [beta, g] : byBeta) {
        g.beta = beta;
        out.groups.push_back(std::move(g));
    }
    // the heaviest moment first, so that a weak candidate is given up early
    std::stable_sort(out.groups.begin(), out.groups.end(), [](const auto& a, const auto& b) {
        return a.largestMoment > b.largestMoment;
    });
    return out;
}

// Beyond kOwnDirectionCurves directions the run's biaxial check reads the
// cases from its table of directions, and so does the search, through that
// function. The tests compare the search's figures with the run's check on
// both sides of it.
constexpr std::size_t kOwnCurves = kOwnDirectionCurves;

// Every case on the candidate's biaxial design of one basis: the value the
// run's check gives (biaxialUtilisations). Each direction's curve is
// computed once; with stopBeyond the first case beyond 1 (or NaN) ends it
// and its index is returned.
std::optional<std::size_t> casesOnBasis(const BiaxialDesign& b,
                                        const std::vector<BiaxialLoad>& loads,
                                        const BiaxialDirections& directions, bool stopBeyond,
                                        std::vector<double>& u) {
    u.assign(loads.size(), 0);
    const auto own = static_cast<std::size_t>(std::count_if(
        directions.groups.begin(), directions.groups.end(),
        [&](const BiaxialDirections::Group& g) { return !isStoredDirection(b, g.beta); }));
    if (own > kOwnCurves) {
        u = biaxialUtilisations(b, loads);
        if (stopBeyond) {
            for (std::size_t k = 0; k < u.size(); ++k)
                if (!(u[k] <= 1)) return k;
        }
        return std::nullopt;
    }
    auto beyond = [&](std::size_t k) { return stopBeyond && !(u[k] <= 1); };
    for (const std::size_t k : directions.alone) {
        u[k] = biaxialUtilisation(b, loads[k]);
        if (beyond(k)) return k;
    }
    for (const BiaxialDirections::Group& g : directions.groups) {
        if (isStoredDirection(b, g.beta)) {
            for (const std::size_t k : g.cases) {
                u[k] = biaxialUtilisation(b, loads[k]);
                if (beyond(k)) return k;
            }
            continue;
        }
        const RunCurve curve = runCurveInDirection(b, g.beta);
        for (const std::size_t k : g.cases) {
            u[k] = utilisation(curve, loads[k].Pu, std::hypot(loads[k].Mux, loads[k].Muy));
            if (beyond(k)) return k;
        }
    }
    return std::nullopt;
}

void checkBiaxialLoads(const DataKolom& d, const std::vector<BiaxialLoad>& cases,
                       const BiaxialDirections& directions, const std::vector<CurveBasis>& bases,
                       const BasisSettings& settings, bool whole, Candidate& c) {
    std::vector<std::vector<double>> onBasis(bases.size());
    try {
        for (std::size_t j = 0; j < bases.size(); ++j) {
            const BiaxialDesign b = biaxialDesignOn(d, bases[j], settings);
            const auto stopped = casesOnBasis(b, cases, directions, !whole, onBasis[j]);
            if (stopped) {
                c.computed = true;
                c.checkedInFull = false;
                c.onCurves.clear();
                c.utilisation = onBasis[j][*stopped];
                c.governingCase = *stopped;
                c.governingCurve = bases[j];
                if (!c.failure) c.failure = CandidateFailure::LoadCase;
                return;
            }
        }
    } catch (const Refused&) {
        if (!c.failure) c.failure = CandidateFailure::NotComputable;
        return;
    }
    c.computed = true;
    c.checkedInFull = true;
    takeGoverning(
        bases.size(), onBasis.empty() ? 0 : onBasis.front().size(),
        [&](std::size_t j) { return bases[j]; },
        [&](std::size_t j, std::size_t k) { return onBasis[j][k]; }, c);
    if (!c.failure && !(c.utilisation <= 1)) c.failure = CandidateFailure::LoadCase;
}

}  // namespace

DesignSearchResult searchDesigns(const DataKolom& base, const std::vector<LoadCase>& cases,
                                 const DesignSearchOptions& options) {
    const std::vector<CurveBasis> bases = orderedBases(options.curves);
    return search(base, options, [&](const DataKolom& d, Candidate& c, bool) {
        checkLoads(d, cases, bases, options.basis, c);
    });
}

DesignSearchResult searchDesigns(const DataKolom& base, const std::vector<BiaxialLoad>& cases,
                                 const DesignSearchOptions& options) {
    const std::vector<CurveBasis> bases = orderedBases(options.curves);
    const BiaxialDirections directions = biaxialDirections(cases);
    return search(base, options, [&](const DataKolom& d, Candidate& c, bool whole) {
        checkBiaxialLoads(d, cases, directions, bases, options.basis, whole, c);
    });
}

namespace {

// A catalogue name as typed: without blanks and in lower case.
std::string squeezed(std::string_view s) {
    std::string out;
    for (const char ch : s) {
        if (ch != ' ' && ch != '\t')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return out;
}

}  // namespace

std::optional<int> profileIndexByName(std::string_view name) {
    const std::string wanted = squeezed(name);
    if (wanted == "none" || wanted == "tanpa") return kNoProfile;
    for (std::size_t k = 0; k < kTabelProfil.size(); ++k) {
        if (squeezed(kTabelProfil[k].name) == wanted) return static_cast<int>(k);
    }
    return std::nullopt;
}

std::optional<int> gradeIndexByName(std::string_view name) {
    const std::string wanted = squeezed(name);
    for (std::size_t k = 0; k < kTabelMutu.size(); ++k) {
        if (squeezed(kTabelMutu[k].name) == wanted) return static_cast<int>(k);
    }
    return std::nullopt;
}

}  // namespace kolom
