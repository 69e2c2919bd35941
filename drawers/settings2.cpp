// SPDX-License-Identifier: MIT
#include "drawers/settings2.h"

#include "base/module1.h"
#include "controls/autobutton.h"
#include "controls/factory.h"
#include "controls/fonts.h"
#include "controls/picture.h"
#include "controls/roundrectangle.h"
#include "core/series.h"
#include "drawers/settings2layout.h"
#include "platform/pixel.h"
#include "resources/pictures.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <array>
#include <utility>

namespace velkora {

namespace layout = velkora::settings2layout;

namespace {

// The fill, border and place come from the row, while the corner and border width are shared
// constants, so both shapes of the drawer keep one look. The parent owns the result through Qt's
// object tree; nothing here deletes it.
QWidget *shape(const char *name, const layout::ShapeRow &row, QWidget *parent)
{
    auto *r = new RoundRectangle(row.fill, layout::kShapeCorner, layout::kShapeCorner, parent);
    r->setBorder(row.border, layout::kShapeBorderWidth);
    r->setObjectName(QLatin1String(name));
    r->setGeometry(row.geometry);
    return r;
}

// The row decides the family by its flag: kStaticText4 sets systemFont and gets the system font at
// 12 pixels, while a row that leaves the flag out, such as kStaticScore, gets Lucida Grande.
QFont fontOf(const layout::TextRow &row)
{
    if (row.systemFont)
        return velkora::systemFont(row.pixelSize, row.bold);
    return velkora::fonts::font(velkora::fonts::kLucidaGrande, row.pixelSize, row.bold);
}

QLabel *text(const char *name, const layout::TextRow &row, const QString &caption, QWidget *parent)
{
    return velkora::label(name, row.geometry, fontOf(row), caption, parent);
}

// The running time as the main window writes it ("Ouvert depuis 3 min"), its minutes in full.
QString spokenRunningTime(const QString &written)
{
    // The first run of digits, found by hand: a regular expression would bring in its engine
    // (and its memory) for this one line.
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const auto begin = std::find_if(written.cbegin(), written.cend(), digit);
    if (begin == written.cend())
        return written;
    const auto end = std::find_if_not(begin, written.cend(), digit);
    const int minutes = QStringView(begin, end).toInt();
    //: The running time as screen readers say it, in full
    return (velkora::saidInSingular(minutes) ? Settings2::tr("Running for %1 minute", "spoken")
                                             : Settings2::tr("Running for %1 minutes", "spoken"))
        .arg(minutes);
}

// A figure of the drawer as a screen reader says it: a time's unit in full, "none" for no
// figure yet (an empty label, or the dashes of a game just started).
QString spokenFigure(const QString &written)
{
    if (written.isEmpty() || written.startsWith(QStringLiteral("---")))
        //: A figure of the Scores drawer as screen readers say it while there is none yet
        return Settings2::tr("none", "no figure");
    return velkora::spokenFormatSec(written);
}

} // namespace

Settings2::Settings2(QWidget *parent)
{
    Constructor(parent);
    setObjectName(QStringLiteral("Settings2"));
    setFixedSize(kContentSize);
    setBackdrop(velkora::pictures::Instructions4());

    RoundRectangle4 = shape("RoundRectangle4", layout::kRoundRectangle4, this);
    RoundRectangle1 = shape("RoundRectangle1", layout::kRoundRectangle1, this);

    ImageWell1 = new QFrame(this);
    ImageWell1->setObjectName(QStringLiteral("ImageWell1"));
    ImageWell1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    ImageWell1->setGeometry(layout::kImageWell1);
    ImageWell1->setAttribute(Qt::WA_TransparentForMouseEvents);

    StaticScore = text("StaticScore", layout::kStaticScore, QStringLiteral("---%"), this);
    velkora::setTextColour(StaticScore, layout::kRed);
    StaticText13 = text("StaticText13", layout::kStaticText13, tr("Score:"), this);
    GroupBox9 = velkora::groupFrame("GroupBox9", layout::kGroupBox9, this);
    GroupBox9->setFont(velkora::systemFont(layout::kGroupBox9Pixels));
    StaticTestTime = text("StaticTestTime", layout::kStaticTestTime, QString(), this);
    velkora::setTextColour(StaticTestTime, layout::kRed);
    GroupAvScore = velkora::groupFrame("GroupAvScore", layout::kGroupAvScore, this);
    StaticText14 = text("StaticText14", layout::kStaticText14, tr("Av. 100% Time:"), this);
    GroupAvTime = velkora::groupFrame("GroupAvTime", layout::kGroupAvTime, this);
    StaticText15 = text("StaticText15", layout::kStaticText15, tr("Average Score:"), this);
    GroupTestTime = velkora::groupFrame("GroupTestTime", layout::kGroupTestTime, this);
    StaticAvScore = text("StaticAvScore", layout::kStaticAvScore, QString(), this);
    StaticText41 = text("StaticText41", layout::kStaticText41, tr("Time to 100%:"), this);
    StaticAvTime = text("StaticAvTime", layout::kStaticAvTime, QString(), this);

    PushStats = new velkora::AutoButton(this);
    PushStats->setObjectName(QStringLiteral("PushStats"));
    PushStats->setGeometry(layout::kPushStats);
    PushStats->Toggle = false;
    //: The statistics drawer's button that opens the Stats window
    PushStats->setAccessibleName(tr("Stats"));
    // The button keeps its own copies of its pictures, read ahead during the splash.
    PushStats->setBackdrop(velkora::pictureOf(velkora::pictures::taken(velkora::pictures::kStats)));
    connect(PushStats, &velkora::PictureButton::open, this, &Settings2::PushStats_open);
    connect(PushStats, &velkora::PictureButton::Action, this, &Settings2::PushStats_Action);

    // The caption lies on the button; clicks go through it to the button.
    StaticText4 = text("StaticText4", layout::kStaticText4, tr("Stats (out of 0)"), this);
    StaticText4->setAlignment(Qt::AlignCenter);
    describeStatsButton(0);
    StaticMinutes =
        text("StaticMinutes", layout::kStaticMinutes, tr("Running for 0 minutes"), this);
    velkora::setTextColour(StaticMinutes, layout::kMinutesGrey);

    nameForAssistiveTechnology();
    PushStats->openControl();
    Open();
}

void Settings2::nameForAssistiveTechnology()
{
    // The captions are shortened to fit the drawer; read in full, each labels its figure.
    const std::array<std::pair<QLabel *, QString>, 4> captions{{
        //: The Scores drawer's captions as screen readers say them, in full
        {StaticText13, tr("Score")},
        {StaticText41, tr("Time to 100%")},
        {StaticText15, tr("Average score")},
        {StaticText14, tr("Average time to 100%")},
    }};
    const std::array<QLabel *, 4> figures{StaticScore, StaticTestTime, StaticAvScore, StaticAvTime};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        captions[i].first->setAccessibleName(captions[i].second);
        captions[i].first->setBuddy(figures[i]);
    }
}

