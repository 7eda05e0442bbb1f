#include "ui/settings_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "model/number_text.h"
#include "model/tabel_profil.h"
#include "translation/translate.h"
#include "ui/box_reading.h"

namespace kolom {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QLabel* noteLabel(QWidget* parent) {
    auto* note = new QLabel(q(projectFileNote()), parent);
    note->setWordWrap(true);
    note->setObjectName(QStringLiteral("projectFileNote"));
    return note;
}

QLabel* problemLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("problemLabel"));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #c00000;"));
    label->hide();
    return label;
}

QDialogButtonBox* okCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(q(kolom::tr("OK")));
    buttons->button(QDialogButtonBox::Cancel)->setText(q(kolom::tr("Batal")));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// Says the problem inside the dialog; true when there is none.
bool showProblem(QLabel* label, const std::optional<std::string>& problem) {
    label->setVisible(problem.has_value());
    label->setText(problem ? q(*problem) : QString());
    return !problem;
}

}  // namespace

std::string projectFileNote() {
    return kolom::tr(
        "Disimpan di kolom.toml bersama default.txt dan Kolom.out saat hasil dihitung dengan "
        "pengaturan ini. "
        "Komentar, kunci dan tabel lain di berkas itu tetap seperti semula.");
}

BasisDialog::BasisDialog(const ProjectSettings& s, Bentuk bentuk, QWidget* parent)
    : QDialog(parent), settings_(s), circle_(bentuk == Bentuk::Lingkaran) {
    setObjectName(QStringLiteral("basisDialog"));
    setWindowTitle(q(kolom::tr("Dasar desain")));
    auto* curves = new QGroupBox(q(kolom::tr("Kurva pemeriksaan")), this);
    // The standard curve is always drawn; each code ticked adds its curve and
    // its detailing rules. With none, the standard curve alone is not the code in force.
    auto* curveRows = new QVBoxLayout(curves);
    curveRows->addWidget(new QLabel(
        q(kolom::tr("Kurva standar selalu dihitung; tanpa kode yang dipilih bukan peraturan "
                    "yang berlaku (aturan detail hanya peringatan).")),
        curves));
    for (const DesignBasis* basis : kDesignBases) {
        if (basis->codeName.empty()) continue;
        auto* box =
            new QCheckBox(q(kolom::tr("%1 (aturan detail peraturan ikut menentukan kesimpulan)",
                                      {basis->texts().reportName})),
                          curves);
        box->setObjectName(QStringLiteral("code:") + q(std::string(basis->codeName)));
        box->setChecked(std::find(s.codes.begin(), s.codes.end(), basis->basis) != s.codes.end());
        connect(box, &QCheckBox::toggled, this, &BasisDialog::followCode);
        curveRows->addWidget(box);
        codes_.emplace_back(basis->basis, box);
    }

    auto* transverse =
        new QGroupBox(q(kolom::tr("Tulangan transversal (kurva peraturan desain)")), this);
    tied_ = new QRadioButton(q(kolom::tr("Sengkang")), transverse);
    tied_->setObjectName(QStringLiteral("tiedOption"));
    spiral_ = new QRadioButton(q(kolom::tr("Spiral (hanya penampang lingkaran)")), transverse);
    spiral_->setObjectName(QStringLiteral("spiralOption"));
    auto* transverseRows = new QVBoxLayout(transverse);
    transverseRows->addWidget(tied_);
    transverseRows->addWidget(spiral_);

    (s.basis.transverse == Transverse::Spiral && circle_ ? spiral_ : tied_)->setChecked(true);
    followCode();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(curves);
    layout->addWidget(transverse);
    layout->addWidget(noteLabel(this));
    layout->addWidget(okCancel(this));
}

// A spiral is wound round a circle only, and only the code's curve tells ties
// from a spiral.
void BasisDialog::followCode() {
    const bool anyCode = std::any_of(codes_.begin(), codes_.end(),
                                     [](const auto& c) { return c.second->isChecked(); });
    tied_->setEnabled(anyCode);
    spiral_->setEnabled(anyCode && circle_);
    if (!spiral_->isEnabled() && spiral_->isChecked()) tied_->setChecked(true);
}

ProjectSettings BasisDialog::settings() const {
    ProjectSettings s = settings_;
    s.codes.clear();
    for (const auto& [basis, box] : codes_)
        if (box->isChecked()) s.codes.push_back(basis);
    // With the standard curve alone the transverse setting is kept as it was.
    if (!s.codes.empty())
        s.basis.transverse = spiral_->isChecked() ? Transverse::Spiral : Transverse::Tied;
    s.detailing.transverse = s.basis.transverse;
    return s;
}

