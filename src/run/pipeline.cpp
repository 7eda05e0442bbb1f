#include "run/pipeline.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>
#include <utility>
#include <variant>

#include "analysis/direction_check.h"
#include "analysis/utilisation.h"
#include "analysis/worked_point.h"
#include "export/picture_export.h"
#include "export/report_formats.h"
#include "export/version.h"
#include "graphics/annotated_diagram.h"
#include "model/number_text.h"
#include "report/basis_csv.h"
#include "report/curve_csv.h"
#include "report/load_check_csv.h"
#include "report/utilisation_text.h"
#include "run/detailing_warnings.h"
#include "translation/translate.h"

namespace kolom {

namespace {

// A run on a design code reports its detailing rules as a table: each rule
// with its value, limit, clause and verdict. A broken rule fails the column
// (the verdict names it) and is not among the warnings (designChecks).
void reportDetailing(ReportContent& content, const DetailingSettings& settings) {
    for (const DetailingCheck& check : detailingChecks(content.design, content.profile, settings)) {
        DetailingCheckText t = detailingCheckText(check);
        content.detailing.push_back({std::move(t.rule), std::move(t.value), std::move(t.limit),
                                     std::string(check.clause), check.ok});
    }
}

// The code's curve worked out for the report: its balanced point, and the
// case that governs on it (of the cases listed: --loads, or the stored load
// point) on its ray. Nothing when the run holds no curve of the code; biaxial
// cases are worked on their own page, so only the balanced point then.
std::optional<CodeWorkedPoint> codeWorkedPoint(const ReportContent& content,
                                               const CurveList& curves,
                                               const CasesOnCurves* checked, CurveBasis code,
                                               const ProjectSettings& settings) {
    std::size_t j = 0;
    while (j < curves.size() && curves[j].basis != code) ++j;
    if (j == curves.size()) return std::nullopt;
    const auto* curve = std::get_if<BasisCurve>(&curves[j].curve);
    if (!curve) return std::nullopt;
    const DesignBasis& basis = basisInfo(code);
    CodeWorkedPoint w;
    w.basis = code;
    w.balanced = workedBalancedPoint(content.design, content.profile, basis, settings.basis);
    if (content.biaxial || content.cases.empty()) return w;
    // The governing case by the one rule of every table, on the code's curve.
    if (checked && !checked->empty()) {
        if (j >= checked->curveCount() || checked->size() != content.cases.size()) return w;
        w.caseIndex = governingCase(checked->size(),
                                    [&](std::size_t k) { return checked->utilisations(k)[j]; });
    }
    w.governingCase = content.cases[w.caseIndex].load;
    // The ray is worked about the design's own axis, so only a case the check
    // reads on that curve: not one of a bare circle read in another, weaker
    // direction, nor a negative moment of a section not mirrored across its axis.
    const LoadCase& g = w.governingCase;
    const DataKolom& d = content.design;
    const CaseDirection direction = caseDirection(d, content.profile);
    if (direction == CaseDirection::BothSides && g.Mu < 0) return w;
    if (direction == CaseDirection::Weakest) {
        SectionCurveCheck check(d, content.profile, curves[j], settings.basis);
        if (check.at(g.Pu, g.Mu).turn.value_or(0) != 0) return w;
    }
    w.governing = workedRay(d, content.profile, basis, settings.basis, *curve, g.Pu, g.Mu);
    return w;
}

// A case with the run's utilisations: the standard curve's, then each further curve's.
CheckedCase checkedCase(const CasesOnCurves& checked, std::size_t k) {
    const std::span<const double> u = checked.utilisations(k);
    return {checked.load(k), u.front(), std::vector<double>(u.begin() + 1, u.end())};
}

// The data file's load point as the summary checks it, on every curve of the
// run (a bare circle in its weakest direction); none at the origin. A
// direction whose curve cannot be found leaves it unchecked (NaN, never OK).
std::vector<CheckedCase> storedLoadPoint(const DataKolom& d, const ProfileValues& p,
                                         const CurveList& curves, const BasisSettings& s) {
    if (!(d.Pu > 0 || d.Mu > 0)) return {};
    std::vector<double> u(curves.size(), std::numeric_limits<double>::quiet_NaN());
    try {
        const std::vector<DirectedUtilisation> found = loadOnSection(d, p, curves, d.Pu, d.Mu, s);
        for (std::size_t k = 0; k < found.size() && k < u.size(); ++k) u[k] = found[k].utilisation;
    } catch (const Refused&) {
    }
    return {{LoadCase{tr("Titik beban"), d.Pu, d.Mu}, u.front(),
             std::vector<double>(u.begin() + 1, u.end())}};
}

// The CSV of each curve of the run: the standard curve's, the exact section's, a code's.
void addCurveFiles(RunFiles& files, const CurveList& curves) {
    if (const HasilKurva* exact = findCurve(curves, CurveBasis::Exact))
        files.add(RunFileKind::Csv, {kExactCurveCsvFileName, curveCsv(*exact)});
    for (const RunCurve& c : curves) {
        if (const auto* code = std::get_if<BasisCurve>(&c.curve))
            files.add(RunFileKind::Csv, {basisCurveCsvFileName(*code), basisCurveCsv(*code)});
    }
}

// The pictures and the report go into the same write as Kolom.out.
void addPictures(RunResult& r, const RunRequest& q, const Exporter& exporter) {
    const RunOutputs& o = q.outputs;
    const DataKolom& d = q.design;
    const ProfileValues profile = profileFor(d);
    const HasilKurva& result = r.standardCurve();
    // The curves after the standard curve, each drawn dashed and judged beside it.
    const CurveList further(r.curves.begin() + 1, r.curves.end());
    const std::vector<LoadCase>* cases = r.checked ? &r.shown : nullptr;
    const std::size_t caseCount = r.checked ? r.checked->size() : 0;
    // each marked case with the run's verdict on every curve
    const std::vector<CheckedCase> checked =
        r.checked ? casesMarked(*r.checked) : std::vector<CheckedCase>{};
    const std::vector<CheckedCase>* verdicts = r.checked ? &checked : nullptr;
    if (o.svg)
        r.files.addAll(RunFileKind::Picture,
                       svgPictures(d, profile, result, o.scale, cases, further, verdicts));
    if (o.png)
        r.files.addAll(RunFileKind::Picture,
                       exporter.pngPictures(d, profile, result, o.scale, cases, further, verdicts));
    // The Mx-My diagram of biaxial cases, on the curves they were checked on.
    std::optional<BiaxialReport> biaxial;
    if (r.biaxial && (o.svg || o.png || !o.reports.empty())) {
        biaxial = biaxialReport(d, r.curves, *r.biaxial, q.settings.basis);
        r.markedCount = biaxial->picture.marks.size();
        r.markedSome = r.markedCount < r.biaxial->size();
        if (o.svg) r.files.add(RunFileKind::Picture, biaxialPictureSvg(biaxial->picture, o.scale));
        if (o.png)
            r.files.add(RunFileKind::Picture, exporter.biaxialPng(biaxial->picture, o.scale));
    }
    if (!o.annotated && o.reports.empty()) return;
    const std::vector<CheckedCase> marked =
        r.checked ? checked : storedLoadPoint(d, profile, r.curves, q.settings.basis);
    if (o.annotated && o.svg)
        r.files.add(RunFileKind::Picture,
                    annotatedSvg(d, result, marked, o.scale, further, caseCount));
    if (o.annotated && o.png)
        r.files.add(RunFileKind::Picture,
                    exporter.annotatedPng(d, result, marked, o.scale, further, caseCount));
    if (!o.reports.empty()) {
        const ReportContent content =
            reportContent(d, r.curves, r.checked ? &*r.checked : nullptr, r.shown, q.settings,
                          q.folder, std::move(biaxial));
        // The reports go with the PDF's kind: after the pictures and the CSVs.
        for (const ReportFormat& f : reportFormats()) {
            if (std::find(o.reports.begin(), o.reports.end(), f.key) != o.reports.end())
                r.files.add(RunFileKind::Pdf, f.write(content, exporter));
        }
    }
}

}  // namespace

std::size_t RunResult::caseCount() const {
    return checked ? checked->size() : biaxial ? biaxial->size() : 0;
}

// Needs a run whose standard curve was computed: once a refused curve has stopped the run, the
// list is empty and front() has nothing to refer to.
const HasilKurva& RunResult::standardCurve() const {
    return std::get<HasilKurva>(curves.front().curve);
}

std::vector<CurveBasis> requestedBases(const RunRequest& request) {
    return runBases(request.settings, request.exact);
}

std::vector<CheckedCase> casesMarked(const CasesOnCurves& checked) {
    std::vector<CheckedCase> marked;
    for (const std::size_t k : casesToMark(worstOfCurves(checked), kMarkedCaseLimit))
        marked.push_back(checkedCase(checked, k));
    return marked;
}

std::vector<LoadCase> casesShown(const CasesOnCurves& checked) {
    std::vector<LoadCase> shown;
    for (const std::size_t k : casesToMark(worstOfCurves(checked), kMarkedCaseLimit))
        shown.push_back(checked.load(k));
    return shown;
}

BiaxialReport biaxialReport(const DataKolom& d, const CurveList& curves,
                            const BiaxialCasesOnCurves& checked, const BasisSettings& s) {
    std::vector<CurveBasis> bases;
    for (const RunCurve& c : curves) bases.push_back(c.basis);
    const std::vector<BiaxialDesign> designs = prepareBiaxialCurves(d, profileFor(d), curves, s);
    return {biaxialPicture(d, designs, checked, kMarkedCaseLimit), std::move(bases), checked};
}

ReportContent reportContent(const DataKolom& d, const CurveList& curves,
                            const CasesOnCurves* checked, const std::vector<LoadCase>& shown,
                            const ProjectSettings& settings, const std::filesystem::path& folder,
                            std::optional<BiaxialReport> biaxial) {
    const auto& result = std::get<HasilKurva>(curves.front().curve);
    const ProfileValues profile = profileFor(d);
    const std::vector<LoadCase>* cases = checked ? &shown : nullptr;
    std::vector<CheckedCase> marked =
        checked ? casesMarked(*checked) : storedLoadPoint(d, profile, curves, settings.basis);
    // Every case under its own number, with its utilisation on the standard
    // curve (the first of the list).
    std::vector<CheckedCase> listed;
    if (biaxial) {
        marked.clear();  // the biaxial page lists and marks them
    } else if (checked) {
        listed.reserve(checked->size());
        for (std::size_t k = 0; k < checked->size(); ++k)
            listed.push_back(checkedCase(*checked, k));
    } else {
        listed = marked;
    }
    ReportIdentification id = settings.identification;
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    ReportContent content{
        d,
        profile,
        result,
        std::move(listed),
        marked,
        !biaxial && (cases == nullptr || cases->empty()),
        designChecks(d, profile, settings.detailing, !settings.codes.empty()).warnings,
        id.nama ? *id.nama : folderTitle(folder),
        reportDate(id.tanggal, epoch),
        sourceDateSeconds(epoch),
        std::string("kolom ") + kVersion,
        CurveList(curves.begin() + 1, curves.end())};
    id.tanggal = content.date;
    content.identification = std::move(id);
    content.biaxial = std::move(biaxial);
    content.codeInForce = !settings.codes.empty();
    if (!settings.codes.empty()) {
        reportDetailing(content, settings.detailing);
        // the report works the first code's curve
        content.codeWorked =
            codeWorkedPoint(content, curves, checked, settings.codes.front(), settings);
    }
    return content;
}

CheckedCases checkCases(const DataKolom& d, const CurveList& curves,
                        std::optional<std::vector<LoadCase>> cases,
                        std::optional<std::vector<BiaxialCase>> biaxial, const BasisSettings& s) {
    CheckedCases c;
    if (cases) {
        try {
            // a circle without a profile in its weakest direction
            c.checked = checkOnSection(d, profileFor(d), curves, std::move(*cases), s);
            c.allOk = std::all_of(c.checked->begin(), c.checked->end(),
                                  [](const CaseOnCurves& k) { return k.ok(); });
        } catch (const Refused& e) {
            c.refused = e.what();
            return c;
        }
    }
    if (biaxial) {
        try {
            c.biaxial = checkBiaxialOnCurves(d, profileFor(d), curves, std::move(*biaxial), s);
            c.allOk = c.allOk && c.biaxial->allOk();
        } catch (const Refused& e) {
            c.refused = e.what();
        }
    }
    return c;
}

RunResult computeRun(RunRequest request, const Exporter& exporter) {
    RunRequest& q = request;
    RunResult r;
    const DataKolom& d = q.design;
    const ProfileValues profile = profileFor(d);
    r.bases = requestedBases(q);
    r.codeRules = !q.settings.codes.empty();
    DesignChecks checks = designChecks(d, profile, q.settings.detailing, r.codeRules);
    r.warnings = std::move(checks.warnings);
    r.brokenRules = std::move(checks.broken);
    std::vector<CurveBasis> computed;
    for (const CurveBasis b : r.bases) {
        try {
            r.curves.push_back(computeCurve(d, profile, b, q.settings.basis));
            computed.push_back(b);
        } catch (const Refused& e) {
            if (b != CurveBasis::Standard && q.furtherCurvesOptional) {
                r.leftOut.push_back({RunStop::CurveRefused, b, e.what()});
                continue;
            }
            r.refusal = RunRefusal{RunStop::CurveRefused, b, e.what()};
            r.curves.clear();
            return r;
        }
    }
    r.bases = std::move(computed);
    for (const RunCurve& c : r.curves) {
        if (const double Pnb = balancedLoad(c); Pnb < 0) {
            r.warnings.push_back(
                tr("titik balans %1 berada di daerah tarik (Pnb = %2 kN): lentur "
                   "murni dan tarik sampai Pnb masih dikendalikan tekan",
                   {basisInfo(c.basis).texts().inSentence, fixedNumber(Pnb, 1, false)}));
        }
    }
    const RunOutputs& o = q.outputs;
    r.files = runFiles(d, r.standardCurve(), {o.csv, q.dataFileName});
    if (o.csv) addCurveFiles(r.files, r.curves);
    CheckedCases checked = checkCases(d, r.curves, std::move(q.loadCases),
                                      std::move(q.biaxialCases), q.settings.basis);
    q.loadCases.reset();
    q.biaxialCases.reset();
    if (checked.refused) {
        if (!q.furtherCurvesOptional) {
            r.refusal = RunRefusal{RunStop::CurveRefused, CurveBasis::Standard, *checked.refused};
            return r;
        }
        r.casesUnchecked = std::move(checked.refused);
    }
    r.checked = std::move(checked.checked);
    r.biaxial = std::move(checked.biaxial);
    r.allCasesOk = checked.allOk;
    if (r.checked) {
        if (o.csv)
            r.files.add(RunFileKind::Csv, {kLoadCheckCsvFileName,
                                           loadCheckCsv(r.bases, *r.checked, utilisationWords())});
        if (o.svg || o.png || !o.reports.empty()) {
            r.shown = casesShown(*r.checked);
            r.markedCount = r.shown.size();
            r.markedSome = r.markedCount < r.checked->size();
        }
    }
    if (r.biaxial && o.csv)
        r.files.add(RunFileKind::Csv,
                    {kLoadCheckCsvFileName, loadCheckCsv(r.bases, *r.biaxial, utilisationWords())});
    if (q.searched && !r.passes()) {
        r.refusal = RunRefusal{RunStop::SearchMismatch, CurveBasis::Standard, {}};
        return r;
    }
    try {
        addPictures(r, q, exporter);
    } catch (const Refused& e) {
        // a direction of the Mx-My diagram whose curve cannot be found
        r.refusal = RunRefusal{RunStop::CurveRefused, CurveBasis::Standard, e.what()};
    } catch (const std::exception& e) {
        r.refusal = RunRefusal{RunStop::ExportFailed, CurveBasis::Standard, e.what()};
    }
    return r;
}

}  // namespace kolom
