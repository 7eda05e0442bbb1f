#include "analysis/direction_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "analysis/parallel_for.h"
#include "analysis/utilisation.h"
#include "model/number_text.h"
#include "model/section_geometry.h"

namespace kolom {

namespace {

constexpr double kPiFull = 3.141592653589793;  // angles of directions only, never in a formula
constexpr std::int64_t kStepsPerInterval = std::int64_t{1} << kDirectionHalvings;

// What the parabola through three equally spaced utilisations, the middle the
// largest, rises above the middle one.
double promise(double before, double middle, double after) {
    const double bend = 2 * middle - before - after;
    if (!(bend > 0)) return 0;
    return (after - before) * (after - before) / (8 * bend);
}

// The direction of the design's own moment: compression at +y about the
// strong axis, at +x about the weak one.
double storedDirection(const DataKolom& d) {
    return d.sumbu == Sumbu::Kuat ? momentAngle(1, 0) : momentAngle(0, 1);
}

}  // namespace

CaseDirection caseDirection(const DataKolom& d, const ProfileValues& p) {
    if (d.bentuk == Bentuk::Lingkaran && sectionGeometry(d, p).profile.empty())
        return CaseDirection::Weakest;
    return mirroredAcrossItsAxis(d) ? CaseDirection::Stored : CaseDirection::BothSides;
}

SectionCurveCheck::SectionCurveCheck(const DataKolom& d, const ProfileValues& p,
                                     const RunCurve& curve, const BasisSettings& s)
    : stored_(&curve), direction_(caseDirection(d, p)) {
    if (direction_ == CaseDirection::Stored) return;
    design_ = prepareBiaxial(d, p, curve, s);
    from_ = storedDirection(d);
    if (direction_ == CaseDirection::Weakest) {
        width_ = kPiFull / roundHalfEven(d.nbar);
        const double spacing = kDirectionSpacingDegrees * (kPiFull / 180);
        intervals_ =
            std::max<std::int64_t>(2, static_cast<std::int64_t>(std::ceil(width_ / spacing)));
        steps_ = intervals_ * kStepsPerInterval;
    }
}

const RunCurve& SectionCurveCheck::opposite() {
    // the moment turned half a turn: compression on the other face
    if (!opposite_) {
        opposite_ = runCurveInDirection(
            *design_, design_->d.sumbu == Sumbu::Kuat ? momentAngle(-1, 0) : momentAngle(0, -1));
    }
    return *opposite_;
}

std::int64_t SectionCurveCheck::folded(std::int64_t i) const {
    // the section is mirrored about both ends of the sector
    i %= 2 * steps_;
    if (i < 0) i += 2 * steps_;
    return i > steps_ ? 2 * steps_ - i : i;
}

double SectionCurveCheck::directionOf(std::int64_t i) const {
    return from_ + static_cast<double>(i) * (width_ / static_cast<double>(steps_));
}

const RunCurve& SectionCurveCheck::curveAt(std::int64_t index) {
    const std::int64_t i = folded(index);
    if (i == 0) return *stored_;
    auto at = curves_.find(i);
    if (at == curves_.end()) {
        at = curves_.emplace(i, runCurveInDirection(*design_, directionOf(i))).first;
    }
    return at->second;
}

double SectionCurveCheck::onDirection(std::int64_t index, double Pu, double M) {
    return utilisation(curveAt(index), Pu, M);
}

void SectionCurveCheck::prepare() {
    if (direction_ != CaseDirection::Weakest) return;
    std::vector<std::int64_t> missing;
    for (std::int64_t j = 1; j <= intervals_; ++j) {
        if (!curves_.contains(j * kStepsPerInterval)) missing.push_back(j * kStepsPerInterval);
    }
    std::vector<std::optional<RunCurve>> found(missing.size());
    auto work = [&](std::size_t k) {
        found[k] = runCurveInDirection(*design_, directionOf(missing[k]));
    };
    forEachIndexInParallel(missing.size(), work);
    for (std::size_t k = 0; k < missing.size(); ++k)
        curves_.emplace(missing[k], std::move(*found[k]));
}

SectionCurveCheck::Peak SectionCurveCheck::refined(std::int64_t at, double Pu, double M) {
    double worst = onDirection(at, Pu, M);
    double before = onDirection(at - kStepsPerInterval, Pu, M);
    double after = onDirection(at + kStepsPerInterval, Pu, M);
    int halvings = 0;
    for (std::int64_t h = kStepsPerInterval; h > 1 && std::isfinite(worst); ++halvings) {
        if (halvings >= kDirectionHalvingsAtLeast &&
            promise(before, worst, after) <= kDirectionAgreement * worst)
            break;
        h /= 2;
        const double left = onDirection(at - h, Pu, M), right = onDirection(at + h, Pu, M);
        if (left > worst && left >= right) {
            after = worst;
            worst = left;
            at -= h;
        } else if (right > worst) {
            before = worst;
            worst = right;
            at += h;
        } else {
            before = left;
            after = right;
        }
    }
    return {at, worst};
}

DirectedUtilisation SectionCurveCheck::weakest(double Pu, double M) {
    // the evenly spaced directions, the sector's ends mirrored beyond it
    std::vector<double> u(static_cast<std::size_t>(intervals_) + 1);
    double worst = -std::numeric_limits<double>::infinity();
    for (std::size_t j = 0; j < u.size(); ++j) {
        u[j] = onDirection(static_cast<std::int64_t>(j) * kStepsPerInterval, Pu, M);
        if (std::isnan(u[j])) return {u[j], std::nullopt};
        worst = std::max(worst, u[j]);
    }
    auto turn = [&](std::int64_t at) { return directionOf(folded(at)) - from_; };
    if (!std::isfinite(worst)) {
        const auto j = static_cast<std::int64_t>(std::find(u.begin(), u.end(), worst) - u.begin());
        return {worst, turn(j * kStepsPerInterval)};
    }
    // Each of them that is as high as its neighbours and near the worst is
    // refined: the utilisation may rise to a narrow peak between two of them.
    Peak found{0, worst};
    bool first = true;
    for (std::size_t j = 0; j < u.size(); ++j) {
        const double left = j == 0 ? u[1] : u[j - 1];
        const double right = j + 1 == u.size() ? u[j - 1] : u[j + 1];
        if (u[j] < left || u[j] < right || u[j] < (1 - kDirectionNearWorst) * worst) continue;
        const Peak p = refined(static_cast<std::int64_t>(j) * kStepsPerInterval, Pu, M);
        if (first || p.utilisation > found.utilisation) found = p;
        first = false;
    }
    return {found.utilisation, turn(found.at)};
}

DirectedUtilisation SectionCurveCheck::at(double Pu, double Mu) {
    switch (direction_) {
        case CaseDirection::Stored:
            break;
        case CaseDirection::BothSides:
            if (Mu < 0) return {utilisation(opposite(), Pu, -Mu), std::nullopt};
            break;
        case CaseDirection::Weakest:
            // a load without a moment, or not a number, has no direction
            constexpr double kAtOrigin = 1e-9;  // kN-m, as the ray check takes zero
            if (std::isfinite(Pu) && std::isfinite(Mu) && std::fabs(Mu) >= kAtOrigin &&
                std::fabs(Mu) <= kLoadLimit && std::fabs(Pu) <= kLoadLimit)
                return weakest(Pu, std::fabs(Mu));
            break;
    }
    return {utilisation(*stored_, Pu, Mu), std::nullopt};
}

CasesOnCurves checkOnSection(const DataKolom& d, const ProfileValues& p, const CurveList& curves,
                             std::vector<LoadCase> cases, const BasisSettings& s) {
    if (caseDirection(d, p) == CaseDirection::Stored)
        return checkOnCurves(curves, std::move(cases));
    if (curves.size() > CaseUtilisations::kCapacity)
        throw std::length_error("more curves than curve bases");
    // Pieces of the cases spread over the cores, each with its own curves of
    // directions (at most kPieces, as each finds many of the same curves): a
    // case reads the same in any piece, so the pieces change nothing but the
    // time.
    constexpr std::size_t kLeastPiece = 2048, kPieces = 16;
    const std::size_t kPiece = std::max(kLeastPiece, (cases.size() + kPieces - 1) / kPieces);
    const std::size_t pieces = (cases.size() + kPiece - 1) / kPiece;
    std::vector<double> u(cases.size() * curves.size());
    auto work = [&](std::size_t piece) {
        std::vector<SectionCurveCheck> checks;
        checks.reserve(curves.size());
        for (const RunCurve& c : curves) {
            checks.emplace_back(d, p, c, s);
            checks.back().prepare();
        }
        const std::size_t from = piece * kPiece, to = std::min(cases.size(), from + kPiece);
        for (std::size_t k = from; k < to; ++k) {
            for (std::size_t j = 0; j < checks.size(); ++j)
                u[k * curves.size() + j] = checks[j].at(cases[k].Pu, cases[k].Mu).utilisation;
        }
    };
    if (pieces > 1) {
        forEachIndexInParallel(pieces, work);
    } else if (pieces == 1) {
        work(0);
    } else {
        // no case: the curves are still found, or refused, as a check would
        for (const RunCurve& c : curves) SectionCurveCheck(d, p, c, s);
    }
    return {std::move(cases), std::move(u), curves.size()};
}

std::vector<DirectedUtilisation> loadOnSection(const DataKolom& d, const ProfileValues& p,
                                               const CurveList& curves, double Pu, double Mu,
                                               const BasisSettings& s) {
    std::vector<DirectedUtilisation> out;
    out.reserve(curves.size());
    for (const RunCurve& c : curves) out.push_back(SectionCurveCheck(d, p, c, s).at(Pu, Mu));
    return out;
}

}  // namespace kolom
