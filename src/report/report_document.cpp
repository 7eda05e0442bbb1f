#include "report/report_document.h"

#include <optional>
#include <string>

#include "model/printable_text.h"
#include "report/document_blocks.h"
#include "translation/message_catalogue.h"
#include "translation/translate.h"

namespace kolom {

document::Document reportDocument(const ReportContent& content) {
    using namespace document;
    Document doc;
    doc.title = printableText(content.title);
    doc.program = content.program;
    doc.language = messageLanguage() == Language::English ? "en" : "id";
    const std::optional<std::string>& mark = content.identification.elemen;
    doc.head = {doc.title,
                (mark ? tr("Elemen %1", {printableText(*mark)}) + "  ·  " : "") + content.program,
                tr("Halaman %1 dari %2")};
    addCover(doc, content);
    addVerdict(doc, content);
    addBasis(doc, content);
    addDesignData(doc, content);
    addSection(doc, content);
    if (content.codeWorked) {
        addCodeWorkedPoint(doc, content, *content.codeWorked);
    } else {
        addStandardWorkedPoint(doc, content);
    }
    addDiagram(doc, content);
    addBiaxial(doc, content);
    addCurveTables(doc, content);
    addLoadChecks(doc, content);
    addDetailing(doc, content);
    return doc;
}

}  // namespace kolom
