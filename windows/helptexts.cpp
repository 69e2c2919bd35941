// SPDX-License-Identifier: MIT
#include "windows/helptexts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velkora::help {

namespace {

// The texts belong to the instructions window's translations.
struct Help {
    // Gives the struct a static tr() that looks strings up under the context named here. The chord
    // constants below must name the same context, or their translations would not be found when
    // they pass through Help::tr().
    Q_DECLARE_TR_FUNCTIONS(velkora::InfoWindow)
};

// The two chords of the Stats button, in the platform's words.
#ifdef Q_OS_MACOS
constexpr auto kFillChord = QT_TRANSLATE_NOOP("velkora::InfoWindow", "Command+Shift");
constexpr auto kEmptyChord = QT_TRANSLATE_NOOP("velkora::InfoWindow", "Command+Option");
#else
// QT_TRANSLATE_NOOP only marks the literal for the translation tools and leaves it in English. The
// lookup happens in statsEntries(), where Help::tr() receives the constant; without the mark the
// tools could not see the text behind that variable.
constexpr auto kFillChord = QT_TRANSLATE_NOOP("velkora::InfoWindow", "Ctrl+Shift");
constexpr auto kEmptyChord = QT_TRANSLATE_NOOP("velkora::InfoWindow", "Ctrl+Alt");
#endif

// Pixels kept free between the last dot of a leader and the right edge of the name column.
constexpr int kLeaderGap = 6;

// Word widths are measured once and added up: shaping every candidate line would cost far
// more, and the columns leave a margin for the little that kerning between words changes.
QStringList wrap(const QString &text, const QFontMetrics &fm, int width)
{
    const int space = fm.horizontalAdvance(u' ');
    QStringList lines;
    QString line;
    int lineWidth = 0;
    // Splitting at spaces only, with empty parts dropped, turns a run of spaces into one break. A
    // line feed in the text would stay inside a word and add a displayed row that the returned
    // list does not count.
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const int w = fm.horizontalAdvance(word);
        // Fills each line as far as it goes. With a width of 100, a space of 4 and words of 40, 50
        // and 30, the first two make 94, and the third would make 128, so it starts a new line. A
        // word wider than the column fails no test on an empty line and stands there alone,
        // sticking out.
        if (!line.isEmpty() && lineWidth + space + w > width) {
            lines << line;
            line.clear();
            lineWidth = 0;
        }
        if (!line.isEmpty()) {
            line += u' ';
            lineWidth += space;
        }
        line += word;
        lineWidth += w;
    }
    // Empty text still gives one empty line, so the result has at least one entry and columns()
    // can put the name beside the first.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

// Pads a name with dots towards the text column. The name is never shortened: if it already fills
// the width, it comes back with its trailing space and no dots.
QString withLeader(const QString &name, const QFontMetrics &fm, int width)
{
    // A guess from the dot's rounded width, then a few measurements to settle it.
    const QString head = name + u' ';
    const int limit = width - kLeaderGap;
    // At least 1, because a font may report no width for the dot and the next line divides by it.
    const int dot = std::max(1, fm.horizontalAdvance(u'.'));
    qsizetype dots = std::max(0, (limit - fm.horizontalAdvance(head)) / dot);
    const auto fits = [&](qsizetype n) {
        return fm.horizontalAdvance(head + QString(n, u'.')) <= limit;
    };
    // The rounded dot width can put the guess off either way, so one loop takes dots away and the
    // other adds them. With 74 pixels left, a dot of 3.4 counts as 3 and gives 24 dots, which
    // shrink to 21; a dot of 3.6 counts as 4 and gives 18, which grow to 20.
    while (dots > 0 && !fits(dots))
        --dots;
    while (fits(dots + 1))
        ++dots;
    return head + QString(dots, u'.');
}

} // namespace

