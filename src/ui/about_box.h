#pragma once
// "Tentang kolom": the program, its version and its licence, with the
// licence's text when the installation carries it.

#include <QDialog>
#include <QString>
#include <optional>

namespace kolom {

// The text of the licence installed with the program (share/doc/kolom/copyright
// beside its bin/), when there is one.
std::optional<QString> installedLicence();

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace kolom
