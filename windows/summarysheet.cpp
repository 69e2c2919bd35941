// SPDX-License-Identifier: MIT
#include "windows/summarysheet.h"

#include "controls/backdroparea.h"
#include "controls/factory.h"
#include "core/catalogue.h"
#include "core/gametypes.h"
#include "core/keynames.h"
#include "core/series.h"
#include "resources/pictures.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>

namespace velkora {

namespace {

// Presents the results of a finished game as six name and value rows in a modal dialog. The
// constructor builds the rows once with empty values; showSummary fills them from a GameSummary
// and has fitSlowest adapt the height, and showModalWithin opens the result. A press on the
// content area and one on the dialog itself both end in dismissByClick, which obeys a flag that
// only the ClickGuard timer raises.
constexpr int kTextPixels = 12;
constexpr int kNameLeft = 24;
constexpr int kColumnGap = 8;
constexpr int kRightMargin = 12;
constexpr int kFirstRow = 44;
constexpr int kRowHeight = 18;

// The number indexes the name table unchecked, so callers must pass one in range; showSummary
// clamps it first.
QString gameTypeText(int gameNum)
{
    return QCoreApplication::translate("velkora::Settings",
                                       kGameTypeNames[static_cast<std::size_t>(gameNum)]);
}

// Whole numbers without a decimal, others with one, in the language's decimal separator.
QString figure(double v)
{
    // The round trip through qint64 detects whole numbers before any rounding: 12.0 gives "12" and
    // 12.5 gives "12.5", but 11.96 is not whole and comes out as "12.0".
    return withDecimalSeparator(
        QString::number(v, 'f', v == static_cast<double>(static_cast<qint64>(v)) ? 0 : 1));
}

// The tonic in words ("E flat" for "Eb"), its first letter in the case of the written form
// (German minor keys are lower case: "fis-Moll").
QString inWords(int tonic, const QString &written)
{
    QString words = spokenTonicName(tonic);
    if (!words.isEmpty() && !written.isEmpty())
        words[0] = written[0].isUpper() ? words[0].toUpper() : words[0].toLower();
    return words;
}

// A key and a clef as a sentence names them: "C major, bass clef"; `spoken`, with the tonic in
// words for a screen reader ("E flat major" where the sheet shows "Eb major").
QString keyInText(Question q, int mode, bool spoken)
{
    static constexpr std::array<const char *, 7> kKeys{
        QT_TRANSLATE_NOOP("velkora::SummarySheet", "%1 major"),
        QT_TRANSLATE_NOOP("velkora::SummarySheet", "%1 Dorian"),
        QT_TRANSLATE_NOOP("velkora::SummarySheet", "%1 Phrygian"),
        QT_TRANSLATE_NOOP("velkora::SummarySheet", "%1 Lydian"),
        QT_TRANSLATE_NOOP("velkora::SummarySheet", "%1 Mixolydian"),
        QT_TRANSLATE_NOOP("velkora::SummarySheet", "%1 minor"),
        QT_TRANSLATE_NOOP("velkora::SummarySheet", "%1 Locrian"),
    };
    const int t = tonicIndex(q, mode);
    // Not arg(): a translation uses %1 or %2, whichever form of the tonic it wants.
    QString text = SummarySheet::tr(kKeys[static_cast<std::size_t>(std::clamp(mode, 0, 6))]);
    const QString key = tonicInKey(t, TonicForm::Key);
    const QString lower = tonicInKey(t, TonicForm::KeyLowerCase);
    text.replace(QLatin1String("%1"), spoken ? inWords(t, key) : key);
    text.replace(QLatin1String("%2"), spoken ? inWords(t, lower) : lower);
    return text;
}

QString clefInText(int clef)
{
    // The order must match the values of Question::clefIndex(). The clamp below keeps a stray
    // index inside the table: 7 would read as 4, the tenor clef.
    static constexpr std::array<const char *, 5> kClefs{
        QT_TRANSLATE_NOOP("velkora::SummarySheet", "treble clef"),
        QT_TRANSLATE_NOOP("velkora::SummarySheet", "bass clef"),
        QT_TRANSLATE_NOOP("velkora::SummarySheet", "soprano clef"),
        QT_TRANSLATE_NOOP("velkora::SummarySheet", "alto clef"),
        QT_TRANSLATE_NOOP("velkora::SummarySheet", "tenor clef"),
    };
    return SummarySheet::tr(kClefs[static_cast<std::size_t>(std::clamp(clef, 0, 4))]);
}

QString seconds(double s)
{
    return SummarySheet::tr("%1 sec.").arg(figure(s));
}

} // namespace

SummarySheet::SummarySheet(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SummarySheet"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Time's Up"));
    BackdropArea *content = setUpWithMenu(this, QSize(kWidth, kHeight), QColor(203, 204, 210));
    m_content = content;
    content->setBackdrop(pictures::Instructions());
    connect(content, &BackdropArea::backgroundPressed, this, &SummarySheet::dismissByClick);
    ClickGuard = new QTimer(this);
    ClickGuard->setObjectName(QStringLiteral("ClickGuard"));
    ClickGuard->setSingleShot(true);
    ClickGuard->setInterval(kClickGuardMs);
    connect(ClickGuard, &QTimer::timeout, this, [this] { m_clicksCount = true; });

    Title = label("Title", {kNameLeft, 14, kWidth - 2 * kNameLeft, 20}, systemFont(14, true),
                  QString(), content);
    const QStringList names{tr("Answers:"),
                            tr("Right:"),
                            tr("Wrong:"),
                            tr("Right answers per minute:"),
                            tr("Average time of a right answer:"),
                            tr("Took longest:")};
    // The figures stand right of the longest name, in whatever language.
    const QFont nameFont = systemFont(kTextPixels);
    int nameWidth = 0;
    for (const QString &n : names)
        nameWidth = std::max(nameWidth, QFontMetrics(nameFont).horizontalAdvance(n) + 2);
    const int valueLeft = kNameLeft + nameWidth + kColumnGap;
    const int valueWidth = kWidth - valueLeft - kRightMargin;
    for (int i = 0; i < kRows; ++i) {
        const int top = kFirstRow + i * kRowHeight;
        Names[static_cast<std::size_t>(i)] =
            label(indexedName("Name", i), {kNameLeft, top, nameWidth, kRowHeight}, nameFont,
                  names[i], content);
        Values[static_cast<std::size_t>(i)] =
            label(indexedName("Value", i), {valueLeft, top, valueWidth, kRowHeight},
                  systemFont(kTextPixels, true), QString(), content);
    }
    // Each name labels its figure. A screen reader presents the opening sheet by the texts that
    // label nothing, passing over short ones: the figures are read from its description.
    for (int i = 0; i < kRows; ++i)
        Names[static_cast<std::size_t>(i)]->setBuddy(Values[static_cast<std::size_t>(i)]);
    // The slowest signature may take two lines.
    Values[kRows - 1]->setWordWrap(true);
    Values[kRows - 1]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Values[kRows - 1]->setGeometry(valueLeft, kFirstRow + (kRows - 1) * kRowHeight + 1, valueWidth,
                                   2 * kRowHeight);

    PushButton1 = new QPushButton(tr("OK"), content);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(298, kHeight - 32, 69, 20);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &QDialog::accept);
}

