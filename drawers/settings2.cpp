// SPDX-License-Identifier: MIT
#include "drawers/settings2.h"

#include "app/module1.h"
#include "controls/autobutton.h"
#include "controls/picture.h"
#include "platform/pixel.h"
#include "resources/pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>

namespace {

// A rounded rectangle with a fill and a one-pixel border; it takes no clicks.
class BorderedRoundRectangle : public QWidget {
public:
    BorderedRoundRectangle(QColor fill, QColor border, QWidget *parent)
        : QWidget(parent), m_fill(fill), m_border(border)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(m_border, kBorderWidth));
        p.setBrush(m_fill);
        const qreal half = kBorderWidth / 2.0;
        p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), kCorner / 2.0,
                          kCorner / 2.0);
    }

private:
    static constexpr int kBorderWidth = 1;
    static constexpr int kCorner = 16;
    QColor m_fill;
    QColor m_border;
};

constexpr QColor kRed{255, 0, 0};
constexpr QColor kMinutesGrey{73, 73, 73};

QFont lucidaGrande(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("Lucida Grande"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QFont systemFont(int pixelSize)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixelSize);
    return f;
}

QLabel *label(const char *name, const QRect &geometry, const QFont &font, const QString &caption,
              QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

void setTextColor(QLabel *l, QColor colour)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
}

QGroupBox *groupBox(const char *name, const QRect &geometry, QWidget *parent)
{
    auto *box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

} // namespace

Settings2::Settings2(QWidget *parent)
{
    Constructor(parent);
    setObjectName(QStringLiteral("Settings2"));
    setFixedSize(kContentSize);
    setBackdrop(velkora::pictures::Instructions4());

    RoundRectangle4 =
        new BorderedRoundRectangle(QColor(238, 238, 238), QColor(234, 234, 234), this);
    RoundRectangle4->setObjectName(QStringLiteral("RoundRectangle4"));
    RoundRectangle4->setGeometry(22, 43, 155, 26);
    RoundRectangle1 =
        new BorderedRoundRectangle(QColor(143, 143, 143), QColor(143, 143, 143), this);
    RoundRectangle1->setObjectName(QStringLiteral("RoundRectangle1"));
    RoundRectangle1->setGeometry(20, 170, 157, 28);

    ImageWell1 = new QFrame(this);
    ImageWell1->setObjectName(QStringLiteral("ImageWell1"));
    ImageWell1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    ImageWell1->setGeometry(17, 4, 163, 33);
    ImageWell1->setAttribute(Qt::WA_TransparentForMouseEvents);

    StaticScore = label("StaticScore", {118, 12, 55, 20}, lucidaGrande(16, true),
                        QStringLiteral("---%"), this);
    setTextColor(StaticScore, kRed);
    StaticText13 = label("StaticText13", {70, 12, 58, 20}, lucidaGrande(16), tr("Score:"), this);
    GroupBox9 = groupBox("GroupBox9", {12, 0, 170, 206}, this);
    GroupBox9->setFont(systemFont(12));
    StaticTestTime = label("StaticTestTime", {117, 45, 88, 21}, lucidaGrande(12), QString(), this);
    setTextColor(StaticTestTime, kRed);
    GroupAvScore = groupBox("GroupAvScore", {20, 74, 157, 28}, this);
    StaticText14 =
        label("StaticText14", {24, 109, 93, 21}, lucidaGrande(12), tr("Av. 100% Time:"), this);
    GroupAvTime = groupBox("GroupAvTime", {20, 106, 157, 28}, this);
    StaticText15 =
        label("StaticText15", {27, 77, 90, 21}, lucidaGrande(12), tr("Average Score:"), this);
    GroupTestTime = groupBox("GroupTestTime", {20, 42, 157, 28}, this);
    StaticAvScore = label("StaticAvScore", {117, 77, 66, 21}, lucidaGrande(12), QString(), this);
    StaticText41 =
        label("StaticText41", {30, 45, 90, 21}, lucidaGrande(12), tr("Time to 100%:"), this);
    StaticAvTime = label("StaticAvTime", {117, 109, 88, 21}, lucidaGrande(12), QString(), this);

    PushStats = new velkora::AutoButton(this);
    PushStats->setObjectName(QStringLiteral("PushStats"));
    PushStats->setGeometry(20, 138, 157, 28);
    PushStats->Toggle = false;
    PushStats->setBackdrop(velkora::pictureOf(velkora::pictures::Stats()));
    connect(PushStats, &velkora::PictureButton::open, this, &Settings2::PushStats_open);
    connect(PushStats, &velkora::PictureButton::Action, this, &Settings2::PushStats_Action);

    // The caption lies on the button; clicks go through it to the button.
    StaticText4 =
        label("StaticText4", {42, 144, 120, 14}, systemFont(12), tr("Stats (out of 0)"), this);
    StaticText4->setAlignment(Qt::AlignCenter);
    StaticMinutes = label("StaticMinutes", {23, 173, 150, 21}, lucidaGrande(12),
                          tr("Running for 0 minutes"), this);
    setTextColor(StaticMinutes, kMinutesGrey);

    PushStats->openControl();
    Open();
}

Settings2::~Settings2()
{
    Close();
}

void Settings2::Open()
{
    Module1::gSettingsWindowOpen2 = true;
    getvars();
}

void Settings2::Close()
{
    if (m_closed)
        return;
    m_closed = true;
    Module1::gSettingsWindowOpen2 = false;
}

void Settings2::closeEvent(QCloseEvent *event)
{
    velkora::DrawerWindow::closeEvent(event);
    if (event->isAccepted() && !m_closed) {
        Close();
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
    PushStats->setEnabled(Module1::PushStatsVar);
    StaticText4->setEnabled(Module1::PushStatsVar);
}

void Settings2::showAnswer(int number)
{
    StaticText4->setText(tr("Stats (out of %1)").arg(number));
    getvars();
}

void Settings2::PushStats_open()
{
    PushStats->temp = velkora::pictureOf(velkora::pictures::StatsSEL());
}

// The keys are read at the moment of the press, so a chord held while clicking fills or empties
// the graphs before the window shows them.
void Settings2::PushStats_Action()
{
    Q_EMIT statsWindowRequested(QGuiApplication::queryKeyboardModifiers());
}