// The English text is itself the key for the translation, so after any edit the old translation no
// longer matches and the English shows until it is updated. The times and counts are written out
// in words and do not follow the game's constants. The keyboard section is appended from
// keyboardText(), so it is edited there.
QString generalText()
{
    return Help::tr(
               "Velkora trains you to read and write key signatures at a glance. It asks about the "
               "fifteen signatures from seven flats to seven sharps in the treble, bass, soprano, "
               "alto and tenor clefs, in seven modes: Major/Ionian, Dorian, Phrygian, Lydian, "
               "Mixolydian, Minor/Aeolian and Locrian.\n\n"
               "Choose what to practise in the Settings drawer below the main window: the clefs "
               "(click a clef to take it in or leave it out), the modes (the buttons beside the "
               "clefs) and the game type (the slider). Then press Start, or the space bar. Reset, "
               "or the space bar again, ends the game. At least one clef and one mode must be "
               "chosen for a game to start.\n\n"
               "THE GAME TYPES\n\n"
               "Normal Identification: one key signature is shown above a piano keyboard, with a "
               "mode such as \"Dorian:\". Click the key that names the tonic of that signature in "
               "that mode. The keys are spelled: the upper half of a black key is its sharp and "
               "the lower half its flat, and the upper parts of E, F, B and the high C stand for "
               "Fb, E#, Cb and B#. Only the written name counts: when the tonic is F#, Gb is "
               "wrong.\n\n"
               "Flashed Identification: as Normal Identification, but the staff goes blank one "
               "second after each signature appears. Answer from memory; the answer is judged "
               "against the signature that was shown.\n\n"
               "30-Second Identification: as Normal Identification, against the clock. The thin "
               "bar above the staff empties in 30 seconds, and then the game ends by itself.\n\n"
               "Normal Writing: four different key signatures are shown, with a key such as \"D\" "
               "and \"Dorian:\". Click the staff that carries that key. A staff chosen wrongly "
               "shows its own tonic and takes no more clicks until the question is answered.\n\n"
               "Flashed Writing: as Normal Writing, but all four staves go blank three seconds "
               "after they appear.\n\n"
               "30-Second Writing: as Normal Writing, against the 30-second clock.\n\n"
               "A right answer brings the next question at once. A wrong answer flashes a large "
               "red XX over the staff and keeps the question, so you can try again.\n\n"
               "TEST MODE\n\n"
               "Every answer of a game is recorded: its score (100% right, 0% wrong), the time a "
               "right answer took from the moment its question appeared, and the averages of both. "
               "Start begins a new series; Reset ends the game but keeps the figures, so you can "
               "read them afterwards. To test yourself, choose the clefs and modes you want to "
               "master, play a 30-second game, and follow your latest score and times in the "
               "Scores drawer at the right of the main window. Its Stats button opens the Stats "
               "window, which graphs the last 30 answers of the series.") +
           u"\n\n"_s + keyboardText();
}

// Made of two separately translated strings joined by a blank line, so a change to the part about
// typing a tonic leaves the translation of the longer part valid.
QString keyboardText()
{
    return Help::tr(
               "KEYBOARD PLAY\n\n"
               "Every game can be played without the mouse. Tab moves the focus through Start, "
               "Reset, the keyboard, the staves, Settings, Scores, the clefs, the modes, the "
               "game-type slider and the Stats button; Shift+Tab moves back. On the keyboard the "
               "Left and Right arrow keys go from key to key in pitch order (C, C sharp, D flat, D "
               "and so on; Home and End go to the ends), and Return or Enter answers with the key "
               "that has the focus, just as a click does: the answer is judged when Return comes "
               "up. In writing games the arrow keys move between the four staves and Return "
               "chooses one. Return also switches a clef, a mode, Settings or Scores, and presses "
               "Stats; the Up and Down arrow keys move within the column of clefs and within the "
               "column of modes, and on the slider the arrow keys choose the game type. The space "
               "bar always starts and resets, wherever the focus is. Once you use the keyboard the "
               "focus is marked in your desktop's focus colour; a mouse click hides the mark "
               "again.\n\n"
               "Screen readers find every control by its name: the keys by their notes (\"C "
               "sharp\", \"D flat\"), the writing staves as Staff 1 to Staff 4 (top left, top "
               "right, bottom left, bottom right), and the question by its text. A new question "
               "and a wrong answer are announced with the question.") +
           u"\n\n"_s +
           Help::tr(
               "In identification games you can also type the tonic: a letter from A to G, "
               "then # for a sharp or a small b for a flat (\"F#\", \"Bb\"). The name shows at "
               "the right of the question as you type it; Return or Enter answers with it, "
               "wherever the focus is, exactly as a click on that key would. Backspace takes "
               "back the last character and Escape the whole name.");
}

