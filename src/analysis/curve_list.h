#pragma once
// The curves a run checks its loads against, each on its own design basis:
// the standard curve first, then every basis the run asks for. The checks of
// a run, its exit status, its pictures and the design search all read one
// such list, so a verdict never depends on which of them gave it.

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "analysis/curve_basis.h"
#include "analysis/design_basis.h"
#include "analysis/kurva.h"
#include "analysis/utilisation.h"
#include "model/basis_settings.h"
#include "model/load_case.h"

namespace kolom {

// The design code of that name (as --code gives it), or nothing.
std::optional<CurveBasis> codeBasis(std::string_view name);

// The bases asked, in the order of kDesignBases, the standard curve's always first and
// none twice.
std::vector<CurveBasis> orderedBases(std::vector<CurveBasis> asked);

// A curve of the run carrying its basis.
struct RunCurve {
    CurveBasis basis = CurveBasis::Standard;
    BasisCurveVariant curve;
};
using CurveList = std::vector<RunCurve>;

// The curve of one basis; throws Refused as Hitung does. The settings are the
// code bases' (tied or spiral).
RunCurve computeCurve(const DataKolom& d, const ProfileValues& p, CurveBasis b,
                      const BasisSettings& s = {});

// The curves of the bases in their order; throws Refused for the first that
// cannot be computed.
CurveList computeCurves(const DataKolom& d, const ProfileValues& p,
                        const std::vector<CurveBasis>& bases, const BasisSettings& s = {});

// The curve of a basis in the list, or nothing when the run does not have it
// (or has it in the other form).
const HasilKurva* findCurve(const CurveList& curves, CurveBasis b);
const BasisCurve* findBasisCurve(const CurveList& curves, CurveBasis b);

// The balanced load of a curve, kN: negative when the balanced state is in tension.
double balancedLoad(const RunCurve& c);

// A load point's utilisation on one curve.
double utilisation(const RunCurve& c, double Pu, double Mu);
// Many load points on one curve, into `out` (as many): the same values.
void utilisations(const RunCurve& c, std::span<const RayLoad> loads, std::span<double> out);

// A curve's design curve as the pictures draw it (drawnOutline).
std::vector<OutlinePoint> designOutlineOf(const RunCurve& c);

// A load point's utilisation on every curve of the list, in the list's order.
std::vector<double> utilisations(const CurveList& curves, double Pu, double Mu);

// The largest of the utilisations; NaN when any is NaN (a NaN never passes).
double worstUtilisation(std::span<const double> u);

// True only when every utilisation is at most 1 (an empty list passes nothing).
bool withinEveryCurve(std::span<const double> u);

// A case's utilisations, one per curve of the run in the list's order, held
// in place: a run has at most one curve per basis.
class CaseUtilisations {
public:
    static constexpr std::size_t kCapacity = kDesignBases.size();

    CaseUtilisations() = default;
    CaseUtilisations(std::initializer_list<double> u)
        : CaseUtilisations(std::span<const double>(u.begin(), u.size())) {}
    CaseUtilisations(const std::vector<double>& u) : CaseUtilisations(std::span<const double>(u)) {}
    // Throws std::length_error for more values than there are bases.
    explicit CaseUtilisations(std::span<const double> u);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    double operator[](std::size_t i) const { return values_[i]; }
    double front() const { return values_[0]; }
    const double* begin() const { return values_.data(); }
    const double* end() const { return values_.data() + size_; }
    operator std::span<const double>() const { return {values_.data(), size_}; }

private:
    std::array<double, kCapacity> values_{};
    std::size_t size_ = 0;
};

// A case (a load case, a biaxial case) on every curve of a run.
template <class Load>
struct OnEveryCurve {
    Load load;
    CaseUtilisations utilisation;  // one per curve, in the list's order
    double worst() const { return worstUtilisation(utilisation); }
    bool ok() const { return withinEveryCurve(utilisation); }
};
using CaseOnCurves = OnEveryCurve<LoadCase>;

// The governing one of `count` cases, `worst(k)` giving case k's worst
// utilisation: the first of the largest, and the first that could not be
// checked (NaN) before any number, as a NaN never passes. `count` when
// there are none.
template <class Worst>
std::size_t governingCase(std::size_t count, Worst worst) {
    std::size_t at = count;
    double atWorst = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double w = worst(k);
        if (at == count || w > atWorst || (std::isnan(w) && !std::isnan(atWorst))) {
            at = k;
            atWorst = w;
        }
    }
    return at;
}

