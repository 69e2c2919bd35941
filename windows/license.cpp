// SPDX-License-Identifier: MIT
#include "windows/license.h"

#include "controls/backdroparea.h"
#include "controls/defaultbutton.h"
#include "platform/windowservices.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velkora {

// Builds a fixed layout in which a read-only text field fills most of the window and a Close
// button sits below it. The text is read once, during construction, from a resource compiled into
// the program. Closing also deletes the object, so a pointer kept to it dangles afterwards.
License::License(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("License"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Velkora(R) End User License Agreement"));
    BackdropArea *content = setUpWithMenu(this, QSize(kWidth, kHeight), QColor(195, 199, 199));

    EditField1 = new QPlainTextEdit(content);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(25, 7, 694, 595);
    EditField1->setReadOnly(true);
    QPalette p = EditField1->palette();
    p.setColor(QPalette::Base, Qt::white);
    EditField1->setPalette(p);
    EditField1->setPlainText(licenceText());

    PushButton1 = new QPushButton(tr("Close"), content);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(333, 611, 70, 20);
    PushButton1->setDefault(true);
    PushButton1->setAutoDefault(true);
    // Keyboard focus starts on the button, not in the text field that was created before it.
    PushButton1->setFocus();
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);
    pressDefaultButtonOnReturn(this, PushButton1);

    removeMinimiseBox(this);
}

QString License::licenceText()
{
    QFile f(QStringLiteral(":/velkora/LICENSE"));
    // Text mode turns CRLF line ends into plain newlines. If the resource can't be opened the
    // result is an empty string, and the window still opens, with a blank field.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll());
}

MenuCommands License::answeredCommands() const
{
    return {MenuCommand::About};
}

} // namespace velkora
