// SPDX-License-Identifier: MIT
#include "progress/daychart.h"

#include "controls/accessible.h"
#include "controls/factory.h"
#include "controls/fonts.h"
#include "controls/keyboardfocus.h"
#include "core/series.h"
#include "progress/progresstexts.h"
#include "progress/progresswindowlayout.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace velkora {

namespace L = velkora::progresslayout;
namespace T = velkora::progresstext;

namespace {

// Draws three stacked graphs of practice by day on one shared date axis and reads out the figures
// of a selected day, on screen and to screen readers. setDays stores the range and the practised
// days and picks the scale tops; columnCentre and valueY then turn a day and its figures into
// pixels for the drawing methods. Mouse, arrow keys and focus end in selectDay, which repaints,
// announces the change and emits selectionChanged. The days must arrive in ascending order, since
// lookup is a binary search and the lines are joined by comparing each day with the one before.
constexpr int kAxisWidth = 36; // the axis labels left of the plot
constexpr int kPlotTop = 10;   // the top of the range below a graph's top
constexpr int kDateBand = 16;  // below the baseline, for the dates
constexpr int kRightMargin = 8;
constexpr int kNumberPixels = 9; // the Stats window's graph numbers
constexpr int kTitlePixels = 12;
constexpr int kReadOutPixels = 11;
// The median-time graph reaches down to this at most; slower days stand on its baseline
// with an arrow, as off-scale times do on the Stats window's graphs.
constexpr std::array<qint64, 5> kTimeTops{5000, 10000, 15000, 20000, 30000};

// The Stats window's colours by height: green at the top of the range, red at its bottom.
const QColor kLineTop(0, 200, 0);
const QColor kLineBottom(254, 0, 0);
const QColor kArrow(255, 0, 0);

// A one-pixel line on a row or column of device pixels, not astride two: the middle of the
// device pixel that holds `v`.
double crisp(double v, qreal ratio)
{
    // For example, 10.3 becomes 10.5 at ratio 1, and 10.25 at ratio 2, where device pixel 20 is
    // the one that holds it.
    return (std::floor(v * ratio) + 0.5) / ratio;
}

QFont numberFont()
{
    return velkora::fonts::font(velkora::fonts::kTimesNewRoman, kNumberPixels);
}

// The chart is one picture to assistive technology, described by its selected day.
class AccessibleChart : public QAccessibleWidget {
public:
    explicit AccessibleChart(DayChart *c) : QAccessibleWidget(c, QAccessible::Chart) {}
    QString text(QAccessible::Text t) const override
    {
        // Only the description is computed here; the name and other texts come from the base
        // class, which takes the name from the widget's accessible name.
        if (t == QAccessible::Description)
            return static_cast<const DayChart *>(widget())->description();
        return QAccessibleWidget::text(t);
    }
};

// Qt offers this function any object that needs an accessible interface, so a null answer for
// other classes is what lets their own interfaces be found.
QAccessibleInterface *chartFactory(const QString &, QObject *object)
{
    if (auto *c = qobject_cast<DayChart *>(object))
        return new AccessibleChart(c);
    return nullptr;
}

} // namespace

// Tries 1, 2, 5, 10, 20, 50 and so on, and returns the first that reaches both limits: with a
// least of 5, a value of 0 gives 5, 7 gives 10 and 23 gives 50. The loop ends before a product
// could overflow, and a value beyond the last step is returned as it is.
qint64 niceTop(qint64 value, qint64 least)
{
    qint64 top = std::max<qint64>(least, 1);
    for (qint64 power = 1; power <= std::numeric_limits<qint64>::max() / 10; power *= 10)
        for (qint64 step : {1, 2, 5})
            if (step * power >= top && step * power >= value)
                return step * power;
    return value;
}

