// SPDX-License-Identifier: MIT
#include "trainer/window1.h"

#include "base/clock.h"
#include "base/module1.h"
#include "controls/accessible.h"
#include "controls/countdownbar.h"
#include "controls/csquaremultibutton2.h"
#include "controls/factory.h"
#include "controls/keyboardfocus.h"
#include "controls/roundrectangle.h"
#include "core/catalogue.h"
#include "core/gametypes.h"
#include "core/keyboard.h"
#include "core/keynames.h"
#include "core/selection.h"
#include "core/signatureset.h"
#include "resources/pictures.h"
#include "trainer/bigmark.h"
#include "trainer/canvas.h"
#include "trainer/keyboardlabels.h"
#include "trainer/keyhitarea.h"
#include "trainer/nametag.h"
#include "trainer/practicemenu.h"
#include "trainer/window1layout.h"
#include "trainer/window1overlay.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace velkora {

namespace layout = velkora::window1layout;

namespace {

// A text for assistive technology alone: what the window paints on its surface (the tonic over
// a wrongly chosen staff) as a static text while it shows. It paints nothing itself.
class SpokenText : public QLabel {
public:
    explicit SpokenText(QWidget *parent) : QLabel(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override {}
    // Showing a child posts a later repaint of its area; this one has nothing to paint there,
    // and what lies under it has painted in the frame that showed it.
    bool event(QEvent *e) override { return e->type() == QEvent::UpdateLater || QLabel::event(e); }
};

} // namespace

Window1::Window1(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(tr("Velkora"));
    m_frame = new QWidget(this);
    auto *grid = new QGridLayout(m_frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_content = new QWidget(m_frame);
    m_content->setObjectName(QStringLiteral("content"));
    m_content->setAutoFillBackground(true);
    QPalette pal = m_content->palette();
    pal.setColor(QPalette::Window, layout::kBackground);
    m_content->setPalette(pal);
    m_content->setFixedSize(layout::kIdentificationWidth, layout::kHeight);
    grid->addWidget(m_content, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    setCentralWidget(m_frame);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    createControls();
    createPracticeAids();
}

Window1::~Window1()
{
    // The controls outlive this part of the window: the focus leaving them as they go must not
    // call back into it.
    for (Canvas *c : StaffCanvas)
        c->onFocusChanged = nullptr;
    for (KeyHitArea *k : key)
        if (k) {
            k->onFocusChanged = nullptr;
            k->onPressCancelled = nullptr;
        }
    for (Canvas *c : StaffCanvas)
        c->onPressCancelled = nullptr;
}

void Window1::createControls()
{
    QWidget *c = m_content;

    ImageWell2 = new QFrame(c);
    ImageWell2->setObjectName(QStringLiteral("ImageWell2"));
    ImageWell2->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    ImageWell2->setGeometry(layout::kImageWell2);
    ImageWell2->setAttribute(Qt::WA_TransparentForMouseEvents);

    ButtonPlay = new QPushButton(tr("Start"), c);
    ButtonPlay->setObjectName(QStringLiteral("ButtonPlay"));
    ButtonPlay->setGeometry(layout::kButtonPlay);
    ButtonPlay->setFont(systemFont(12));
    // Tab reaches the two buttons; a click does not take the focus.
    ButtonPlay->setFocusPolicy(Qt::TabFocus);
    ButtonPlay->installEventFilter(this);
    ButtonPlay->setDefault(true);
    connect(ButtonPlay, &QPushButton::clicked, this, &Window1::ButtonPlay_Action);

    ButtonStop = new QPushButton(tr("Reset"), c);
    ButtonStop->setObjectName(QStringLiteral("ButtonStop"));
    ButtonStop->setGeometry(layout::kButtonStop);
    ButtonStop->setFont(systemFont(12));
    ButtonStop->setFocusPolicy(Qt::TabFocus);
    ButtonStop->installEventFilter(this);
    ButtonStop->setEnabled(false);
    connect(ButtonStop, &QPushButton::clicked, this, &Window1::ButtonStop_Action);

    RoundRectangle3 =
        new RoundRectangle(layout::kWhite, layout::kShapeCorner, layout::kShapeCorner, c);
    RoundRectangle3->setObjectName(QStringLiteral("RoundRectangle3"));
    RoundRectangle3->setGeometry(layout::kRoundRectangle3);

    auto makeCanvas = [this, c](int i, const QRect &geometry, int picture) {
        auto *canvas = new Canvas(i, c);
        canvas->setObjectName(indexedName("StaffCanvas", i));
        canvas->setGeometry(geometry);
        canvas->setBackdrop(picture);
        canvas->onMouseDown = [this](int s, QPoint p) { return StaffCanvas_MouseDown(s, p); };
        canvas->onMouseDrag = [this](int s, QPoint p) { StaffCanvas_MouseDrag(s, p); };
        canvas->onMouseUp = [this](int s, QPoint p) { StaffCanvas_MouseUp(s, p); };
        canvas->onMouseEnter = [this](int s) { StaffCanvas_MouseEnter(s); };
        canvas->onMouseExit = [this](int s) { StaffCanvas_MouseExit(s); };
        StaffCanvas[static_cast<std::size_t>(i)] = canvas;
        return canvas;
    };
    makeCanvas(0, layout::kStaffCanvas0, pictures::kK000);

    for (int k = 0; k < velkora::kKeyIndexCount; ++k) {
        const auto info = velkora::keyboardKey(k);
        if (!info)
            continue;
        auto *area = new KeyHitArea(k, c);
        area->setObjectName(indexedName("key", k));
        area->setGeometry(info->hit);
        area->onMouseDown = [this](int i, QPoint p) { return key_MouseDown(i, p); };
        area->onMouseUp = [this](int i, QPoint p) { key_MouseUp(i, p); };
        key[static_cast<std::size_t>(k)] = area;
    }

    RoundRectangle5 =
        new RoundRectangle(layout::kWhite, layout::kShapeCorner, layout::kShapeCorner, c);
    RoundRectangle5->setObjectName(QStringLiteral("RoundRectangle5"));
    RoundRectangle5->setGeometry(layout::kRoundRectangle5);
    RoundRectangle5->hide();

    makeCanvas(1, layout::kKeyboardCanvas, pictures::kKeyboard3f);
    // Over the keyboard picture, under the hit areas (stacked just under the marker below).
    m_keyboardLabels = new KeyboardLabels(layout::kKeyboardCanvas, c);
    m_keyboardLabels->hide();

    RoundRectangle2 =
        new RoundRectangle(layout::kMarker, layout::kMarkerCorner, layout::kMarkerCorner, c);
    RoundRectangle2->setObjectName(QStringLiteral("RoundRectangle2"));
    RoundRectangle2->setGeometry(layout::kRoundRectangle2);
    RoundRectangle2->hide();

    // The hit areas are created in index order, but they must lie over the keyboard picture to
    // catch its clicks: they go just under the marker, in the keyboard table's layering order.
    for (const velkora::KeyboardKey &k : velkora::kKeyboard)
        key[static_cast<std::size_t>(k.index)]->stackUnder(RoundRectangle2);

    auto makeXx = [this, c](int i, const QRect &geometry) {
        auto *label = new BigMark(QStringLiteral("XX"), c);
        label->setObjectName(indexedName("xxText", i));
        //: What screen readers call the large red XX shown after a wrong answer
        label->setAccessibleName(tr("Wrong"));
        label->setGeometry(geometry);
        label->hide();
        xxText[static_cast<std::size_t>(i)] = label;
    };
    makeXx(0, layout::kXxText0);

    StaticText3 =
        velkora::label("StaticText3", layout::kStaticText3, systemFont(20, true), QString(), c);
    StaticText3->setAlignment(Qt::AlignCenter);
    velkora::setTextColour(StaticText3, layout::kQuestionLabel);

    auto makeBuzzer = [this](int i) {
        auto *t = new QTimer(this);
        t->setObjectName(indexedName("buzzer", i));
        t->setTimerType(Qt::PreciseTimer);
        t->setInterval(layout::kBuzzerPeriod);
        connect(t, &QTimer::timeout, this, [this, i] { buzzer_Action(i); });
        buzzer[static_cast<std::size_t>(i)] = t;
    };
    makeBuzzer(0);

    TimerMinutes = new QTimer(this);
    TimerMinutes->setObjectName(QStringLiteral("TimerMinutes"));
    TimerMinutes->setTimerType(Qt::PreciseTimer);
    TimerMinutes->setInterval(layout::kMinutesPeriod);
    connect(TimerMinutes, &QTimer::timeout, this, &Window1::TimerMinutes_Action);
    TimerMinutes->start();

    createDrawerButtons();

    Flasher = new QTimer(this);
    Flasher->setObjectName(QStringLiteral("Flasher"));
    Flasher->setSingleShot(true);
    Flasher->setTimerType(Qt::PreciseTimer);
    Flasher->setInterval(layout::kFlashIdentification);
    connect(Flasher, &QTimer::timeout, this, &Window1::Flasher_Action);

    ProgressBar1 = new velkora::CountdownBar(c);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(layout::kProgressBar1);
    ProgressBar1->setRange(0, layout::kProgressMaximum);
    ProgressBar1->setValue(layout::kProgressMaximum);
    ProgressBar1->setAttribute(Qt::WA_TransparentForMouseEvents);
    ProgressBar1->hide();

    MinTimer = new QTimer(this);
    MinTimer->setObjectName(QStringLiteral("MinTimer"));
    MinTimer->setTimerType(Qt::PreciseTimer);
    MinTimer->setInterval(layout::kCountdownPeriod);
    connect(MinTimer, &QTimer::timeout, this, &Window1::MinTimer_Action);

    RoundRectangle1 =
        new RoundRectangle(layout::kWhite, layout::kShapeCorner, layout::kShapeCorner, c);
    RoundRectangle1->setObjectName(QStringLiteral("RoundRectangle1"));
    RoundRectangle1->setGeometry(layout::kRoundRectangle1);
    RoundRectangle1->hide();
    makeCanvas(2, layout::kStaffCanvas2, pictures::kK000)->hide();
    RoundRectangle4 =
        new RoundRectangle(layout::kWhite, layout::kShapeCorner, layout::kShapeCorner, c);
    RoundRectangle4->setObjectName(QStringLiteral("RoundRectangle4"));
    RoundRectangle4->setGeometry(layout::kRoundRectangle4);
    RoundRectangle4->hide();
    makeCanvas(3, layout::kStaffCanvas3, pictures::kK000)->hide();

    GroupBox4 = groupFrame("GroupBox4", layout::kGroupBox4Identification, c);
    GroupBox1 = groupFrame("GroupBox1", layout::kGroupBox1, c);
    GroupBox1->hide();
    GroupIntSel = groupFrame("GroupIntSel", layout::kGroupIntSel, c);
    GroupBox3 = groupFrame("GroupBox3", layout::kGroupBox3, c);
    GroupBox3->hide();

    makeXx(2, layout::kXxText2);
    makeXx(3, layout::kXxText3);
    makeXx(1, layout::kXxText1);
    for (int i = 1; i < 4; ++i)
        makeBuzzer(i);

    PressedKeyName = new NameTag(layout::kXx, c);
    PressedKeyName->setObjectName(QStringLiteral("PressedKeyName"));
    PressedKeyName->setGeometry(layout::kPressedKeyName);
    PressedKeyName->setFont(systemFont(layout::kPressedKeyNamePixels, true));
    PressedKeyName->hide();

    for (int i = 0; i < 4; ++i) {
        auto *t = new SpokenText(c);
        t->setObjectName(indexedName("tonicText", i));
        t->hide();
        tonicText[static_cast<std::size_t>(i)] = t;
    }

    // The typed note sits at the right end of the question's frame.
    typedNote = velkora::label("typedNote", layout::kTypedNote,
                               systemFont(layout::kTypedNotePixels, true), QString(), c);
    typedNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    velkora::setTextColour(typedNote, layout::kMarker);
    //: Screen readers' name for the note name being typed as an answer
    typedNote->setAccessibleDescription(tr("Typed answer"));
    typedNote->hide();

    m_overlay = new Window1Overlay(this, c);
    m_overlay->setGeometry(0, 0, layout::kWritingWidth, layout::kHeight);
    m_overlay->raise();

    createKeyboardPlay();
}

const std::array<int, 22> &Window1::keysInPitchOrder()
{
    // Equal pitches in letter order: E before F flat, E sharp before F, B before C flat.
    static constexpr std::array<int, 22> kOrder{0,  4,  3,  5,  9,  8,  10, 11, 15, 13, 17,
                                                16, 18, 22, 21, 23, 27, 26, 28, 29, 33, 31};
    return kOrder;
}

void Window1::createKeyboardPlay()
{
    QList<QWidget *> chain{ButtonPlay, ButtonStop};
    QList<QWidget *> keys;
    for (int k : keysInPitchOrder()) {
        KeyHitArea *area = key[static_cast<std::size_t>(k)];
        area->setFocusPolicy(Qt::TabFocus);
        area->setRole(Canvas::Role::Button);
        area->setAccessibleName(velkora::spokenTonicName(velkora::keyboardKey(k)->tonic));
        area->onPressCancelled = [this](int) { RoundRectangle2->hide(); };
        area->onFocusChanged = [this](int) { m_overlay->update(); };
        keys << area;
    }
    QList<QWidget *> staves;
    for (int i : kStavesInReadingOrder) {
        Canvas *staff = StaffCanvas[static_cast<std::size_t>(i)];
        staff->setFocusPolicy(Qt::TabFocus);
        staff->onPressCancelled = [this](int) {
            mButtDn = false;
            HltOn = false;
            mousein = false;
            redrawWindow();
        };
        staff->onFocusChanged = [this](int) { m_overlay->update(); };
        staves << staff;
    }
    chain << keys << staves << cSquareMultiButton0 << cSquareMultiButton1;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    m_keyFocus = new velkora::FocusGroup(keys, 1, velkora::FocusGroup::Stops::OneStop, this);
    m_staffFocus = new velkora::FocusGroup(staves, 2, velkora::FocusGroup::Stops::OneStop, this);
    connect(velkora::FocusMarks::get(), &velkora::FocusMarks::changed, m_overlay,
            qOverload<>(&QWidget::update));
    nameForAssistiveTechnology(false);
}

void Window1::nameForAssistiveTechnology(bool writing)
{
    for (std::size_t place = 0; place < kStavesInReadingOrder.size(); ++place) {
        Canvas *staff = StaffCanvas[static_cast<std::size_t>(kStavesInReadingOrder[place])];
        staff->setRole(Canvas::Role::Button);
        //: A writing staff, by its place: 1 top left, 2 top right, 3 bottom left, 4 bottom right
        staff->setAccessibleName(tr("Staff %1").arg(place + 1));
    }
    if (!writing) {
        StaffCanvas[0]->setRole(Canvas::Role::Graphic);
        //: The staff that shows the question in identification games
        StaffCanvas[0]->setAccessibleName(tr("Key signature"));
        StaffCanvas[1]->setRole(Canvas::Role::Graphic);
        //: The picture of the piano keyboard under the keys
        StaffCanvas[1]->setAccessibleName(tr("Keyboard"));
    }
    m_keyFocus->setActive(!writing);
    m_staffFocus->setActive(writing);
}

int Window1::focusMarkedKey() const
{
    for (const KeyHitArea *k : key)
        if (k && k->isVisible() && velkora::showsFocusMark(k))
            return k->index();
    return -1;
}

int Window1::focusMarkedStaff() const
{
    if (!velkora::isWritingGame(Module1::gGameNum))
        return -1;
    for (const Canvas *s : StaffCanvas)
        if (s->isVisible() && velkora::showsFocusMark(s))
            return s->index();
    return -1;
}

void Window1::updateTonicTexts()
{
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        QLabel *t = tonicText[at];
        const bool shows = MistakeStaff[at] && StaffCanvas[at]->isVisible();
        if (shows) {
            t->setGeometry(StaffCanvas[at]->geometry());
            const velkora::Question q{keypic[at]};
            t->setText(
                velkora::spokenTonicName(velkora::tonicIndexForOffset(q.signature(), PickedMode)));
            t->setAccessibleDescription(StaffCanvas[at]->accessibleName());
        }
        t->setVisible(shows);
    }
}

void Window1::questionChanged()
{
    setTyped(QString());
    StaticText3->setAccessibleDescription(QString());
    velkora::announce(StaticText3, QAccessible::NameChanged);
}

void Window1::createPracticeAids()
{
    m_practiceMenu = new PracticeMenu(this);
    PracticeMenu *m = m_practiceMenu;
    connect(m->LabelKeys, &QAction::toggled, this, &Window1::setKeysLabelled);
    connect(m->NamePressedKey, &QAction::toggled, this, &Window1::setPressedKeyNamed);
    connect(m->ShowAnswer, &QAction::toggled, this, &Window1::setAnswerShownAfterMisses);
    for (QAction *a : m->SignatureSet)
        connect(a, &QAction::toggled, this, [this, a](bool on) {
            if (on)
                setSignatureSet(static_cast<velkora::SignatureSet>(a->data().toInt()));
        });
    connect(m->Summary, &QAction::toggled, this, &Window1::setSummaryAfterTimedGame);
    connect(m->MissedSignatures, &QAction::triggered, this, &Window1::missedSignaturesRequested);
}

void Window1::setKeysLabelled(bool on)
{
    m_aids.labelKeys = on;
    m_practiceMenu->LabelKeys->setChecked(on);
    m_keyboardLabels->setVisible(on && !velkora::isWritingGame(Module1::gGameNum));
}

void Window1::setPressedKeyNamed(bool on)
{
    m_aids.namePressedKey = on;
    m_practiceMenu->NamePressedKey->setChecked(on);
    if (!on)
        hidePressedKeyName();
}

void Window1::setAnswerShownAfterMisses(bool on)
{
    m_aids.showAnswerAfterMisses = on;
    m_practiceMenu->ShowAnswer->setChecked(on);
    updateAnswerMark();
}

void Window1::setSignatureSet(velkora::SignatureSet set)
{
    // The question on screen stays; the next draw takes its signature from the set.
    m_aids.signatures = set;
    m_practiceMenu->SignatureSet[static_cast<std::size_t>(set)]->setChecked(true);
}

void Window1::setSummaryAfterTimedGame(bool on)
{
    m_aids.summaryAfterTimedGame = on;
    m_practiceMenu->Summary->setChecked(on);
}

bool Window1::answerMarked() const
{
    return playing && m_questionShown && velkora::answerMarked(m_aids, m_missesOnQuestion);
}

void Window1::updateAnswerMark()
{
    // The mark lies on the keyboard, or on the staff the label names.
    updateSurface(velkora::isWritingGame(Module1::gGameNum)
                      ? Window1Overlay::highlightArea(
                            StaffCanvas[static_cast<std::size_t>(SavedFour)]->geometry())
                      : layout::kKeyboardCanvas);
}

void Window1::hidePressedKeyName()
{
    PressedKeyName->hide();
    PressedKeyName->clear();
}

void Window1::createDrawerButtons()
{
    auto make = [this](const QString &name, const QRect &geometry, const QString &caption) {
        auto *b = new cSquareMultiButton2(content());
        b->setObjectName(name);
        b->setGeometry(geometry);
        connect(b, &velkora::SegmentedButton::Open, b, [b, caption] { b->Additem(caption); });
        b->openControl();
        return b;
    };
    cSquareMultiButton0 =
        make(QStringLiteral("cSquareMultiButton0"), layout::kCSquareMultiButton0, tr("Settings"));
    cSquareMultiButton1 =
        make(QStringLiteral("cSquareMultiButton1"), layout::kCSquareMultiButton1, tr("Scores"));
}

void Window1::pressDrawerButtons()
{
    for (cSquareMultiButton2 *b : {cSquareMultiButton0, cSquareMultiButton1}) {
        b->bButtonVal[0] = true;
        b->update();
    }
}

int Window1::Width() const
{
    return m_content->width();
}

void Window1::setContentWidth(int width)
{
    m_content->setFixedSize(width, layout::kHeight);
    // The frame follows at once, not at the next pass of the event loop.
    m_frame->layout()->activate();
    layout()->activate();
}

void Window1::Open()
{
    if (m_opened)
        return;
    m_opened = true;
    setContentWidth(layout::kIdentificationWidth);
    Module1::gGraphLeft = 220;
    Module1::gGraphTop = 50;
    Module1::StaticMinutesVar = tr("Running for 0 minutes");
    Module1::gbScaleButton[0] = true;
    Module1::gbClefbutton[0] = true;
    Module1::gbClefbutton[1] = true;
}

void Window1::setGameType(int gameNum)
{
    ButtonStop_Action();
    Module1::gGameNum = gameNum;
    // A drag in progress ends here.
    mButtDn = false;
    HltOn = false;
    mousein = false;
    const bool timed = velkora::isTimedGame(gameNum);
    ProgressBar1->setVisible(timed);
    // Only the timed identification game starts from a full bar; the writing one keeps the
    // bar an interrupted game left.
    if (timed && !velkora::isWritingGame(gameNum))
        ProgressBar1->setValue(layout::kProgressMaximum);
    if (velkora::isWritingGame(gameNum))
        WritingSetup();
    else
        IdentificationSetup();
    Q_EMIT gameTypeChanged(gameNum);
}

void Window1::IdentificationSetup()
{
    applyLayout(layout::kIdentificationLayout);
}

void Window1::WritingSetup()
{
    applyLayout(layout::kWritingLayout);
}

void Window1::applyLayout(const layout::TaskLayout &layout)
{
    setContentWidth(layout.width);
    Q_EMIT drawerOffsetChanged(layout.drawerOffset);
    StaticText3->clear();

    ImageWell2->resize(layout.labelWidth, ImageWell2->height());
    StaticText3->resize(layout.labelWidth, StaticText3->height());
    StaffCanvas[1]->setGeometry(layout.staffCanvas1);
    StaffCanvas[1]->setBackdrop(layout.staffCanvas1Picture);
    GroupBox4->setGeometry(layout.groupBox4);
    for (KeyHitArea *k : key)
        if (k)
            k->setVisible(layout.keys);
    m_keyboardLabels->setVisible(layout.keys && m_aids.labelKeys);
    // The marker belongs to a held key; with the keys gone it must not stay on a staff.
    if (!layout.keys)
        RoundRectangle2->hide();
    RoundRectangle5->move(layout::kRoundRectangle5.left(), RoundRectangle5->y());
    RoundRectangle5->setVisible(layout.fourStaves);
    for (QWidget *w : std::initializer_list<QWidget *>{GroupBox1, StaffCanvas[2], RoundRectangle1,
                                                       GroupBox3, StaffCanvas[3], RoundRectangle4})
        w->setVisible(layout.fourStaves);

    Flasher->setInterval(layout.flashPeriod);
    nameForAssistiveTechnology(layout.fourStaves);
    updateTonicTexts();
    // A highlight can only be left over from a writing game.
    if (layout.fourStaves)
        redrawWindow();
}

bool Window1::mouseTips() const
{
    return Module1::gBoxMouseVal;
}

void Window1::setMouseTips(bool on)
{
    if (on == Module1::gBoxMouseVal)
        return;
    Module1::gBoxMouseVal = on;
    ButtonPlay->setToolTip(on ? tr(kButtonPlayHelpTag) : QString());
    m_practiceMenu->showTips(on);
    Q_EMIT mouseTipsChanged(on);
}

velkora::MenuCommands Window1::answeredCommands() const
{
    return {MenuCommand::About, MenuCommand::MouseTips, MenuCommand::License,
            MenuCommand::Instructions};
}

void Window1::ButtonPlay_Action()
{
    StaticText3->clear();
    series.Counter1 = 0;
    m_answerLog.clear();
    m_missesOnQuestion = 0;
    hidePressedKeyName();
    Module1::StaticScoreVal = QStringLiteral("---");
    Module1::StaticTestTimeVar.clear();
    Module1::StaticAvScoreVar.clear();
    Module1::StaticAvTimeVar.clear();
    Module1::PushStatsVar = false;
    Q_EMIT gameStarted();
    ButtonPlay->setDefault(false);
    ButtonPlay->setEnabled(false);
    ButtonStop->setEnabled(true);
    ButtonStop->setDefault(true);
    playing = true;
    m_questionShown = false;
    for (Canvas *s : StaffCanvas)
        s->setEnabled(true);

    // Running, but with no question: Reset brings the window back to idle.
    if (!anythingToDraw()) {
        Q_EMIT startAlertRequested();
        return;
    }

    if (velkora::isTimedGame(Module1::gGameNum)) {
        ProgressBar1->setValue(layout::kProgressMaximum);
        MinTimer->start();
    }
    nextQuestion();
}

void Window1::ButtonStop_Action()
{
    setTyped(QString());
    ButtonPlay->setEnabled(true);
    ButtonPlay->setDefault(true);
    ButtonStop->setDefault(false);
    ButtonStop->setEnabled(false);
    if (answerMarked())
        updateAnswerMark();
    playing = false;
    m_questionShown = false;
    m_missesOnQuestion = 0;
    hidePressedKeyName();
    for (int i = 0; i < 4; ++i)
        setStaffMistaken(i, false);
    StaticText3->clear();
    blankQuestionStaves();
    MinTimer->stop();
    // A flash still pending from the game just ended must not blank the next one.
    Flasher->stop();
    Q_EMIT gameReset();
}

bool Window1::anythingToDraw() const
{
    return velkora::anyClefEnabled(Module1::gbClefbutton) &&
           velkora::anyModeEnabled(Module1::gbScaleButton);
}

void Window1::endGameWithNothingToDraw()
{
    // The alert is modal: a held key's marker must not stay up behind it.
    RoundRectangle2->hide();
    ButtonStop_Action();
    Q_EMIT startAlertRequested();
}

void Window1::nextQuestion()
{
    // The user may have switched off the last clef or mode during the game.
    if (!anythingToDraw()) {
        endGameWithNothingToDraw();
        return;
    }
    if (answerMarked())
        updateAnswerMark();
    m_missesOnQuestion = 0;
    m_drawing = true;
    m_drawnStaves.fill(false);
    const QString label = velkora::isWritingGame(Module1::gGameNum) ? drawWritingQuestion()
                                                                    : drawIdentificationQuestion();
    m_drawing = false;
    // A timer reached through the draw loops' yield may have reset the game meanwhile.
    if (!playing) {
        StaticText3->clear();
        blankQuestionStaves();
        return;
    }
    showDrawnStaves();
    StaticText3->setText(label);
    m_questionShown = true;
    questionChanged();
}

QString Window1::drawIdentificationQuestion()
{
    // The label is drawn first, as the random order of a game has it.
    const QString label = PickText(0);
    PickRnd(0);
    return label;
}

QString Window1::drawWritingQuestion()
{
    // The four-staff draw redraws the repeats, yielding to the event loop between tries; only
    // the four staves it ends with are shown.
    velkora::drawFourStaves(keypic, [this](int i) { return PickRnd(i); });
    const int target = velkora::drawTarget();
    return PickText(target);
}

void Window1::showDrawnStaves()
{
    for (int i = 0; i < 4; ++i)
        if (m_drawnStaves[static_cast<std::size_t>(i)])
            StaffCanvas[static_cast<std::size_t>(i)]->setBackdrop(
                pictures::keySignatureId(keypic[static_cast<std::size_t>(i)]));
    m_drawnStaves.fill(false);
}

void Window1::setStaffBlank(int i)
{
    StaffCanvas[static_cast<std::size_t>(i)]->setBackdrop(pictures::kK000);
}

void Window1::blankQuestionStaves()
{
    if (velkora::isWritingGame(Module1::gGameNum)) {
        for (int i = 0; i < 4; ++i)
            setStaffBlank(i);
    } else {
        setStaffBlank(0);
    }
}

void Window1::Flasher_Action()
{
    if (!velkora::isFlashedGame(Module1::gGameNum))
        return;
    blankQuestionStaves();
}

void Window1::MinTimer_Action()
{
    // A tick that comes after the game ended finds nothing to count down.
    if (!playing)
        return;
    if (ProgressBar1->value() == 0) {
        ButtonStop_Action();
        MinTimer->stop();
        if (m_aids.summaryAfterTimedGame)
            Q_EMIT timedGameSummaryRequested(
                m_answerLog.summary(Module1::gGameNum, layout::kTimedGameSeconds));
        return;
    }
    ProgressBar1->setValue(ProgressBar1->value() - 1);
}

void Window1::TimerMinutes_Action()
{
    ++MinutesRun;
    Module1::StaticMinutesVar =
        MinutesRun == 1 ? tr("Running for 1 minute") : tr("Running for %1 minutes").arg(MinutesRun);
    Q_EMIT runningTimeChanged();
}

bool Window1::PickRnd(int i)
{
    TestStart = velkora::TotalSeconds();
    m_drawnAtMs = velkora::SteadyMilliseconds();
    const auto n = velkora::drawQuestion(Module1::gbClefbutton, m_aids.signatures);
    if (!n)
        return false;
    keypic[static_cast<std::size_t>(i)] = *n;
    DispRnd(i);
    return true;
}

int Window1::PickDifferent() const
{
    return velkora::PickDifferent(keypic);
}

QString Window1::PickText(int i)
{
    SavedFour = i;
    const auto mode = velkora::drawMode(Module1::gbScaleButton);
    if (!mode)
        return {};
    m_askedMode = *mode;
    ScaleOffset = velkora::modeOffset(*mode);
    const bool writing = velkora::isWritingGame(Module1::gGameNum);
    if (writing)
        PickedMode = ScaleOffset;
    return velkora::questionLabel(writing, *mode,
                                  velkora::Question{keypic[static_cast<std::size_t>(i)]});
}

QString Window1::PickText2(int i) const
{
    return velkora::tonicNameForOffset(velkora::Question{keypic[static_cast<std::size_t>(i)]},
                                       PickedMode);
}

void Window1::DispRnd(int i)
{
    if (m_drawing)
        m_drawnStaves[static_cast<std::size_t>(i)] = true;
    else
        StaffCanvas[static_cast<std::size_t>(i)]->setBackdrop(
            pictures::keySignatureId(keypic[static_cast<std::size_t>(i)]));
    if (velkora::isFlashedGame(Module1::gGameNum))
        Flasher->start();
}

int Window1::DrawGDot(int k)
{
    const auto info = velkora::keyboardKey(k);
    if (!info)
        return velkora::kNoKeyMarkerLeft;
    RoundRectangle2->setGeometry(RoundRectangle2->x(), info->marker.top(), info->marker.width(),
                                 info->marker.height());
    return info->marker.left();
}

bool Window1::key_MouseDown(int k, QPoint)
{
    const int left = DrawGDot(k);
    RoundRectangle2->move(left, RoundRectangle2->y());
    RoundRectangle2->show();
    selection = k;
    return true;
}

void Window1::key_MouseUp(int, QPoint)
{
    if (!playing || !m_questionShown) {
        RoundRectangle2->hide();
        return;
    }
    // The marker goes in the frame that shows the answer's outcome.
    beginAnswer();
    checkselection(selection);
    RoundRectangle2->hide();
    endAnswer();
}

void Window1::checkselection(int k)
{
    m_judgedKey = k;
    const auto info = velkora::keyboardKey(k);
    const velkora::Question q{keypic[0]};
    if (info && velkora::isRightIdentification(info->tonic, q, ScaleOffset)) {
        tempscore = 100;
        GetScore();
        nextQuestion();
    } else {
        tempscore = 0;
        GetScore();
        buzzeroff(0);
        ++m_missesOnQuestion;
        if (answerMarked())
            updateAnswerMark();
        if (m_aids.namePressedKey && info) {
            PressedKeyName->setText(velkora::spokenTonicName(info->tonic));
            PressedKeyName->show();
        }
        wrongAnswer();
    }
}

namespace {
// Outside as the drag handler sees it: the right and bottom edges still count as inside.
bool outsideStaff(const QWidget *staff, QPoint p)
{
    return p.x() < 0 || p.y() < 0 || p.x() > staff->width() || p.y() > staff->height();
}
} // namespace

bool Window1::StaffCanvas_MouseDown(int i, QPoint)
{
    if (!velkora::isWritingGame(Module1::gGameNum))
        return false;
    mButtDn = true;
    HltOn = true;
    mousein = true;
    drawHighlight(i);
    return true;
}

void Window1::StaffCanvas_MouseDrag(int i, QPoint pos)
{
    // A change of game type during the drag ends it (the drawer clears mButtDn).
    if (!mButtDn)
        return;
    if (outsideStaff(StaffCanvas[static_cast<std::size_t>(i)], pos)) {
        mousein = false;
        HltOn = false;
        redrawWindow();
    } else if (!HltOn) {
        HltOn = true;
        mousein = true;
        drawHighlight(i);
    }
}

void Window1::StaffCanvas_MouseEnter(int i)
{
    if (!mButtDn)
        return;
    mousein = true;
    drawHighlight(i);
}

void Window1::StaffCanvas_MouseExit(int)
{
    mousein = false;
    redrawWindow();
}

void Window1::StaffCanvas_MouseUp(int i, QPoint pos)
{
    // Judged by where the button comes up, whether or not the toolkit reported the way there.
    if (outsideStaff(StaffCanvas[static_cast<std::size_t>(i)], pos))
        mousein = false;
    mButtDn = false;
    HltOn = false;
    const bool judged =
        mousein && playing && velkora::isWritingGame(Module1::gGameNum) && m_questionShown;
    // The highlight goes in the frame that shows the answer's outcome.
    if (judged)
        beginAnswer();
    redrawWindow();
    if (!judged)
        return;
    redrawWindow();
    SavedIndex = i;
    if (i == SavedFour) {
        tempscore = 100;
        for (int s = 0; s < 4; ++s)
            setStaffMistaken(s, false);
        for (Canvas *s : StaffCanvas)
            s->setEnabled(true);
        GetScore();
        buzzercount.fill(layout::kBuzzerLastTick);
        nextQuestion();
    } else {
        tempscore = 0;
        GetScore();
        buzzeroff(SavedIndex);
        ++m_missesOnQuestion;
        if (answerMarked())
            updateAnswerMark();
        setStaffMistaken(i, true);
        wrongAnswer();
    }
    endAnswer();
}

void Window1::setStaffMistaken(int i, bool mistaken)
{
    const auto at = static_cast<std::size_t>(i);
    // A marked staff shows its own tonic and takes no clicks until a right answer or Start.
    if (mistaken) {
        Canvas *staff = StaffCanvas[at];
        // The keyboard's focus moves on to a staff that can still be chosen.
        m_staffFocus->leave(staff);
        staff->setEnabled(false);
    }
    if (MistakeStaff[at] == mistaken)
        return;
    MistakeStaff[at] = mistaken;
    updateTonicTexts();
    updateSurface(Window1Overlay::answerArea(StaffCanvas[at]->geometry(), PickText2(i)));
}

void Window1::wrongAnswer()
{
    //: Told to screen readers with the question after a wrong answer
    QString told = tr("Wrong answer");
    if (!PressedKeyName->isHidden())
        //: The same, with the name of the key pressed (the practice aid Name the Pressed Key)
        told = tr("Wrong answer: %1").arg(PressedKeyName->text());
    StaticText3->setAccessibleDescription(told);
    velkora::announce(StaticText3, QAccessible::NameChanged);
}

void Window1::buzzeroff(int i)
{
    const auto at = static_cast<std::size_t>(i);
    xxText[at]->show();
    // A child that is shown paints at the next pass of the event loop; the mark belongs to
    // the frame that shows the answer's outcome.
    xxText[at]->update();
    buzzercount[at] = 0;
    buzzer[at]->start(layout::kBuzzerPeriod);
}

void Window1::buzzer_Action(int i)
{
    const auto at = static_cast<std::size_t>(i);
    const int n = buzzercount[at];
    if (n >= layout::kBuzzerLastTick) {
        xxText[at]->hide();
        buzzer[at]->stop();
        buzzercount[at] = 0;
        if (i == 0)
            hidePressedKeyName();
        redrawWindow();
        // Only a question still waiting for its answer comes back: after Reset or a change of
        // game type the staves stay blank.
        if (!m_questionShown)
            return;
        if (velkora::isWritingGame(Module1::gGameNum)) {
            for (int s = 0; s < 4; ++s)
                DispRnd(s);
        } else {
            DispRnd(0);
        }
        return;
    }
    xxText[at]->setVisible(n % 2 == 1);
    StaffCanvas[at]->update();
    buzzercount[at] = n + 1;
}

void Window1::GetScore()
{
    const qint64 now = velkora::TotalSeconds();
    // A clock set back must not give a negative answer time.
    const qint64 seconds = std::max<qint64>(0, now - TestStart);
    // Percentages round exact halves away from zero (62.5 -> 63).
    const velkora::Series::Entry e = series.record(tempscore, seconds, StaticText3->text());
    const int asked = velkora::isWritingGame(Module1::gGameNum) ? SavedFour : 0;
    m_answerLog.add({velkora::Question{keypic[static_cast<std::size_t>(asked)]}, m_askedMode,
                     tempscore == 100, seconds});
    Module1::StaticScoreVal = velkora::percentText(e.score);
    Module1::StaticAvScoreVar = velkora::percentText(e.averageScore);
    if (e.seconds)
        Module1::StaticTestTimeVar = velkora::FormatSec(*e.seconds);
    if (e.meanSeconds)
        Module1::StaticAvTimeVar = velkora::FormatSec(static_cast<qint64>(*e.meanSeconds));
    Module1::PushStatsVar = true;
    const velkora::Question askedQuestion{keypic[static_cast<std::size_t>(asked)]};
    velkora::JudgedAnswer judged;
    judged.question = askedQuestion;
    judged.mode = m_askedMode;
    judged.gameNum = Module1::gGameNum;
    judged.right = tempscore == 100;
    judged.attempt = m_missesOnQuestion + 1;
    judged.milliseconds = std::max<qint64>(0, velkora::SteadyMilliseconds() - m_drawnAtMs);
    judged.utcMilliseconds = velkora::UtcMilliseconds();
    if (velkora::isWritingGame(Module1::gGameNum)) {
        const velkora::Question chosen{keypic[static_cast<std::size_t>(SavedIndex)]};
        judged.chosenQuestion = chosen.n;
        judged.givenTonic = velkora::tonicIndex(chosen, m_askedMode);
    } else if (const auto info = velkora::keyboardKey(m_judgedKey)) {
        judged.givenTonic = info->tonic;
    }
    // Inside an answer the windows that follow the game hear of it once the outcome is painted.
    if (m_answering) {
        m_heldAnswer = e.index + 1;
        m_heldJudged = judged;
    } else {
        Q_EMIT answerRecorded(e.index + 1);
        Q_EMIT answerJudged(judged);
    }
}

void Window1::beginAnswer()
{
    m_answering = true;
    m_heldAnswer = 0;
}

void Window1::endAnswer()
{
    m_answering = false;
    if (!m_heldSurface.isEmpty())
        m_overlay->update(std::exchange(m_heldSurface, QRegion()));
    // The next question (or the mark of a wrong answer) reaches the screen first; the drawers
    // and the Stats window repaint after it.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    if (const int number = std::exchange(m_heldAnswer, 0)) {
        Q_EMIT answerRecorded(number);
        Q_EMIT answerJudged(m_heldJudged);
    }
}

void Window1::updateSurface(const QRect &area)
{
    if (m_answering)
        m_heldSurface += area;
    else
        m_overlay->update(area);
}

// Only the surface changes: the highlight goes. The answer overlays are painted from the
// window's state, so they stay where they belong.
void Window1::redrawWindow()
{
    if (m_highlightStaff < 0)
        return;
    const int h = std::exchange(m_highlightStaff, -1);
    updateSurface(
        Window1Overlay::highlightArea(StaffCanvas[static_cast<std::size_t>(h)]->geometry()));
}

void Window1::drawHighlight(int i)
{
    if (m_highlightStaff == i)
        return;
    redrawWindow();
    m_highlightStaff = i;
    updateSurface(
        Window1Overlay::highlightArea(StaffCanvas[static_cast<std::size_t>(i)]->geometry()));
}

void Window1::keyPressEvent(QKeyEvent *e)
{
    if (typeNote(e))
        return;
    spaceBar(e);
    e->ignore();
}

int Window1::keyForName(const QString &name)
{
    for (const velkora::KeyboardKey &k : velkora::kKeyboard)
        if (velkora::PickLetter(k.tonic) == name)
            return k.index == 31 ? 0 : k.index;
    return -1;
}

void Window1::setTyped(const QString &typed)
{
    if (typed == m_typed)
        return;
    const bool wasTyping = !m_typed.isEmpty();
    m_typed = typed;
    typedNote->setText(typed);
    typedNote->setVisible(!typed.isEmpty());
    // While a name is typed, Return answers with it wherever the focus is.
    if (wasTyping != !typed.isEmpty()) {
        if (typed.isEmpty())
            qApp->removeEventFilter(this);
        else
            qApp->installEventFilter(this);
    }
}

bool Window1::typeNote(QKeyEvent *e)
{
    const bool asking = playing && m_questionShown && !velkora::isWritingGame(Module1::gGameNum);
    if (!asking) {
        setTyped(QString());
        return false;
    }
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString t = e->text();
    if (t.size() != 1)
        return false;
    const QChar c = t.front();
    // A letter A to G starts a name; then # or a small b makes it sharp or flat.
    if (m_typed.size() == 1 && (c == u'#' || c == u'b')) {
        setTyped(m_typed + (c == u'#' ? u'#' : u'b'));
        return true;
    }
    const QChar letter = c.toUpper();
    if (letter >= u'A' && letter <= u'G') {
        setTyped(QString(letter));
        return true;
    }
    return false;
}

void Window1::spaceBar(QKeyEvent *e)
{
    // A held space bar repeats; only the first press counts.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        if (ButtonStop->isEnabled())
            ButtonStop_Action();
        else
            ButtonPlay_Action();
    }
}

