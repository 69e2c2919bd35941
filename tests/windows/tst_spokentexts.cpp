// SPDX-License-Identifier: MIT
// What a screen reader is given in every window is in full words, in the language the test
// runs in (ctest runs it in English, German and French): no name or description carries a
// short form a caption uses to fit (tests/accessibility/short_forms.txt, which the AT-SPI
// script reads too), and every control that shows has a name.
#include "app/wiring.h"
#include "base/instance.h"
#include "base/module1.h"
#include "base/translation.h"
#include "controls/menu.h"
#include "core/answerlog.h"
#include "core/gametypes.h"
#include "core/keyboard.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "history/practicerecord.h"
#include "progress/daychart.h"
#include "progress/progresswindow.h"
#include "stats/graphwindow.h"
#include "support/testsupport.h"
#include "trainer/window1.h"
#include "windows/auxwindows.h"
#include "windows/customsignatures.h"
#include "windows/infowindow.h"
#include "windows/missedsignatures.h"
#include "windows/summarysheet.h"

#include <QAccessible>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

using namespace velkora;

namespace {

// Question 0 (treble, seven flats) asked in major: its tonic Cb is key 29; C (key 0) is wrong.
constexpr int kRightKey = 29;
constexpr int kWrongKey = 0;

// Three passes, because handling one event can post others, as a change of text asks for a new
// layout and the layout for a repaint. With a single pass the check could read a window that is
// still half updated.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Unicode properties make \w, \d and \b treat letters such as é and ü as word characters; without
// them a word boundary would be seen in the middle of a French or German word. A malformed line
// ends the run, since an invalid expression matches nothing and would let the short form it stands
// for pass unnoticed.
QRegularExpression pattern(const QString &line)
{
    QRegularExpression re(line, QRegularExpression::UseUnicodePropertiesOption);
    if (!re.isValid())
        qFatal("short_forms.txt: %s: %s", qPrintable(line), qPrintable(re.errorString()));
    return re;
}

// The patterns of the shared file in two lists: forms are what must not be spoken, leftOut is
// wording to cut from a text before forms are looked for.
struct ShortForms {
    QList<QRegularExpression> forms;
    QList<QRegularExpression> leftOut;

    // A line that starts with "! " goes to leftOut without those two characters, blank lines and
    // lines starting with # are skipped, and the rest are forms. Lines are not trimmed, so a space
    // at either end is part of the pattern, and an exclamation mark without the space after it
    // makes an ordinary form.
    static ShortForms read()
    {
        QFile f(QStringLiteral(VELKORA_SOURCE_DIR "/tests/accessibility/short_forms.txt"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("cannot read %s", qPrintable(f.fileName()));
        ShortForms s;
        for (const QString &line : QString::fromUtf8(f.readAll()).split(u'\n')) {
            if (line.startsWith(QStringLiteral("! ")))
                s.leftOut << pattern(line.mid(2));
            else if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
                s.forms << pattern(line);
        }
        return s;
    }

    // Works on its own copy of the text, because the left-out wording has to be gone before the
    // search starts. Returns what was matched, repeats included, so that a failure can quote it;
    // an empty list means the text is in full words.
    QStringList in(QString text) const
    {
        for (const QRegularExpression &re : leftOut)
            text.remove(re);
        QStringList found;
        for (const QRegularExpression &re : forms)
            for (auto it = re.globalMatch(text); it.hasNext();)
                found << it.next().captured();
        return found;
    }
};

// The roles that must have a name. The others, such as plain containers, fall to the default and
// may be silent. Cells, column headers and tabs count too, although they often have no widget of
// their own.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::Cell:
    case QAccessible::ColumnHeader:
    case QAccessible::MenuItem:
    case QAccessible::Graphic:
    case QAccessible::Chart:
        return true;
    default:
        return false;
    }
}

// Every object under the window as the accessibility bridge walks it, with what it says.
void walk(QAccessibleInterface *a, const ShortForms &shortForms, QStringList &problems)
{
    // An object may have no interface, or one whose object is already gone; that branch ends here.
    if (!a || !a->isValid())
        return;
    const QString name = a->text(QAccessible::Name);
    const QString description = a->text(QAccessible::Description);
    // Identifies the object in a failure by role number, start of the name and object name. Parts
    // such as table cells may have no QObject, hence the test for null. The three values are
    // filled in by one arg() call, so a "%2" inside a name is not mistaken for a place to fill.
    const QString what =
        QStringLiteral("%1 \"%2\" (%3)")
            .arg(QString::number(a->role()), name.left(80),
                 a->object() ? a->object()->objectName() : QStringLiteral("no object"));
    // Hidden objects are searched as well, since they may be shown later. The full text is added
    // for a description only: a name is already quoted in what.
    for (const auto &[field, text] :
         {std::pair{"name", name}, std::pair{"description", description}})
        if (const QStringList found = shortForms.in(text); !found.isEmpty())
            problems << QStringLiteral("%1 %2 in %3%4")
                            .arg(found.join(u'/'), QLatin1String(field), what,
                                 field == QLatin1String("name") ? QString()
                                                                : QStringLiteral(": ") + text);
    // Only a control that shows needs a name, and one made of spaces counts as none.
    if (!a->state().invisible && isControl(a->role()) && name.trimmed().isEmpty())
        problems << QStringLiteral("no name: %1").arg(what);
    for (int i = 0; i < a->childCount(); ++i)
        walk(a->child(i), shortForms, problems);
}

// The file is read on the first call and kept for the run. An empty result means the whole tree
// passed; otherwise it holds every problem, so one failure lists them together.
QStringList problemsIn(QWidget *window)
{
    static const ShortForms shortForms = ShortForms::read();
    QStringList problems;
    walk(QAccessible::queryAccessibleInterface(window), shortForms, problems);
    return problems;
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in: here that
// ends the test itself and reports the line of the window that failed.
#define VERIFY_IN_FULL(window)                                                                     \
    do {                                                                                           \
        const QStringList found = problemsIn(window);                                              \
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));                                  \
    } while (false)

} // namespace

