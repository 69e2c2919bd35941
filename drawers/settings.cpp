// SPDX-License-Identifier: MIT
#include "drawers/settings.h"

#include "base/module1.h"
#include "controls/accessible.h"
#include "controls/csquaremultibutton.h"
#include "controls/factory.h"
#include "controls/jumpslider.h"
#include "controls/keyboardfocus.h"
#include "controls/picture.h"
#include "core/catalogue.h"
#include "core/gametypes.h"
#include "drawers/settingslayout.h"
#include "resources/pictures.h"

#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QSlider>

namespace velkora {

namespace layout = velkora::settingslayout;

namespace {

// Builds the settings drawer and keeps its controls in step with the rest of the program. Clef and
// mode buttons take their starting state from the Module1 arrays when they are opened and write
// each change back there. The game type and the mouse tips are not stored here: a change leaves as
// a signal, and the show methods bring the accepted value back to the display. One index links a
// clef's button, label, pictures and stored switch, so these must share the same order.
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

// A clef button keeps its own copy of its pictures, read ahead during the splash.
velkora::Picture clefPicture(const char *name)
{
    return velkora::pictureOf(
        velkora::pictures::taken(velkora::pictures::idOf(QLatin1String(name)).value_or(-1)));
}

// The game-type slider. Assistive technology reads the type's name as its value.
class GameTypeSlider : public velkora::JumpSlider {
public:
    explicit GameTypeSlider(QWidget *parent) : JumpSlider(Qt::Horizontal, parent) {}
};

// To assistive technology the slider is a spin button whose text is the type's name: a screen
// reader says a slider's number alone as it moves, and a spin button's text. (The desktop bridge
// has no way to give a slider a value text.)
class AccessibleGameTypeSlider : public QAccessibleWidget,
                                 public QAccessibleValueInterface,
                                 public QAccessibleTextInterface {
public:
    explicit AccessibleGameTypeSlider(QSlider *s) : QAccessibleWidget(s, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? shown() : QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return std::max(0, slider()->value()); }
    void setCurrentValue(const QVariant &value) override { slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    // The text: the type's name, read only, no selection, the cursor at its start.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QSlider *slider() const { return static_cast<QSlider *>(widget()); }
    QString shown() const { return velkora::spokenGameTypeName(slider()->value()); }
};

// Null for other objects lets Qt go on to its other accessibility factories.
QAccessibleInterface *sliderFactory(const QString &, QObject *object)
{
    if (auto *s = dynamic_cast<GameTypeSlider *>(object))
        return new AccessibleGameTypeSlider(s);
    return nullptr;
}

// Tick mark i, under the thumb's middle at position i of the game types.
QFrame *separator(int i, const velkora::JumpSlider *slider, QWidget *parent)
{
    auto *line = new velkora::TickMark(parent);
    line->setObjectName(QLatin1String(layout::kSeparators[std::size_t(i)]));
    // The type range is passed explicitly because the slider still includes -1 at this time; its
    // own range would add a position and shift the marks. Adding the slider's x gives a position
    // in the parent.
    const int x = slider->x() + slider->thumbCentre(i, 0, velkora::kGameTypeCount - 1).x();
    line->setGeometry(QRect(QPoint(x, layout::kSeparatorTop), layout::kSeparatorSize));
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
        button->setGeometry(layout::clefGeometry(i));
        button->Toggle = true;
        // In full: the caption below may be shortened to fit ("Violin" for the treble clef).
        button->setAccessibleName(velkora::spokenClefName(i));
        button->setBackdrop(clefPicture(kClefPictures[std::size_t(i)].unselected));
        connect(button, &velkora::PictureButton::open, this, [this, i] { clef_open(i); });
        connect(button, &velkora::PictureButton::Action, this, [this, i] { clef_Action(i); });
        clef[std::size_t(i)] = button;
    }
    for (int i = 0; i < velkora::kClefCount; ++i) {
        auto *label = new velkora::Text(i, this);
        label->setObjectName(velkora::indexedName("Text", i));
        label->setGeometry(layout::textGeometry(i));
        label->setFont(systemFont(layout::kTextPixels));
        label->setText(velkora::clefName(i));
        label->setAccessibleName(velkora::spokenClefName(i));
        label->setBuddy(clef[std::size_t(i)]);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        Text[std::size_t(i)] = label;
    }
    std::array<cSquareMultiButton **, velkora::kModeCount> named{&scale0, &scale1, &scale2, &scale3,
                                                                 &scale4, &scale5, &scale6};
    for (int n = 0; n < velkora::kModeCount; ++n) {
        auto *button = new cSquareMultiButton(this);
        button->setObjectName(velkora::indexedName("scale", n));
        button->setGeometry(layout::scaleGeometry(n));
        connect(button, &velkora::SegmentedButton::Open, this, [this, n] { scale_Open(n); });
        connect(button, &velkora::SegmentedButton::Action, this,
                [this, n](int) { scale_Action(n); });
        *named[std::size_t(n)] = button;
        m_scales[std::size_t(n)] = button;
    }

    static const bool sliderInterface = [] {
        QAccessible::installFactory(sliderFactory);
        return true;
    }();
    (void)sliderInterface;
    auto *slider = new GameTypeSlider(this);
    Slidergame = slider;
    //: The slider that chooses the game type, as screen readers name it
    Slidergame->setAccessibleName(tr("Game type"));
    Slidergame->setObjectName(QStringLiteral("Slidergame"));
    Slidergame->setGeometry(layout::kSlidergame);
    // One step below the first game type, so that the opening's choice of type 0 is a change;
    // the handler then closes the step off.
    Slidergame->setRange(-1, velkora::kGameTypeCount - 1);
    Slidergame->setValue(-1);
    Slidergame->setPageStep(1);
    connect(Slidergame, &QSlider::valueChanged, this, &Settings::Slidergame_ValueChanged);

    Separator1 = separator(0, slider, this);
    Separator3 = separator(1, slider, this);
    Separator2 = separator(2, slider, this);
    Separator4 = separator(3, slider, this);
    Separator5 = separator(4, slider, this);
    Separator6 = separator(5, slider, this);

    GroupBox4 = velkora::groupFrame("GroupBox4", layout::kGroupBox4, this);

    StaticText12 = new QLabel(tr(velkora::kGameTypeNames[0]), this);
    StaticText12->setObjectName(QStringLiteral("StaticText12"));
    StaticText12->setGeometry(layout::kStaticText12);
    StaticText12->setFont(systemFont(layout::kStaticText12Pixels));
    StaticText12->setAlignment(Qt::AlignCenter);
    StaticText12->setAccessibleName(velkora::spokenGameTypeName(0));

    BoxMouse = new QCheckBox(tr("Mouse Tips"), this);
    BoxMouse->setObjectName(QStringLiteral("BoxMouse"));
    BoxMouse->setGeometry(layout::kBoxMouse);
    BoxMouse->setToolTip(
        tr("When selected, holding the mouse over a control will show its help box."));
    BoxMouse->setFont(systemFont(layout::kBoxMousePixels));
    BoxMouse->setChecked(false);
    BoxMouse->hide();
    // Only changes of the value arrive here; setting the value it has runs nothing.
    connect(BoxMouse, &QCheckBox::toggled, this, &Settings::BoxMouse_Action);

    for (velkora::clef *button : clef)
        button->openControl();
    for (cSquareMultiButton *button : m_scales)
        button->openControl();

    // The keyboard's way through the drawer: each clef and each mode is a Tab stop, and the
    // arrows move up and down within the clef column and within the mode column.
    QList<QWidget *> clefs(clef.begin(), clef.end());
    QList<QWidget *> modes(m_scales.begin(), m_scales.end());
    QList<QWidget *> chain = clefs;
    chain << modes << Slidergame << BoxMouse;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    new velkora::FocusGroup(clefs, 1, velkora::FocusGroup::Stops::EachStop, this);
    new velkora::FocusGroup(modes, 1, velkora::FocusGroup::Stops::EachStop, this);
}

Settings::~Settings() = default;

// Works on a copy of the label's palette and changes one role, leaving its other colours alone.
void Settings::colourText(int i, bool chosen)
{
    velkora::Text *label = Text[std::size_t(i)];
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, chosen ? layout::kChosenText : layout::kUnchosenText);
    label->setPalette(pal);
}

void Settings::clef_open(int i)
{
    velkora::clef *button = clef[std::size_t(i)];
    button->pressedIcon = clefPicture(kClefPictures[std::size_t(i)].selected);
    velkora::setTransparent(*button->pressedIcon);
    button->toggleOn = Module1::gbClefbutton[std::size_t(i)];
    if (button->toggleOn)
        button->setBackdrop(button->pressedIcon);
    colourText(i, button->toggleOn);
}

// The button's toggleOn is taken as the new state and copied to Module1, the reverse of the
// direction in clef_open.
void Settings::clef_Action(int i)
{
    const bool on = clef[std::size_t(i)]->toggleOn;
    Module1::gbClefbutton[std::size_t(i)] = on;
    colourText(i, on);
}

void Settings::scale_Open(int n)
{
    cSquareMultiButton *button = scale(n);
    // The item is added before its value is set, as index 0 refers to this one item.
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
    // Raising the minimum after this test cannot move the thumb, since p is already at least 0, so
    // no second change follows. The first choice goes from -1 to 0, closes the extra step and
    // emits type 0.
    if (p < 0)
        return;
    // The step below type 0 was only there for the opening's first choice.
    Slidergame->setMinimum(0);
    Q_EMIT gameTypeChosen(p);
}

void Settings::showGameType(int gameNum)
{
    StaticText12->setText(tr(velkora::kGameTypeNames[std::size_t(gameNum)]));
    StaticText12->setAccessibleName(velkora::spokenGameTypeName(gameNum));
    velkora::announceValue(Slidergame, gameNum);
}

void Settings::BoxMouse_Action()
{
    Q_EMIT mouseTipsChosen(BoxMouse->isChecked());
}

void Settings::showMouseTips(bool on)
{
    // Qt emits toggled only on a real change, so returning the value just chosen by the user ends
    // here instead of starting another round of signals.
    BoxMouse->setChecked(on);
}

} // namespace velkora
