#include "report/report.h"

#include <array>

#include "analysis/section_forces.h"
#include "report/number_format.h"

namespace kolom {

namespace {

constexpr char kPhi = '\xD8';  // the report's sign of the reduction factor

std::string padded(std::string_view s, std::size_t length, char fill) {
    std::string out(s);
    if (out.size() < length) out.append(length - out.size(), fill);
    return out;
}

// A banner line of 60 characters framed by "*".
std::string framed(std::string_view s) { return "*" + padded(s, 58, ' ') + "*"; }

void banner(LineWriter& w) {
    const std::array<std::string, 13> lines = {
        std::string(60, '*'),
        framed(""),
        framed("                          KOLOM"),
        framed("   Interaction diagram of a composite column:"),
        framed("   reinforced concrete with an encased H steel profile"),
        framed("   Strain compatibility, axial load against moment"),
        framed(""),
        std::string(60, '*'),
        padded("  Units: mm, MPa, kN and kN-m", 57, ' '),
        padded("  Axial loads are positive in compression", 56, ' '),
        padded("  Layer and strip forces are positive in tension", 55, ' '),
        padded("  Depths are measured from the compression face", 54, ' '),
        std::string(53, '-'),
    };
    for (const std::string& line : lines) w.text(line).endLine();
}

const char* axisText(Sumbu s) { return s == Sumbu::Kuat ? " (Sb.KUAT)" : " (Sb.LEMAH)"; }

void layerRow(LineWriter& w, int i, const LayerState& layer, double fs) {
    w.FrmAngka(i, 3, 0)
        .tab(10)
        .FrmAngka(layer.y, 5, 1)
        .tab(20)
        .FrmAngka(layer.reg, 7, 5)
        .tab(33)
        .FrmAngka(fSteel(layer.reg, fs), 3, 0)
        .tab(42)
        .FrmAngka(layer.As, 4, 0)
        .tab(53)
        .FrmAngka(layer.gaya / 1000, 4, 0)
        .endLine();
}

// Rows of one table; returns the sum of their forces, N.
double layerRows(LineWriter& w, const std::vector<LayerState>& layers, double fs) {
    double sum = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layerRow(w, static_cast<int>(i + 1), layers[i], fs);
        sum = sum + layers[i].gaya;
    }
    return sum;
}

void total(LineWriter& w, int labelColumn, std::string_view label, double newtons) {
    w.tab(labelColumn).text(label).tab(50).FrmAngka(newtons / 1000, 7, 0).text(" kN").endLine();
}

void titleLine(LineWriter& w, const AnalysedPoint& p) {
    w.text("Titik Kurva").number(p.number);
    w.text("(").text(pointLabel(p.kind)).text(")");
    w.endLine();
}

void groupLines(LineWriter& w, int n, std::string_view zoneText) {
    w.text(std::string(59, '_')).endLine();
    w.text("Ada").number(n).text(zoneText).endLine();
}

}  // namespace

void Print_Header(LineWriter& w, const DataKolom& d, const ProfileValues& p,
                  const SectionTotals& t) {
    banner(w);
    w.text(std::string(52, '=')).endLine();
    w.endLine();
    w.text("Beton Berpenampang ")
        .text(d.bentuk == Bentuk::Persegi ? "Bujur Sangkar: h = " : "Lingkaran: dia. = ")
        .text(pattern0(d.h))
        .text(" mm , ")
        .text("fc ")
        .text(pattern0(d.fc))
        .text(" MPa")
        .endLine();
    w.text("Baja Profil  : WF ")
        .text(generalForm(p.H))
        .text("x")
        .text(generalForm(p.B))
        .text("x")
        .text(generalForm(p.tw))
        .text("x")
        .text(generalForm(p.tf))
        .text(", fy")
        .number(p.fyp)
        .text("MPa")
        .text(axisText(d.sumbu))
        .endLine();
    w.text("Baja Tulangan: ")
        .text(pattern0(d.nbar))
        .text("-D")
        .text(pattern0(d.dbar))
        .text(" , fy ")
        .text(pattern0(d.fy))
        .text(" MPa ,")
        .text(" c-to-c ke tepi: ")
        .text(pattern0(d.d1))
        .text(" mm")
        .endLine();
    w.text("Prosentasi baja pada kolom : ").endLine();
    w.text("  tulangan baja......... ").text(pattern0_0(t.rho_tul)).text(" %").endLine();
    w.text("  baja profil........... ").text(pattern0_0(t.rho_profil)).text(" %").endLine();
    w.text("  total kandungan baja.. ").text(pattern0_0(t.rho_total)).text(" %").endLine();
    w.endLine();
    w.text("Jumlah titik pada kurva yang ditinjau :").number(t.n_titik).endLine();
    w.endLine();
}

