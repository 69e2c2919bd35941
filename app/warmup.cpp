// SPDX-License-Identifier: MIT
#include "app/warmup.h"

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
        for (char16_t c = 0x20; c < 0x7f; ++c)
            t += QChar(c);
        return t + QStringLiteral("éèêàçäöüßÉ");
    }();
    return text;
}

void warmFont(const QFont &font, const QString &text)
{
    QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.drawText(0, QFontMetrics(font).ascent(), text);
}

std::vector<std::function<void()>> steps()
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
    s.emplace_back([] {
        for (int id : {pictures::kK000, pictures::kKeyboard3f, pictures::kInstructions4,
                       pictures::kStats, pictures::kStatsSEL})
            pictures::byId(id);
        for (const char *clef :
             {"treb", "treb2", "bass", "bass2", "sop", "sop2", "alt", "alt2", "ten", "ten2"})
            pictures::byName(QLatin1String(clef));
    });
    // The staves of the clefs a game starts with (treble and bass), a few at a time.
    constexpr int kPerStep = 6;
    for (int first = 0; first < 2 * kSignatureCount; first += kPerStep)
        s.emplace_back([first] {
            for (int q = first; q < first + kPerStep && q < 2 * kSignatureCount; ++q)
                pictures::k(q);
        });
    return s;
}

void runFrom(QPointer<QObject> context, std::shared_ptr<std::vector<std::function<void()>>> all,
             std::size_t next)
{
    if (!context || next >= all->size())
        return;
    (*all)[next]();
    QTimer::singleShot(0, context.data(),
                       [context, all, next] { runFrom(context, all, next + 1); });
}

} // namespace

void warmUpMainWindow(QObject *context)
{
    auto all = std::make_shared<std::vector<std::function<void()>>>(steps());
    QPointer<QObject> guard(context);
    QTimer::singleShot(0, context, [guard, all] { runFrom(guard, all, 0); });
}

} // namespace velkora
