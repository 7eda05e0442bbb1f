// kolom-gui: the interaction diagram window. It works in the current folder:
// reads default.txt there and writes Kolom.out and default.txt after every
// computation.

#include <QApplication>

#include "ui/form1.h"
#include "ui/qt_prompter.h"
#include "ui/qt_translation.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const auto translation = kolom::installQtTranslation(app, kolom::messageLanguage());
    kolom::QtPrompter prompter;
    kolom::Form1 form(prompter);
    prompter.setParentWidget(&form);
    form.Form_Load();
    form.show();
    return QApplication::exec();
}
