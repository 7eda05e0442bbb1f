// kolom-gui: the interaction diagram window. It starts in the current folder:
// reads default.txt there and writes Kolom.out and default.txt after every
// computation; a design opened or saved through the menu moves it to that
// design's folder and file. With --in-documents (the desktop entry's way to start it) that
// folder is "kolom" in the user's documents.

#include <QApplication>
#include <cstdio>
#include <string>

#include "export/gui_layer.h"
#include "ui/designs_folder.h"
#include "ui/form1.h"
#include "ui/qt_prompter.h"
#include "ui/qt_translation.h"

int main(int argc, char* argv[]) {
    // Qt aborts when its platform cannot open (no display); the window says
    // why and how to run without one, and ends as a failed start.
    if (const auto problem = kolom::windowPlatformProblem()) {
        const std::string line = "kolom-gui: " + *problem + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    const auto translation = kolom::installQtTranslation(kolom::messageLanguage());
    kolom::QtPrompter prompter;
    if (QApplication::arguments().contains(QStringLiteral("--in-documents"))) {
        if (const auto error = kolom::enterDesignsFolder()) {
            prompter.messageBox(*error, "kolom");
            return 1;
        }
    }
    kolom::Form1 form(prompter);
    prompter.setParentWidget(&form);
    form.Form_Load();
    form.rememberCurrentDesign();
    form.show();
    return QApplication::exec();
}
