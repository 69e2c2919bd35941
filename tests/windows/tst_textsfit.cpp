// SPDX-License-Identifier: MIT
// Every text of every window fits its control, in the language and at the scale the test runs
// in (ctest runs it for each language at 1, 1.5 and 2 times).
#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "base/translation.h"
#include "controls/menu.h"
#include "controls/segmentedbutton.h"
#include "core/answerlog.h"
#include "core/catalogue.h"
#include "core/gametypes.h"
#include "core/keynames.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "progress/progresstexts.h"
#include "progress/progresswindow.h"
#include "stats/graphwindow.h"
#include "trainer/keyboardlabels.h"
#include "trainer/window1.h"
#include "windows/alertwindow.h"
#include "windows/aquaaboutbox.h"
#include "windows/auxwindows.h"
#include "windows/infowindow.h"
#include "windows/license.h"
#include "windows/missedsignatures.h"
#include "windows/summarysheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace velkora;

namespace {

// A line's descent may touch the edge of a label sized to the font: a pixel or two of room.
constexpr int kHeightSlack = 2;

// Lets pending layout, resize and paint work finish before anything is measured. Handling one
// event can post another, as a new size posts a layout request, so the queue is emptied three
// times instead of once.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Builds the path that names a widget in a failure message. It climbs the parents and puts each
// name in front, so the outermost comes first, as in window/page/label; widgets without an object
// name are left out.
QString where(const QWidget *w)
{
    QStringList path;
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            path.prepend(p->objectName());
    return path.join(u'/');
}

// A widget can count as visible while its parents clip all of it, for instance when it is scrolled
// out of view; the visible region is empty then. What this refuses goes unmeasured, so a test must
// bring a page into view before checking it.
bool shows(const QWidget *w)
{
    return w->isVisible() && !w->visibleRegion().isEmpty();
}

// A label's text as the label lays it out, against the room inside its frame and margins.
QString labelProblem(const QLabel *l, const QString &text)
{
    // Plain font metrics would count the markup of rich text as characters, and a label with a
    // pixmap draws no text.
    if (text.isEmpty() || l->textFormat() == Qt::RichText || !l->pixmap().isNull())
        return {};
    const QRect room =
        l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    // With word wrap the room's width breaks the lines, so a long text shows up as too much
    // height; a single word wider than the room still shows up as too much width.
    int flags = int(l->alignment());
    if (l->wordWrap())
        flags |= Qt::TextWordWrap;
    const QRect need = l->fontMetrics().boundingRect(room, flags, text);
    // Only the height has slack: in a room of 100 x 16 a text of 100 x 18 passes, while 100 x 19
    // or 101 x 16 is reported.
    if (need.width() <= room.width() && need.height() <= room.height() + kHeightSlack)
        return {};
    // The call with two strings fills %1 and %2 together; each later call fills the lowest number
    // left, so the sizes must follow in the order %3 to %6 although %2 stands last in the text.
    return QStringLiteral("%1 needs %3 x %4, has %5 x %6: \"%2\"")
        .arg(where(l), text.left(60))
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

QString buttonProblem(const QAbstractButton *b)
{
    // The ampersand that marks a shortcut letter takes no width of its own, so it is removed
    // before measuring.
    const QString text = QString(b->text()).remove(u'&');
    if (text.isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    // The style says where the caption goes. For check boxes and radio buttons that area leaves
    // out the indicator; every other kind of button is measured as a push button.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(b))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(b))
        contents = QStyle::SE_RadioButtonContents;
    const QRect room = b->style()->subElementRect(contents, &option, b);
    const int need = b->fontMetrics().horizontalAdvance(text);
    if (need <= room.width())
        return {};
    return QStringLiteral("%1: \"%2\" needs %3, has %4")
        .arg(where(b), text)
        .arg(need)
        .arg(room.width());
}

// Gathers every misfit below the window instead of stopping at the first, so that one run lists
// them all. The search covers children at any depth but not the window itself, which must not be
// null.
QStringList problemsIn(QWidget *window)
{
    QStringList problems;
    const auto add = [&problems](const QString &p) {
        if (!p.isEmpty())
            problems << p;
    };
    for (QLabel *l : window->findChildren<QLabel *>())
        if (shows(l))
            add(labelProblem(l, l->text()));
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (shows(b))
            add(buttonProblem(b));
    for (QTabBar *bar : window->findChildren<QTabBar *>()) {
        if (!shows(bar) || bar->count() == 0)
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            const int need = bar->fontMetrics().horizontalAdvance(bar->tabText(i).remove(u'&'));
            // Besides being wide enough, a tab must lie inside its bar: right() is the last pixel
            // the tab covers, so in a bar 200 wide 199 still fits and 200 does not.
            if (need > bar->tabRect(i).width() || bar->tabRect(i).right() >= bar->width())
                add(QStringLiteral("%1: tab \"%2\" does not fit").arg(where(bar), bar->tabText(i)));
        }
    }
    for (QHeaderView *header : window->findChildren<QHeaderView *>()) {
        if (!shows(header))
            continue;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < header->count(); ++i) {
            const QString text = header->model()->headerData(i, header->orientation()).toString();
            // The style's margin counts on both sides: a heading 40 wide with a margin of 4 needs
            // a section of 48.
            const int need = header->fontMetrics().horizontalAdvance(text) + 2 * margin;
            if (need > header->sectionSize(i))
                add(QStringLiteral("%1: heading \"%2\" needs %3, has %4")
                        .arg(where(header), text)
                        .arg(need)
                        .arg(header->sectionSize(i)));
        }
    }
    for (QTableWidget *table : window->findChildren<QTableWidget *>()) {
        if (!shows(table))
            continue;
        // A cell that was never filled has no item and is passed over. Only the width of the
        // item's rectangle is used, so rows scrolled out of view are checked as well.
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem *item = table->item(r, c);
                    item && !item->text().isEmpty()) {
                    const int need = table->fontMetrics().horizontalAdvance(item->text()) + 4;
                    const int room = table->visualItemRect(item).width();
                    if (need > room)
                        add(QStringLiteral("%1: cell \"%2\" needs %3, has %4")
                                .arg(where(table), item->text())
                                .arg(need)
                                .arg(room));
                }
    }
    for (SegmentedButton *s : window->findChildren<SegmentedButton *>()) {
        if (!shows(s))
            continue;
        // The captions are neither labels nor buttons to the searches above: they are read from
        // the control's own arrays, one entry a segment, and measured in its caption font, not the
        // widget's.
        const QFontMetrics fm(s->captionFont());
        for (int i = 0; i < s->segmentCount(); ++i)
            if (fm.horizontalAdvance(s->sName[i]) > s->iButtonWidth[i])
                add(QStringLiteral("%1: segment \"%2\" does not fit").arg(where(s), s->sName[i]));
    }
    return problems;
}

