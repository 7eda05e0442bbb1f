#include "ui/qt_translation.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "translation/translate.h"
#include "ui/qt_file_chooser.h"
#include "ui/qt_prompter.h"

QT_BEGIN_NAMESPACE
// Texts as text in the test's messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace kolom {
namespace {

// The buttons of the input dialog and the message box are Qt's: in
// Indonesian from our catalogue, in English Qt's own texts.
TEST(QtTranslation, DialogButtonsFollowTheLanguage) {
    const struct {
        Language language;
        const char* ok;
        const char* cancel;
    } cases[] = {{Language::Indonesian, "OK", "Batal"}, {Language::English, "OK", "Cancel"}};
    for (const auto& c : cases) {
        const auto translator = installQtTranslation(c.language);
        EXPECT_EQ(translator != nullptr, c.language == Language::Indonesian);
        const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text().remove('&').toStdString(), c.ok);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove('&').toStdString(),
                  c.cancel);
        if (translator) QApplication::removeTranslator(translator.get());
    }
}

// The real dialogs of the window, answered as a user would: the message box
// shows the window's Indonesian message with Qt's button in Indonesian, the
// input dialog's Cancel answers empty text. Each is saved as a picture.
TEST(QtTranslation, TheWindowsDialogsSpeakIndonesian) {
    const QByteArray previous = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "id");
    const auto translator = installQtTranslation(messageLanguage());
    ASSERT_NE(translator, nullptr);
    const QString dir = QStringLiteral(KOLOM_ARTEFACTS);
    ASSERT_TRUE(QDir().mkpath(dir));
    QtPrompter prompter;

    QStringList seen;
    auto answer = [&](const char* picture, const char* press) {
        QTimer::singleShot(0, [&, picture, press] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr) return;
            for (QPushButton* b : dialog->findChildren<QPushButton*>()) seen << b->text();
            dialog->grab().save(dir + "/" + picture);
            for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                if (b->text().remove('&') == QLatin1String(press)) b->click();
            }
        });
    };
    answer("message-box-id.png", "OK");
    prompter.messageBox(tr("Folder rancangan %1 tidak dapat dibuat atau dibuka.", {"/x/kolom"}),
                        "kolom");
    EXPECT_EQ(seen, QStringList{"OK"});

    seen.clear();
    answer("input-box-id.png", "Batal");
    EXPECT_EQ(prompter.inputBox("Tebal selimut (mm)", "Periksa", "40"), "");
    seen.sort();
    EXPECT_EQ(seen, (QStringList{"Batal", "OK"}));

    QApplication::removeTranslator(translator.get());
    qputenv("LANGUAGE", previous);
}

// Every text of Qt's that a dialog shows: its labels, its buttons' texts and
// tooltips, its lists' column headers and its menus' entries. The texts the
// window gives it (title, prompt, message, filters, folder) are `ours`.
QStringList qtTexts(const QWidget* dialog, const QStringList& ours) {
    QStringList texts;
    auto add = [&](const QString& t) {
        if (!t.isEmpty() && !ours.contains(t) && !texts.contains(t)) texts << t;
    };
    for (const QLabel* l : dialog->findChildren<QLabel*>()) add(l->text());
    for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
        add(b->text());
        add(b->toolTip());
    }
    for (const QHeaderView* h : dialog->findChildren<QHeaderView*>()) {
        if (h->orientation() != Qt::Horizontal || h->model() == nullptr) continue;
        for (int c = 0; c < h->model()->columnCount(h->rootIndex()); ++c)
            add(h->model()->headerData(c, Qt::Horizontal).toString());
    }
    for (const QAction* a : dialog->findChildren<QAction*>()) add(a->text());
    texts.sort();
    return texts;
}

QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

// Sets (or with nullopt removes) environment variables for a scope.
class Environment {
public:
    explicit Environment(const std::map<const char*, std::optional<const char*>>& values) {
        for (const auto& [name, value] : values) {
            saved_[name] = qEnvironmentVariableIsSet(name)
                               ? std::optional<QByteArray>(qgetenv(name))
                               : std::nullopt;
            if (value) {
                qputenv(name, *value);
            } else {
                qunsetenv(name);
            }
        }
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                qputenv(name, *value);
            } else {
                qunsetenv(name);
            }
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::map<const char*, std::optional<QByteArray>> saved_;
};

struct DialogTexts {
    const char* what;
    std::map<const char*, std::optional<const char*>> environment;
    QStringList open, save, overwrite, input, message;
};

