// The window's controls, their places (in twips, as the layout was drawn) and
// their focus order, and the signals that reach the handlers.

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/check_list.h"
#include "ui/classic_frame.h"
#include "ui/drawing_view.h"
#include "ui/flex_grid.h"
#include "ui/form1.h"
#include "ui/twips.h"
#include "ui/window_texts.h"

namespace kolom {

namespace {

template <typename W>
W* place(W* widget, const char* name, double left, double top, double width, double height) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(twipsRect(left, top, width, height));
    return widget;
}

// The layout was made for a narrower font than some desktops have: a caption
// that does not fit grows, a label away from its box, an option or a list to
// the right, but never over its frame's border.
void fitCaption(QWidget* w, bool growLeft) {
    const int need = w->sizeHint().width();
    if (need <= w->width()) return;
    const auto* frame = qobject_cast<const ClassicFrame*>(w->parentWidget());
    const QRect room = frame != nullptr ? frame->innerRect() : w->parentWidget()->rect();
    QRect g = w->geometry();
    if (growLeft) {
        g.setLeft(std::max(room.left(), g.right() + 1 - need));
    } else {
        g.setRight(std::min(room.right(), g.left() + need - 1));
    }
    w->setGeometry(g);
}

QWidget* frame(QWidget* parent, const char* name, const char* caption, double left, double top,
               double width, double height) {
    return place(new ClassicFrame(QString::fromLatin1(caption), parent), name, left, top, width,
                 height);
}

QLabel* label(QWidget* parent, const char* name, const char* caption, double left, double top,
              double width, double height) {
    QLabel* l =
        place(new QLabel(QString::fromLatin1(caption), parent), name, left, top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitCaption(l, true);
    return l;
}

QRadioButton* option(QWidget* parent, const char* name, const char* caption, double left,
                     double top, double width, double height) {
    QRadioButton* b = place(new QRadioButton(QString::fromLatin1(caption), parent), name, left, top,
                            width, height);
    fitCaption(b, false);
    return b;
}

// A drop-down list whose line shows a text of its own while nothing is
// chosen (its placeholder, first the control's name).
QComboBox* list(QWidget* parent, const char* name, double left, double top, double width,
                double height) {
    QComboBox* c = place(new QComboBox(parent), name, left, top, width, height);
    c->setPlaceholderText(QLatin1String(name));
    return c;
}

QFont profileLabelFont() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

}  // namespace

Form1::Form1(Prompter& prompter, QWidget* parent) : QWidget(parent), prompter_(prompter) {
    setObjectName(QStringLiteral("Form1"));
    // The layout was made for an 8-point sans-serif narrower than the usual
    // desktop faces; a semi-condensed face (or one narrowed by the font
    // engine where there is none) lets every caption fit its control.
    QFont f = font();
    f.setPointSize(8);
    f.setStretch(QFont::SemiCondensed);
    setFont(f);
    setGeometry(pixels(2025), pixels(1080), pixels(kLayoutWidth), pixels(kLayoutHeight));
    buildControls();
    placeCheckList();
    setFocusOrder();
    connectHandlers();
    buildMenus();
    placeUnderMenuBar();
}

void Form1::buildControls() {
    picture1_ = place(new DrawingView(this), "Picture1", 45, 180, 7125, 6315);
    picture1_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picture2_ = place(new DrawingView(this), "Picture2", 4590, 315, 2400, 2580);
    picture2_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picture2_->raise();

    QWidget* frame1 = frame(this, "Frame1", "Bentuk Penampang Kolom", 7245, 90, 2715, 825);
    option1_ = option(frame1, "Option1", "Persegi", 585, 225, 1005, 200);
    option2_ = option(frame1, "Option2", "Lingkaran", 585, 540, 1050, 200);

    auto box = [this](QWidget* parent, Field f, const char* name, double left, double top,
                      double width, double height) {
        boxes_[static_cast<std::size_t>(f)] =
            place(new QLineEdit(QLatin1String(name), parent), name, left, top, width, height);
    };
    QWidget* frame2 = frame(this, "Frame2", "Dimensi dan Tulangan", 7245, 990, 2715, 1680);
    label(frame2, "Label1", "h - kolom (mm)", 120, 345, 1155, 285);
    box(frame2, Field::h, "Text1", 1305, 315, 1335, 285);
    label(frame2, "Label2", "d1 (mm)", 525, 645, 645, 285);
    box(frame2, Field::d1, "Text2", 1305, 645, 1335, 285);
    label(frame2, "Label3", "Jumlah Tul.", 315, 1005, 855, 285);
    box(frame2, Field::nbar, "Text3", 1305, 975, 1335, 285);
    label(frame2, "Label4", "Dia. Tul. (mm)", 210, 1350, 1050, 285);
    box(frame2, Field::dbar, "Text4", 1305, 1305, 1335, 285);

    QWidget* frame3 = frame(this, "Frame3", "Faktor Reduksi (kolom-balok)", 7245, 2745, 2715, 600);
    box(frame3, Field::phi_kolom, "Text10", 135, 225, 1095, 285);
    box(frame3, Field::phi_balok, "Text11", 1395, 225, 1230, 285);

    QWidget* frame4 = frame(this, "Frame4", "Material", 7245, 3420, 2715, 840);
    label(frame4, "Label5", "fy (MPa)", 540, 225, 645, 240);
    box(frame4, Field::fy, "Text5", 1290, 180, 1335, 285);
    label(frame4, "Label6", "fc (MPa)", 540, 540, 600, 195);
    box(frame4, Field::fc, "Text6", 1290, 480, 1335, 285);

    QWidget* frame5 = frame(this, "Frame5", "Titik tambahan ", 7245, 4320, 2715, 600);
    box(frame5, Field::n_tambahan, "Text7", 1290, 180, 1335, 330);

    grid_ = place(new FlexGrid(this), "MSFlexGrid1", 7245, 4995, 2715, 1455);

    QWidget* frame6 = frame(this, "Frame6", "Plot Beban Luar (Pu - Mu)", 7245, 6525, 2715, 645);
    grid_->setHeightLimit(frame6->y() - grid_->y());
    box(frame6, Field::Pu, "Text8", 135, 270, 1170, 285);
    box(frame6, Field::Mu, "Text9", 1440, 270, 1170, 285);

    command1_ =
        place(new QPushButton(QStringLiteral("Command1"), this), "Command1", 7245, 7245, 2715, 375);

    QWidget* frame7 = frame(this, "Frame7", "Tulangan Baja Profil", 45, 6525, 3120, 1095);
    combo1_ = list(frame7, "Combo1", 135, 270, 960, 315);
    label7_ = label(frame7, "Label7", "Label7", 1305, 315, 1680, 240);
    label8_ = label(frame7, "Label8", "Label8", 1305, 675, 1590, 240);
    label7_->setFont(profileLabelFont());
    label8_->setFont(profileLabelFont());
    // The grade list belongs to the window but sits in the frame, below Combo1.
    combo2_ = list(this, "Combo2", 180, 7155, 960, 315);
    combo2_->raise();

    QWidget* frame8 = frame(this, "Frame8", "Aksi Sentavir", 3240, 6525, 1680, 1095);
    option3_ = option(frame8, "Option3", "Sumbu Kuat", 180, 315, 1320, 285);
    option4_ = option(frame8, "Option4", "Sumbu Lemah", 180, 630, 1410, 285);
}

// The checks go in a strip of their own below the layout, as wide as it: the
// window grows by the strip, and every control keeps its place.
void Form1::placeCheckList() {
    checkList_ = place(new CheckList(this), "checkList", 45, kLayoutHeight, kLayoutWidth - 105,
                       kCheckListHeight);
    resize(width(), pixels(kLayoutHeight + kCheckListHeight + 60));
}

void Form1::setFocusOrder() {
    auto text = [this](Field f) -> QWidget* { return boxes_[static_cast<std::size_t>(f)]; };
    // clang-format off
    const std::array<QWidget*, 21> order = {
        text(Field::h), text(Field::d1), text(Field::nbar), text(Field::fy), text(Field::fc),
        text(Field::dbar), picture1_, picture2_, text(Field::n_tambahan), command1_, grid_,
        text(Field::Pu), text(Field::Mu), text(Field::phi_balok), text(Field::phi_kolom),
        option1_, option2_, combo1_, combo2_, option3_, option4_};
    // clang-format on
    for (std::size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

// User changes reach the handlers through these signals; changes made from
// code block them and call the handler themselves (see setBoxText and the
// select functions), so every change runs its handler exactly once.
void Form1::connectHandlers() {
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        connect(boxes_[k], &QLineEdit::textChanged, this, [this, k] { boxChanged(kBoxOrder[k]); });
    }
    // A radio button signals for both buttons of its pair; only the one
    // turned on has been clicked.
    const std::array<std::pair<QRadioButton*, Handler>, 4> options = {{
        {option1_, &Form1::Option1_Click},
        {option2_, &Form1::Option2_Click},
        {option3_, &Form1::Option3_Click},
        {option4_, &Form1::Option4_Click},
    }};
    for (const auto& [button, click] : options) {
        connect(button, &QRadioButton::toggled, this, [this, click = click](bool on) {
            if (on) (this->*click)();
        });
    }
    // activated: every choice of the user, also of the entry already chosen.
    connect(combo1_, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(combo2_, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// The section inset: a square a quarter as high as the diagram over its
// top-right corner, its height read back after rounding to whole pixels.
void Form1::placePicture2() {
    const QRect p1 = picture1_->geometry();
    picture2_->resize(picture2_->width(), pixels(0.25 * twips(p1.height())));
    picture2_->resize(picture2_->height(), picture2_->height());
    const double left = (twips(p1.width()) - twips(picture2_->width())) + 2 * twips(p1.left()) / 3;
    picture2_->move(pixels(left), pixels(twips(p1.top()) + 50));
    picture2_->setFrameStyle(QFrame::NoFrame);
}

void Form1::tabel_profil() {
    const QSignalBlocker block1(combo1_);
    const QSignalBlocker block2(combo2_);
    for (const BarisProfil& row : kTabelProfil) {
        combo1_->addItem(QString::fromUtf8(row.name.data(), static_cast<int>(row.name.size())));
    }
    for (const BarisMutu& row : kTabelMutu) {
        combo2_->addItem(QString::fromUtf8(row.name.data(), static_cast<int>(row.name.size())));
    }
    fitCaption(combo1_, false);
    fitCaption(combo2_, false);
    // Adding to an empty list chooses its first entry; nothing is chosen yet.
    combo1_->setCurrentIndex(-1);
    combo2_->setCurrentIndex(-1);
    combo1_->setPlaceholderText(QString::fromUtf8(kComboProfilEditText.data(),
                                                  static_cast<int>(kComboProfilEditText.size())));
}

}  // namespace kolom
