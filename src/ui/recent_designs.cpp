#include "ui/recent_designs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kolom {

namespace {

const QString kKey = QStringLiteral("recentDesigns");

QSettings settings() { return QSettings(QStringLiteral("kolom"), QStringLiteral("kolom")); }

QString cleanPath(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void store(QStringList list) {
    list.removeDuplicates();
    while (list.size() > kRecentDesignCount) list.removeLast();
    settings().setValue(kKey, list);
}

}  // namespace

QStringList recentDesigns() {
    QStringList list = settings().value(kKey).toStringList();
    // A list edited by hand may hold empty lines or too many entries.
    list.removeAll(QString());
    list.removeDuplicates();
    while (list.size() > kRecentDesignCount) list.removeLast();
    return list;
}

void rememberDesign(const QString& path) {
    const QString clean = cleanPath(path);
    QStringList list = recentDesigns();
    list.removeAll(clean);
    list.prepend(clean);
    store(list);
}

void forgetDesign(const QString& path) {
    QStringList list = recentDesigns();
    list.removeAll(path);
    list.removeAll(cleanPath(path));
    store(list);
}

}  // namespace kolom