// The literal holds real sharp and flat signs, and tr() reads its source text as UTF-8, so the
// file has to stay in that encoding.
QString practiceAidsText()
{
    return Help::tr(
        "PRACTICE AIDS\n\n"
        "The Practice menu of the main window offers aids for learning. All of them are "
        "off when Velkora starts, and none is kept for the next run. With mouse tips on, "
        "each item of the menu explains itself when the pointer rests on it.\n\n"
        "Label the Keys: the keyboard shows the name of every key you can answer: the "
        "sharp on the upper and the flat on the lower half of each black key, E♯, F♭, B♯ "
        "and C♭ on the upper parts of F, E, C and B, the naturals at the foot of the "
        "white keys.\n\n"
        "Name the Pressed Key: after a wrong answer on the keyboard, the name of the key "
        "you pressed shows under the red XX while it flashes, so you see what you mixed "
        "up.\n\n"
        "Show the Answer After Three Misses: after the third wrong answer to the same "
        "question, the right key (or, in writing games, the right staff) is marked in "
        "green until you click it. Every answer is still recorded as it was given.\n\n"
        "Signatures: asks only the signatures of the chosen set: all of them, those with "
        "up to 2, 4 or 6 accidentals, the sharp keys or the flat keys (C major belongs "
        "to every set), in every clef and mode you have chosen.\n\n"
        "Summary After a Timed Game: when a 30-second game runs out, a small sheet shows "
        "its answers, right and wrong, the right answers per minute, their average time "
        "and the signature that took longest. Return, Escape or a click puts it "
        "away.\n\n"
        "Missed Signatures: a window that lists every signature you answered wrongly in "
        "this series, with its staff, clef, key and mode, its misses and its attempts, "
        "most missed first. It follows the game while it is open; Return, Escape or its "
        "close box closes it.");
}

// Each entry holds a name, its text and, where the visible name is not what a screen reader should
// say, a spoken name. Leaving out the third makes columns() fall back to the first. The "spoken"
// argument is a disambiguation: it lets the same English word, such as "Score", have a short
// translation as a caption and a full one when read aloud. Entries appear in the order listed.
std::vector<Entry> controlEntries()
{
    return {
        {Help::tr("Start"),
         Help::tr("Starts a game with the chosen clefs, modes and game type; so does the "
                  "space bar.")},
        {Help::tr("Reset"),
         Help::tr("Ends the running game; the space bar does the same while a game runs.")},
        {Help::tr("Question"),
         Help::tr("Names what to find: the mode, or in writing games the tonic and the "
                  "mode.")},
        {Help::tr("Time bar"),
         Help::tr("In 30-second games, the time left. The game ends when it is empty.")},
        {Help::tr("Staff"),
         Help::tr("The key signature to identify; in writing games, four staves to choose "
                  "from.")},
        {Help::tr("Keyboard"),
         Help::tr("Click the tonic. Upper halves of black keys are sharps, lower halves "
                  "flats; the tops of E, F, B and the high C are Fb, E#, Cb and B#.")},
        {Help::tr("Settings"),
         Help::tr("Opens or closes the Settings drawer below the main window.")},
        {Help::tr("Scores"),
         Help::tr("Opens or closes the Scores drawer at the right of the main window.")},
        {Help::tr("Clefs"),
         Help::tr("In the Settings drawer: click a clef to take it in or leave it out.")},
        {Help::tr("Modes"),
         Help::tr("Click a mode to take it in or leave it out; any number may be chosen.")},
        {Help::tr("Game type"),
         Help::tr("Slide to one of the six game types; its name shows under the slider, "
                  "and the General/Test Mode tab describes each. A change ends the game.")},
        {Help::tr("Score"),
         Help::tr("In the Scores drawer: the score of the last answer, 100% or 0%."),
         //: An entry's name as screen readers say it, in full where the caption is shortened
         Help::tr("Score", "spoken")},
        {Help::tr("Time to 100%"), Help::tr("How long the last right answer took.")},
        {Help::tr("Average Score"), Help::tr("The share of right answers in this game."),
         Help::tr("Average Score", "spoken")},
        {Help::tr("Av. 100% Time"), Help::tr("The average time of the right answers in this game."),
         Help::tr("Average Time to 100%")},
        {Help::tr("Stats"),
         Help::tr("Opens the Stats window with graphs of the last 30 answers of this "
                  "game.")},
        {Help::tr("Running for"), Help::tr("How long Velkora has been running.")},
        {Help::tr("Mouse Tips"),
         Help::tr("In the Help menu: turns on or off the tips that show when the mouse "
                  "rests on a control.")},
        {Help::tr("Practice"),
         Help::tr("A menu of aids for learning, described on the first tab.")},
    };
}

