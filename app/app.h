// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

namespace velkora {

// The application object. It adds no behaviour of its own; it bounds Qt's pixmap cache.
class App : public QApplication {
    Q_OBJECT
public:
    // What Qt's pixmap cache may hold, in kB (Qt's own default is 10240).
    static constexpr int kPixmapCacheKb = 2048;

    App(int &argc, char **argv);
};

} // namespace velkora
