// SPDX-License-Identifier: MIT
#include "windows/alertwindow.h"

#include "controls/backdroparea.h"
#include "controls/factory.h"
#include "resources/pictures.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace velkora {

// Hands the standard message to the other constructor with an empty copyable text, so CopyText
// stays null and the button gets the focus.
AlertWindow::AlertWindow(QWidget *parent)
    : AlertWindow(tr("Select at least one clef and one scale!"), QString(), parent)
{
}

AlertWindow::AlertWindow(const QString &message, const QString &copyable, QWidget *parent)
    : QDialog(parent)
{
    constexpr int kTextLeft = 78;
    setObjectName(QStringLiteral("AlertWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Alert!"));
    // A message longer than the line wraps, from higher up, and the alert grows to hold it.
    const QFont font = systemFont(12);
    const QFontMetrics metrics(font);
    // The free width is 382 - 78 = 304 pixels, so a message measuring up to 302 stays on one line.
    const bool wraps = metrics.horizontalAdvance(message) + 2 > kWidth - kTextLeft;
    // Measured at 289 pixels, the width the wrapped labels get below, so that the height found
    // here holds the lines they break into.
    const QRect wrapped =
        metrics.boundingRect(QRect(0, 0, kWidth - kTextLeft - 15, 4000), Qt::TextWordWrap, message);
    const int textTop = wraps ? 20 : 40;
    const int textHeight = wraps ? wrapped.height() + 2 : 16;
    // One line ends at 40 + 16 = 56 and grows nothing. Three wrapped lines of 15 pixels give 20 +
    // 47 - 56 = 11, and the copyable line, the button and the window's height all take that 11.
    const int grown = std::max(0, textTop + textHeight - 56);
    BackdropArea *content = setUpWithMenu(this, QSize(kWidth, kHeight + grown),
                                          QColor(203, 204, 210), MenuBarUse::OnlyWhereGlobal);
    content->setBackdrop(pictures::Instructions());

    Canvas3 = pictureLabel(content);
    Canvas3->setObjectName(QStringLiteral("Canvas3"));
    Canvas3->setGeometry(15, 30, 36, 36);
    Canvas3->setPixmap(style()
                           ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                           .pixmap(QSize(36, 36), devicePixelRatio()));

    const auto text = [&](const char *objectName, QRect r, QColor colour) {
        auto *l = new QLabel(message, content);
        l->setObjectName(QString::fromLatin1(objectName));
        l->setFont(font);
        if (wraps) {
            l->setWordWrap(true);
            r.setWidth(kWidth - kTextLeft - 15);
            r.setHeight(textHeight);
        } else {
            // The layout's 220 pixels suit a narrow system font; a wider one gets the room it
            // needs.
            const int needed = metrics.horizontalAdvance(message) + 2;
            r.setWidth(std::clamp(needed, r.width(), kWidth - r.left()));
        }
        l->setGeometry(r);
        setTextColour(l, colour);
        return l;
    };
    // The highlight is created first, so the black text stacks above it.
    StaticText1 = text("StaticText1", {kTextLeft + 1, textTop + 1, 220, 16}, Qt::white);
    StaticText2 = text("StaticText2", {kTextLeft, textTop, 220, 16}, Qt::black);

    if (!copyable.isEmpty()) {
        // Read-only and frameless, it reads as a line of the alert, yet it selects, copies and
        // scrolls a long line; it starts selected, so that a copy takes it whole.
        CopyText = new QLineEdit(copyable, content);
        CopyText->setObjectName(QStringLiteral("CopyText"));
        CopyText->setReadOnly(true);
        CopyText->setFrame(false);
        CopyText->setFont(systemFont(12));
        CopyText->setGeometry(76, 64 + grown, 212, 20);
        QPalette p = CopyText->palette();
        p.setColor(QPalette::Base, Qt::transparent);
        p.setColor(QPalette::Text, Qt::black);
        CopyText->setPalette(p);
        // Setting the cursor drops a selection, so selectAll has to come after it.
        CopyText->setCursorPosition(0);
        CopyText->selectAll();
    }

    PushButton1 = new QPushButton(tr("OK"), content);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(298, 72 + grown, 69, 20);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &QDialog::accept);
}

void AlertWindow::showModalWithin(QWidget *parent)
{
    // Changing the parent without passing the flags would turn the dialog into a plain child
    // widget. It also hides the widget, so it has to happen before open(). A null parent leaves
    // the present one in place.
    if (parent && parentWidget() != parent->window())
        setParent(parent->window(), windowFlags());
    setWindowModality(Qt::WindowModal);
    open();
    // open() returns at once, so the focus can be set here; the default button still answers
    // Return while CopyText has it.
    if (CopyText)
        CopyText->setFocus();
    else
        PushButton1->setFocus();
}

} // namespace velkora
