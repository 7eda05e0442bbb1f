#include "ui/designs_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kolom {
namespace {

// The desktop entry's folder follows the user's documents folder as the XDG
// user directories name it, and is made when missing.
TEST(DesignsFolder, IsKolomInTheUsersDocumentsAndIsCreated) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QString oldCurrent = QDir::currentPath();
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    ASSERT_TRUE(QDir(home.path()).mkpath(".config"));
    QFile dirs(home.path() + "/.config/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumen\"\n");
    dirs.close();

    EXPECT_EQ(designsFolder(), home.path() + "/Dokumen/kolom");
    EXPECT_FALSE(enterDesignsFolder());
    EXPECT_EQ(QDir::currentPath(), QDir(home.path() + "/Dokumen/kolom").canonicalPath());

    // A regular file where the folder should be: the reason names the folder.
    QDir::setCurrent(oldCurrent);
    ASSERT_TRUE(QDir(home.path() + "/Dokumen/kolom").removeRecursively());
    QFile blocker(home.path() + "/Dokumen/kolom");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto error = enterDesignsFolder();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("/Dokumen/kolom"), std::string::npos) << *error;

    QDir::setCurrent(oldCurrent);
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

}  // namespace
}  // namespace kolom
