#pragma once
// The window's file dialogs: QFileDialog, centred on the window.

#include <QPointer>
#include <QWidget>

#include "ui/file_chooser.h"

namespace kolom {

class QtFileChooser : public FileChooser {
public:
    explicit QtFileChooser(QWidget* parent) : parent_(parent) {}

    std::optional<std::string> openFile(const std::string& title,
                                        const std::string& filter) override;
    std::optional<SaveChoice> saveFile(const std::string& title, const std::string& suggested,
                                       const std::vector<std::string>& filters) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace kolom
