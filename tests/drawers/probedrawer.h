// SPDX-License-Identifier: MIT
#pragma once

#include "drawers/drawerwindow.h"

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QStringList>

namespace velkora::test {

// A drawer that records what it is told and can refuse to close.
class ProbeDrawer : public DrawerWindow {
public:
    explicit ProbeDrawer(QWidget *parent, QSize content = QSize(183, 280))
    {
        Constructor(parent);
        setFixedSize(content);
    }
    QStringList events;
    QList<QPair<QString, qint32>> errors;
    bool refuseClosing = false;

protected:
    void DrawerOpening() override { events << QStringLiteral("opening"); }
    void DrawerOpened() override { events << QStringLiteral("opened"); }
    void DrawerClosed() override { events << QStringLiteral("closed"); }
    bool DrawerClosing() override
    {
        events << QStringLiteral("closing");
        return refuseClosing;
    }
    void MacOSError(const QString &name, qint32 code) override { errors.append({name, code}); }
};

// A main window whose content has a fixed size, as the trainer's has.
class FixedWindow : public QMainWindow {
public:
    explicit FixedWindow(QSize content = QSize(196, 300))
    {
        auto *body = new QWidget;
        body->setFixedSize(content);
        setCentralWidget(body);
        m_body = body;
    }
    QWidget *body() const { return m_body; }

private:
    QWidget *m_body;
};

// Makes the named calls of the drawer services fail for the life of the object.
class ScopedCallFailure {
public:
    ScopedCallFailure(os::Call call, os::OSStatus status)
    {
        os::setCallHook([call, status](os::Call c) { return c == call ? status : os::noErr; });
    }
    ~ScopedCallFailure() { os::setCallHook({}); }
};

} // namespace velkora::test
