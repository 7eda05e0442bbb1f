/*
 * Instantiates outlineOfPoints where the point type, only declared in the header, is complete.
 */
#include "analysis/design_outline.h"

#include "analysis/kurva.h"

namespace kolom {

std::vector<OutlinePoint> designOutline(const std::vector<BarisTitikKurvaReduksi>& design) {
    return outlineOfPoints(design);
}

}  // namespace kolom
