#pragma once
// The text report Kolom.out: header, the layer tables of every analysed point
// in computation order, and the two curve tables. Single-byte text, CR LF,
// the byte 0xD8 for phi.

#include <string>
#include <string_view>

#include "analysis/kurva.h"
#include "model/data_kolom.h"
#include "model/tabel_profil.h"
#include "report/line_writer.h"

namespace kolom {

inline constexpr std::string_view kReportFileName = "Kolom.out";

// The thirteen banner lines, the header with the inputs and section totals.
void Print_Header(LineWriter& w, const DataKolom& d, const ProfileValues& p,
                  const SectionTotals& t);

// The strain-stress tables of the bar layers and profile strips of one point.
void Tabel_Teg_Reg(LineWriter& w, const AnalysedPoint& point, const SectionModel& m);

// The whole report of a computation.
std::string formatReport(const DataKolom& d, const ProfileValues& p, const HasilKurva& r);

}  // namespace kolom
