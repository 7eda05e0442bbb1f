#pragma once
// "Panduan singkat": a short guide to the window in a window of its own,
// scrollable, at a size that reads comfortably beside the form.

#include <QDialog>
#include <QString>

namespace kolom {

// The guide as HTML in the user's language: the boxes and frames with their
// units, the button's captions, the menus and the files the window writes.
QString guideHtml();

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
};

}  // namespace kolom
