// SPDX-License-Identifier: MIT
#include "windows/aquaaboutbox.h"

#include "base/config.h"
#include "controls/backdroparea.h"
#include "controls/factory.h"
#include "controls/picture.h"
#include "controls/staticurl.h"
#include "platform/windowservices.h"
#include "resources/pictures.h"
#include "windows/alertwindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace velkora {

AquaAboutBox::AquaAboutBox(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AquaAboutBox"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_content = setUpWithMenu(this, QSize(kWidth, kHeight), Qt::white, MenuBarUse::OnlyWhereGlobal);
    m_content->setBackdrop(pictures::Instructions());
    // The window is frameless and has no close box, so a press on the background has to close it.
    connect(m_content, &BackdropArea::backgroundPressed, this, &QWidget::close);

    // Names and positions a control and appends it to m_controls. hideControl takes its neighbours
    // from that order, so controls must be placed from top to bottom.
    const auto place = [this](QWidget *w, const char *objectName, QRect r) {
        w->setObjectName(QString::fromLatin1(objectName));
        w->setGeometry(r);
        m_controls.push_back(w);
    };
    const auto label = [this](const QFont &font) {
        auto *l = new QLabel(m_content);
        l->setFont(font);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return l;
    };

    icon = pictureLabel(m_content);
    place(icon, "icon", {110, 15, 64, 64});
    name = label(systemFont(14, true));
    place(name, "name", {24, 91, 236, 19});
    version = label(systemFont(10));
    place(version, "version", {24, 118, 236, 12});
    description = label(systemFont(11));
    description->setWordWrap(true);
    place(description, "description", {50, 138, 184, 39});
    homePage = new StaticURL(m_content);
    homePage->setFont(systemFont(10));
    connect(homePage, &StaticURL::Open, this, &AquaAboutBox::homePage_Open);
    connect(homePage, &StaticURL::ShowURLFailed, this, &AquaAboutBox::homePage_ShowURLFailed);
    homePage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The link has to be in m_controls before homePage_Open runs, because hideControl ignores a
    // control that it does not find there.
    place(homePage, "homePage", {24, 189, 236, 13});

    // The fields' opening, in creation order.
    icon->setPixmap(whiteTransparent(pictures::icon64x64()));
    name->setText(tr("Velkora"));
    version->setText(QCoreApplication::applicationVersion());
    description->setText(tr("Improves the Reading and Writing of Key Signatures."));
    homePage->openControl();

    removeMinimiseBox(this);
    // The box itself has the focus when it opens, so that Return closes it; the link takes the
    // focus only when Tab brings it there.
    setFocusPolicy(Qt::TabFocus);
    setFocus(Qt::OtherFocusReason);
}

void AquaAboutBox::keyPressEvent(QKeyEvent *e)
{
    // The link follows itself on Return; every other of these keys, there too, closes the box.
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter on the number pad carries the keypad modifier, so that one is masked out. With
        // another modifier, such as Ctrl+Space, the key goes on to QWidget.
        if (e->modifiers() & ~Qt::KeypadModifier)
            break;
        close();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(e);
}

QWidget *AquaAboutBox::content() const
{
    return m_content;
}

// Fills in the link's text and URL. An empty text gives way to the URL itself, and without a URL
// the link is collapsed, which also shortens the box.
void AquaAboutBox::homePage_Open()
{
    homePage->setText(tr("Email the author"));
    homePage->URL = config::authorMailUrl().toString(QUrl::FullyEncoded);
    if (homePage->text().isEmpty())
        homePage->setText(homePage->URL);
    if (homePage->URL.isEmpty())
        hideControl(homePage);
}

void AquaAboutBox::homePage_ShowURLFailed(const QString &url)
{
    // Without a mail program the user can still write: the address is there to copy.
    const QString address = QUrl(url).path(QUrl::FullyDecoded);
    // The alert deletes itself when it closes, so no pointer to it is kept.
    auto *alert = new AlertWindow(tr("No program could open the mail link."), address, this);
    alert->showModalWithin(this);
}

void AquaAboutBox::hideControl(QWidget *control)
{
    const auto it = std::find(m_controls.begin(), m_controls.end(), control);
    // isHidden() is true only for a control that is itself hidden, whereas isVisible() would be
    // false for all of them until the box is shown. A second call for the same control therefore
    // changes nothing.
    if (it == m_controls.end() || control->isHidden())
        return;
    int gap;
    if (std::next(it) != m_controls.end()) {
        // Hiding the version at 118 gives 138 - 118 = 20, so the description moves up to 118 and
        // the link to 169.
        gap = (*std::next(it))->y() - control->y();
    } else {
        // For the link, the description ends at 138 + 39 = 177 and the link at 189 + 13 = 202, so
        // the gap is 25. Cutting 217 to 192 keeps the 15 pixels below the last control. The + 1 is
        // there because QRect::bottom() is the last row inside the rectangle.
        const int above = it == m_controls.begin() ? 0 : (*std::prev(it))->geometry().bottom() + 1;
        gap = std::clamp(control->geometry().bottom() + 1 - above, 0, m_content->height());
    }
    control->hide();
    for (auto i = it; i != m_controls.end(); ++i)
        (*i)->move((*i)->x(), (*i)->y() - gap);
    m_content->setFixedHeight(m_content->height() - gap);
}

} // namespace velkora
