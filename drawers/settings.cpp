// SPDX-License-Identifier: MIT
#include "drawers/settings.h"

#include "app/menu.h"
#include "app/module1.h"
#include "controls/csquaremultibutton.h"
#include "controls/picture.h"
#include "drawers/gametypes.h"
#include "resources/pictures.h"
#include "trainer/catalogue.h"
#include "trainer/window1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

namespace {

using velkora::cSquareMultiButton;

struct ClefPictures {
    const char *unselected;
    const char *selected;
};
constexpr std::array<ClefPictures, velkora::kClefCount> kClefPictures{{
    {"treb", "treb2"},
    {"bass", "bass2"},
    {"sop", "sop2"},
    {"alt", "alt2"},
    {"ten", "ten2"},
}};

constexpr QColor kChosenText{0, 0, 0};
constexpr QColor kUnchosenText{99, 99, 99};

// Clef button i and its name; mode button n.
constexpr QRect clefGeometry(int i)
{
    return {3, 65 + 42 * i, 29, 43};
}
constexpr QRect textGeometry(int i)
{
    return {35, 77 + 42 * i, 100, 20};
}
constexpr QRect scaleGeometry(int n)
{
    return {89, 65 + 25 * n, 91, 26};
}

constexpr QRect kSlidergame{30, 11, 123, 17};
// The tick marks under the six slider positions, left to right.
constexpr std::array<int, 6> kSeparatorLefts{39, 60, 80, 101, 121, 142};
constexpr int kSeparatorTop = 29;
constexpr QSize kSeparatorSize{1, 7};
constexpr QRect kGroupBox4{27, 36, 129, 19};
constexpr QRect kStaticText12{29, 39, 125, 17};
constexpr QRect kBoxMouse{82, 288, 85, 20};

constexpr int kFullCountdown = 300;

QFont systemFont(int pixelSize)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixelSize);
    return f;
}

QFrame *separator(const char *name, int left, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setGeometry(QRect(QPoint(left, kSeparatorTop), kSeparatorSize));
    return line;
}

} // namespace

Settings::Settings(QWidget *parent)
{
    Constructor(parent);
    setObjectName(QStringLiteral("Settings"));
    setFixedSize(kContentSize);
    setBackdrop(velkora::pictures::Instructions4());

    for (int i = 0; i < velkora::kClefCount; ++i) {
        auto *button = new velkora::clef(i, this);
        button->setObjectName(QStringLiteral("clef%1").arg(i));
        button->setGeometry(clefGeometry(i));
        button->Toggle = true;
        button->setBackdrop(velkora::pictureOf(
            velkora::pictures::byName(QLatin1String(kClefPictures[std::size_t(i)].unselected))));
        connect(button, &velkora::PictureButton::open, this, [this, i] { clef_open(i); });
        connect(button, &velkora::PictureButton::Action, this, [this, i] { clef_Action(i); });
        clef[std::size_t(i)] = button;
    }
    for (int i = 0; i < velkora::kClefCount; ++i) {
        auto *label = new velkora::Text(i, this);
        label->setObjectName(QStringLiteral("Text%1").arg(i));
        label->setGeometry(textGeometry(i));
        label->setFont(systemFont(12));
        label->setText(velkora::clefName(i));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        Text[std::size_t(i)] = label;
    }
    std::array<cSquareMultiButton **, velkora::kModeCount> named{&scale0, &scale1, &scale2, &scale3,
                                                                 &scale4, &scale5, &scale6};
    for (int n = 0; n < velkora::kModeCount; ++n) {
        auto *button = new cSquareMultiButton(this);
        button->setObjectName(QStringLiteral("scale%1").arg(n));
        button->setGeometry(scaleGeometry(n));
        connect(button, &velkora::SegmentedButton::Open, this, [this, n] { scale_Open(n); });
        connect(button, &velkora::SegmentedButton::Action, this,
                [this, n](int) { scale_Action(n); });
        *named[std::size_t(n)] = button;
        m_scales[std::size_t(n)] = button;
    }

    Slidergame = new QSlider(Qt::Horizontal, this);
    Slidergame->setObjectName(QStringLiteral("Slidergame"));
    Slidergame->setGeometry(kSlidergame);
    // One step below the first game type, so that the opening's choice of type 0 is a change;
    // the handler then closes the step off.
    Slidergame->setRange(-1, velkora::gametypes::kCount - 1);
    Slidergame->setValue(-1);
    Slidergame->setPageStep(1);
    connect(Slidergame, &QSlider::valueChanged, this, &Settings::Slidergame_ValueChanged);

    Separator1 = separator("Separator1", kSeparatorLefts[0], this);
    Separator3 = separator("Separator3", kSeparatorLefts[1], this);
    Separator2 = separator("Separator2", kSeparatorLefts[2], this);
    Separator4 = separator("Separator4", kSeparatorLefts[3], this);
    Separator5 = separator("Separator5", kSeparatorLefts[4], this);
    Separator6 = separator("Separator6", kSeparatorLefts[5], this);

    GroupBox4 = new QGroupBox(this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    GroupBox4->setGeometry(kGroupBox4);
    GroupBox4->setAttribute(Qt::WA_TransparentForMouseEvents);

    StaticText12 = new QLabel(tr(velkora::gametypes::kNames[0]), this);
    StaticText12->setObjectName(QStringLiteral("StaticText12"));
    StaticText12->setGeometry(kStaticText12);
    StaticText12->setFont(systemFont(10));
    StaticText12->setAlignment(Qt::AlignCenter);

    BoxMouse = new QCheckBox(tr("Mouse Tips"), this);
    BoxMouse->setObjectName(QStringLiteral("BoxMouse"));
    BoxMouse->setGeometry(kBoxMouse);
    BoxMouse->setToolTip(
        tr("When selected, holding the mouse over a control will show its help box."));
    BoxMouse->setFont(systemFont(12));
    BoxMouse->setChecked(false);
    BoxMouse->hide();
    // Only changes of the value arrive here; setting the value it has runs nothing.
    connect(BoxMouse, &QCheckBox::toggled, this, &Settings::BoxMouse_Action);

    for (velkora::clef *button : clef)
        button->openControl();
    for (cSquareMultiButton *button : m_scales)
        button->openControl();
}

Settings::~Settings() = default;

void Settings::colourText(int i, bool chosen)
{
    velkora::Text *label = Text[std::size_t(i)];
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, chosen ? kChosenText : kUnchosenText);
    label->setPalette(pal);
}

