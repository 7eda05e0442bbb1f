#pragma once
// The design record of the one column: eleven numbers mirrored by the input
// boxes, and the four selections (shape, axis, profile and grade index).

#include <array>
#include <cstddef>
#include <string_view>

namespace kolom {

enum class Bentuk { Persegi, Lingkaran };  // square or circular section
enum class Sumbu { Kuat, Lemah };          // strong or weak axis of the profile

struct DataKolom {
    double h = 0;           // side of the square or diameter of the circle, mm
    double d1 = 0;          // bar centre to column face, mm
    double nbar = 0;        // number of bars
    double dbar = 0;        // bar diameter, mm
    double fy = 0;          // yield stress of the bars, MPa
    double fc = 0;          // concrete strength, MPa
    double n_tambahan = 0;  // additional curve points in each zone
    double Pu = 0;          // external load point: axial load, kN
    double Mu = 0;          // external load point: moment, kN-m
    double phi_kolom = 0;   // strength reduction factor, column behaviour
    double phi_balok = 0;   // strength reduction factor, beam behaviour
    Bentuk bentuk = Bentuk::Persegi;
    Sumbu sumbu = Sumbu::Kuat;
    int idx_profil = -1;  // 0..10 into the profile table, -1 when none is chosen
    int idx_mutu = -1;    // 0..2 into the grade table, -1 when none is chosen

    bool operator==(const DataKolom&) const = default;
};

// The eleven numeric fields in the order of their boxes Text1..Text11.
enum class Field { h, d1, nbar, dbar, fy, fc, n_tambahan, Pu, Mu, phi_kolom, phi_balok };
inline constexpr int kFieldCount = 11;

// clang-format off
inline constexpr std::array<Field, kFieldCount> kBoxOrder = {
    Field::h, Field::d1, Field::nbar, Field::dbar, Field::fy, Field::fc,
    Field::n_tambahan, Field::Pu, Field::Mu, Field::phi_kolom, Field::phi_balok};
// clang-format on

// Each numeric field: its name as the user sees it in messages, and its member.
struct FieldInfo {
    Field field;
    std::string_view name;
    double DataKolom::*member;
};

// clang-format off
inline constexpr std::array<FieldInfo, kFieldCount> kFields = {{
    {Field::h,          "h",          &DataKolom::h},
    {Field::d1,         "d1",         &DataKolom::d1},
    {Field::nbar,       "nbar",       &DataKolom::nbar},
    {Field::dbar,       "dbar",       &DataKolom::dbar},
    {Field::fy,         "fy",         &DataKolom::fy},
    {Field::fc,         "fc",         &DataKolom::fc},
    {Field::n_tambahan, "n_tambahan", &DataKolom::n_tambahan},
    {Field::Pu,         "Pu",         &DataKolom::Pu},
    {Field::Mu,         "Mu",         &DataKolom::Mu},
    {Field::phi_kolom,  "phi_kolom",  &DataKolom::phi_kolom},
    {Field::phi_balok,  "phi_balok",  &DataKolom::phi_balok},
}};
// clang-format on

constexpr const FieldInfo& fieldInfo(Field f) { return kFields[static_cast<std::size_t>(f)]; }
inline double& fieldRef(DataKolom& d, Field f) { return d.*fieldInfo(f).member; }
inline double fieldValue(const DataKolom& d, Field f) { return d.*fieldInfo(f).member; }
inline std::string_view fieldName(Field f) { return fieldInfo(f).name; }

// The built-in example: square 500 mm, 12 D19 at 60 mm, fy 400, fc 30,
// 3 extra points, load point 1500 kN / 150 kN-m, factors 0.65 / 0.8,
// WH 300 of BJ 37, strong axis.
DataKolom exampleDesign();

}  // namespace kolom
