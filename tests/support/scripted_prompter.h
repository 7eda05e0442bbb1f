#pragma once
// A prompter that answers from a script and records every question, so that
// a test can say which dialogs the window showed and what they said.

#include <deque>
#include <string>
#include <vector>

#include "ui/prompter.h"

namespace kolom {

struct InputCall {
    std::string prompt, title, defaultAnswer;
};
struct MessageCall {
    std::string text, title;
};

class ScriptedPrompter : public Prompter {
public:
    // Answers for the input dialogs in order; an unscripted one takes the
    // offered value, as OK does.
    std::deque<std::string> answers;
    std::vector<InputCall> inputs;
    std::vector<MessageCall> messages;
    // Answers for the questions in order; an unscripted one goes on.
    std::deque<bool> confirmations;
    std::vector<MessageCall> questions;

    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultAnswer) override {
        inputs.push_back({prompt, title, defaultAnswer});
        if (answers.empty()) return defaultAnswer;
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
    void messageBox(const std::string& text, const std::string& title) override {
        messages.push_back({text, title});
    }
    bool question(const std::string& text, const std::string& title) override {
        questions.push_back({text, title});
        if (confirmations.empty()) return true;
        const bool a = confirmations.front();
        confirmations.pop_front();
        return a;
    }
};

}  // namespace kolom
