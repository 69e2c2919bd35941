// SPDX-License-Identifier: MIT
#include "drawers/settings.h"

#include "app/module1.h"
#include "controls/csquaremultibutton.h"
#include "controls/factory.h"
#include "controls/picture.h"
#include "drawers/settingslayout.h"
#include "resources/pictures.h"
#include "trainer/catalogue.h"
#include "trainer/gametypes.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QSlider>

namespace velkora {

namespace L = velkora::settingslayout;

namespace {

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

QFrame *separator(int i, QWidget *parent)
{
    const L::SeparatorRow &row = L::kSeparators[std::size_t(i)];
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(row.name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setGeometry(QRect(QPoint(row.left, L::kSeparatorTop), L::kSeparatorSize));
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
        button->setObjectName(velkora::indexedName("clef", i));
        button->setGeometry(L::clefGeometry(i));
        button->Toggle = true;
        button->setBackdrop(velkora::pictureOf(
            velkora::pictures::byName(QLatin1String(kClefPictures[std::size_t(i)].unselected))));
        connect(button, &velkora::PictureButton::open, this, [this, i] { clef_open(i); });
        connect(button, &velkora::PictureButton::Action, this, [this, i] { clef_Action(i); });
        clef[std::size_t(i)] = button;
    }
    for (int i = 0; i < velkora::kClefCount; ++i) {
        auto *label = new velkora::Text(i, this);
        label->setObjectName(velkora::indexedName("Text", i));
        label->setGeometry(L::textGeometry(i));
        label->setFont(systemFont(L::kTextPixels));
        label->setText(velkora::clefName(i));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        Text[std::size_t(i)] = label;
    }
    std::array<cSquareMultiButton **, velkora::kModeCount> named{&scale0, &scale1, &scale2, &scale3,
                                                                 &scale4, &scale5, &scale6};
    for (int n = 0; n < velkora::kModeCount; ++n) {
        auto *button = new cSquareMultiButton(this);
        button->setObjectName(velkora::indexedName("scale", n));
        button->setGeometry(L::scaleGeometry(n));
        connect(button, &velkora::SegmentedButton::Open, this, [this, n] { scale_Open(n); });
        connect(button, &velkora::SegmentedButton::Action, this,
                [this, n](int) { scale_Action(n); });
        *named[std::size_t(n)] = button;
        m_scales[std::size_t(n)] = button;
    }

    Slidergame = new QSlider(Qt::Horizontal, this);
    Slidergame->setObjectName(QStringLiteral("Slidergame"));
    Slidergame->setGeometry(L::kSlidergame);
    // One step below the first game type, so that the opening's choice of type 0 is a change;
    // the handler then closes the step off.
    Slidergame->setRange(-1, velkora::kGameTypeCount - 1);
    Slidergame->setValue(-1);
    Slidergame->setPageStep(1);
    connect(Slidergame, &QSlider::valueChanged, this, &Settings::Slidergame_ValueChanged);

    Separator1 = separator(0, this);
    Separator3 = separator(1, this);
    Separator2 = separator(2, this);
    Separator4 = separator(3, this);
    Separator5 = separator(4, this);
    Separator6 = separator(5, this);

    GroupBox4 = velkora::groupBox("GroupBox4", L::kGroupBox4, this);

    StaticText12 = new QLabel(tr(velkora::kGameTypeNames[0]), this);
    StaticText12->setObjectName(QStringLiteral("StaticText12"));
    StaticText12->setGeometry(L::kStaticText12);
    StaticText12->setFont(systemFont(L::kStaticText12Pixels));
    StaticText12->setAlignment(Qt::AlignCenter);

    BoxMouse = new QCheckBox(tr("Mouse Tips"), this);
    BoxMouse->setObjectName(QStringLiteral("BoxMouse"));
    BoxMouse->setGeometry(L::kBoxMouse);
    BoxMouse->setToolTip(
        tr("When selected, holding the mouse over a control will show its help box."));
    BoxMouse->setFont(systemFont(L::kBoxMousePixels));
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
    pal.setColor(QPalette::WindowText, chosen ? L::kChosenText : L::kUnchosenText);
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
    Q_EMIT gameTypeChosen(p);
}

void Settings::showGameType(int gameNum)
{
    StaticText12->setText(tr(velkora::kGameTypeNames[std::size_t(gameNum)]));
}

void Settings::BoxMouse_Action()
{
    Q_EMIT mouseTipsChosen(BoxMouse->isChecked());
}

void Settings::showMouseTips(bool on)
{
    BoxMouse->setChecked(on);
}

} // namespace velkora