// Built like controlEntries(), except that the "?" entry fills in the platform's chords: outside
// macOS it reads "Hold Ctrl+Shift while clicking the Stats button". A translation of that entry
// must keep both %1 and %2, though it may swap their order.
std::vector<Entry> statsEntries()
{
    return {
        {Help::tr("Scores Graph"),
         Help::tr("The score of each answer, 100% or 0%, for the last 30 answers of "
                  "the game; the newest is at the right.")},
        {Help::tr("100% Time Graph"),
         Help::tr("The time each right answer took: the higher, the faster. The "
                  "top is 0 seconds, the bottom 25 seconds.")},
        {Help::tr("Av. Scores"), Help::tr("The average score after each answer."),
         Help::tr("Average Score Graph")},
        {Help::tr("Av. 100% Time"),
         Help::tr("The average time of the right answers after each answer."),
         Help::tr("Average 100% Time Graph")},
        {Help::tr("Grid Size"),
         Help::tr("The spacing of the grid lines: 10, 20, 33.3 or 50 units (100 units "
                  "span a graph), or Off for no grid."),
         Help::tr("Grid Size", "spoken")},
        {Help::tr("Ticks"), Help::tr("Draws a dot at every entry.")},
        {Help::tr("Color"),
         Help::tr("Colours the graphs by value, green for excellent and red for poor, "
                  "instead of black.")},
        {Help::tr("Shadow"), Help::tr("Draws a drop shadow behind the graph line.")},
        {Help::tr("Straight"),
         Help::tr("Joins the entries with straight lines instead of curves.")},
        {Help::tr("Mouse #s"),
         Help::tr("Moving the mouse over an entry shows its exact value, and on the "
                  "Scores Graph its question."),
         Help::tr("Numbers Under the Mouse")},
        {Help::tr("?"), Help::tr("Hold %1 while clicking the Stats button to fill the graphs with "
                                 "demonstration data; hold %2 to empty them.")
                            .arg(Help::tr(kFillChord), Help::tr(kEmptyChord))},
        {Help::tr("Close"),
         Help::tr("Closes the Stats window; Return or Escape does the same. It opens again where "
                  "it was, with the options back at their first values.")},
    };
}

// Lays the entries out as two blocks of text meant to stand side by side, names on the left and
// wrapped texts on the right, matched row by row only through equal numbers of line feeds. The
// font must be the one the blocks are shown in, and neither block may be wrapped again, or names
// drift away from their texts.
Columns columns(const std::vector<Entry> &entries, const QFont &font, int textWidth,
                int leaderWidth)
{
    const QFontMetrics fm(font);
    QStringList names;
    QStringList texts;
    QStringList spoken;
    // The spoken list gets one line per entry, unwrapped and without leader dots or blank rows.
    // Both values go into one arg() call, which replaces them in a single pass, so a percent sign
    // followed by a digit in a name is not taken for a placeholder.
    for (const Entry &e : entries) {
        //: An entry of the instructions as screen readers read it: its name, then its text
        spoken << Help::tr("%1: %2").arg(e.spoken.isEmpty() ? e.name : e.spoken, e.text);
        // A blank row goes between entries, in both columns at once, and none before the first.
        if (!names.isEmpty()) {
            names << QString();
            texts << QString();
        }
        const QStringList lines = wrap(e.text, fm, textWidth);
        names << withLeader(e.name, fm, leaderWidth);
        // The name takes the first row of its text, and each further row of text gets an empty
        // name. Two entries wrapped to 2 and 1 lines give the names A, empty, empty, B beside the
        // texts a1, a2, empty, b1.
        for (qsizetype i = 1; i < lines.size(); ++i)
            names << QString();
        texts << lines;
    }
    // The row count includes the blank rows, 4 in a case of two entries with 2 and 1 lines, where
    // the spoken text has 2 lines. No entries give empty strings and a count of 0.
    return {names.join(u'\n'), texts.join(u'\n'), int(names.size()), spoken.join(u'\n')};
}

} // namespace velkora::help