// Each of the texts in turn on the label, which keeps the text it had.
QStringList problemsWithTexts(QLabel *l, const QStringList &texts)
{
    QStringList problems;
    // The text is only measured, never set, so the label's size cannot adapt to it. There is no
    // visibility check here: a hidden label is measured too, at the size it has.
    for (const QString &t : texts)
        if (const QString p = labelProblem(l, t); !p.isEmpty())
            problems << p;
    return problems;
}

// A macro, because QVERIFY2 leaves the function it stands in: inside a helper function it would
// end only the helper and the test would go on. The argument is evaluated once, and inside a loop
// the first failing round ends the test.
#define VERIFY_FITS(problems)                                                                      \
    do {                                                                                           \
        const QStringList found = (problems);                                                      \
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));                                  \
    } while (false)

} // namespace

// All tests share the one main window, made in initTestCase, and Qt Test runs them in the order
// they are declared. A game or window left open by one is still there for the next, so each sets
// up the state it measures.
class TestTextsFit : public QObject {
    Q_OBJECT

    Window1 *w = nullptr;

    void startGame(int type)
    {
        w->Drawer()->Slidergame->setValue(type);
        settle();
        // The tests do not stop the games they start, so one may still be running from the test or
        // data row before.
        if (w->ButtonStop()->isEnabled())
            w->ButtonStop()->click();
        w->ButtonPlay()->click();
        settle();
    }

private Q_SLOTS:
    void initTestCase()
    {
        Module1::reset();
        // The translations come before the window, so that texts set while it is built are already
        // in the language under test.
        installTranslations();
        qInfo("language \"%s\", scale %s", qPrintable(uiLanguage()),
              qgetenv("QT_SCALE_FACTOR").isEmpty() ? "1" : qgetenv("QT_SCALE_FACTOR").constData());
        w = window1();
        Menu::get()->installOn(w);
        // Without this, everything in the window would count as not shown and the checks would
        // pass without measuring anything.
        w->show();
        settle();
    }

