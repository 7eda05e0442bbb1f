#pragma once
// The kolom command line: reads default.txt in a folder, computes the curve,
// writes Kolom.out and default.txt, and prints a summary.

#include <iosfwd>
#include <string>
#include <vector>

namespace kolom {

// Exit status of kolom.
enum ExitStatus : int {
    kExitDone = 0,
    kExitFileError = 1,  // a file could not be read or written
    kExitRefused = 2,    // usage, an unreadable data file, a design that cannot be computed
    // The column does not pass: a load case of --loads beyond a curve, or a
    // rule of the run's design code broken.
    kExitOverloaded = 3,
};

// Where `err` goes: the process's own standard error (whose terminal a long
// design search's progress line asks about), or a stream of the caller's.
enum class ErrorStream { Process, Other };

// Runs kolom with the given arguments (without the program name).
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   ErrorStream errorStream = ErrorStream::Other);

}  // namespace kolom
