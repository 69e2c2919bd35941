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
#include "platform/windowservices.h"
#include "resources/pictures.h"
#include "trainer/bigmark.h"
#include "trainer/canvas.h"
#include "trainer/keyboardlabels.h"
#include "trainer/keyboardplay.h"
#include "trainer/keyhitarea.h"
#include "trainer/nametag.h"
#include "trainer/practicemenu.h"
#include "trainer/staffdescription.h"
#include "trainer/typednames.h"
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
#include <QPaintEvent>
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
        // updateTonicTexts lays this text over a whole staff, so mouse events have to pass through
        // it to the staff beneath.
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
    m_content = new ShownChildrenArea(m_frame);
    m_content->setObjectName(QStringLiteral("content"));
    m_content->setAutoFillBackground(true);
    QPalette pal = m_content->palette();
    pal.setColor(QPalette::Window, layout::kBackground);
    m_content->setPalette(pal);
    m_content->setFixedSize(layout::kIdentificationWidth, layout::kHeight);
    grid->addWidget(m_content, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    setCentralWidget(m_frame);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_game = new velkora::Game(this);
    createControls();
    createPracticeAids();
    connectGame();
}

// Wires the game's signals to the window. Most of them change a control directly; the recorded and
// judged answers are passed on to other windows, at once or, while key_MouseUp or
// StaffCanvas_MouseUp is judging, from endAnswer.
void Window1::connectGame()
{
    velkora::Game *g = m_game;
    connect(g, &Game::gameStarted, this, &Window1::gameStarted_);
    connect(g, &Game::gameReset, this, &Window1::gameReset_);
    connect(g, &Game::endingWithNothingToDraw, this, [this] {
        // The alert is modal: a held key's marker must not stay up behind it.
        m_ui.RoundRectangle2->hide();
    });
    connect(g, &Game::startAlertRequested, this, &Window1::startAlertRequested);
    connect(g, &Game::staffShown, this, &Window1::showStaff);
    connect(g, &Game::staffBlanked, this, &Window1::setStaffBlank);
    connect(g, &Game::stavesEnabled, this, [this] {
        for (Canvas *s : m_ui.StaffCanvas)
            s->setEnabled(true);
    });
    connect(g, &Game::staffRefused, this, &Window1::refuseStaff);
    connect(g, &Game::mistakeChanged, this, &Window1::showMistake);
    connect(g, &Game::labelChanged, m_ui.StaticText3, &QLabel::setText);
    connect(g, &Game::questionAsked, this, &Window1::questionChanged);
    connect(g, &Game::answeredWrong, this, &Window1::wrongAnswer);
    connect(g, &Game::answerMarkChanged, this, &Window1::updateAnswerMark);
    connect(g, &Game::wrongMarkStarted, this, [this](int i) {
        QLabel *xx = m_ui.xxText[static_cast<std::size_t>(i)];
        xx->show();
        // A child that is shown paints at the next pass of the event loop; the mark belongs to
        // the frame that shows the answer's outcome.
        xx->update();
    });
    connect(g, &Game::wrongMarkFlashed, this, &Window1::wrongMarkFlashed);
    connect(g, &Game::wrongMarkEnded, this, &Window1::wrongMarkEnded);
    connect(g, &Game::countdownChanged, m_ui.ProgressBar1, &QProgressBar::setValue);
    connect(g, &Game::minutesRunChanged, this, [this](int minutes) {
        Module1::StaticMinutesVar =
            minutes == 1 ? tr("Running for 1 minute") : tr("Running for %1 minutes").arg(minutes);
        // Sent after the text is stored, so a listener that reads StaticMinutesVar gets the new
        // minutes.
        Q_EMIT runningTimeChanged();
    });
    // Inside an answer the windows that follow the game hear of it once the outcome is painted.
    connect(g, &Game::answerRecorded, this, [this](int number) {
        if (m_answering)
            m_heldAnswer = number;
        else
            Q_EMIT answerRecorded(number);
    });
    connect(g, &Game::answerJudged, this, [this](const JudgedAnswer &judged) {
        if (m_answering)
            m_heldJudged = judged;
        else
            Q_EMIT answerJudged(judged);
    });
    connect(g, &Game::timedGameSummaryRequested, this, &Window1::timedGameSummaryRequested);
}

void Window1::gameStarted_()
{
    m_gameRunning = true;
    hidePressedKeyName();
    Q_EMIT gameStarted();
    m_ui.ButtonPlay->setDefault(false);
    m_ui.ButtonPlay->setEnabled(false);
    m_ui.ButtonStop->setEnabled(true);
    m_ui.ButtonStop->setDefault(true);
}

void Window1::gameReset_()
{
    m_typedNames->clear();
    m_ui.ButtonPlay->setEnabled(true);
    m_ui.ButtonPlay->setDefault(true);
    m_ui.ButtonStop->setDefault(false);
    m_ui.ButtonStop->setEnabled(false);
    hidePressedKeyName();
    // A timed game that ran out ends here with its countdown at nothing; Reset, a change of game
    // type or a draw that found nothing end it with time left. With its summary aid on, the
    // summary that opens is read instead.
    if (std::exchange(m_gameRunning, false) && velkora::isTimedGame(Module1::gGameNum) &&
        m_game->countdown() == 0 && !m_game->practiceAids().summaryAfterTimedGame)
        announceTimedResult();
    Q_EMIT gameReset();
}

