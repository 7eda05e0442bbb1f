/*
 * Finds the designs folder under the user's documents, or under the home folder when no documents
 * location is known, and makes it the process's working directory, which relative paths then start
 * from.
 */
#include "ui/designs_folder.h"

#include <QDir>
#include <QStandardPaths>

#include "translation/translate.h"

namespace kolom {

QString designsFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    return QDir(documents).filePath(QStringLiteral("kolom"));
}

std::optional<std::string> enterDesignsFolder() {
    const QString folder = designsFolder();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
        return tr("Folder rancangan %1 tidak dapat dibuat atau dibuka.",
                  {QDir::toNativeSeparators(folder).toStdString()});
    }
    return std::nullopt;
}

}  // namespace kolom
