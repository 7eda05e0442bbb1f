#pragma once
// Kolom.html: the report's document as one self-contained UTF-8 page, the
// headings as headings, the tables as tables, the figures as inline SVG
// drawn by the same drawing code as the PDF's. Free of Qt: kolom writes it
// without opening the export module.

#include <string>
#include <string_view>

#include "io/atomic_files.h"
#include "report/document.h"
#include "report/report_content.h"

namespace kolom {

inline constexpr std::string_view kHtmlFileName = "Kolom.html";

// The page of a document.
std::string htmlDocument(const document::Document& doc);

// Kolom.html of a run's report.
OutputFile htmlReport(const ReportContent& content);

// `s` with the characters HTML gives a meaning (& < > " ') as references.
std::string htmlEscaped(std::string_view s);

}  // namespace kolom