DayChart::DayChart(QWidget *parent) : QWidget(parent)
{
    // The factory is global to the application, so the static initialiser installs it once,
    // however many charts are made.
    static const bool installed = [] {
        QAccessible::installFactory(chartFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("DayChart"));
    // Without tracking, move events would arrive only while a mouse button is held, and pointing
    // at a day would show nothing.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    //: The chart of the Progress window, as screen readers name it
    setAccessibleName(tr("Practice by day"));
}

// Replaces all the data, then recomputes both scales. The scale tops stay above zero even with no
// days, which valueY relies on when it divides by them.
void DayChart::setDays(QDate first, QDate last, std::vector<DayFigures> practised)
{
    // Taken before any member changes, because description reads the range, the days and the
    // selection; it is compared with the new text at the end so that unchanged figures are not
    // announced again.
    const QString described = description();
    m_first = first;
    m_last = last;
    m_days = std::move(practised);
    int most = 0;
    // Starting from 0 keeps a negative median, which marks a day without a right answer, from
    // affecting the scale.
    qint64 slowest = 0;
    for (const DayFigures &d : m_days) {
        most = std::max(most, d.figures.answers);
        slowest = std::max(slowest, d.figures.medianRightMilliseconds);
    }
    m_answersTop = static_cast<int>(niceTop(most, 5));
    // The largest top is the fallback: a slowest day of 12000 ms gives a top of 15000, while 45000
    // ms keeps 30000 and is drawn as off-scale.
    m_timeTop = kTimeTops.back();
    for (qint64 top : kTimeTops)
        if (slowest <= top) {
            m_timeTop = top;
            break;
        }
    // A selection survives new data only if its day still has figures.
    if (m_selected && !figuresOf(*m_selected))
        m_selected.reset();
    update();
    // The chart follows the history: a screen reader on it hears the new figures.
    if (description() != described)
        velkora::announce(this, QAccessible::DescriptionChanged);
}

// Counts both ends, so the 1st to the 7th is 7 days. An unset or reversed range gives 0, on which
// the drawing methods skip whatever depends on days.
int DayChart::dayCount() const
{
    if (!m_first.isValid() || !m_last.isValid() || m_last < m_first)
        return 0;
    return static_cast<int>(m_first.daysTo(m_last)) + 1;
}

// Binary search over the ascending days; -1 when the day has no practice. The key handler uses the
// index to step to the neighbouring practised day.
int DayChart::indexOfPractised(QDate day) const
{
    const auto at = std::lower_bound(m_days.begin(), m_days.end(), day,
                                     [](const DayFigures &d, QDate v) { return d.day < v; });
    if (at == m_days.end() || at->day != day)
        return -1;
    return static_cast<int>(at - m_days.begin());
}

// The pointer goes into m_days, so it must not be kept across a call to setDays.
const DayFigures *DayChart::figuresOf(QDate day) const
{
    const int i = indexOfPractised(day);
    return i < 0 ? nullptr : &m_days[static_cast<std::size_t>(i)];
}

std::optional<QDate> DayChart::selectedDay() const
{
    return m_selected;
}

void DayChart::selectDay(std::optional<QDate> day)
{
    // A day without figures counts as no selection, so a selection made here can always be read
    // out.
    if (day && !figuresOf(*day))
        day.reset();
    // Mouse moves within one column arrive here repeatedly; leaving early spares a repaint, an
    // announcement and a signal for each.
    if (day == m_selected)
        return;
    m_selected = day;
    update();
    velkora::announce(this, QAccessible::DescriptionChanged);
    Q_EMIT selectionChanged();
}

QRect DayChart::graphRect(int graph)
{
    return {L::kGraphTitleWidth, graph * L::kGraphPitch, L::kChart.width() - L::kGraphTitleWidth,
            L::kGraphHeight};
}

// The graph's rectangle less the axis labels on the left, the right margin, the gap on top and the
// date band below. Left and right are the same for all three graphs, so columnCentre and dayAt can
// use graph 0 for any of them.
QRectF DayChart::plotRect(int graph)
{
    const QRect g = graphRect(graph);
    return QRectF(g.left() + kAxisWidth, g.top() + kPlotTop, g.width() - kAxisWidth - kRightMargin,
                  g.height() - kPlotTop - kDateBand);
}

double DayChart::columnCentre(QDate day) const
{
    const int n = std::max(1, dayCount());
    const QRectF plot = plotRect(0);
    const double width = plot.width() / n;
    return plot.left() + (static_cast<double>(m_first.daysTo(day)) + 0.5) * width;
}

// The inverse of columnCentre: 125 pixels into that 500-pixel plot gives 2.5, truncated to index
// 2, the third day. The right edge itself is outside, and the clamp keeps rounding near it from
// yielding a day past the last.
std::optional<QDate> DayChart::dayAt(double x) const
{
    const int n = dayCount();
    const QRectF plot = plotRect(0);
    if (n == 0 || x < plot.left() || x >= plot.right())
        return std::nullopt;
    const int i = std::clamp(static_cast<int>((x - plot.left()) / plot.width() * n), 0, n - 1);
    return m_first.addDays(i);
}

// Answers and first-try share grow upwards from the baseline, but time grows downwards from the
// top, so that on both line graphs higher is better. A time of 2500 ms on a 5000 ms scale lies
// halfway down; one beyond the scale is held at the baseline and reported through offScale. A
// missing share falls to the baseline and a negative median would land above the plot, so callers
// check for a value first.
double DayChart::valueY(int graph, const DayFigures &d, bool *offScale) const
{
    const QRectF plot = plotRect(graph);
    if (offScale)
        *offScale = false;
    switch (graph) {
    case Answers:
        return plot.bottom() - plot.height() * d.figures.answers / m_answersTop;
    case FirstTry:
        return plot.bottom() - plot.height() * d.figures.firstTryShare().value_or(0.0);
    case MedianTime: {
        const qint64 ms = d.figures.medianRightMilliseconds;
        if (offScale)
            *offScale = ms > m_timeTop;
        return plot.top() + plot.height() * static_cast<double>(std::min(ms, m_timeTop)) /
                                static_cast<double>(m_timeTop);
    }
    }
    return plot.bottom();
}

void DayChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int g = 0; g < L::kGraphCount; ++g)
        drawGraph(p, g);
    // After all the graphs, since its line crosses all three and its box may cover their contents.
    drawReadOut(p);
    if (hasFocus() && velkora::showsFocusMark(this))
        velkora::drawFocusRing(p, QRectF(rect()), 6, this);
}

