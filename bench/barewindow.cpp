// SPDX-License-Identifier: MIT
// A bare Qt Widgets window of the splash's size: the yardstick of the start-up figures. With
// --button it shows a push button at its centre, a real widget drawn by the style: the
// yardstick of the memory figures.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

class Bare : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_painted)
            return;
        m_painted = true;
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        std::printf("bare-frame %.6f\n",
                    static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9);
        std::fflush(stdout);
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Bare w;
    w.resize(735, 534);
    QPushButton button(QStringLiteral("Answer"), &w);
    button.setGeometry(735 / 2 - 60, 534 / 2 - 20, 120, 40);
    button.setVisible(app.arguments().contains(QStringLiteral("--button")));
    w.show();
    return app.exec();
}