// Every case of a run (load cases, biaxial cases) on every curve, in the
// cases' order. The cases stay in the array they were read into and only
// their utilisations are added beside them (case k's on curve i at
// k * curveCount() + i), so a million cases are held once. Element k is
// case k with its utilisations, made when asked for.
template <class Load>
class CasesOnEveryCurve {
public:
    using Case = OnEveryCurve<Load>;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Case;
        using difference_type = std::ptrdiff_t;
        using reference = Case;
        using pointer = void;

        Iterator() = default;
        Iterator(const CasesOnEveryCurve* of, std::size_t k) : of_(of), k_(k) {}
        Case operator*() const { return (*of_)[k_]; }
        Iterator& operator++() {
            ++k_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++k_;
            return before;
        }
        bool operator==(const Iterator& other) const { return k_ == other.k_; }

    private:
        const CasesOnEveryCurve* of_ = nullptr;
        std::size_t k_ = 0;
    };

    CasesOnEveryCurve() = default;
    // Cases with their utilisations already known (a test, a few cases).
    // Throws std::invalid_argument when they do not all have as many.
    // Load cases also from a braced list; the biaxial ones only from a vector,
    // so that a braced list picks between overloads on the two kinds.
    CasesOnEveryCurve(std::initializer_list<Case> checked) requires std::same_as<Load, LoadCase> {
        for (const Case& c : checked) add(c);
    }
    CasesOnEveryCurve(const std::vector<Case>& checked) {
        for (const Case& c : checked) add(c);
    }
    // The cases and their utilisations laid out as above, `curves` a case.
    CasesOnEveryCurve(std::vector<Load> cases, std::vector<double> utilisation, std::size_t curves)
        : cases_(std::move(cases)), utilisation_(std::move(utilisation)), curves_(curves) {}
    // A copy case by case, for code that wants them as values.
    operator std::vector<Case>() const { return {begin(), end()}; }

    std::size_t size() const { return cases_.size(); }
    bool empty() const { return cases_.empty(); }
    std::size_t curveCount() const { return curves_; }
    Case operator[](std::size_t k) const { return {cases_[k], CaseUtilisations(utilisations(k))}; }
    const Load& load(std::size_t k) const { return cases_[k]; }
    std::span<const double> utilisations(std::size_t k) const {
        return std::span(utilisation_).subspan(k * curves_, curves_);
    }
    double worst(std::size_t k) const { return worstUtilisation(utilisations(k)); }
    bool ok(std::size_t k) const { return withinEveryCurve(utilisations(k)); }
    // Every case within every curve (an empty list passes).
    bool allOk() const {
        for (std::size_t k = 0; k < size(); ++k) {
            if (!ok(k)) return false;
        }
        return true;
    }
    // The governing case (see governingCase), size() when there is none.
    std::size_t governing() const {
        return governingCase(size(), [&](std::size_t k) { return worst(k); });
    }
    const std::vector<Load>& cases() const { return cases_; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    void add(const Case& c) {
        if (cases_.empty()) curves_ = c.utilisation.size();
        if (c.utilisation.size() != curves_)
            throw std::invalid_argument("every case needs one utilisation per curve");
        cases_.push_back(c.load);
        utilisation_.insert(utilisation_.end(), c.utilisation.begin(), c.utilisation.end());
    }

    std::vector<Load> cases_;
    std::vector<double> utilisation_;
    std::size_t curves_ = 0;
};
using CasesOnCurves = CasesOnEveryCurve<LoadCase>;

// Every case on every curve, in the cases' order; the cases move into the
// result, so a million of them are held once. Throws std::length_error for
// more curves than there are bases.
CasesOnCurves checkOnCurves(const CurveList& curves, std::vector<LoadCase> cases);

// The cases with their worst utilisation, for choosing the cases a picture
// marks (so the governing case of every curve is among them).
std::vector<CheckedCase> worstOfCurves(const CasesOnCurves& checked);

}  // namespace kolom
