#pragma once
// The formats the calculation report is written in, one registration each:
// the command line's option and its help, the window's save dialog, and the
// run (which writes every format asked for) all read them from here. A new
// format is its writer (a file of src/export laying out the report's
// document) and one line of reportFormats().

#include <span>
#include <string>
#include <string_view>

#include "export/exporter.h"
#include "io/atomic_files.h"
#include "report/report_content.h"

namespace kolom {

struct ReportFormat {
    std::string_view key;        // the command line's option: --key
    std::string_view fileName;   // what a run writes: Kolom.pdf
    std::string_view extension;  // what the window adds to a name without one: ".pdf"
    bool needsExporter = false;  // made by the exporter (Qt); else by kolom itself
    std::string (*help)();       // the option's help, in the user's language
    std::string (*filter)();     // the save dialog's entry, in the user's language
    OutputFile (*write)(const ReportContent& content, const Exporter& exporter);
};

// Every format, in the order of the help and the dialog.
std::span<const ReportFormat> reportFormats();

// The format of `key`; nullptr when there is none.
const ReportFormat* reportFormat(std::string_view key);

}  // namespace kolom