DetailDialog::DetailDialog(const ProjectSettings& s, QWidget* parent)
    : QDialog(parent), settings_(s) {
    setObjectName(QStringLiteral("detailDialog"));
    setWindowTitle(q(kolom::tr("Detail")));
    auto* form = new QFormLayout;
    const std::array<std::pair<const char*, std::string>, 3> rows = {{
        {"coverBox", kolom::tr("Selimut bersih ke sengkang (mm)")},
        {"tieBox", kolom::tr("Diameter sengkang (mm)")},
        {"aggregateBox", kolom::tr("Ukuran agregat maksimum (mm)")},
    }};
    // An empty tie box: the tie follows the bars (D10, D13 from D36).
    const std::array<std::string, 3> values = {
        boxText(s.detailing.selimut),
        s.detailing.sengkang ? boxText(*s.detailing.sengkang) : std::string(),
        boxText(s.detailing.agregat)};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        sizes_[k] = new QLineEdit(q(values[k]), this);
        sizes_[k]->setObjectName(QLatin1String(rows[k].first));
        form->addRow(q(rows[k].second), sizes_[k]);
    }
    sizes_[1]->setPlaceholderText(
        q(kolom::tr("mengikuti tulangan: D10, D13 untuk D36 ke atas (SNI 2847:2019 25.7.2.2)")));
    srpmk_ = new QCheckBox(q(kolom::tr("Kolom sistem rangka pemikul momen khusus (SRPMK)")), this);
    srpmk_->setObjectName(QStringLiteral("srpmkBox"));
    srpmk_->setChecked(s.detailing.srpmk);
    form->addRow(srpmk_);
    problem_ = problemLabel(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(noteLabel(this));
    layout->addWidget(okCancel(this));
}

std::optional<std::string> DetailDialog::problem() const {
    for (QLineEdit* box : sizes_) {
        if (box == sizes_[1] && tieFollowsBars()) continue;
        const BoxReading r = readBox(box->text().toStdString());
        if (!r.whole || !std::isfinite(r.value) || r.value <= 0 || r.value > 1000) {
            return kolom::tr(
                "%1: \"%2\" bukan ukuran; masukkan bilangan lebih besar dari 0 "
                "sampai 1000 (mm).",
                {box->objectName() == QLatin1String("coverBox") ? kolom::tr("Selimut")
                 : box->objectName() == QLatin1String("tieBox") ? kolom::tr("Sengkang")
                                                                : kolom::tr("Agregat"),
                 box->text().toStdString()});
        }
    }
    return std::nullopt;
}

bool DetailDialog::tieFollowsBars() const { return sizes_[1]->text().trimmed().isEmpty(); }

void DetailDialog::accept() {
    if (showProblem(problem_, problem())) QDialog::accept();
}

ProjectSettings DetailDialog::settings() const {
    ProjectSettings s = settings_;
    if (problem()) return s;
    s.detailing.selimut = readBox(sizes_[0]->text().toStdString()).value;
    s.detailing.sengkang = tieFollowsBars()
                               ? std::nullopt
                               : std::optional(readBox(sizes_[1]->text().toStdString()).value);
    s.detailing.agregat = readBox(sizes_[2]->text().toStdString()).value;
    s.detailing.srpmk = srpmk_->isChecked();
    return s;
}

namespace {

using IdentificationField = std::optional<std::string> ReportIdentification::*;

struct ReportField {
    const char* key;
    IdentificationField field;
    std::string label;
};

std::vector<ReportField> reportFields() {
    return {
        {"nama", &ReportIdentification::nama, kolom::tr("Nama proyek (judul laporan)")},
        {"lokasi", &ReportIdentification::lokasi, kolom::tr("Lokasi")},
        {"elemen", &ReportIdentification::elemen, kolom::tr("Elemen (tanda kolom)")},
        {"lantai", &ReportIdentification::lantai, kolom::tr("Lantai")},
        {"pemilik", &ReportIdentification::pemilik, kolom::tr("Pemilik")},
        {"perencana", &ReportIdentification::perencana, kolom::tr("Perencana")},
        {"pemeriksa", &ReportIdentification::pemeriksa, kolom::tr("Pemeriksa")},
        {"penyetuju", &ReportIdentification::penyetuju, kolom::tr("Penyetuju")},
        {"revisi", &ReportIdentification::revisi, kolom::tr("Revisi")},
        {"tanggal", &ReportIdentification::tanggal, kolom::tr("Tanggal")},
    };
}

}  // namespace

ReportDataDialog::ReportDataDialog(const ProjectSettings& s, QWidget* parent)
    : QDialog(parent), settings_(s) {
    setObjectName(QStringLiteral("reportDataDialog"));
    setWindowTitle(q(kolom::tr("Data laporan")));
    auto* form = new QFormLayout;
    for (const ReportField& f : reportFields()) {
        const std::optional<std::string>& text = s.identification.*f.field;
        auto* box = new QLineEdit(text ? q(*text) : QString(), this);
        box->setObjectName(QStringLiteral("proyek_") + QLatin1String(f.key));
        box->setMinimumWidth(320);
        form->addRow(q(f.label), box);
        fields_.push_back(box);
    }
    fields_.back()->setPlaceholderText(q(kolom::tr("kosong: laporan tanpa tanggal")));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(noteLabel(this));
    layout->addWidget(okCancel(this));
}