// The tests share one main window and run in the order they are declared, so whatever a test
// changes in it is there for the next.
class TestSpokenTexts : public QObject {
    Q_OBJECT

    Window1 *w = nullptr;

    // The key's place is in the content's coordinates and the click goes to the native window, so
    // it is mapped first. The window must have been shown, or windowHandle() is null.
    void clickKey(int k)
    {
        const QPoint p = w->content()->mapTo(w, keyboardKey(k)->hit.center());
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, p);
    }

private Q_SLOTS:
    void initTestCase()
    {
        Module1::reset();
        // Before the window is built, so that texts set during its construction are already in the
        // language of the run.
        installTranslations();
        qInfo("language \"%s\"", qPrintable(uiLanguage()));
        w = window1();
        Menu::get()->installOn(w);
        w->show();
        // clickKey() needs the native window, and walk() asks for names only on controls that
        // show; both depend on the window being up.
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void theShortFormsAreFound()
    {
        // The check itself: each kind of short form the tables use, and their full words.
        const ShortForms s = ShortForms::read();
        for (const char *written : {"4 sec.", "1,5 Min.", "Ouvert depuis 3 min", "Temps moy.",
                                    "Ø Punkte", "Av. 100% Time", "4 s", "Violin", "Ut 1re",
                                    "4 Jan 2027", "4. Jan. 2027", "4 janv. 2027", "dim. 8 mars"})
            QVERIFY2(!s.in(QString::fromUtf8(written)).isEmpty(), written);
        // The opposite risk, a false alarm. Several of these contain a short form from the list
        // above: "2 sharps" has a digit and an s like "4 s", "Violinschlüssel" begins with
        // "Violin" and "4 January 2027" with "4 Jan". A pattern without a proper end would catch
        // them.
        for (const char *spoken :
             {"4 seconds", "1,5 Minuten", "Ouvert depuis 3 minutes", "Temps moyen", "2 sharps",
              "Violinschlüssel", "Clé d’ut 1re ligne", "Bass clef", "Altschlüssel", "Strg+Alt",
              "4 January 2027", "4. Januar 2027", "dimanche 8 mars 2026"})
            QVERIFY2(s.in(QString::fromUtf8(spoken)).isEmpty(), spoken);
    }

    void mainWindowAndDrawersWithFigures()
    {
        // Figures of every kind: a score, a time in seconds and one in minutes, an average.
        test::ScopedClock clock;
        // The key constants hold only while question 0 is asked in major, so the draw may not be
        // left to chance.
        test::ScopedRnd rnd;
        VERIFY_IN_FULL(w);
        w->ButtonPlay_Action();
        clock.advance(5);
        clickKey(kRightKey);
        clock.advance(4);
        clickKey(kWrongKey);
        clock.advance(75);
        clickKey(kRightKey);
        // Called by hand: the clicks moved the test clock by 5 + 4 + 75 = 84 seconds, but hardly
        // any real time has passed for a timer to run out.
        w->TimerMinutes_Action();
        settle();
        VERIFY_IN_FULL(w);
        VERIFY_IN_FULL(w->Drawer());
        VERIFY_IN_FULL(w->Drawer2());
        // Each game type under the slider.
        for (int t = 0; t < kGameTypeCount; ++t) {
            w->Drawer()->Slidergame->setValue(t);
            settle();
            VERIFY_IN_FULL(w->Drawer());
        }
        // Back to the first type, as later tests use the same window.
        w->Drawer()->Slidergame->setValue(0);
    }

    void statsAndMissedSignatures()
    {
        GraphWindow *g = showStatsWindow();
        MissedSignaturesWindow *m = showMissedSignatures();
        settle();
        VERIFY_IN_FULL(g);
        VERIFY_IN_FULL(m);
    }

    void progressWindowWithAHistory()
    {
        // Days apart from 10 December 2025 (a month every language shortens), right and wrong,
        // for every day's and every cell's figures, on each range and clef.
        std::vector<PracticeRecord> history(400);
        for (std::size_t i = 0; i < history.size(); ++i) {
            // Two hours between records, twelve a day: the 400 run from noon UTC on 10 December
            // 2025 to 18:00 on 12 January 2026, so both months and a change of year are read out.
            history[i].utcMilliseconds = 1'765'368'000'000 + static_cast<qint64>(i) * 7'200'000;
            // 75 and 7 have no common factor, so the pair of question and mode does not repeat
            // before 525 records; all 400 here differ.
            history[i].item.question = static_cast<int>(i % 75);
            history[i].item.mode = static_cast<int>(i % 7);
            history[i].item.task = i % 5 == 0 ? Task::Writing : Task::Identification;
            history[i].right = i % 3 != 0;
            // From 2.345 to 42.245 seconds, so that the averages have decimals to be put into
            // words.
            history[i].milliseconds = 2345 + static_cast<qint64>(i) * 100;
        }
        // A window of its own history: the program's follows the program's history only.
        ProgressWindow window(history);
        ProgressWindow *p = &window;
        p->show();
        settle();
        for (QRadioButton *range : p->RangeButton)
            for (QRadioButton *clef : p->ClefButton) {
                range->click();
                clef->click();
                settle();
                VERIFY_IN_FULL(p);
            }
        // A day picked on the chart reads out its weekday, date and figures.
        QTest::keyClick(p->Chart, Qt::Key_Home);
        // Without a selected day the check below would only repeat the last one of the loop.
        QVERIFY(p->Chart->selectedDay());
        VERIFY_IN_FULL(p);
    }

    void customSignatures()
    {
        CustomSignaturesDialog d{CustomSelection{}};
        // show() returns at once, where exec() would hold the test until someone closed the
        // dialog.
        d.show();
        settle();
        VERIFY_IN_FULL(&d);
    }

    void instructionsOnEveryTab()
    {
        showInstructions();
        InfoWindow *info = Instance<InfoWindow>::existing();
        for (int t = 0; t < info->TabPanel1->count(); ++t) {
            // Each page is read while it is in front: the controls of the others are hidden, and a
            // hidden control without a name is not reported.
            info->TabPanel1->setCurrentIndex(t);
            settle();
            VERIFY_IN_FULL(info);
        }
    }

    void timedSummary()
    {
        GameSummary s;
        s.gameNum = 2;
        s.answers = 12;
        s.right = 9;
        s.wrong = 3;
        s.rightPerMinute = 18;
        s.meanRightSeconds = 2.5;
        // With a right answer recorded and a mean above zero, the time rows hold durations to be
        // spoken; an empty summary would show none.
        s.slowest = AnswerRecord{Question{40}, 5, true, 7};
        showSummaryWithin(w, s);
        settle();
        auto *sheet = Instance<SummarySheet>::existing();
        QVERIFY(sheet);
        VERIFY_IN_FULL(sheet);
        // Closes the sheet again, so that it does not stay over the shared main window.
        sheet->accept();
    }
};

QTEST_MAIN(TestSpokenTexts)
#include "tst_spokentexts.moc"