bool Window1::eventFilter(QObject *watched, QEvent *e)
{
    // A typed name waits for Return (or Enter), which answers with its key as a click on it
    // would: the marker while it is held, the judgement at its release. Backspace and Escape
    // take the name back. Only keys meant for this window count.
    if (watched != qApp && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
        (!m_typed.isEmpty() || m_typedKeyHeld >= 0)) {
        auto *k = static_cast<QKeyEvent *>(e);
        const auto *target = qobject_cast<QWidget *>(watched);
        const bool ours = target && target->window() == this;
        if (ours && velkora::isActivationKey(k)) {
            if (k->isAutoRepeat())
                return true;
            if (e->type() == QEvent::KeyPress && m_typedKeyHeld < 0 && !m_typed.isEmpty()) {
                m_typedKeyHeld = keyForName(m_typed);
                setTyped(QString());
                // The filter stays until the release.
                qApp->installEventFilter(this);
                if (m_typedKeyHeld >= 0)
                    key_MouseDown(m_typedKeyHeld, QPoint());
            } else if (e->type() == QEvent::KeyRelease && m_typedKeyHeld >= 0) {
                const int held = m_typedKeyHeld;
                m_typedKeyHeld = -1;
                qApp->removeEventFilter(this);
                key_MouseUp(held, QPoint());
            }
            return true;
        }
        if (ours && e->type() == QEvent::KeyPress && !m_typed.isEmpty() &&
            (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Escape)) {
            setTyped(k->key() == Qt::Key_Backspace ? m_typed.left(m_typed.size() - 1) : QString());
            return true;
        }
    }
    // The space bar keeps its meaning on the focused Start and Reset buttons: it starts or
    // resets at its press, as everywhere else, instead of clicking the button at its release.
    if ((watched == ButtonPlay || watched == ButtonStop) &&
        (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent *>(e)->key() == Qt::Key_Space) {
        if (e->type() == QEvent::KeyPress)
            spaceBar(static_cast<QKeyEvent *>(e));
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

void Window1::closeEvent(QCloseEvent *e)
{
    QMainWindow::closeEvent(e);
    // Closing the main window ends the program, whatever else is open.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

} // namespace velkora
