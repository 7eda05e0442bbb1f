#pragma once
// The small texts and lookups the report's blocks share: numbers in the
// document's language, verdicts, case numbers, the governing case, the texts
// of each curve's basis.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/biaxial_check.h"
#include "analysis/curve_basis.h"
#include "report/report_content.h"

namespace kolom::document {

// Numbers in the document's language: 10.158,8 in Indonesian, 10,158.8 in English.
std::string num(double v, int decimals);
// An entered value as its box holds it, with the document's decimal sign.
std::string val(double v);
// A strain, five decimals.
std::string strainText(double e);
std::string utilisationCell(double u);
std::string verdict(bool ok);

// A case under its own number in the load file; the stored load point, which
// has none, is case 1.
std::string caseNumber(const CheckedCase& c, std::size_t index);
// A biaxial case under its own number in the load file.
std::string caseNumber(const BiaxialCasesOnCurves& checked, std::size_t k);

// The first case of the highest utilisation among `u`.
std::size_t governingIndex(const std::vector<double>& u);
// Every biaxial case's utilisation on curve j, a load without one (NaN)
// counted as beyond every other, so that it governs.
std::vector<double> curveUtilisations(const BiaxialCasesOnCurves& checked, std::size_t j);
// Every case's utilisation on each further curve of the report, in its order.
std::vector<std::vector<double>> furtherUtilisations(const ReportContent& c);

// What a curve of the report is: its name, a few words for the verdict's
// one-line basis, its section model and its rule of the reduction factor.
struct BasisText {
    std::string name, brief, model, phi;
};
BasisText basisText(CurveBasis b);
// The curves of the report, the standard curve first.
std::vector<CurveBasis> reportBases(const ReportContent& c);
std::vector<BasisText> basisTexts(const ReportContent& c);
// The load table's two column titles of a curve.
struct LoadColumns {
    std::string utilisation, verdict;
};
LoadColumns loadColumns(CurveBasis b);
// The line naming a curve's governing case: number, name, utilisation, verdict.
std::string governingLine(CurveBasis b, std::initializer_list<std::string_view> args);
// What a report on the standard curve alone says of it.
std::string standardOnlyText();

std::string profileText(const ReportContent& c);
std::string gradeText(const ReportContent& c);

// The clear distances of the section: the smallest between two bars and the
// smallest between a bar and the profile; none when there is no such pair.
struct ClearDistances {
    std::optional<double> bars, profile;
};
ClearDistances clearDistances(const DataKolom& d, const ProfileValues& p);

}  // namespace kolom::document
