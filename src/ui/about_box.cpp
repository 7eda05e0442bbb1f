/*
 * Builds the dialog that shows the program's version, a short description and the licence text.
 * The constructor stacks the widgets from top to bottom and asks installedLicence() for the text,
 * leaving out the text box when there is none. The widgets are children of the dialog, which
 * deletes them with itself.
 */
#include "ui/about_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "export/version.h"
#include "translation/translate.h"

namespace kolom {

// A missing file has size 0 and so passes the size test; it is the failing open() that then gives
// nullopt.
std::optional<QString> installedLicence() {
    // The licence is installed as share/doc/kolom/copyright (the Debian
    // copyright file, whose text is the MIT licence); the build gives its
    // place relative to the program's folder.
    QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/") +
            QStringLiteral(KOLOM_LICENCE_FROM_PROGRAM));
    // A licence is a page or two; anything far larger is not one.
    if (f.size() < qint64{64} * 1024 && f.open(QIODevice::ReadOnly)) {
        return QString::fromUtf8(f.readAll());
    }
    return std::nullopt;
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutBox"));
    // The qualified name is needed: inside a QDialog, plain tr would find the class's own static
    // tr() instead of the catalogue lookup.
    setWindowTitle(QString::fromStdString(kolom::tr("Tentang kolom")));
    setFont(QApplication::font());
    auto* layout = new QVBoxLayout(this);
    auto* heading =
        new QLabel(QStringLiteral("<h2>kolom %1</h2>").arg(QLatin1String(kVersion)), this);
    heading->setObjectName(QStringLiteral("aboutVersion"));
    layout->addWidget(heading);
    auto* text = new QLabel(
        QString::fromStdString(
            kolom::tr("Diagram interaksi P–M kolom komposit persegi dan lingkaran: beton bertulang "
                      "dengan profil baja H di dalamnya.")) +
            QStringLiteral("<br><br><b>") + QString::fromStdString(kolom::tr("Lisensi MIT")) +
            QStringLiteral("</b>"),
        this);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setWordWrap(true);
    layout->addWidget(text);
    if (const auto licence = installedLicence()) {
        auto* view = new QPlainTextEdit(*licence, this);
        view->setObjectName(QStringLiteral("licenceText"));
        view->setReadOnly(true);
        // Room for about 14 lines of text; longer licences scroll.
        view->setMinimumHeight(view->fontMetrics().lineSpacing() * 14);
        layout->addWidget(view);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QString::fromStdString(kolom::tr("Tutup")));
    // The Close button has the reject role, so clicking it emits rejected(), not accepted().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Sized from the font, about 60 average characters, so it grows with larger type.
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

}  // namespace kolom
