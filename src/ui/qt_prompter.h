#pragma once
// The window's answers to the system's questions: a modal input dialog and a
// modal message box with one OK button and no icon.

#include <QPointer>
#include <QWidget>

#include "ui/prompter.h"

namespace kolom {

class QtPrompter : public Prompter {
public:
    // Dialogs are centred on `parent`, which may be set once the window exists.
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void setParentWidget(QWidget* parent) { parent_ = parent; }

    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultAnswer) override;
    void messageBox(const std::string& text, const std::string& title) override;
    bool question(const std::string& text, const std::string& title) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace kolom
