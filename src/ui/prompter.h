#pragma once
// The questions the system asks a person: a modal input dialog and a modal
// message box. The window answers them with dialogs, tests with scripts, and
// the command line never asks.

#include <string>

namespace kolom {

class Prompter {
public:
    virtual ~Prompter() = default;
    // Shows `prompt` with `title` and the edit field prefilled with
    // `defaultAnswer`; returns the text on OK and empty text on Cancel.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultAnswer) = 0;
    // A message with one OK button and no icon.
    virtual void messageBox(const std::string& text, const std::string& title) = 0;
    // A question with two buttons, "Lanjutkan" and "Batal"; true for the first.
    virtual bool question(const std::string& text, const std::string& title) = 0;
};

}  // namespace kolom
