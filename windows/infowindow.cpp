// SPDX-License-Identifier: MIT
#include "windows/infowindow.h"

#include "base/module1.h"
#include "controls/backdroparea.h"
#include "controls/defaultbutton.h"
#include "controls/factory.h"
#include "platform/windowservices.h"
#include "windows/helptexts.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <map>

namespace velkora {

namespace {

// Where each tab control sits, in the window's content coordinates.
constexpr QRect kEditField1{10, 47, 676, 571};
constexpr QRect kNameColumn{12, 72, 149, 546};
constexpr QRect kTextColumn{147, 72, 539, 546};
// Both columns, in the area that scrolls them when a language needs more lines than fit.
constexpr QRect kColumns{kNameColumn.left(), kNameColumn.top(),
                         kTextColumn.right() + 1 - kNameColumn.left(), kNameColumn.height()};
constexpr int kTextPixels = 12;
// The tab panel's frame takes a few pixels off the column's right end.
constexpr int kWrapWidth = kTextColumn.width() - 10;

namespace Tab {
enum { General = 0, Help = 1, Stats = 2 };
}

// The columns depend only on the texts and the font: each is laid out once in a run. When
// they are taller than the area, the texts wrap a scroll bar's width narrower.
const help::Columns &cachedColumns(int tab, const QFont &font, int scrollBarWidth)
{
    static std::map<std::pair<int, QString>, help::Columns> cache;
    const auto key = std::make_pair(tab, font.key());
    auto it = cache.find(key);
    if (it == cache.end()) {
        const auto entries = tab == Tab::Help ? help::controlEntries() : help::statsEntries();
        const int leader = kTextColumn.left() - kNameColumn.left();
        help::Columns c = help::columns(entries, font, kWrapWidth, leader);
        // Measured as the label measures itself.
        const QRect all(0, 0, kWrapWidth, std::numeric_limits<int>::max() / 2);
        if (QFontMetrics(font).boundingRect(all, Qt::AlignLeft | Qt::AlignTop, c.texts).height() >
            kColumns.height())
            c = help::columns(entries, font, kWrapWidth - scrollBarWidth, leader);
        it = cache.emplace(key, std::move(c)).first;
    }
    return it->second;
}

QScrollArea *columnsArea(const char *objectName, QWidget *page)
{
    auto *area = new QScrollArea(page);
    area->setObjectName(QString::fromLatin1(objectName));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(false);
    auto *inner = new QWidget;
    inner->setObjectName(QStringLiteral("Columns"));
    area->setWidget(inner);
    // The page shows through, as it does behind plain texts.
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    inner->setAutoFillBackground(false);
    // A Tab stop only when there is something to scroll.
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

// The two columns at their full height in the area, the descriptions over the names' end.
void fitColumns(QScrollArea *area, QLabel *names, QLabel *texts)
{
    const int height =
        std::max({kColumns.height(), names->sizeHint().height(), texts->sizeHint().height()});
    const int textLeft = kTextColumn.left() - kNameColumn.left();
    const bool scrolls = height > area->height();
    const int width =
        scrolls ? area->width() - area->verticalScrollBar()->sizeHint().width() : area->width();
    names->setGeometry(0, 0, kNameColumn.width(), height);
    texts->setGeometry(textLeft, 0, std::max(0, width - textLeft), height);
    texts->raise();
    area->widget()->resize(width, height);
    area->setFocusPolicy(scrolls ? Qt::StrongFocus : Qt::NoFocus);
}

// The texts column: a screen reader hears each text with its name, from the names column, so
// this one is left out of what it reads.
class TextsColumn : public QLabel {
public:
    using QLabel::QLabel;
};

class AccessibleTextsColumn : public QAccessibleWidget {
public:
    explicit AccessibleTextsColumn(QWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface *textsColumnFactory(const QString &, QObject *object)
{
    if (auto *l = dynamic_cast<TextsColumn *>(object))
        return new AccessibleTextsColumn(l);
    return nullptr;
}

void setColumns(QLabel *names, QLabel *texts, const help::Columns &c)
{
    names->setText(c.names);
    names->setAccessibleName(c.spoken);
    texts->setText(c.texts);
}

QLabel *column(const char *objectName, QWidget *page, bool texts = false)
{
    static const bool installed = [] {
        QAccessible::installFactory(textsColumnFactory);
        return true;
    }();
    (void)installed;
    QLabel *l = texts ? new TextsColumn(page) : new QLabel(page);
    l->setObjectName(QString::fromLatin1(objectName));
    l->setFont(systemFont(kTextPixels));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

InfoWindow::InfoWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("InfoWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("P.L.V. Instructions"));
    BackdropArea *content = setUpWithMenu(this, QSize(kWidth, kHeight), Qt::white);

    TabPanel1 = new QTabWidget(content);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->setGeometry(4, 14, 684, 634);
    auto *general = new QWidget;
    auto *helpPage = new QWidget;
    auto *stats = new QWidget;
    TabPanel1->addTab(general, tr("General/Test Mode"));
    TabPanel1->addTab(helpPage, tr("Help"));
    TabPanel1->addTab(stats, tr("Stats Window"));

    EditField1 = new QPlainTextEdit(general);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setReadOnly(true);
    EditField1->setFont(systemFont(kTextPixels));
    QPalette p = EditField1->palette();
    p.setColor(QPalette::Base, QColor(183, 183, 183));
    EditField1->setPalette(p);
    EditField1->setPlainText(help::generalText() + QStringLiteral("\n\n") +
                             help::practiceAidsText());

    const int scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    HelpColumns = columnsArea("HelpColumns", helpPage);
    StaticText9 = column("StaticText9", HelpColumns->widget());
    StaticText2 = column("StaticText2", HelpColumns->widget(), true);
    setColumns(StaticText9, StaticText2,
               cachedColumns(Tab::Help, StaticText9->font(), scrollBarWidth));

    StatsColumns = columnsArea("StatsColumns", stats);
    StaticText10 = column("StaticText10", StatsColumns->widget());
    StaticText1 = column("StaticText1", StatsColumns->widget(), true);
    // Laid out when the tab is first shown, which keeps the opening quick.
    connect(TabPanel1, &QTabWidget::currentChanged, this, [this, scrollBarWidth](int tab) {
        if (tab == Tab::Stats && StaticText1->text().isEmpty()) {
            setColumns(StaticText10, StaticText1,
                       cachedColumns(Tab::Stats, StaticText10->font(), scrollBarWidth));
            fitColumns(StatsColumns, StaticText10, StaticText1);
        }
    });

    for (QWidget *page : {general, helpPage, stats})
        page->installEventFilter(this);
    TabPanel1->setCurrentIndex(kFirstTab);

    PushButton1 = new QPushButton(tr("Close"), content);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(233, 649, 70, 20);
    PushButton1->setDefault(true);
    PushButton1->setAutoDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
    pressDefaultButtonOnReturn(this, PushButton1);

    removeMinimiseBox(this);
    Module1::ginfowindowOpen = true;
}

InfoWindow::~InfoWindow()
{
    Module1::ginfowindowOpen = false;
}

void InfoWindow::closeEvent(QCloseEvent *e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        Module1::ginfowindowOpen = false;
}

bool InfoWindow::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show)
        placeTabControls();
    return QWidget::eventFilter(watched, e);
}

// The tab panel decides where its pages sit; the controls keep their window coordinates.
void InfoWindow::placeTabControls()
{
    QWidget *content = TabPanel1->parentWidget();
    const auto place = [content](QWidget *w, QRect r) {
        QWidget *page = w->parentWidget();
        const QPoint origin = page->mapTo(content, QPoint(0, 0));
        QRect local = r.translated(-origin);
        local.moveTopLeft({std::max(0, local.left()), std::max(0, local.top())});
        local.setRight(std::min(local.right(), page->width() - 1));
        local.setBottom(std::min(local.bottom(), page->height() - 1));
        w->setGeometry(local);
    };
    place(EditField1, kEditField1);
    place(HelpColumns, kColumns);
    place(StatsColumns, kColumns);
    fitColumns(HelpColumns, StaticText9, StaticText2);
    fitColumns(StatsColumns, StaticText10, StaticText1);
}

void InfoWindow::showWithin(QWidget *parent)
{
    QWidget *main = parent ? parent->window() : nullptr;
    if (main && parentWidget() != main)
        setParent(main, windowFlags());
    if (main) {
        // Beside the main window where the screen has room, so that the main window's own
        // Instructions command stays within reach; its frame is taken to be like the main
        // window's.
        QSize frame = sizeHint().expandedTo(minimumSizeHint());
        if (const QWindow *handle = main->windowHandle())
            frame = frame.grownBy(handle->frameMargins());
        if (const QScreen *screen = main->screen())
            move(placedBeside(frame, main->frameGeometry(), screen->availableGeometry()));
    }
    show();
    raise();
    activateWindow();
}

MenuCommands InfoWindow::answeredCommands() const
{
    return {MenuCommand::About, MenuCommand::License, MenuCommand::Instructions};
}

} // namespace velkora