void Window1::showStaff(int i)
{
    const int question = m_game->keypic()[static_cast<std::size_t>(i)];
    Canvas *staff = m_ui.StaffCanvas[static_cast<std::size_t>(i)];
    staff->setBackdrop(pictures::keySignatureId(question));
    afterOutcome([staff, question] {
        staff->setAccessibleDescription(velkora::staffDescription(velkora::Question{question}));
    });
}

void Window1::refuseStaff(int i)
{
    Canvas *staff = m_ui.StaffCanvas[static_cast<std::size_t>(i)];
    // The keyboard's focus moves on to a staff that can still be chosen.
    m_keyboardPlay->staffFocus()->leave(staff);
    // Qt moves the focus by itself when the focused widget is disabled, so the hand-over above has
    // to come first to choose the next staff.
    staff->setEnabled(false);
}

// Shows the tonic over a wrongly chosen staff in two forms: the texts for assistive technology are
// brought up to date, and the painted surface is refreshed where the answer is drawn. During an
// answer that repaint waits for endAnswer.
void Window1::showMistake(int i)
{
    updateTonicTexts();
    updateSurface(Window1Overlay::answerArea(
        m_ui.StaffCanvas[static_cast<std::size_t>(i)]->geometry(), m_game->PickText2(i)));
}

void Window1::wrongMarkFlashed(int i, bool shown)
{
    const auto at = static_cast<std::size_t>(i);
    m_ui.xxText[at]->setVisible(shown);
    m_ui.StaffCanvas[at]->update();
}

void Window1::wrongMarkEnded(int i)
{
    m_ui.xxText[static_cast<std::size_t>(i)]->hide();
    // The pressed key's name lasts as long as mark 0; the end of another mark leaves it alone.
    if (i == 0)
        hidePressedKeyName();
    redrawWindow();
}

// This and the accessors after it forward to the game, which owns the state. The window keeps no
// copy that could fall out of step.
const std::array<QTimer *, 4> &Window1::buzzer() const
{
    return m_game->buzzer();
}
QTimer *Window1::TimerMinutes() const
{
    return m_game->TimerMinutes();
}
QTimer *Window1::Flasher() const
{
    return m_game->Flasher();
}
QTimer *Window1::MinTimer() const
{
    return m_game->MinTimer();
}
const std::array<int, 4> &Window1::keypic() const
{
    return m_game->keypic();
}
qint64 Window1::TestStart() const
{
    return m_game->TestStart();
}
int Window1::ScaleOffset() const
{
    return m_game->ScaleOffset();
}
int Window1::PickedMode() const
{
    return m_game->PickedMode();
}
int Window1::SavedFour() const
{
    return m_game->SavedFour();
}
bool Window1::playing() const
{
    return m_game->playing();
}
int Window1::selection() const
{
    return m_game->selection();
}
int Window1::tempscore() const
{
    return m_game->tempscore();
}
int Window1::SavedIndex() const
{
    return m_game->SavedIndex();
}
const std::array<bool, 4> &Window1::MistakeStaff() const
{
    return m_game->MistakeStaff();
}
const std::array<int, 4> &Window1::buzzercount() const
{
    return m_game->buzzercount();
}
velkora::Series &Window1::series()
{
    return m_game->series();
}
int Window1::MinutesRun() const
{
    return m_game->MinutesRun();
}

void Window1::setDrawers(Settings *drawer, Settings2 *drawer2)
{
    m_drawer = drawer;
    m_drawer2 = drawer2;
}

