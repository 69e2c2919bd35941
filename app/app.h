// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

namespace velkora {

// The application object. It adds no behaviour of its own.
class App : public QApplication {
    Q_OBJECT
public:
    App(int &argc, char **argv);
};

} // namespace velkora
