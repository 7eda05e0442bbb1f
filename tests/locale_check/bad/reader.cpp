// A reader as it must not be written: each line below depends on LC_NUMERIC.
#include <cstdio>
#include <cstdlib>
#include <string>

double a(const char* s) { return std::strtod(s, nullptr); }
double b(const std::string& s) { return std::stod(s); }
void c(char* out, double v) { std::snprintf(out, 32, "%g", v); }
std::string d(double v) { return std::to_string(double(v)); }
/* strtod in a comment is fine */ int e() { return 0; }
