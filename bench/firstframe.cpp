// SPDX-License-Identifier: MIT
// With VELKORA_REPORT_FIRST_FRAME set, prints the monotonic time of the first paint of the
// splash and of the main window, and of the first press on the splash, for the start-up
// script. Nothing happens without the variable.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

double monotonicSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

class FirstFrames : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        // Class names come with their namespace.
        const bool splash = w->window()->inherits("velkora::StartupScreen");
        const bool main = w->window()->inherits("velkora::Window1");
        if (e->type() == QEvent::Paint && splash && !m_splash) {
            m_splash = true;
            report("splash-frame");
        } else if (e->type() == QEvent::Paint && main && !m_main) {
            m_main = true;
            report("main-frame");
        } else if (e->type() == QEvent::MouseButtonPress && splash && !m_press) {
            m_press = true;
            report("splash-press");
        }
        return false;
    }

private:
    static void report(const char *what)
    {
        std::printf("%s %.6f\n", what, monotonicSeconds());
        std::fflush(stdout);
    }
    bool m_splash = false;
    bool m_main = false;
    bool m_press = false;
};

void install()
{
    if (qEnvironmentVariableIsSet("VELKORA_REPORT_FIRST_FRAME"))
        QCoreApplication::instance()->installEventFilter(
            new FirstFrames(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