void SummarySheet::showSummary(const GameSummary &s)
{
    const int gameNum = std::clamp(s.gameNum, 0, kGameTypeCount - 1);
    Title->setText(tr("Time's up: %1").arg(gameTypeText(gameNum)));
    Values[0]->setText(QString::number(s.answers));
    Values[1]->setText(QString::number(s.right));
    Values[2]->setText(QString::number(s.wrong));
    Values[3]->setText(figure(s.rightPerMinute));
    Values[4]->setText(s.meanRightSeconds ? seconds(*s.meanRightSeconds) : tr("none"));
    // A screen reader reads the figures as they are written but for the units, in full.
    for (QLabel *v : Values)
        v->setAccessibleName(v->text());
    if (s.meanRightSeconds)
        Values[4]->setAccessibleName(spokenTime(*s.meanRightSeconds));
    if (s.slowest) {
        const Question q = s.slowest->question;
        const auto slowest = [&](bool spoken, const QString &time) {
            return tr("%1, %2\n%3")
                .arg(keyInText(q, s.slowest->mode, spoken), clefInText(q.clefIndex()), time);
        };
        const auto secs = static_cast<double>(s.slowest->seconds);
        Values[5]->setText(slowest(false, seconds(secs)));
        Values[5]->setAccessibleName(
            slowest(true, spokenTime(secs)).replace(QLatin1Char('\n'), QStringLiteral(", ")));
    } else {
        Values[5]->setText(tr("none"));
        Values[5]->setAccessibleName(Values[5]->text());
    }
    fitSlowest();

    // The sheet is named by its title and described by all its rows: what a screen reader
    // reads as it opens.
    setAccessibleName(tr("Time's up: %1").arg(spokenGameTypeName(gameNum)));
    Title->setAccessibleName(accessibleName());
    QStringList rows;
    for (int i = 0; i < kRows; ++i)
        rows << Names[static_cast<std::size_t>(i)]->text() + QLatin1Char(' ') +
                    Values[static_cast<std::size_t>(i)]->accessibleName();
    setAccessibleDescription(rows.join(QStringLiteral(", ")));
}

// Works from the constants rather than the current height, so repeated calls do not add up and a
// shorter text shrinks the sheet again. If the text needs 54 pixels against the 36 of two rows,
// the content becomes 196 + 54 - 36 = 214 high and the button moves to 182; up to 36, they stay at
// 196 and 164.
void SummarySheet::fitSlowest()
{
    QLabel *slowest = Values[kRows - 1];
    const int rows = 2 * kRowHeight;
    const int need = std::max(rows, slowest->heightForWidth(slowest->width()));
    slowest->resize(slowest->width(), need);
    const int height = kHeight + need - rows;
    m_content->setFixedHeight(height);
    PushButton1->move(PushButton1->x(), height - 32);
}

void SummarySheet::showModalWithin(QWidget *parent)
{
    // Window modality blocks the parent's window, so the sheet must belong to it. Passing the
    // flags again keeps it a dialog, since setParent() without them would make it an embedded
    // child.
    if (parent && parentWidget() != parent->window())
        setParent(parent->window(), windowFlags());
    setWindowModality(Qt::WindowModal);
    // Lowering the flag and restarting the timer gives each showing its full guard time.
    m_clicksCount = false;
    ClickGuard->start();
    open();
    PushButton1->setFocus();
}

void SummarySheet::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    dismissByClick();
}

// A press that comes too early is dropped, not remembered; a later one closes the sheet with the
// same result as OK.
void SummarySheet::dismissByClick()
{
    if (m_clicksCount)
        accept();
}

} // namespace velkora
