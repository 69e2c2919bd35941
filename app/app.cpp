// SPDX-License-Identifier: MIT
#include "app/app.h"

#include "app/commandline.h"
#include "controls/fonts.h"

namespace velkora {

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    velkora::commandline::describeApplication();
    fonts::installFallbacks();
}

} // namespace velkora
