// SPDX-License-Identifier: MIT
#include "app/warmup.h"

#include "base/module1.h"
#include "controls/factory.h"
#include "controls/fonts.h"
#include "core/catalogue.h"
#include "resources/pictures.h"
#include "trainer/bigmark.h"
#include "trainer/window1layout.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace velkora {

namespace {

// Every letter the windows' captions use, so that the glyphs are drawn once into the cache.
const QString &sampleText()
{
    static const QString text = [] {
        QString t;
        // Stops before 0x7f, the DEL control character: 95 printable ASCII characters, then the
        // ten accented letters.
        for (char16_t c = 0x20; c < 0x7f; ++c)
            t += QChar(c);
        return t + QStringLiteral("éèêàçäöüßÉ");
    }();
    return text;
}

// Draws for the side effect alone: painting makes Qt load the font and rasterise its glyphs, and
// the scratch image is then thrown away, so its size need not fit the text.
void warmFont(const QFont &font, const QString &text)
{
    QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.drawText(0, QFontMetrics(font).ascent(), text);
}

// Only builds the list; nothing is drawn or decoded until runFrom calls an entry. Six fonts, the
// large mark and the pictures make eight steps.
std::vector<std::function<void()>> mainWindowSteps()
{
    std::vector<std::function<void()>> s;
    // The first font starts the font configuration; the sizes are those of the main window's
    // and the drawers' texts.
    for (const auto &[size, bold] : std::initializer_list<std::pair<int, bool>>{
             {12, false}, {16, true}, {20, true}, {16, false}, {11, false}, {10, false}})
        s.emplace_back([size, bold] { warmFont(systemFont(size, bold), sampleText()); });
    s.emplace_back([] {
        const QFont mark = trainerDisplayFont(100);
        QFont fitted = mark;
        fitted.setPixelSize(
            BigMark::fittedPixelSize(mark, QStringLiteral("XX"), window1layout::kXxText0.size()));
        warmFont(fitted, QStringLiteral("XX"));
    });
    // The returned pictures are dropped here, so this step helps only as far as the pictures code
    // keeps what it has loaded.
    s.emplace_back([] {
        for (int id :
             {pictures::kK000, pictures::kKeyboard3f, pictures::kStats, pictures::kStatsSEL})
            pictures::byId(id);
        pictures::Instructions4();
        for (const char *clef :
             {"treb", "treb2", "bass", "bass2", "sop", "sop2", "alt", "alt2", "ten", "ten2"})
            pictures::byName(QLatin1String(clef));
    });
    return s;
}

// The staves of the clefs enabled now, a few at a time.
std::vector<std::function<void()>> staffSteps()
{
    std::vector<int> questions;
    // The enabled clefs are read now, not when a step runs: a clef switched on later is not picked
    // up by steps already queued.
    for (int q = 0; q < kQuestionCount; ++q)
        if (Module1::gbClefbutton[static_cast<std::size_t>(Question{q}.clefIndex())])
            questions.push_back(q);
    // With 14 questions the steps take 6, 6 and 2; with none enabled the list is empty and runFrom
    // returns at once.
    constexpr std::size_t kPerStep = 6;
    std::vector<std::function<void()>> s;
    for (std::size_t first = 0; first < questions.size(); first += kPerStep) {
        // A copy, because the step runs after this function has returned and `questions` is gone.
        const std::vector<int> some(questions.begin() + static_cast<std::ptrdiff_t>(first),
                                    questions.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                            first + kPerStep, questions.size())));
        s.emplace_back([some] {
            for (int q : some)
                pictures::k(q);
        });
    }
    return s;
}

// Runs one step and queues the next. The pending timer's lambda shares ownership of the list, so
// the list is freed when the chain ends or `context` is destroyed.
void runFrom(QPointer<QObject> context, std::shared_ptr<std::vector<std::function<void()>>> all,
             std::size_t next)
{
    if (!context || next >= all->size())
        return;
    (*all)[next]();
    QTimer::singleShot(0, context.data(),
                       [context, all, next] { runFrom(context, all, next + 1); });
}

void runInSteps(QObject *context, std::vector<std::function<void()>> steps)
{
    auto all = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
    QPointer<QObject> guard(context);
    // Even the first step waits for the event loop, so the caller returns before any work is done.
    QTimer::singleShot(0, context, [guard, all] { runFrom(guard, all, 0); });
}

} // namespace

void warmUpMainWindow(QObject *context)
{
    runInSteps(context, mainWindowSteps());
}

void prepareStaves(QObject *context)
{
    runInSteps(context, staffSteps());
}

} // namespace velkora
