#pragma once
// Qt's own texts (dialog buttons, a text box's edit menu) in the user's
// language: Qt's sources are English, which serves English; for Indonesian,
// which Qt does not translate, the window brings its own catalogue.

#include <QTranslator>
#include <memory>

#include "translation/message_catalogue.h"

class QCoreApplication;

namespace kolom {

// Qt's texts from a gettext catalogue whose msgctxt is the asking Qt class.
class CatalogueTranslator : public QTranslator {
    Q_OBJECT
public:
    explicit CatalogueTranslator(MessageCatalogue catalogue, QObject* parent = nullptr);

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return catalogue_.entries().empty(); }

private:
    MessageCatalogue catalogue_;
};

// Installs the translator that `language` needs into the running application,
// if any (call it once the QApplication exists); the result owns it and must
// live as long as the application uses it.
std::unique_ptr<QTranslator> installQtTranslation(Language language);

}  // namespace kolom