void Window1::createControls()
{
    QWidget *c = m_content;

    m_ui.ImageWell2 = new QFrame(c);
    m_ui.ImageWell2->setObjectName(QStringLiteral("ImageWell2"));
    m_ui.ImageWell2->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_ui.ImageWell2->setGeometry(layout::kImageWell2);
    m_ui.ImageWell2->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_ui.ButtonPlay = new QPushButton(tr("Start"), c);
    m_ui.ButtonPlay->setObjectName(QStringLiteral("ButtonPlay"));
    m_ui.ButtonPlay->setGeometry(layout::kButtonPlay);
    m_ui.ButtonPlay->setFont(systemFont(12));
    // Tab reaches the two buttons; a click does not take the focus.
    m_ui.ButtonPlay->setFocusPolicy(Qt::TabFocus);
    m_ui.ButtonPlay->installEventFilter(this);
    m_ui.ButtonPlay->setDefault(true);
    connect(m_ui.ButtonPlay, &QPushButton::clicked, this, &Window1::ButtonPlay_Action);

    m_ui.ButtonStop = new QPushButton(tr("Reset"), c);
    m_ui.ButtonStop->setObjectName(QStringLiteral("ButtonStop"));
    m_ui.ButtonStop->setGeometry(layout::kButtonStop);
    m_ui.ButtonStop->setFont(systemFont(12));
    m_ui.ButtonStop->setFocusPolicy(Qt::TabFocus);
    m_ui.ButtonStop->installEventFilter(this);
    m_ui.ButtonStop->setEnabled(false);
    connect(m_ui.ButtonStop, &QPushButton::clicked, this, &Window1::ButtonStop_Action);

    m_ui.RoundRectangle3 =
        new RoundRectangle(layout::kWhite, layout::kShapeCorner, layout::kShapeCorner, c);
    m_ui.RoundRectangle3->setObjectName(QStringLiteral("RoundRectangle3"));
    m_ui.RoundRectangle3->setGeometry(layout::kRoundRectangle3);

    auto makeCanvas = [this, c](int i, const QRect &geometry, int picture) {
        auto *canvas = new Canvas(i, c);
        canvas->setObjectName(indexedName("StaffCanvas", i));
        canvas->setGeometry(geometry);
        canvas->setBackdrop(picture);
        canvas->setMouseDownHandler(
            [this](int s, QPoint p) { return StaffCanvas_MouseDown(s, p); });
        QObject *to = &m_controlsReceiver;
        connect(canvas, &Canvas::MouseDrag, to,
                [this](int s, QPoint p) { StaffCanvas_MouseDrag(s, p); });
        connect(canvas, &Canvas::MouseUp, to,
                [this](int s, QPoint p) { StaffCanvas_MouseUp(s, p); });
        connect(canvas, &Canvas::MouseEnter, to, [this](int s) { StaffCanvas_MouseEnter(s); });
        connect(canvas, &Canvas::MouseExit, to, [this](int s) { StaffCanvas_MouseExit(s); });
        m_ui.StaffCanvas[static_cast<std::size_t>(i)] = canvas;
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
        area->setMouseDownHandler([this](int i, QPoint p) { return key_MouseDown(i, p); });
        connect(area, &Canvas::MouseUp, &m_controlsReceiver,
                [this](int i, QPoint p) { key_MouseUp(i, p); });
        m_ui.key[static_cast<std::size_t>(k)] = area;
    }

    m_ui.RoundRectangle5 =
        new RoundRectangle(layout::kWhite, layout::kShapeCorner, layout::kShapeCorner, c);
    m_ui.RoundRectangle5->setObjectName(QStringLiteral("RoundRectangle5"));
    m_ui.RoundRectangle5->setGeometry(layout::kRoundRectangle5);
    m_ui.RoundRectangle5->hide();

    makeCanvas(1, layout::kKeyboardCanvas, pictures::kKeyboard3f);
    // Over the keyboard picture, under the hit areas (stacked just under the marker below).
    m_keyboardLabels = new KeyboardLabels(layout::kKeyboardCanvas, c);
    m_keyboardLabels->hide();

    m_ui.RoundRectangle2 =
        new RoundRectangle(layout::kMarker, layout::kMarkerCorner, layout::kMarkerCorner, c);
    m_ui.RoundRectangle2->setObjectName(QStringLiteral("RoundRectangle2"));
    m_ui.RoundRectangle2->setGeometry(layout::kRoundRectangle2);
    m_ui.RoundRectangle2->hide();

    // The hit areas are created in index order, but they must lie over the keyboard picture to
    // catch its clicks: they go just under the marker, in the keyboard table's layering order.
    for (const velkora::KeyboardKey &k : velkora::kKeyboard)
        m_ui.key[static_cast<std::size_t>(k.index)]->stackUnder(m_ui.RoundRectangle2);

    auto makeXx = [this, c](int i, const QRect &geometry) {
        auto *label = new BigMark(QStringLiteral("XX"), c);
        label->setObjectName(indexedName("xxText", i));
        //: What screen readers call the large red XX shown after a wrong answer
        label->setAccessibleName(tr("Wrong"));
        label->setGeometry(geometry);
        label->hide();
        m_ui.xxText[static_cast<std::size_t>(i)] = label;
    };
    makeXx(0, layout::kXxText0);

    m_ui.StaticText3 =
        velkora::label("StaticText3", layout::kStaticText3, systemFont(20, true), QString(), c);
    m_ui.StaticText3->setAlignment(Qt::AlignCenter);
    velkora::setTextColour(m_ui.StaticText3, layout::kQuestionLabel);

    createDrawerButtons();

    m_ui.ProgressBar1 = new velkora::CountdownBar(c);
    m_ui.ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_ui.ProgressBar1->setGeometry(layout::kProgressBar1);
    m_ui.ProgressBar1->setRange(0, layout::kProgressMaximum);
    m_ui.ProgressBar1->setValue(layout::kProgressMaximum);
    m_ui.ProgressBar1->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui.ProgressBar1->hide();

    m_ui.RoundRectangle1 =
        new RoundRectangle(layout::kWhite, layout::kShapeCorner, layout::kShapeCorner, c);
    m_ui.RoundRectangle1->setObjectName(QStringLiteral("RoundRectangle1"));
    m_ui.RoundRectangle1->setGeometry(layout::kRoundRectangle1);
    m_ui.RoundRectangle1->hide();
    makeCanvas(2, layout::kStaffCanvas2, pictures::kK000)->hide();
    m_ui.RoundRectangle4 =
        new RoundRectangle(layout::kWhite, layout::kShapeCorner, layout::kShapeCorner, c);
    m_ui.RoundRectangle4->setObjectName(QStringLiteral("RoundRectangle4"));
    m_ui.RoundRectangle4->setGeometry(layout::kRoundRectangle4);
    m_ui.RoundRectangle4->hide();
    makeCanvas(3, layout::kStaffCanvas3, pictures::kK000)->hide();

    m_ui.GroupBox4 = groupFrame("GroupBox4", layout::kGroupBox4Identification, c);
    m_ui.GroupBox1 = groupFrame("GroupBox1", layout::kGroupBox1, c);
    m_ui.GroupBox1->hide();
    m_ui.GroupIntSel = groupFrame("GroupIntSel", layout::kGroupIntSel, c);
    m_ui.GroupBox3 = groupFrame("GroupBox3", layout::kGroupBox3, c);
    m_ui.GroupBox3->hide();

    makeXx(2, layout::kXxText2);
    makeXx(3, layout::kXxText3);
    makeXx(1, layout::kXxText1);

    m_ui.PressedKeyName = new NameTag(layout::kXx, c);
    m_ui.PressedKeyName->setObjectName(QStringLiteral("PressedKeyName"));
    m_ui.PressedKeyName->setGeometry(layout::kPressedKeyName);
    m_ui.PressedKeyName->setFont(systemFont(layout::kPressedKeyNamePixels, true));
    m_ui.PressedKeyName->hide();

    for (int i = 0; i < 4; ++i) {
        auto *t = new SpokenText(c);
        t->setObjectName(indexedName("tonicText", i));
        t->hide();
        m_ui.tonicText[static_cast<std::size_t>(i)] = t;
    }

    // The typed note sits at the right end of the question's frame.
    m_ui.typedNote = velkora::label("typedNote", layout::kTypedNote,
                                    systemFont(layout::kTypedNotePixels, true), QString(), c);
    m_ui.typedNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    velkora::setTextColour(m_ui.typedNote, layout::kMarker);
    //: Screen readers' name for the note name being typed as an answer
    m_ui.typedNote->setAccessibleDescription(tr("Typed answer"));
    m_ui.typedNote->hide();

    // Under everything: it paints nothing and only speaks.
    m_notice = new Notice(c);
    m_notice->lower();

    m_overlay = new Window1Overlay(this, c);
    m_overlay->setGeometry(0, 0, layout::kWritingWidth, layout::kHeight);
    m_overlay->raise();
    m_overlay->installEventFilter(this);

    m_keyboardPlay = new KeyboardPlay(this, m_ui, m_overlay);
    for (KeyHitArea *k : m_ui.key)
        if (k)
            connect(k, &Canvas::pressCancelled, m_ui.RoundRectangle2, &QWidget::hide);
    for (Canvas *staff : m_ui.StaffCanvas)
        connect(staff, &Canvas::pressCancelled, &m_controlsReceiver, [this] {
            m_mButtDn = false;
            m_hltOn = false;
            m_mousein = false;
            redrawWindow();
        });
    m_typedNames = new TypedNames(this, m_ui.typedNote, m_game);
    connect(m_typedNames, &TypedNames::keyPressed, this,
            [this](int k) { key_MouseDown(k, QPoint()); });
    connect(m_typedNames, &TypedNames::keyReleased, this,
            [this](int k) { key_MouseUp(k, QPoint()); });
    connect(m_typedNames, &TypedNames::keyCancelled, this,
            [this] { m_ui.RoundRectangle2->hide(); });
}

