#include "ui/qt_file_chooser.h"

#include <QFileDialog>
#include <QStringList>

namespace kolom {

std::optional<std::string> QtFileChooser::openFile(const std::string& title,
                                                   const std::string& filter) {
    const QString path = QFileDialog::getOpenFileName(parent_, QString::fromStdString(title),
                                                      QString(), QString::fromStdString(filter));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<SaveChoice> QtFileChooser::saveFile(const std::string& title,
                                                  const std::string& suggested,
                                                  const std::vector<std::string>& filters) {
    QStringList list;
    for (const std::string& f : filters) list << QString::fromStdString(f);
    QString selected = list.isEmpty() ? QString() : list.front();
    const QString path =
        QFileDialog::getSaveFileName(parent_, QString::fromStdString(title),
                                     QString::fromStdString(suggested), list.join(";;"), &selected);
    if (path.isEmpty()) return std::nullopt;
    const qsizetype k = list.indexOf(selected);
    return SaveChoice{path.toStdString(), k < 0 ? 0 : static_cast<std::size_t>(k)};
}

}  // namespace kolom