// Covers a drawer that is destroyed without a close event. After an accepted close, Close() finds
// m_closed set and returns at once. The closed() signal is not emitted from here.
Settings2::~Settings2()
{
    Close();
}

// Raises the shared flag in Module1 and then takes over the current figures, so the drawer shows
// the state of play from the start and not only after the next answer.
void Settings2::Open()
{
    Module1::gSettingsWindowOpen2 = true;
    getvars();
}

// Runs its body once per object: the close event and the destructor both lead here, and m_closed
// lets only the first through. Nothing sets m_closed back, so a closed drawer stays closed and a
// late destructor cannot clear the flag a second time.
void Settings2::Close()
{
    if (m_closed)
        return;
    m_closed = true;
    Module1::gSettingsWindowOpen2 = false;
}

void Settings2::closeEvent(QCloseEvent *event)
{
    // The base class goes first because it may refuse the event; only an accepted one counts as
    // closing.
    velkora::DrawerWindow::closeEvent(event);
    if (event->isAccepted() && !m_closed) {
        Close();
        // Emitted after Close(), so a receiver already finds gSettingsWindowOpen2 false.
        Q_EMIT closed();
    }
}

void Settings2::getvars()
{
    StaticTestTime->setText(Module1::StaticTestTimeVar);
    StaticScore->setText(Module1::StaticScoreVal);
    StaticAvScore->setText(Module1::StaticAvScoreVar);
    StaticAvTime->setText(Module1::StaticAvTimeVar);
    StaticMinutes->setText(Module1::StaticMinutesVar);
    // The times are written short to fit; a screen reader says their units in full. A figure
    // never goes without a name: a label without one is read by its caption's short text.
    for (QLabel *figure : {StaticScore, StaticTestTime, StaticAvScore, StaticAvTime})
        figure->setAccessibleName(spokenFigure(figure->text()));
    StaticMinutes->setAccessibleName(spokenRunningTime(StaticMinutes->text()));
    PushStats->setEnabled(Module1::PushStatsVar);
    StaticText4->setEnabled(Module1::PushStatsVar);
}

void Settings2::showAnswer(int number)
{
    StaticText4->setText(tr("Stats (out of %1)").arg(number));
    describeStatsButton(number);
    getvars();
}

void Settings2::describeStatsButton(int answers)
{
    //: The Stats button's caption as screen readers say it, in full
    const QString spoken = tr("Stats (out of %1)", "spoken").arg(answers);
    StaticText4->setAccessibleName(spoken);
    PushStats->setAccessibleDescription(spoken);
}

void Settings2::PushStats_open()
{
    PushStats->temp = velkora::pictureOf(velkora::pictures::taken(velkora::pictures::kStatsSEL));
}

// The keys are read at the moment of the press, so a chord held while clicking fills or empties
// the graphs before the window shows them.
void Settings2::PushStats_Action()
{
    Q_EMIT statsWindowRequested(QGuiApplication::queryKeyboardModifiers());
}

} // namespace velkora
