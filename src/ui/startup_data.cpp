#include "ui/startup_data.h"

namespace kolom {

StartupData readStartupData(const std::filesystem::path& folder) {
    const StartupDesign start = readStartupDesign(folder);
    const std::string name(kDataFileName);
    StartupData s;
    s.content = start.content;
    switch (start.source) {
        case StartupSource::File:
            break;
        case StartupSource::Missing:
            // A first start: the example, saved by its computation.
            s.note = name + " does not exist; starting from the built-in example design";
            break;
        case StartupSource::Unreadable:
            s.compute = false;
            s.keepDataFile = true;
            s.message = "The data file cannot be used (" + start.problem +
                        ").\n\nThe window starts with the built-in example design and computes "
                        "nothing until " +
                        name + " can be read and kept as a .bak copy.";
            break;
        case StartupSource::Refused:
            s.compute = false;
            s.keepDataFile = true;
            s.message = "Cannot read " + name + ": " + start.problem +
                        ".\n\nThe window starts with the built-in example design. The file is "
                        "kept as a .bak copy before it is first replaced.";
            break;
    }
    return s;
}

}  // namespace kolom
