#pragma once
// The calculation report of a run as a Document, in the report's order:
// cover, verdict, basis, design data, section, the worked point, the
// diagram, the biaxial page, the curve tables, the load checks, the
// detailing rules and the warnings.

#include "report/document.h"
#include "report/report_content.h"

namespace kolom {

// The document refers to `content` (its tables make their rows from it when
// they are laid out): `content` must outlive it.
document::Document reportDocument(const ReportContent& content);

}  // namespace kolom