// Painted back to front: panel, grid, data, then the axis, so the baseline stays visible over the
// feet of the bars.
void DayChart::drawGraph(QPainter &p, int graph) const
{
    drawTitle(p, graph);
    const QRect g = graphRect(graph);
    p.setPen(Qt::NoPen);
    p.setBrush(L::kPanel);
    p.drawRoundedRect(QRectF(g).adjusted(1, 1, -1, -1), 4, 4);
    drawGrid(p, graph);
    if (graph == Answers)
        drawBars(p);
    else
        drawLine(p, graph);
    drawAxis(p, graph);
}

void DayChart::drawTitle(QPainter &p, int graph) const
{
    static const std::array<const char *, L::kGraphCount> kTitles{
        //: Upright titles of the Progress window's three graphs; 110 pixels at most
        QT_TR_NOOP("Answers"), QT_TR_NOOP("First Try"), QT_TR_NOOP("Right Time")};
    const QRect g = graphRect(graph);
    p.save();
    // With the origin at the graph's bottom left and a quarter turn anticlockwise, x runs up the
    // graph and y runs right. That is why the text rectangle takes the graph's height as its
    // width.
    p.translate(0, g.bottom());
    p.rotate(-90);
    p.setFont(systemFont(kTitlePixels, true));
    p.setPen(L::kTitle);
    p.drawText(QRect(0, 0, g.height(), L::kGraphTitleWidth), Qt::AlignCenter,
               tr(kTitles[static_cast<std::size_t>(graph)]));
    p.restore();
}