void Window1::updateTonicTexts()
{
    // They paint nothing: they follow the frame.
    if (m_answering) {
        if (!std::exchange(m_tonicTextsHeld, true))
            afterOutcome([this] {
                m_tonicTextsHeld = false;
                updateTonicTexts();
            });
        return;
    }
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        QLabel *t = m_ui.tonicText[at];
        const bool shows = m_game->MistakeStaff()[at] && m_ui.StaffCanvas[at]->isVisible();
        if (shows) {
            t->setGeometry(m_ui.StaffCanvas[at]->geometry());
            const velkora::Question q{m_game->keypic()[at]};
            t->setText(velkora::spokenTonicName(
                velkora::tonicIndexForOffset(q.signature(), m_game->PickedMode())));
            t->setAccessibleDescription(m_ui.StaffCanvas[at]->accessibleName());
        }
        t->setVisible(shows);
    }
}

void Window1::questionChanged()
{
    m_typedNames->clear();
    afterOutcome([this] {
        m_ui.StaticText3->setAccessibleDescription(QString());
        velkora::announce(m_ui.StaticText3, QAccessible::NameChanged);
        m_notice->say(spokenQuestion());
    });
}

QString Window1::spokenKey(int staff) const
{
    const velkora::Question q{m_game->keypic()[static_cast<std::size_t>(staff)]};
    //: A key as screen readers say it: %1 the tonic ("E flat"), %2 the mode ("Dorian")
    return tr("%1 %2", "spoken key")
        .arg(velkora::spokenTonicName(
                 velkora::tonicIndexForOffset(q.signature(), m_game->ScaleOffset())),
             velkora::modeName(m_game->askedMode()));
}

