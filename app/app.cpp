// SPDX-License-Identifier: MIT
#include "app/app.h"

#include "app/commandline.h"
#include "controls/appstyle.h"
#include "controls/fonts.h"

#include <QPixmapCache>

namespace velkora {

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    velkora::commandline::describeApplication();
    fonts::installFallbacks();
    AppStyle::install();
    // The style keeps a picture of every control face it draws, one per size and state, in
    // Qt's pixmap cache: under long random use the cache grew towards Qt's 10 MB a face at a
    // time, and resident memory with it. The faces in use fit in 2 MB; others are drawn again.
    QPixmapCache::setCacheLimit(kPixmapCacheKb);
}

} // namespace velkora