void Tabel_Teg_Reg(LineWriter& w, const AnalysedPoint& point, const SectionModel& m) {
    const SectionState& s = point.state;
    w.text("Regangan-tegangan Lapis Baja Tulangan (c = ").text(pattern0_00mm(s.c)).endLine();
    w.text("Lapis      y(i)   Regangan   ")
        .tab(30)
        .text("fs(MPa)")
        .tab(40)
        .text("As(mm2)")
        .tab(50)
        .text("Gaya(kN)")
        .endLine();
    const double barSum = layerRows(w, s.bars, m.fy);
    w.tab(52).text("----- +").endLine();
    total(w, 33, "F Baja tulangan :", barSum);
    w.endLine();

    w.text("Regangan-tegangan Lapis Baja Profil").text(axisText(m.sumbu)).endLine();
    w.text("Lapis     yp(i)   Regangan   ")
        .tab(30)
        .text("fp(MPa)")
        .tab(40)
        .text("Ap(mm2)")
        .tab(50)
        .text("Gaya(kN)")
        .endLine();
    const double profileSum = layerRows(w, s.strips, m.fyp);
    w.tab(52).text("----- +").endLine();
    total(w, 34, "F Baja profil :", profileSum);
    w.endLine();

    // The total steel force follows from equilibrium, not from the two sums.
    total(w, 33, "(total) F Baja :", s.Cc - point.Pn);
    total(w, 40, "F Beton :", -s.Cc);
    total(w, 40, "     Pn :", point.Pn);
    w.endLine();
}

namespace {

// About the length of the report: a row of about 64 characters for every layer
// and strip of every point, ten lines more a point, two curve tables.
std::size_t expectedReportSize(const HasilKurva& r) {
    const std::size_t rows = r.model.layers.rows.size() + r.model.strips.rows.size();
    return 2048 + r.points.size() * (rows * 64 + 720) + r.TitikKurva.size() * 96;
}

}  // namespace

std::string formatReport(const DataKolom& d, const ProfileValues& p, const HasilKurva& r) {
    LineWriter w(expectedReportSize(r));
    Print_Header(w, d, p, r.totals);
    const int n = static_cast<int>(d.n_tambahan);
    bool tekanAnnounced = false;
    bool tarikAnnounced = false;
    for (const AnalysedPoint& point : r.points) {
        if (point.kind == PointKind::Tekan && !tekanAnnounced) {
            groupLines(w, n, "titik tambahan di zona tekan");
            tekanAnnounced = true;
        }
        if (point.kind == PointKind::Tarik && !tarikAnnounced) {
            groupLines(w, n, "titik tambahan di zona tarik");
            tarikAnnounced = true;
        }
        titleLine(w, point);
        Tabel_Teg_Reg(w, point, r.model);
    }

    w.text(std::string(59, '_')).endLine();
    w.text("KURVA INTERAKSI KOLOM SENTAVIR tanpa reduksi").endLine();
    w.text("Titik Kurva")
        .zone()
        .text("  Pn (kN)")
        .zone()
        .text("Mn (kN-m)")
        .zone()
        .text("Keterangan")
        .endLine();
    for (std::size_t k = 0; k < r.TitikKurva.size(); ++k) {
        const BarisTitikKurva& row = r.TitikKurva[k];
        w.FrmAngka(static_cast<double>(k + 1), 5, 0)
            .zone()
            .FrmAngka(row.Pn, 8, 1)
            .zone()
            .FrmAngka(row.Mn, 8, 1)
            .zone()
            .text(row.Keterangan)
            .endLine();
    }
    w.endLine();
    const std::string phi(1, kPhi);
    w.text("KURVA INTERAKSI KOLOM SENTAVIR dengan reduksi").endLine();
    w.text("Titik Kurva")
        .zone()
        .text(" ")
        .text(phi)
        .text("Pn (kN)")
        .zone()
        .text(phi)
        .text("Mn(kN-m)")
        .zone()
        .text(phi)
        .text("-Faktor")
        .endLine();
    for (std::size_t k = 0; k < r.TitikKurvaReduksi.size(); ++k) {
        const BarisTitikKurvaReduksi& row = r.TitikKurvaReduksi[k];
        w.FrmAngka(static_cast<double>(k + 1), 5, 0)
            .zone()
            .FrmAngka(row.phiPn, 8, 1)
            .zone()
            .FrmAngka(row.phiMn, 8, 1)
            .zone()
            .FrmAngka(row.phi, 4, 2)
            .endLine();
    }
    return w.take();
}

}  // namespace kolom
