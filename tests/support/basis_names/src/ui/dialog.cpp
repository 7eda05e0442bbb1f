// A front end that names a basis itself, beside the detailing rules' clauses
// it may cite.
int code = CurveBasis::Sni2847;
const char* a = "kurva SNI 2847:2019 (sengkang)";
const char* b = "rasio tulangan (SNI 2847:2019 10.6.1.1)";
const char* c =
    "spiral hanya untuk kolom bulat (SNI 2847:2019 "
    "Tabel 22.4.2.1)";
const char* d = "mengikuti SNI 2847:2019 dan SNI 1729:2020 bab I";
const char* e = "ACI 318M-19";
