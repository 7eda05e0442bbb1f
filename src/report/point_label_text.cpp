#include "report/point_label_text.h"

#include "analysis/kurva.h"
#include "translation/translate.h"

namespace kolom {

std::string pointLabelText(std::string_view label) {
    if (label == pointLabel(PointKind::PnMax)) return tr("PnMax dan Mn e-min");
    if (label == pointLabel(PointKind::Balans)) return tr("Kondisi Balans");
    if (label == pointLabel(PointKind::BalokMurni)) return tr("Balok Murni");
    if (label == pointLabel(PointKind::FullTarik)) return tr("Full tarik");
    if (label == "Kendali tarik") return tr("Kendali tarik");
    return std::string(label);
}

}  // namespace kolom
