#pragma once
// The blocks of the report, each made by a pure function of the run's
// report content, in the order reportDocument puts them. The tables refer
// to `c`, which must outlive the document.

#include "report/document.h"
#include "report/report_content.h"

namespace kolom::document {

void addCover(Document& doc, const ReportContent& c);
void addVerdict(Document& doc, const ReportContent& c);
void addBasis(Document& doc, const ReportContent& c);
void addDesignData(Document& doc, const ReportContent& c);
void addSection(Document& doc, const ReportContent& c);
// The standard curve's balanced point worked out (without a design code).
void addStandardWorkedPoint(Document& doc, const ReportContent& c);
// The design code's balanced point and its governing case on its ray.
void addCodeWorkedPoint(Document& doc, const ReportContent& c, const CodeWorkedPoint& w);
void addCodeRay(Document& doc, const CodeWorkedPoint& w);
void addDiagram(Document& doc, const ReportContent& c);
void addBiaxial(Document& doc, const ReportContent& c);
void addCurveTables(Document& doc, const ReportContent& c);
void addLoadChecks(Document& doc, const ReportContent& c);
// The detailing rules and the warnings.
void addDetailing(Document& doc, const ReportContent& c);

}  // namespace kolom::document
