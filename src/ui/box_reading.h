#pragma once
// How the window reads what is typed into a box. The data file and the report
// keep the plain box rule; only the boxes also take the numbers a user in
// Indonesia types: the decimal comma, and the point that groups thousands
// before it.

#include <optional>
#include <string_view>

namespace kolom {

struct BoxReading {
    double value = 0;    // what the window computes with
    bool whole = false;  // every character read, and in one way only
    // The other value a text of two readings could mean ("1.500": 1.5 as
    // read, or 1500 with the point grouping thousands).
    std::optional<double> otherReading;
};

// The box rule, with the Indonesian forms besides:
// - a comma is the decimal point when the text has no point: "27,5" is 27.5;
// - points grouping thousands before a decimal comma, or more than one such
//   point, are read as grouping: "2.500,5" is 2500.5, "1.000.000" a million;
// - one group of three after a single point or comma ("1.500", "12,500")
//   may be either: it is read as the rule reads it (1.5, 12.5) and is not
//   whole, the grouped value its other reading.
// A text the rule does not read to its end ("30 MPa", "2,500.5") is not
// whole; a text without any number (also an empty one) reads as 0, not whole.
BoxReading readBox(std::string_view text);

}  // namespace kolom
