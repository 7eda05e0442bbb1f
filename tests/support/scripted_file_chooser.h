#pragma once
// File dialogs that answer from a script, the file dialogs' counterpart of
// the scripted prompter.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/file_chooser.h"

namespace kolom {

// File dialogs answered from a script; every question is recorded.
class ScriptedFileChooser : public FileChooser {
public:
    std::deque<std::optional<std::string>> opens;
    std::deque<std::optional<SaveChoice>> saves;
    std::vector<std::vector<std::string>> offeredFilters;
    std::vector<std::string> suggested;

    std::optional<std::string> openFile(const std::string&, const std::string&) override {
        if (opens.empty()) return std::nullopt;
        auto a = opens.front();
        opens.pop_front();
        return a;
    }
    std::optional<SaveChoice> saveFile(const std::string&, const std::string& name,
                                       const std::vector<std::string>& filters) override {
        offeredFilters.push_back(filters);
        suggested.push_back(name);
        if (saves.empty()) return std::nullopt;
        auto a = saves.front();
        saves.pop_front();
        return a;
    }
};

}  // namespace kolom