    // Qt Test runs mainWindowAndDrawers once for each row. The idle row comes first, before any
    // test has started a game.
    void mainWindowAndDrawers_data()
    {
        QTest::addColumn<int>("gameType"); // -1: no game
        QTest::newRow("idle") << -1;
        for (int t = 0; t < kGameTypeCount; ++t)
            QTest::newRow(kGameTypeNames[std::size_t(t)]) << t;
    }
    void mainWindowAndDrawers()
    {
        QFETCH(int, gameType);
        if (gameType >= 0) {
            startGame(gameType);
        } else {
            w->Drawer()->Slidergame->setValue(0);
            settle();
        }
        VERIFY_FITS(problemsIn(w) + problemsIn(w->Drawer()) + problemsIn(w->Drawer2()));
    }

    void everyQuestionLabelFits()
    {
        // Identification asks a mode, writing a key.
        QStringList modes;
        QStringList keys;
        // Seven modes and, for each, 21 tonics: 147 key texts.
        for (int m = 0; m < 7; ++m) {
            modes << modeLabel(m);
            for (int t = 0; t < 21; ++t)
                keys << keyLabel(t, m);
        }
        startGame(0);
        VERIFY_FITS(problemsWithTexts(w->StaticText3(), modes));
        startGame(3);
        VERIFY_FITS(problemsWithTexts(w->StaticText3(), keys));
    }

    void everyTonicOverAStaffAndPressedKeyNameFits()
    {
        startGame(3);
        QStringList tonics;
        QStringList spoken;
        // The indices must stay within 0 to 20: beyond them a name is empty, and an empty text
        // always passes.
        for (int t = 0; t < 21; ++t) {
            tonics << tonicLabel(t);
            spoken << spokenTonicName(t);
        }
        for (QLabel *l : w->tonicText())
            VERIFY_FITS(problemsWithTexts(l, tonics));
        VERIFY_FITS(problemsWithTexts(w->PressedKeyName(), spoken));
    }