QString Window1::spokenQuestion() const
{
    if (!velkora::isWritingGame(Module1::gGameNum))
        //: A new question as screen readers say it: %1 the label ("Dorian:"), %2 the staff
        //: ("Treble clef, two sharps: F sharp, C sharp")
        return tr("%1 %2", "spoken question")
            .arg(m_ui.StaticText3->text(), m_ui.StaffCanvas[0]->accessibleDescription());
    QStringList staves;
    for (int i : kStavesInReadingOrder) {
        const Canvas *staff = m_ui.StaffCanvas[static_cast<std::size_t>(i)];
        //: One staff of a writing question as screen readers say it: %1 its name ("Staff 1"),
        //: %2 what it shows ("Treble clef, two sharps: F sharp, C sharp")
        staves << tr("%1: %2", "spoken staff")
                      .arg(staff->accessibleName(), staff->accessibleDescription());
    }
    //: A writing question as screen readers say it: %1 the key asked ("E flat Dorian"), %2 the
    //: four staves, one after the other
    return tr("%1: %2", "spoken writing question")
        .arg(spokenKey(m_game->SavedFour()), staves.join(QStringLiteral("; ")));
}

void Window1::announceTimedResult()
{
    const velkora::GameSummary s =
        m_game->answerLog().summary(Module1::gGameNum, velkora::Game::kTimedGameSeconds);
    //: Said by screen readers as a 30-second game runs out
    m_notice->say(tr("Time's up. Answers: %1, right: %2, wrong: %3.")
                      .arg(s.answers)
                      .arg(s.right)
                      .arg(s.wrong));
}

void Window1::createPracticeAids()
{
    m_practiceMenu = new PracticeMenu(this);
    PracticeMenu *m = m_practiceMenu;
    connect(m->LabelKeys, &QAction::toggled, this, &Window1::setKeysLabelled);
    connect(m->NamePressedKey, &QAction::toggled, this, &Window1::setPressedKeyNamed);
    connect(m->ShowAnswer, &QAction::toggled, this, &Window1::setAnswerShownAfterMisses);
    for (QAction *a : m->SignatureSet) {
        const auto set = static_cast<velkora::SignatureSet>(a->data().toInt());
        if (set == velkora::SignatureSet::Custom) {
            // Custom… asks for its ticks first; the set changes only when they are taken.
            connect(a, &QAction::triggered, this, [this] {
                setSignatureSet(m_game->practiceAids().signatures);
                Q_EMIT customSignaturesRequested();
            });
            continue;
        }
        connect(a, &QAction::toggled, this, [this, set](bool on) {
            if (on)
                setSignatureSet(set);
        });
    }
    connect(m->Summary, &QAction::toggled, this, &Window1::setSummaryAfterTimedGame);
    connect(m->MissedSignatures, &QAction::triggered, this, &Window1::missedSignaturesRequested);
}

// Reads the game's current aids, lets the caller change a field in the copy, and writes the whole
// back. The other aids keep their values, so setters can run in any order.
void Window1::setAids(const std::function<void(velkora::PracticeAids &)> &change)
{
    velkora::PracticeAids aids = m_game->practiceAids();
    change(aids);
    m_game->setPracticeAids(aids);
}

void Window1::setKeysLabelled(bool on)
{
    setAids([on](velkora::PracticeAids &a) { a.labelKeys = on; });
    m_practiceMenu->LabelKeys->setChecked(on);
    // The labels lie on the keyboard picture, which the writing games do not show. applyLayout
    // applies the same condition when the task changes, so the two must stay in step.
    m_keyboardLabels->setVisible(on && !velkora::isWritingGame(Module1::gGameNum));
}

void Window1::setPressedKeyNamed(bool on)
{
    setAids([on](velkora::PracticeAids &a) { a.namePressedKey = on; });
    m_practiceMenu->NamePressedKey->setChecked(on);
    if (!on)
        hidePressedKeyName();
}

void Window1::setAnswerShownAfterMisses(bool on)
{
    setAids([on](velkora::PracticeAids &a) { a.showAnswerAfterMisses = on; });
    m_practiceMenu->ShowAnswer->setChecked(on);
    // The mark is drawn from the game's state, so switching the aid needs a repaint of its area to
    // make it appear or go at once.
    updateAnswerMark();
}

void Window1::setSignatureSet(velkora::SignatureSet set)
{
    // The question on screen stays; the next draw takes its signature from the set.
    setAids([set](velkora::PracticeAids &a) { a.signatures = set; });
    // The enum value is used as the index, so the menu's array must hold its actions in the order
    // of the enum.
    m_practiceMenu->SignatureSet[static_cast<std::size_t>(set)]->setChecked(true);
}

void Window1::setSummaryAfterTimedGame(bool on)
{
    setAids([on](velkora::PracticeAids &a) { a.summaryAfterTimedGame = on; });
    m_practiceMenu->Summary->setChecked(on);
}

void Window1::updateAnswerMark()
{
    // The mark lies on the keyboard, or on the staff the label names.
    updateSurface(
        velkora::isWritingGame(Module1::gGameNum)
            ? Window1Overlay::highlightArea(
                  m_ui.StaffCanvas[static_cast<std::size_t>(m_game->SavedFour())]->geometry())
            : layout::kKeyboardCanvas);
}

void Window1::hidePressedKeyName()
{
    m_ui.PressedKeyName->hide();
    m_ui.PressedKeyName->clear();
}

void Window1::createDrawerButtons()
{
    auto make = [this](const QString &name, const QRect &geometry, const QString &caption) {
        auto *b = new cSquareMultiButton2(content());
        b->setObjectName(name);
        b->setGeometry(geometry);
        // Connected before openControl, so that an Open signal sent during that call already finds
        // the handler that adds the caption.
        connect(b, &velkora::SegmentedButton::Open, b, [b, caption] { b->Additem(caption); });
        b->openControl();
        return b;
    };
    m_ui.cSquareMultiButton0 =
        make(QStringLiteral("cSquareMultiButton0"), layout::kCSquareMultiButton0, tr("Settings"));
    m_ui.cSquareMultiButton1 =
        make(QStringLiteral("cSquareMultiButton1"), layout::kCSquareMultiButton1, tr("Scores"));
}

