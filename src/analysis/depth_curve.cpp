#include "analysis/depth_curve.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "analysis/design_basis.h"
#include "analysis/section_forces.h"

namespace kolom {

namespace {

// The section at any depth c, as the curve's points were found.
class DepthSection final : public CurveSection {
public:
    DepthSection(SectionModel m, const DataKolom& d, const DesignBasis& basis,
                 const BasisSettings& s, double Pn_batas)
        : m_(std::move(m)),
          evaluator_(m_),
          d_(d),
          basis_(basis),
          settings_(s),
          Pn_batas_(Pn_batas) {}
    DepthSection(const DepthSection&) = delete;
    DepthSection& operator=(const DepthSection&) = delete;

    std::optional<CurveState> at(double c, double /*axisGuess*/) const override {
        const SectionEvaluator::Resultant r = evaluator_.resultant(c);
        CurveState s;
        s.Pn = r.P / 1000;
        // about the centre, as the curve's rows
        s.Mn = (r.M0 + m_.h * r.P / 2) / 1000000;
        s.eps_t = 0.003 * (m_.layers.rows.back().y - c) / c;
        s.phi = basis_.phi(d_, settings_, {s.Pn, Pn_batas_, s.eps_t});
        if (!(std::isfinite(s.Pn) && std::isfinite(s.Mn) && std::isfinite(s.phi)))
            return std::nullopt;
        return s;
    }

private:
    SectionModel m_;
    SectionEvaluator evaluator_;  // refers to m_
    DataKolom d_;
    const DesignBasis& basis_;
    BasisSettings settings_;
    double Pn_batas_;
};

}  // namespace

std::shared_ptr<const ContinuousCurve> depthCurve(const SectionModel& m, const DataKolom& d,
                                                  const DesignBasis& basis, const BasisSettings& s,
                                                  double Pn_batas, std::vector<double> depths,
                                                  double top, const CurveState& fullTension) {
    auto section = std::make_shared<const DepthSection>(m, d, basis, s, Pn_batas);
    // The deeper the neutral axis, the higher the load: the curve runs down as c falls.
    std::sort(depths.begin(), depths.end(), std::greater<>());
    depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
    std::vector<CurveNode> listed;
    for (const double c : depths) {
        if (!(c > 0)) continue;
        if (const auto state = section->at(c, 0)) listed.push_back({c, *state});
    }
    if (listed.empty()) return nullptr;
    return std::make_shared<const ContinuousCurve>(
        std::move(section), std::move(listed), fullTension, top, basis.phiCorners(d, s, Pn_batas));
}

}  // namespace kolom
