#include "ui/qt_translation.h"

#include <QCoreApplication>

namespace kolom {

CatalogueTranslator::CatalogueTranslator(MessageCatalogue catalogue, QObject* parent)
    : QTranslator(parent), catalogue_(std::move(catalogue)) {}

QString CatalogueTranslator::translate(const char* context, const char* sourceText,
                                       const char* /*disambiguation*/, int /*n*/) const {
    if (context == nullptr || sourceText == nullptr) return {};
    const auto text = catalogue_.find(sourceText, context);
    // An empty answer tells Qt to ask the next translator, or keep its source.
    return text ? QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())) : QString();
}

std::unique_ptr<QTranslator> installQtTranslation(Language language) {
    if (language == Language::English) return nullptr;  // Qt's own source texts
    const auto file = findCatalogue("kolom-qt", "id");
    auto catalogue = file ? MessageCatalogue::load(*file) : std::nullopt;
    if (!catalogue) return nullptr;
    auto translator = std::make_unique<CatalogueTranslator>(std::move(*catalogue));
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace kolom