void Window1::pressDrawerButtons()
{
    for (cSquareMultiButton2 *b : {m_ui.cSquareMultiButton0, m_ui.cSquareMultiButton1}) {
        // The state is written straight into the button, so the repaint has to be asked for
        // separately.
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
    // The inner grid is activated first, so that the window's own layout works from the new
    // content size. The other way round it could still use the old one.
    layout()->activate();
}

void Window1::Open()
{
    // Runs once: a second call would put the running-time text back to 0 minutes and set the width
    // to that of the identification task, whatever game is chosen.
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

// Switches the game in a fixed order. The reset runs while gGameNum still holds the old type, then
// the new number is stored, then the layout is applied, since code it reaches may read gGameNum.
// Listeners hear of the change last, when the window already has its new shape.
void Window1::setGameType(int gameNum)
{
    ButtonStop_Action();
    Module1::gGameNum = gameNum;
    // A drag in progress ends here.
    m_mButtDn = false;
    m_hltOn = false;
    m_mousein = false;
    const bool timed = velkora::isTimedGame(gameNum);
    m_ui.ProgressBar1->setVisible(timed);
    // Only the timed identification game starts from a full bar; the writing one keeps the
    // bar an interrupted game left.
    if (timed && !velkora::isWritingGame(gameNum))
        m_game->setCountdown(layout::kProgressMaximum);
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

// Applies a task's table of sizes and visibility to the existing widgets; nothing is created or
// deleted on a switch. The width comes first and the drawer offset is announced right after it, so
// listeners find the content already resized.
void Window1::applyLayout(const layout::TaskLayout &layout)
{
    setContentWidth(layout.width);
    Q_EMIT drawerOffsetChanged(layout.drawerOffset);
    m_game->setLabel(QString());

    m_ui.ImageWell2->resize(layout.labelWidth, m_ui.ImageWell2->height());
    m_ui.StaticText3->resize(layout.labelWidth, m_ui.StaticText3->height());
    m_ui.StaffCanvas[1]->setGeometry(layout.staffCanvas1);
    m_ui.StaffCanvas[1]->setBackdrop(layout.staffCanvas1Picture);
    m_ui.GroupBox4->setGeometry(layout.groupBox4);
    for (KeyHitArea *k : m_ui.key)
        if (k)
            k->setVisible(layout.keys);
    // Both conditions are needed: the task must show keys, and the user must have switched the
    // labels on.
    m_keyboardLabels->setVisible(layout.keys && m_game->practiceAids().labelKeys);
    // The marker belongs to a held key; with the keys gone it must not stay on a staff.
    if (!layout.keys)
        m_ui.RoundRectangle2->hide();
    // The parameter named layout does not get in the way here: before :: the language looks up
    // namespaces and types, not variables, so this still means the namespace.
    m_ui.RoundRectangle5->move(layout::kRoundRectangle5.left(), m_ui.RoundRectangle5->y());
    m_ui.RoundRectangle5->setVisible(layout.fourStaves);
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui.GroupBox1, m_ui.StaffCanvas[2],
                                                       m_ui.RoundRectangle1, m_ui.GroupBox3,
                                                       m_ui.StaffCanvas[3], m_ui.RoundRectangle4})
        w->setVisible(layout.fourStaves);

    m_game->Flasher()->setInterval(layout.flashPeriod);
    m_keyboardPlay->setTask(layout.fourStaves);
    // Has to follow the changes above, because it reads each staff's geometry and visibility.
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
    // Stops here when nothing changes, so a listener that calls back with the same value does not
    // set off another round of signals.
    if (on == Module1::gBoxMouseVal)
        return;
    Module1::gBoxMouseVal = on;
    m_ui.ButtonPlay->setToolTip(on ? tr(kButtonPlayHelpTag) : QString());
    m_practiceMenu->showTips(on);
    Q_EMIT mouseTipsChanged(on);
}

velkora::MenuCommands Window1::answeredCommands() const
{
    return {MenuCommand::About, MenuCommand::MouseTips, MenuCommand::License,
            MenuCommand::Instructions};
}

void Window1::setStaffBlank(int i)
{
    Canvas *staff = m_ui.StaffCanvas[static_cast<std::size_t>(i)];
    staff->setBackdrop(pictures::kK000);
    afterOutcome([staff] { staff->setAccessibleDescription(QString()); });
}

// Gives the marker the key's top, width and height but leaves its x as it was; the caller moves it
// to the returned left edge. For an index without a key the marker keeps its size and height on
// the window, and the return value is kNoKeyMarkerLeft.
int Window1::DrawGDot(int k)
{
    const auto info = velkora::keyboardKey(k);
    if (!info)
        return velkora::kNoKeyMarkerLeft;
    m_ui.RoundRectangle2->setGeometry(m_ui.RoundRectangle2->x(), info->marker.top(),
                                      info->marker.width(), info->marker.height());
    return info->marker.left();
}

bool Window1::key_MouseDown(int k, QPoint)
{
    const int left = DrawGDot(k);
    m_ui.RoundRectangle2->move(left, m_ui.RoundRectangle2->y());
    m_ui.RoundRectangle2->show();
    // The press just tells the game which key is down. Judging waits for the release in
    // key_MouseUp.
    m_game->keyPressed(k);
    return true;
}

// Both parameters are ignored: the key that counts is the game's selection, not the place where
// the button comes up. When the game is not judging, the release simply takes the marker away.
void Window1::key_MouseUp(int, QPoint)
{
    if (!m_game->judging()) {
        m_ui.RoundRectangle2->hide();
        return;
    }
    // The marker goes in the frame that shows the answer's outcome.
    beginAnswer();
    // The game's signals for the outcome arrive between beginAnswer and endAnswer, so the repaints
    // and notices they cause are held and released together.
    m_game->checkselection(m_game->selection());
    m_ui.RoundRectangle2->hide();
    endAnswer();
}

namespace {
// Outside as the drag handler sees it: the right and bottom edges still count as inside.
bool outsideStaff(const QWidget *staff, QPoint p)
{
    // On a staff 100 wide, x = 100 is still inside and x = 101 is outside; QRect::contains on the
    // widget's rect would already refuse 100.
    return p.x() < 0 || p.y() < 0 || p.x() > staff->width() || p.y() > staff->height();
}
} // namespace

// Outside the writing games the canvases show the question and the keyboard picture, so a press on
// them is declined and the drag flags stay clear.
bool Window1::StaffCanvas_MouseDown(int i, QPoint)
{
    if (!velkora::isWritingGame(Module1::gGameNum))
        return false;
    m_mButtDn = true;
    m_hltOn = true;
    m_mousein = true;
    drawHighlight(i);
    return true;
}

void Window1::StaffCanvas_MouseDrag(int i, QPoint pos)
{
    // A change of game type during the drag ends it (the drawer clears mButtDn).
    if (!m_mButtDn)
        return;
    // Leaving the staff takes the highlight away but keeps m_mButtDn, so dragging back in lights
    // it again. m_hltOn keeps further moves inside the staff from repeating the work.
    if (outsideStaff(m_ui.StaffCanvas[static_cast<std::size_t>(i)], pos)) {
        m_mousein = false;
        m_hltOn = false;
        redrawWindow();
    } else if (!m_hltOn) {
        m_hltOn = true;
        m_mousein = true;
        drawHighlight(i);
    }
}

void Window1::StaffCanvas_MouseEnter(int i)
{
    // Moving over a staff without the button down must not highlight it.
    if (!m_mButtDn)
        return;
    m_mousein = true;
    // m_hltOn is not set here. If it is false, the next drag inside sets it, and drawHighlight
    // then returns at once because this staff is already the highlighted one.
    drawHighlight(i);
}

void Window1::StaffCanvas_MouseExit(int)
{
    m_mousein = false;
    redrawWindow();
}

// Ends the drag and decides whether it was an answer. The flags and the highlight are cleared in
// either case, so an abandoned press leaves nothing behind; checkstaff runs just for a release
// inside the staff while a writing game is judging.
void Window1::StaffCanvas_MouseUp(int i, QPoint pos)
{
    // Judged by where the button comes up, whether or not the toolkit reported the way there.
    if (outsideStaff(m_ui.StaffCanvas[static_cast<std::size_t>(i)], pos))
        m_mousein = false;
    m_mButtDn = false;
    m_hltOn = false;
    // Worked out before the highlight goes, because it decides whether the repaint below is held
    // for the answer's frame or happens on its own.
    const bool judged = m_mousein && m_game->judging() && velkora::isWritingGame(Module1::gGameNum);
    // The highlight goes in the frame that shows the answer's outcome.
    if (judged)
        beginAnswer();
    redrawWindow();
    if (!judged)
        return;
    redrawWindow();
    m_game->checkstaff(i);
    endAnswer();
}

void Window1::wrongAnswer(int key)
{
    if (key >= 0 && m_game->practiceAids().namePressedKey)
        if (const auto info = velkora::keyboardKey(key)) {
            m_ui.PressedKeyName->setText(velkora::spokenTonicName(info->tonic));
            m_ui.PressedKeyName->show();
        }
    afterOutcome([this, key] { tellWrongAnswer(key); });
}

void Window1::tellWrongAnswer(int key)
{
    //: Told to screen readers with the question after a wrong answer
    QString told = tr("Wrong answer");
    if (!m_ui.PressedKeyName->isHidden())
        //: The same, with the name of the key pressed (the practice aid Name the Pressed Key)
        told = tr("Wrong answer: %1").arg(m_ui.PressedKeyName->text());
    m_ui.StaticText3->setAccessibleDescription(told);
    velkora::announce(m_ui.StaticText3, QAccessible::NameChanged);
    if (key >= 0) {
        //: Said by screen readers at a wrong answer: %1 the key pressed ("C sharp")
        m_notice->say(
            tr("Wrong: %1").arg(m_ui.key[static_cast<std::size_t>(key)]->accessibleName()));
        return;
    }
    const int staff = m_game->SavedIndex();
    //: Said by screen readers at a wrong answer in writing: %1 the staff chosen ("Staff 3"),
    //: %2 the key it shows in the mode asked ("G Dorian")
    m_notice->say(tr("Wrong: %1 is %2")
                      .arg(m_ui.StaffCanvas[static_cast<std::size_t>(staff)]->accessibleName(),
                           spokenKey(staff)));
}

// Opens the bracket that endAnswer closes. In between, updateSurface collects areas instead of
// repainting, and the recorded and judged signals are kept in m_heldAnswer and m_heldJudged. Every
// call needs its endAnswer, or later repaints and notices would stay held.
void Window1::beginAnswer()
{
    m_answering = true;
    // 0 means that no answer is held; endAnswer tests for it.
    m_heldAnswer = 0;
}

void Window1::afterOutcome(std::function<void()> told)
{
    if (m_answering)
        m_heldTelling.push_back(std::move(told));
    else
        told();
}

void Window1::endAnswer()
{
    m_answering = false;
    // The next question (or the mark of a wrong answer) reaches the screen first; the drawers
    // and the Stats window repaint after it.
    m_outcomePass = true;
    if (std::exchange(m_passHeld, false)) {
        QEvent pass(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(this, &pass);
    } else {
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    }
    m_outcomePass = false;
    // What only assistive technology hears follows, in the order it was told.
    for (const std::function<void()> &told : std::exchange(m_heldTelling, {}))
        told();
    if (const int number = std::exchange(m_heldAnswer, 0)) {
        Q_EMIT answerRecorded(number);
        Q_EMIT answerJudged(m_heldJudged);
    }
}

bool Window1::event(QEvent *e)
{
    if (e->type() != QEvent::UpdateRequest)
        return QMainWindow::event(e);
    // A draw loop's yield to the event loop would paint what the answer has changed so far (a
    // staff enabled again, the highlight gone) in a frame of its own, before the new question:
    // the pass is held until the answer has been handled.
    if (m_answering) {
        m_passHeld = true;
        return true;
    }
    m_inPass = true;
    const bool handled = QMainWindow::event(e);
    m_inPass = false;
    const QRegion painted = std::exchange(m_paintedSurface, QRegion());
    if (painted.isEmpty())
        return handled;
    if (m_outcomePass) {
        // The drawers and the Stats window repaint next, for a millisecond or more. The X server,
        // woken by the answer's frame just sent, is often queued on this processor behind them:
        // it is let run first, and takes the frame at once. With nothing queued this returns at
        // once.
        velkora::yieldProcessor();
    } else if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        // While a button is held its release, an answer, is coming.
        velkora::releaseSharedImage(this, painted);
    }
    return handled;
}

void Window1::updateSurface(const QRect &area)
{
    m_overlay->update(area);
}

// Only the surface changes: the highlight goes. The answer overlays are painted from the
// window's state, so they stay where they belong.
void Window1::redrawWindow()
{
    // A negative value means that no staff is highlighted, so repeated calls cost nothing.
    if (m_highlightStaff < 0)
        return;
    // The index is cleared before the repaint is asked for, since the overlay paints from the
    // window's state and must no longer find the highlight.
    const int h = std::exchange(m_highlightStaff, -1);
    updateSurface(
        Window1Overlay::highlightArea(m_ui.StaffCanvas[static_cast<std::size_t>(h)]->geometry()));
}

// At most one staff is highlighted. Going from staff 1 to staff 2 first clears 1 through
// redrawWindow, then records 2, so both areas get repainted. A call for the staff already
// highlighted does nothing, which matters because drags send many.
void Window1::drawHighlight(int i)
{
    if (m_highlightStaff == i)
        return;
    redrawWindow();
    m_highlightStaff = i;
    updateSurface(
        Window1Overlay::highlightArea(m_ui.StaffCanvas[static_cast<std::size_t>(i)]->geometry()));
}

void Window1::keyPressEvent(QKeyEvent *e)
{
    // The typed name has first claim on a key. What it refuses may be the space bar, and the event
    // is then left ignored so Qt does not count it as handled here.
    if (m_typedNames->type(e))
        return;
    spaceBar(e);
    e->ignore();
}

void Window1::spaceBar(QKeyEvent *e)
{
    // A held space bar repeats; only the first press counts.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        // gameStarted_ enables Reset and gameReset_ disables it, so its state tells whether there
        // is a game to reset.
        if (m_ui.ButtonStop->isEnabled())
            ButtonStop_Action();
        else
            ButtonPlay_Action();
    }
}

bool Window1::eventFilter(QObject *watched, QEvent *e)
{
    // The overlay lies over the whole content: what it paints in a pass is what the pass paints.
    if (watched == m_overlay && e->type() == QEvent::Paint && m_inPass) {
        m_paintedSurface += static_cast<QPaintEvent *>(e)->region().translated(
            m_overlay->mapTo(this, QPoint(0, 0)));
        return false;
    }
    // The space bar keeps its meaning on the focused Start and Reset buttons: it starts or
    // resets at its press, as everywhere else, instead of clicking the button at its release.
    if ((watched == m_ui.ButtonPlay || watched == m_ui.ButtonStop) &&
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
    // The base class handles the event first, and the quit is queued, so this close is finished
    // before the event loop is told to stop.
    QMainWindow::closeEvent(e);
    // Closing the main window ends the program, whatever else is open.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

} // namespace velkora
