#pragma once
// The window's file dialogs behind a small interface, as the prompter's
// questions are: the window asks with QFileDialog, tests answer from a script.

#include <optional>
#include <string>
#include <vector>

namespace kolom {

// A file to save and the kind the user chose for it.
struct SaveChoice {
    std::string path;
    std::size_t filter = 0;  // index into the filters offered
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The file to read, or none on Cancel. `filter` as QFileDialog takes it.
    virtual std::optional<std::string> openFile(const std::string& title,
                                                const std::string& filter) = 0;
    // The file to write, starting from `suggested`, with one of `filters`
    // ("PNG (*.png)"); none on Cancel.
    virtual std::optional<SaveChoice> saveFile(const std::string& title,
                                               const std::string& suggested,
                                               const std::vector<std::string>& filters) = 0;
};

}  // namespace kolom
