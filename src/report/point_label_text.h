#pragma once
// A curve point's label as the reader of a document or the terminal reads it,
// in the language of the run: "Kondisi Balans" is "Balanced point" in
// English. Kolom.out and the CSVs keep the labels themselves.

#include <string>
#include <string_view>

namespace kolom {

// The label of a point of any curve (pointLabel, or a code's own point such
// as "Kendali tarik") in the user's language; a symbol ("Pn0", "--") as it is.
std::string pointLabelText(std::string_view label);

}  // namespace kolom
