// SPDX-License-Identifier: MIT
#include "core/answerlog.h"

#include <QTest>

using namespace velkora;

// QTest stores and fetches column values through Qt's meta-type system, so the vector types are
// declared to it here. The macro has to stand at global scope, hence the qualified names.
Q_DECLARE_METATYPE(std::vector<velkora::AnswerRecord>)
Q_DECLARE_METATYPE(std::vector<velkora::MissedSignature>)

namespace {
AnswerRecord right(int n, int mode, qint64 seconds)
{
    return {Question{n}, mode, true, seconds};
}
// The time is set to 0, and the summary test below shows that wrong answers stay out of the mean
// time.
AnswerRecord wrong(int n, int mode)
{
    return {Question{n}, mode, false, 0};
}
AnswerLog logOf(const std::vector<AnswerRecord> &answers)
{
    AnswerLog log;
    for (const AnswerRecord &r : answers)
        log.add(r);
    return log;
}
} // namespace

// Feeds scripted answers to an AnswerLog in playing order and compares what it derives from them:
// the ranked list of missed signatures and the summary of one game. The helpers above build the
// records and a fresh log for each call, so the tests share no state.
class TestAnswerLog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missedSignaturesOfAScriptedGame_data();
    void missedSignaturesOfAScriptedGame();
    void summaryOfAScriptedGame();
    void summaryWithoutARightAnswer();
    void clearStartsANewSeries();
};

void TestAnswerLog::missedSignaturesOfAScriptedGame_data()
{
    QTest::addColumn<std::vector<AnswerRecord>>("answers");
    QTest::addColumn<std::vector<MissedSignature>>("missed");
    QTest::newRow("no answers") << std::vector<AnswerRecord>{} << std::vector<MissedSignature>{};
    QTest::newRow("all right") << std::vector<AnswerRecord>{right(7, 0, 2), right(22, 0, 1)}
                               << std::vector<MissedSignature>{};
    // An expected entry reads question, mode, misses, tries. Question 20 in mode 5 has 3 misses in
    // 4 tries and leads; question 7 has 1 in 2. Question 31 was answered right at once and is left
    // out.
    QTest::newRow("most missed first")
        << std::vector<AnswerRecord>{wrong(7, 0),  right(7, 0, 3),  wrong(20, 5),   wrong(20, 5),
                                     wrong(20, 5), right(20, 5, 9), right(31, 0, 1)}
        << std::vector<MissedSignature>{{Question{20}, 5, 3, 4}, {Question{7}, 0, 1, 2}};
    // The same signature in another mode (or clef) is another entry.
    QTest::newRow("by signature and mode")
        << std::vector<AnswerRecord>{wrong(7, 0),    right(7, 0, 1), wrong(7, 1),
                                     right(7, 1, 1), wrong(22, 0),   right(22, 0, 2)}
        << std::vector<MissedSignature>{
               {Question{7}, 0, 1, 2}, {Question{7}, 1, 1, 2}, {Question{22}, 0, 1, 2}};
    // Both have 2 misses, but 2 of 3 tries outranks 2 of 4. Question 3 is missed first in the
    // script, so listing by first appearance would fail this row.
    QTest::newRow("equal misses: the larger share first")
        << std::vector<AnswerRecord>{wrong(3, 2),  right(3, 2, 1),  wrong(64, 4),  wrong(3, 2),
                                     wrong(64, 4), right(64, 4, 1), right(3, 2, 4)}
        << std::vector<MissedSignature>{{Question{64}, 4, 2, 3}, {Question{3}, 2, 2, 4}};
}

void TestAnswerLog::missedSignaturesOfAScriptedGame()
{
    QFETCH(std::vector<AnswerRecord>, answers);
    QFETCH(std::vector<MissedSignature>, missed);
    QCOMPARE(logOf(answers).missedSignatures(), missed);
}

void TestAnswerLog::summaryOfAScriptedGame()
{
    // Twelve right (one of them slow, one ties it later), three wrong, in a 30-second game.
    std::vector<AnswerRecord> answers;
    // Gives questions 7, 8 and 9 in turn, one second each.
    for (int i = 0; i < 10; ++i)
        answers.push_back(right(7 + i % 3, 0, 1));
    answers.push_back(wrong(19, 5));
    answers.push_back(wrong(19, 5));
    answers.push_back(right(19, 5, 6));
    answers.push_back(wrong(50, 1));
    answers.push_back(right(52, 1, 6));
    const GameSummary s = logOf(answers).summary(2, 30);
    QCOMPARE(s.gameNum, 2);
    QCOMPARE(s.answers, 15);
    QCOMPARE(s.right, 12);
    QCOMPARE(s.wrong, 3);
    // 12 right answers in 30 seconds make 24 a minute; the 3 wrong ones do not count.
    QCOMPARE(s.rightPerMinute, 24.0);
    // QVERIFY leaves the function on failure, so the empty optional is not dereferenced on the
    // next line.
    QVERIFY(s.meanRightSeconds);
    QCOMPARE(*s.meanRightSeconds, (10 * 1 + 6 + 6) / 12.0);
    QVERIFY(s.slowest);
    // Questions 19 and 52 both took 6 seconds; the earlier one keeps the place.
    QCOMPARE(s.slowest->question, Question{19});
    QCOMPARE(s.slowest->mode, 5);
    QCOMPARE(s.slowest->seconds, qint64(6));
}

void TestAnswerLog::summaryWithoutARightAnswer()
{
    const GameSummary s = logOf({wrong(7, 0), wrong(8, 0)}).summary(5, 30);
    QCOMPARE(s.answers, 2);
    QCOMPARE(s.right, 0);
    QCOMPARE(s.wrong, 2);
    QCOMPARE(s.rightPerMinute, 0.0);
    // Without a right answer there is no mean and no slowest answer, which is told apart from a
    // mean of 0 seconds.
    QVERIFY(!s.meanRightSeconds);
    QVERIFY(!s.slowest);
}

void TestAnswerLog::clearStartsANewSeries()
{
    AnswerLog log = logOf({wrong(7, 0), right(7, 0, 1)});
    log.clear();
    QVERIFY(log.answers().empty());
    QVERIFY(log.missedSignatures().empty());
    QCOMPARE(log.summary(2, 30).answers, 0);
}

QTEST_GUILESS_MAIN(TestAnswerLog)
#include "tst_answerlog.moc"
