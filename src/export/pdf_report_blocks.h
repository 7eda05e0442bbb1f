#pragma once
// The blocks of the report's document that the PDF paints as a whole.

#include "export/pdf_layout.h"
#include "report/document.h"

namespace kolom::pdf {

// The section at its scale with its dimensions, the details beside it.
void sectionFigure(Pages& pages, const document::SectionFigure& f);

}  // namespace kolom::pdf
