// SPDX-License-Identifier: MIT
#include "drawers/settings2.h"

#include "base/module1.h"
#include "controls/autobutton.h"
#include "controls/factory.h"
#include "controls/fonts.h"
#include "controls/picture.h"
#include "controls/roundrectangle.h"
#include "drawers/settings2layout.h"
#include "platform/pixel.h"
#include "resources/pictures.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>

namespace velkora {

namespace L = velkora::settings2layout;

namespace {

QWidget *shape(const char *name, const L::ShapeRow &row, QWidget *parent)
{
    auto *r = new RoundRectangle(row.fill, L::kShapeCorner, L::kShapeCorner, parent);
    r->setBorder(row.border, L::kShapeBorderWidth);
    r->setObjectName(QLatin1String(name));
    r->setGeometry(row.geometry);
    return r;
}

QFont fontOf(const L::TextRow &row)
{
    if (row.systemFont)
        return velkora::systemFont(row.pixelSize, row.bold);
    return velkora::fonts::font(velkora::fonts::kLucidaGrande, row.pixelSize, row.bold);
}

QLabel *text(const char *name, const L::TextRow &row, const QString &caption, QWidget *parent)
{
    return velkora::label(name, row.geometry, fontOf(row), caption, parent);
}

} // namespace

Settings2::Settings2(QWidget *parent)
{
    Constructor(parent);
    setObjectName(QStringLiteral("Settings2"));
    setFixedSize(kContentSize);
    setBackdrop(velkora::pictures::Instructions4());

    RoundRectangle4 = shape("RoundRectangle4", L::kRoundRectangle4, this);
    RoundRectangle1 = shape("RoundRectangle1", L::kRoundRectangle1, this);

    ImageWell1 = new QFrame(this);
    ImageWell1->setObjectName(QStringLiteral("ImageWell1"));
    ImageWell1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    ImageWell1->setGeometry(L::kImageWell1);
    ImageWell1->setAttribute(Qt::WA_TransparentForMouseEvents);

    StaticScore = text("StaticScore", L::kStaticScore, QStringLiteral("---%"), this);
    velkora::setTextColour(StaticScore, L::kRed);
    StaticText13 = text("StaticText13", L::kStaticText13, tr("Score:"), this);
    GroupBox9 = velkora::groupBox("GroupBox9", L::kGroupBox9, this);
    GroupBox9->setFont(velkora::systemFont(L::kGroupBox9Pixels));
    StaticTestTime = text("StaticTestTime", L::kStaticTestTime, QString(), this);
    velkora::setTextColour(StaticTestTime, L::kRed);
    GroupAvScore = velkora::groupBox("GroupAvScore", L::kGroupAvScore, this);
    StaticText14 = text("StaticText14", L::kStaticText14, tr("Av. 100% Time:"), this);
    GroupAvTime = velkora::groupBox("GroupAvTime", L::kGroupAvTime, this);
    StaticText15 = text("StaticText15", L::kStaticText15, tr("Average Score:"), this);
    GroupTestTime = velkora::groupBox("GroupTestTime", L::kGroupTestTime, this);
    StaticAvScore = text("StaticAvScore", L::kStaticAvScore, QString(), this);
    StaticText41 = text("StaticText41", L::kStaticText41, tr("Time to 100%:"), this);
    StaticAvTime = text("StaticAvTime", L::kStaticAvTime, QString(), this);

    PushStats = new velkora::AutoButton(this);
    PushStats->setObjectName(QStringLiteral("PushStats"));
    PushStats->setGeometry(L::kPushStats);
    PushStats->Toggle = false;
    //: The statistics drawer's button that opens the Stats window
    PushStats->setAccessibleName(tr("Stats"));
    PushStats->setBackdrop(velkora::pictureOf(velkora::pictures::Stats()));
    connect(PushStats, &velkora::PictureButton::open, this, &Settings2::PushStats_open);
    connect(PushStats, &velkora::PictureButton::Action, this, &Settings2::PushStats_Action);

    // The caption lies on the button; clicks go through it to the button.
    StaticText4 = text("StaticText4", L::kStaticText4, tr("Stats (out of 0)"), this);
    StaticText4->setAlignment(Qt::AlignCenter);
    PushStats->setAccessibleDescription(StaticText4->text());
    StaticMinutes = text("StaticMinutes", L::kStaticMinutes, tr("Running for 0 minutes"), this);
    velkora::setTextColour(StaticMinutes, L::kMinutesGrey);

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
    PushStats->setAccessibleDescription(StaticText4->text());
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

} // namespace velkora