ProjectSettings ReportDataDialog::settings() const {
    ProjectSettings s = settings_;
    const std::vector<ReportField> fields = reportFields();
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const std::string text = fields_[k]->text().trimmed().toStdString();
        s.identification.*fields[k].field =
            text.empty() ? std::nullopt : std::optional<std::string>(text);
    }
    return s;
}

DesignOptionsDialog::DesignOptionsDialog(const ProjectSettings& s, QWidget* parent)
    : QDialog(parent), settings_(s) {
    setObjectName(QStringLiteral("designOptionsDialog"));
    setWindowTitle(q(kolom::tr("Desain")));
    auto* barBox = new QGroupBox(q(kolom::tr("Diameter tulangan yang dicoba (mm)")), this);
    auto* barGrid = new QGridLayout;
    for (std::size_t k = 0; k < kDefaultBarDiameters.size(); ++k) {
        auto* c = new QCheckBox(QStringLiteral("D") + q(boxText(kDefaultBarDiameters[k])), barBox);
        c->setObjectName(QStringLiteral("bar") + q(boxText(kDefaultBarDiameters[k])));
        c->setChecked(true);
        barGrid->addWidget(c, static_cast<int>(k / 4), static_cast<int>(k % 4));
        bars_.push_back(c);
    }
    barBox->setLayout(barGrid);
    auto* profileBox = new QGroupBox(q(kolom::tr("Profil yang dicoba")), this);
    auto* profileGrid = new QGridLayout;
    auto* none = new QCheckBox(q(kolom::tr("tanpa profil")), profileBox);
    none->setObjectName(QStringLiteral("profileNone"));
    profiles_.push_back(none);
    for (std::size_t k = 0; k < kTabelProfil.size(); ++k) {
        auto* c = new QCheckBox(QLatin1String(kTabelProfil[k].name.data(),
                                              static_cast<qsizetype>(kTabelProfil[k].name.size())),
                                profileBox);
        c->setObjectName(QStringLiteral("profile%1").arg(k));
        profiles_.push_back(c);
    }
    for (std::size_t k = 0; k < profiles_.size(); ++k) {
        profiles_[k]->setChecked(true);
        profileGrid->addWidget(profiles_[k], static_cast<int>(k / 3), static_cast<int>(k % 3));
    }
    profileBox->setLayout(profileGrid);
    auto* curves = new QGroupBox(q(kolom::tr("Setiap kasus beban harus berada di dalam")), this);
    auto* standard =
        new QRadioButton(q(kolom::tr("kurva standar dan kurva penampang eksak")), curves);
    standard->setObjectName(QStringLiteral("searchStandard"));
    // the project's codes, or the default ones when it names none
    codes_ = s.codes.empty() ? defaultCodes() : s.codes;
    std::string names;
    for (const CurveBasis c : codes_)
        names += (names.empty() ? "" : ", ") + basisInfo(c).texts().inSentence;
    withCode_ = new QRadioButton(
        q(kolom::tr("kurva standar, kurva penampang eksak dan %1", {names})), curves);
    withCode_->setObjectName(QStringLiteral("searchCodes"));
    (s.codes.empty() ? standard : withCode_)->setChecked(true);
    auto* curveRows = new QVBoxLayout(curves);
    curveRows->addWidget(standard);
    curveRows->addWidget(withCode_);
    problem_ = problemLabel(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(barBox);
    layout->addWidget(profileBox);
    layout->addWidget(curves);
    layout->addWidget(problem_);
    layout->addWidget(okCancel(this));
    setWindowModality(Qt::WindowModal);
}

std::optional<std::string> DesignOptionsDialog::problem() const {
    const auto anyChecked = [](const std::vector<QCheckBox*>& boxes) {
        return std::any_of(boxes.begin(), boxes.end(), [](QCheckBox* c) { return c->isChecked(); });
    };
    if (!anyChecked(bars_)) return kolom::tr("Pilih sedikitnya satu diameter tulangan.");
    if (!anyChecked(profiles_)) return kolom::tr("Pilih sedikitnya satu profil atau tanpa profil.");
    return std::nullopt;
}

void DesignOptionsDialog::accept() {
    if (showProblem(problem_, problem())) QDialog::accept();
}

DesignSearchOptions DesignOptionsDialog::options() const {
    DesignSearchOptions o;
    o.bars.clear();
    for (std::size_t k = 0; k < bars_.size(); ++k) {
        if (bars_[k]->isChecked()) o.bars.push_back(kDefaultBarDiameters[k]);
    }
    for (std::size_t k = 0; k < profiles_.size(); ++k) {
        if (profiles_[k]->isChecked())
            o.profiles.push_back(k == 0 ? kNoProfile : static_cast<int>(k) - 1);
    }
    // Every one ticked is the search's own default, in its own order.
    if (o.profiles.size() == profiles_.size()) o.profiles.clear();
    ProjectSettings s = settings_;
    s.codes = withCode_->isChecked() ? codes_ : std::vector<CurveBasis>{};
    o.curves = runBases(s, true);
    o.basis = s.basis;
    o.detailing = s.detailing;
    return o;
}

}  // namespace kolom