void Settings::clef_open(int i)
{
    velkora::clef *button = clef[std::size_t(i)];
    button->pressedIcon = velkora::pictureOf(
        velkora::pictures::byName(QLatin1String(kClefPictures[std::size_t(i)].selected)));
    velkora::setTransparent(*button->pressedIcon);
    button->toggleOn = Module1::gbClefbutton[std::size_t(i)];
    if (button->toggleOn)
        button->setBackdrop(button->pressedIcon);
    colourText(i, button->toggleOn);
}

void Settings::clef_Action(int i)
{
    const bool on = clef[std::size_t(i)]->toggleOn;
    Module1::gbClefbutton[std::size_t(i)] = on;
    colourText(i, on);
}

void Settings::scale_Open(int n)
{
    cSquareMultiButton *button = scale(n);
    button->Additem(velkora::modeButtonText(n));
    button->bButtonVal[0] = Module1::gbScaleButton[std::size_t(n)];
}

void Settings::scale_Action(int n)
{
    Module1::gbScaleButton[std::size_t(n)] = scale(n)->bButtonVal[0];
}

void Settings::Slidergame_ValueChanged()
{
    const int p = Slidergame->value();
    if (p < 0)
        return;
    // The step below type 0 was only there for the opening's first choice.
    Slidergame->setMinimum(0);
    Window1 *w = window1();
    w->ButtonStop_Action();
    Module1::gGameNum = p;
    w->mButtDn = false;
    w->HltOn = false;
    w->mousein = false;
    StaticText12->setText(tr(velkora::gametypes::kNames[std::size_t(p)]));
    w->ProgressBar1->setVisible(velkora::gametypes::isTimed(p));
    if (p == 2)
        w->ProgressBar1->setValue(kFullCountdown);
    if (velkora::gametypes::isWriting(p))
        w->WritingSetup();
    else
        w->IdentificationSetup();
}

void Settings::BoxMouse_Action()
{
    const bool on = BoxMouse->isChecked();
    Module1::gBoxMouseVal = on;
    velkora::Menu::get()->updateMenus();
    window1()->ButtonPlay->setToolTip(
        on ? QCoreApplication::translate("Window1", Window1::kButtonPlayHelpTag) : QString());
}