    void keyboardLabelsStayOnTheirKeys()
    {
        w->setKeysLabelled(true);
        startGame(0);
        // The labels are asked for only after labelling is switched on, and the pointer is checked
        // before it is used.
        QVERIFY(w->keyboardLabels());
        const QStringList outside = w->keyboardLabels()->labelsOutsideTheirKeys();
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u' ')));
        w->setKeysLabelled(false);
    }

    void statsWindow()
    {
        GraphWindow *g = showStatsWindow();
        settle();
        VERIFY_FITS(problemsIn(g));
    }

    void progressWindow()
    {
        // Figures as wide as a long history gives, in a window of its own history (the
        // program's follows the program's history only).
        std::vector<PracticeRecord> history(1200);
        // One answer an hour makes 1200 hours, or 50 days. Each i divisible by 3 is wrong, which
        // gives 400 wrong and 800 right.
        for (std::size_t i = 0; i < history.size(); ++i) {
            history[i].utcMilliseconds = 1'773'144'000'000 + static_cast<qint64>(i) * 3'600'000;
            history[i].right = i % 3 != 0;
            history[i].milliseconds = 12345;
        }
        ProgressWindow p(history);
        p.show();
        settle();
        // Shows that the window really took the 1200 records; with an empty history the short
        // figures would fit and prove nothing.
        QCOMPARE(p.TotalValue[ProgressWindow::TotalAnswers]->text(), progresstext::count(1200));
        VERIFY_FITS(problemsIn(&p));
    }

    void auxiliaryWindows()
    {
        showAboutBox();
        showLicenseWindow();
        AlertWindow *alert = Instance<AlertWindow>::get();
        alert->show();
        settle();
        VERIFY_FITS(problemsIn(Instance<AquaAboutBox>::existing()) +
                    problemsIn(Instance<License>::existing()) + problemsIn(alert));
        alert->close();
    }

    void instructionsOnEveryTab()
    {
        showInstructions();
        InfoWindow *info = Instance<InfoWindow>::existing();
        // Only the current tab's page is visible and problemsIn skips the rest, so each tab is
        // brought to the front and laid out before it is checked.
        for (int t = 0; t < info->TabPanel1->count(); ++t) {
            info->TabPanel1->setCurrentIndex(t);
            settle();
            VERIFY_FITS(problemsIn(info));
        }
        // The help columns show every entry: scrolled to the end, the last one is in view.
        for (QScrollArea *area : {info->HelpColumns, info->StatsColumns}) {
            // setCurrentWidget needs the page itself, so each scroll area must be a direct child
            // of its tab page.
            info->TabPanel1->setCurrentWidget(area->parentWidget());
            settle();
            const QLabel *texts = area == info->HelpColumns ? info->StaticText2 : info->StaticText1;
            // A label lower than its size hint would cut its last lines, and scrolling could not
            // reach them.
            QVERIFY(texts->height() >= texts->sizeHint().height());
            QVERIFY2(area->widget()->height() <= area->viewport()->height() ||
                         area->verticalScrollBar()->isVisible(),
                     qPrintable(area->objectName()));
        }
    }

    void timedSummaryWithTheLongestSlowestSignature()
    {
        // The longest name the last row can carry, in this language.
        GameSummary s;
        s.gameNum = 5;
        s.answers = 88;
        s.right = 44;
        s.wrong = 44;
        s.rightPerMinute = 88;
        s.meanRightSeconds = 12.5;
        // Starting below any real length, the first pair is always taken, so s.slowest is set.
        // Length is counted in characters, not pixels, and of equal lengths the first stays.
        int longest = -1;
        for (int n = 0; n < 75; ++n)
            for (int m = 0; m < 7; ++m) {
                // A question number holds clef and signature together: 74 is clef 4 and signature
                // 14.
                const Question q{n};
                const int length = int(keyName(q, m).size() + clefName(q.clefIndex()).size());
                if (length > longest) {
                    longest = length;
                    s.slowest = AnswerRecord{q, m, true, 29};
                }
            }
        showSummaryWithin(w, s);
        settle();
        auto *sheet = Instance<SummarySheet>::existing();
        QVERIFY(sheet);
        VERIFY_FITS(problemsIn(sheet));
        // The sheet grew around the rows, its OK button at the bottom.
        QVERIFY(sheet->PushButton1->geometry().bottom() < sheet->height());
        sheet->accept();
    }

    void missedSignaturesWithEveryClefAndMode()
    {
        AnswerLog log;
        // Steps of 4 give 19 misses, from 0 to 72, in all five clefs; as 4 and 7 share no factor,
        // the first seven already go through all seven modes (0, 4, 1, 5, 2, 6, 3).
        for (int n = 0; n < 75; n += 4)
            log.add({Question{n}, n % 7, false, 0});
        MissedSignaturesWindow m(log);
        m.show();
        settle();
        VERIFY_FITS(problemsIn(&m));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