// Each dialog the window opens, opened for real under the user's language
// settings: the file dialog to load a case file, the one to save a picture
// over an existing one (and its question), the input dialog of a check and a
// message box. Indonesian from our catalogue, English as Qt writes it.
TEST(QtTranslation, EveryTextOfEveryDialogFollowsTheLanguage) {
    // clang-format off
    // The tool buttons' tooltips, the labels, the button beside Open or Save,
    // the list's columns, its menu and its header's menu ("Show " and a column).
    const QStringList idFile = {
        "Folder Induk", "Buat Folder Baru", "Tampilan Daftar", "Tampilan Rinci", "Kembali",
        "Maju", "Lihat di:", "&Nama berkas:", "Jenis berkas:", "Batal",
        "Nama", "Ukuran", "Jenis", "Tanggal Diubah",
        "&Ganti nama", "&Hapus", "Tampilkan berkas &tersembunyi", "Folder &Baru",
        "Tampilkan Ukuran", "Tampilkan Jenis", "Tampilkan Tanggal Diubah"};
    const QStringList enFile = {
        "Parent Directory", "Create New Folder", "List View", "Detail View", "Back",
        "Forward", "Look in:", "File &name:", "Files of type:", "Cancel",
        "Name", "Size", "Type", "Date Modified",
        "&Rename", "&Delete", "Show &hidden files", "&New Folder",
        "Show Size", "Show Type", "Show Date Modified"};
    // clang-format on
    const DialogTexts cases[] = {
        {"Indonesian from the locale",
         {{"LANGUAGE", std::nullopt},
          {"LC_ALL", std::nullopt},
          {"LC_MESSAGES", std::nullopt},
          {"LANG", "id_ID.UTF-8"}},
         idFile + QStringList{"&Buka"},
         idFile + QStringList{"&Simpan"},
         {"Kolom.png sudah ada.\nGanti berkas itu?", "&Ya", "&Tidak"},
         {"OK", "Batal"},
         {"OK"}},
        {"English from LANGUAGE",
         {{"LANGUAGE", "en"}, {"LC_ALL", std::nullopt}, {"LANG", "id_ID.UTF-8"}},
         enFile + QStringList{"&Open"},
         enFile + QStringList{"&Save"},
         {"Kolom.png already exists.\nDo you want to replace it?", "&Yes", "&No"},
         {"OK", "Cancel"},
         {"OK"}},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    {
        QFile existing(folder.filePath(QStringLiteral("Kolom.png")));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    }
    const QString artefacts = QStringLiteral(KOLOM_ARTEFACTS);
    ASSERT_TRUE(QDir().mkpath(artefacts));
    const QStringList ours = {"Muat beban", "Simpan gambar", "Periksa",     "Tebal selimut (mm)",
                              "kolom",      "Pesan",         folder.path(), "Kolom.png"};

    for (const DialogTexts& c : cases) {
        SCOPED_TRACE(c.what);
        const Environment environment(c.environment);
        const auto translator = installQtTranslation(messageLanguage());
        const QString language = translator ? QStringLiteral("id") : QStringLiteral("en");
        QWidget window;
        QtFileChooser files(&window);
        QtPrompter prompter(&window);
        QStringList seen;
        // Reads the modal dialog once it is up, then lets `then` answer it.
        std::function<void(QWidget*)> then;
        auto whenShown = [&](const QString& picture) {
            QTimer::singleShot(0, [&, picture] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (dialog == nullptr) return;
                seen = qtTexts(dialog, ours);
                dialog->grab().save(artefacts + "/" + picture + "-" + language + ".png");
                then(dialog);
            });
        };
        auto reject = [](QWidget* dialog) {
            if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
        };

        then = reject;
        whenShown("file-open");
        EXPECT_FALSE(files.openFile("Muat beban", "Berkas CSV (*.csv *.txt)"));
        EXPECT_EQ(seen, sorted(c.open));

        // Save over Kolom.png: the dialog, then its question, answered No.
        QStringList overwrite;
        then = [&](QWidget* dialog) {
            auto* d = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(d, nullptr);
            QTimer::singleShot(0, [&, d] {
                QWidget* question = QApplication::activeModalWidget();
                if (question != nullptr && question != d) {
                    overwrite = qtTexts(question, ours);
                    question->grab().save(artefacts + "/file-overwrite-" + language + ".png");
                    if (auto* box = qobject_cast<QMessageBox*>(question))
                        box->button(QMessageBox::No)->click();
                }
                d->reject();
            });
            static_cast<QDialog*>(d)->accept();  // the suggested name, which exists
        };
        whenShown("file-save");
        EXPECT_FALSE(files.saveFile("Simpan gambar", "Kolom.png", {"Gambar PNG (*.png)"}));
        EXPECT_EQ(seen, sorted(c.save));
        EXPECT_EQ(overwrite, sorted(c.overwrite));

        then = reject;
        whenShown("input-box");
        EXPECT_EQ(prompter.inputBox("Tebal selimut (mm)", "Periksa", "40"), "");
        EXPECT_EQ(seen, sorted(c.input));

        then = [](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                box->button(QMessageBox::Ok)->click();
        };
        whenShown("message-box");
        prompter.messageBox("Pesan", "kolom");
        EXPECT_EQ(seen, sorted(c.message));

        if (translator) QApplication::removeTranslator(translator.get());
    }
    QDir::setCurrent(previousFolder);
}

}  // namespace
}  // namespace kolom