void DayChart::drawGrid(QPainter &p, int graph) const
{
    const QRectF plot = plotRect(graph);
    QPen pen(L::kGrid, 1);
    pen.setCosmetic(true);
    p.setPen(pen);
    const qreal ratio = devicePixelRatioF();
    // Four lines, at the top and each quarter down to three quarters; the bottom one is the
    // baseline, which drawAxis draws.
    for (int i = 0; i < 4; ++i) {
        const double y = crisp(plot.top() + plot.height() * i / 4.0, ratio);
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    // Upright lines at the weeks' starts, or, over more than two months, the months'.
    const int n = dayCount();
    if (n == 0)
        return;
    const bool months = n > 62;
    for (QDate d = m_first; d <= m_last; d = d.addDays(1)) {
        const bool mark = months ? d.day() == 1 : d.dayOfWeek() == Qt::Monday;
        if (!mark)
            continue;
        // Half a column left of the centre is the day's left edge, so the line stands between two
        // days and not through a bar or dot.
        const double x = crisp(columnCentre(d) - plot.width() / n / 2, ratio);
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
}

void DayChart::drawBars(QPainter &p) const
{
    const int n = dayCount();
    if (n == 0)
        return;
    const QRectF plot = plotRect(Answers);
    const double column = plot.width() / n;
    const double onePixel = 1.0 / std::max<qreal>(1.0, devicePixelRatioF());
    // A 10-pixel column gets a 7-pixel bar. Over long ranges the bar is kept at least one device
    // pixel wide so that it does not fade away.
    const double width = std::max(column * 0.7, onePixel);
    p.setPen(Qt::NoPen);
    for (const DayFigures &d : m_days) {
        const double x = columnCentre(d.day) - width / 2;
        const double y = valueY(Answers, d);
        const QRectF bar(x, y, width, plot.bottom() - y);
        // In narrower columns a shadow shifted by 2 pixels would run into the next day.
        if (column >= 3) {
            p.setBrush(L::kShadow);
            p.drawRect(bar.translated(2, 0).adjusted(0, 1, 0, 0));
        }
        p.setBrush(L::kDark);
        p.drawRect(bar);
    }
}

void DayChart::drawLine(QPainter &p, int graph) const
{
    const int n = dayCount();
    if (n == 0)
        return;
    const QRectF plot = plotRect(graph);
    const double column = plot.width() / n;
    // The gradient spans the plot and not each line, so a colour means the same height, and thus
    // the same value, in every run and dot.
    QLinearGradient byHeight(QPointF(0, plot.top()), QPointF(0, plot.bottom()));
    byHeight.setColorAt(0, kLineTop);
    byHeight.setColorAt(1, kLineBottom);

    // Skipped days do not update previous below, so a day with answers but no value breaks the
    // line just as a day without practice does.
    const auto hasValue = [graph](const DayFigures &d) {
        return graph == FirstTry ? d.figures.firstTryShare().has_value()
                                 : d.figures.medianRightMilliseconds >= 0;
    };
    // Runs of days that follow one another; a day without practice breaks the line.
    std::vector<QPolygonF> runs;
    std::vector<QPointF> offScale;
    QDate previous;
    for (const DayFigures &d : m_days) {
        if (d.day < m_first || d.day > m_last || !hasValue(d))
            continue;
        bool off = false;
        const QPointF at(columnCentre(d.day), valueY(graph, d, &off));
        if (off)
            offScale.push_back(at);
        // Monday, Tuesday and Thursday give two runs: one of two points and one of a single point.
        if (runs.empty() || !previous.isValid() || previous.daysTo(d.day) != 1)
            runs.emplace_back();
        // An off-scale day joins its run too, at the baseline, so the line dips to it and the
        // arrow is drawn on top.
        runs.back() << at;
        previous = d.day;
    }

    QPen shadow(L::kShadow, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen line(QBrush(byHeight), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    for (const QPolygonF &run : runs) {
        // A single point makes no line; the dots below show it.
        if (run.size() < 2)
            continue;
        p.setPen(shadow);
        p.drawPolyline(run.translated(2, 1.5));
        p.setPen(line);
        p.drawPolyline(run);
    }
    // Dots where a day stands alone, and at every day while there is room for them.
    const bool everyDay = column >= 8;
    // A second pass, so that no line or shadow of a later run covers a dot.
    for (const QPolygonF &run : runs) {
        if (run.size() >= 2 && !everyDay)
            continue;
        for (const QPointF &at : run) {
            const QRectF dot(at.x() - 3, at.y() - 3, 6, 6);
            p.setPen(Qt::NoPen);
            p.setBrush(L::kShadow);
            p.drawEllipse(dot.translated(2, 1.5));
            p.setBrush(QBrush(byHeight));
            p.setPen(QPen(Qt::black, 1));
            p.drawEllipse(dot);
        }
    }
    // Slower than the scale: a red arrow on the baseline, as in the Stats window.
    for (const QPointF &at : offScale) {
        p.setPen(QPen(kArrow, 1.5));
        const double x = at.x();
        const double tip = plot.bottom() - 2;
        p.drawLine(QPointF(x, tip - 10), QPointF(x, tip));
        p.drawLine(QPointF(x - 3.5, tip - 3.5), QPointF(x, tip));
        p.drawLine(QPointF(x + 3.5, tip - 3.5), QPointF(x, tip));
    }
}

void DayChart::drawAxis(QPainter &p, int graph) const
{
    const QRectF plot = plotRect(graph);
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    p.setPen(pen);
    const double baseline = crisp(plot.bottom(), devicePixelRatioF());
    p.drawLine(QPointF(plot.left() - 1, baseline), QPointF(plot.right(), baseline));

    p.setFont(numberFont());
    QStringList labels; // top, middle, bottom
    switch (graph) {
    case Answers:
        labels << T::count(m_answersTop) << T::count(m_answersTop / 2) << T::count(0);
        break;
    case FirstTry:
        labels << percentText(100) << percentText(50) << percentText(0);
        break;
    case MedianTime: {
        //: Seconds on the axis of the right-time graph, as the Stats window writes them
        const auto sec = [this](qint64 ms) {
            return tr("%1 sec").arg(T::locale().toString(static_cast<double>(ms) / 1000.0));
        };
        // Zero is at the top here, matching valueY: a 15000 ms scale reads 0, 7.5 and 15 seconds
        // downwards.
        labels << sec(0) << sec(m_timeTop / 2) << sec(m_timeTop);
        break;
    }
    }
    const double left = graphRect(graph).left() + 2;
    const double width = plot.left() - 4 - left;
    for (int i = 0; i < 3; ++i) {
        const double y = plot.top() + plot.height() * i / 2.0;
        p.drawText(QRectF(left, y - 6, width, 12), Qt::AlignRight | Qt::AlignVCenter, labels[i]);
    }

    if (dayCount() == 0)
        return;
    const QRectF band(plot.left(), plot.bottom() + 2, plot.width(), kDateBand - 3);
    p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, T::shortDate(m_first));
    // A range of one day has its date written once.
    if (m_last != m_first)
        p.drawText(band, Qt::AlignRight | Qt::AlignVCenter, T::shortDate(m_last));
    // Shorter ranges show only their ends. For 10 days the middle is 9 / 2 = 4 days after the
    // first, the fifth day, and its text is centred under that day's own column.
    if (dayCount() >= 7) {
        const QDate middle = m_first.addDays(m_first.daysTo(m_last) / 2);
        const double x = columnCentre(middle);
        p.drawText(QRectF(x - 40, band.top(), 80, band.height()), Qt::AlignCenter,
                   T::shortDate(middle));
    }
}

// The one source of a day's wording, for both the painted box and the screen reader, so the two
// give the same figures in the same order.
QStringList DayChart::dayLines(const DayFigures &d, Form form)
{
    const bool spoken = form == Form::Spoken;
    const std::optional<double> firstTry = d.figures.firstTryShare();
    const qint64 median = d.figures.medianRightMilliseconds;
    return {spoken ? T::spokenWeekdayDate(d.day) : T::weekdayDate(d.day),
            //: A day's read-out in the Progress window's chart
            tr("Answers: %1").arg(T::count(d.figures.answers)),
            tr("Right at the first try: %1")
                .arg(spoken ? T::spokenShare(firstTry) : T::share(firstTry)),
            tr("Median right time: %1")
                .arg(spoken ? T::spokenMilliseconds(median) : T::milliseconds(median))};
}

void DayChart::drawReadOut(QPainter &p) const
{
    if (!m_selected)
        return;
    const DayFigures *d = figuresOf(*m_selected);
    if (!d || d->day < m_first || d->day > m_last)
        return;
    const double x = columnCentre(d->day);
    const double lineX = crisp(x, devicePixelRatioF());
    for (int g = 0; g < L::kGraphCount; ++g) {
        const QRectF plot = plotRect(g);
        const bool has = g == Answers    ? true
                         : g == FirstTry ? d->figures.firstTryShare().has_value()
                                         : d->figures.medianRightMilliseconds >= 0;
        QPen pen(Qt::black, 1);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.drawLine(QPointF(lineX, plot.top()), QPointF(lineX, plot.bottom()));
        // The upright line still crosses a graph without a value for the day, but no marker is
        // drawn there.
        if (!has)
            continue;
        const double y = valueY(g, *d);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(x - 3.5, y - 3.5, 7, 7));
    }

    const QStringList lines = dayLines(*d);
    const QFont font = systemFont(kReadOutPixels, true);
    const QFontMetricsF metrics(font);
    double width = 0;
    for (const QString &l : lines)
        width = std::max(width, metrics.horizontalAdvance(l));
    const double lineHeight = metrics.height();
    QRectF box(0, plotRect(Answers).top(), width + 12, lineHeight * lines.size() + 6);
    // The box goes right of the line if it ends at least 2 pixels inside the widget, else left. In
    // a 600-pixel chart with x at 500 and a box 100 wide, 608 exceeds 598, so it starts at 392.
    box.moveLeft(x + 8 + box.width() <= this->width() - 2 ? x + 8 : x - 8 - box.width());
    p.setPen(Qt::NoPen);
    p.setBrush(L::kDark);
    p.drawRect(box);
    p.setPen(Qt::white);
    p.setFont(font);
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRectF(box.left() + 6, box.top() + 3 + i * lineHeight, width, lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
}

// A selected day is described by its figures; otherwise the text says that the range holds no
// practice, or sums it up. Both setDays and selectDay announce changes to this text.
QString DayChart::description() const
{
    if (m_selected)
        if (const DayFigures *d = figuresOf(*m_selected))
            return dayLines(*d, Form::Spoken).join(QStringLiteral(", "));
    if (m_days.empty())
        //: The chart's description for screen readers when the days shown hold no answer
        return tr("No practice from %1 to %2").arg(T::spokenDate(m_first), T::spokenDate(m_last));
    int answers = 0;
    for (const DayFigures &d : m_days)
        answers += d.figures.answers;
    //: The chart's description for screen readers: its days, how many were practised, answers.
    //: Each figure after a caption, which reads right for 1 and for more.
    return tr("From %1 to %2. Days practised: %3. Answers: %4. The arrow keys step from day to "
              "day.")
        .arg(T::spokenDate(m_first), T::spokenDate(m_last),
             T::count(static_cast<int>(m_days.size())), T::count(answers));
}

void DayChart::mouseMoveEvent(QMouseEvent *e)
{
    const std::optional<QDate> day = dayAt(e->position().x());
    // Pointing at a gap or outside the plot clears the read-out, even one chosen with the keys.
    selectDay(day && figuresOf(*day) ? day : std::nullopt);
}

void DayChart::leaveEvent(QEvent *e)
{
    // While the chart has focus the selection belongs to the keyboard as well, so it stays when
    // the pointer leaves.
    if (!hasFocus())
        selectDay(std::nullopt);
    QWidget::leaveEvent(e);
}

void DayChart::keyPressEvent(QKeyEvent *e)
{
    // Arrows on the numeric keypad carry the keypad modifier, so that one is let through. Other
    // combinations, and keys on an empty chart, go to the base class, which leaves them for the
    // parent.
    if (m_days.empty() || (e->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(e);
        return;
    }
    const int last = static_cast<int>(m_days.size()) - 1;
    const int at = m_selected ? indexOfPractised(*m_selected) : -1;
    int to = -1;
    switch (e->key()) {
    case Qt::Key_Left:
        // Steps go by index among the practised days, so gaps are skipped, and they stop at the
        // ends without wrapping. With nothing selected, Left starts at the latest day and Right at
        // the earliest.
        to = at < 0 ? last : std::max(0, at - 1);
        break;
    case Qt::Key_Right:
        to = at < 0 ? 0 : std::min(last, at + 1);
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = last;
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    selectDay(m_days[static_cast<std::size_t>(to)].day);
}

void DayChart::focusInEvent(QFocusEvent *e)
{
    // Arriving by keyboard shows the latest practised day at once; a day already selected, for
    // instance by pointing, is kept.
    if (!m_selected && !m_days.empty())
        selectDay(m_days.back().day);
    update();
    QWidget::focusInEvent(e);
}

void DayChart::focusOutEvent(QFocusEvent *e)
{
    // Repaints to remove the focus ring; the selected day stays.
    update();
    QWidget::focusOutEvent(e);
}

} // namespace velkora
