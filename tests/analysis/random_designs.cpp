#include "analysis/random_designs.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "model/design_rules.h"
#include "model/tabel_profil.h"

namespace kolom::testing {

std::string describe(const DataKolom& d) {
    std::ostringstream o;
    o << (d.bentuk == Bentuk::Persegi ? "square" : "circle") << " h " << d.h << " d1 " << d.d1
      << " " << d.nbar << "D" << d.dbar << " fy " << d.fy << " fc " << d.fc << " n " << d.n_tambahan
      << (d.sumbu == Sumbu::Kuat ? " strong" : " weak") << " profile " << d.idx_profil << " grade "
      << d.idx_mutu;
    return o.str();
}

DataKolom randomDesign(std::mt19937& rng, int k) {
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); };
    auto uniform = [&rng](double a, double b) {
        return a + (b - a) * static_cast<double>(rng()) / 4294967296.0;
    };
    for (;;) {
        DataKolom d = exampleDesign();
        d.bentuk = k % 2 == 0 ? Bentuk::Persegi : Bentuk::Lingkaran;
        d.sumbu = (k / 2) % 2 == 0 ? Sumbu::Kuat : Sumbu::Lemah;
        d.h = 300 + 50 * pick(11);
        d.d1 = 40 + 5 * pick(7);
        const std::array<double, 6> bars{13, 16, 19, 22, 25, 29};
        d.dbar = bars.at(static_cast<std::size_t>(pick(6)));
        d.nbar = d.bentuk == Bentuk::Persegi ? 2 * (2 + pick(10)) : 5 + pick(16);
        const std::array<double, 3> fy{240, 400, 420};
        d.fy = fy.at(static_cast<std::size_t>(pick(3)));
        d.fc = std::round(uniform(20, 60));
        d.n_tambahan = pick(4);
        d.phi_kolom = 0.65;
        d.phi_balok = 0.8;
        d.idx_profil = (k / 4) % 2 == 0 ? -1 : pick(11);
        d.idx_mutu = pick(3);
        const ProfileValues p = profileFor(d);
        if (designRefusal(d, p) || (d.idx_profil >= 0 && profileTooLarge(d, p))) continue;
        return d;
    }
}

}  // namespace kolom::testing
