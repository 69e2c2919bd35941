// SPDX-License-Identifier: MIT
// The scripted session of the memory figures (and of the memcheck run): start, answers in every
// game type, the drawers toggled, the Stats window opened and closed; then the same again in
// the same process, to see whether anything grows.
#include "app/app.h"
#include "app/wiring.h"
#include "bench/session.h"
#include "drawers/settings.h"
#include "drawers/settings2.h"
#include "stats/graphwindow.h"
#include "trainer/window1.h"

#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace velkora;
namespace bench = velkora::bench;

namespace {

// Repeats one scripted session in a single process and samples resident memory before the window
// comes up, once it has settled and after each session. The script plays six game types, toggles
// both drawers and opens and closes the Stats window, settling between steps so that pending work
// is done before memory is read. Growth is counted from the end of the first session, so what that
// session loads once and keeps is not taken for growth.
int session(int answers)
{
    Window1 *w = window1();
    int given = 0;
    for (int type = 0; type < 6; ++type) {
        bench::startGame(type);
        // An attempt with no question waiting is not counted, so the total may fall short: 200
        // answers per type give at most 1,200.
        for (int i = 0; i < answers; ++i)
            given += bench::answerRight() ? 1 : 0;
        w->ButtonStop()->click();
        bench::settle();
    }
    for (int i = 0; i < 2; ++i) {
        w->Drawer()->Toggle();
        bench::settle();
        w->Drawer2()->Toggle();
        bench::settle();
    }
    // The settle() that follows also delivers deferred deletions, so a window that deletes itself
    // on close is gone before the next reading.
    bench::openStatsWindow()->close();
    bench::settle();
    return given;
}

} // namespace

int main(int argc, char **argv)
{
    App app(argc, argv);
    int answers = 200;
    int sessions = 2;
    const char *json = nullptr;
    // Stopping one short of argc guarantees that each option has a value to read. Text that is not
    // a number becomes 0 through atoi.
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--answers"))
            answers = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--sessions"))
            sessions = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--json"))
            json = argv[i + 1];
    }
    // Read after the application object exists but before the main window is started.
    const long atLaunch = bench::currentRssKb();
    bench::startApp();
    // The main window up, as after the splash's click.
    for (int i = 0; i < 20; ++i)
        bench::settle();
    const long mainUp = bench::currentRssKb();
    std::printf("resident with the main window up %.1f MB\n", mainUp / 1024.0);
    std::vector<long> after;
    long peakFirst = 0;
    for (int s = 0; s < sessions; ++s) {
        const int given = session(answers);
        const long rss = bench::currentRssKb();
        after.push_back(rss);
        std::printf("session %d: %d answers, resident %.1f MB, peak %.1f MB\n", s + 1, given,
                    rss / 1024.0, bench::peakRssKb() / 1024.0);
        // The kernel's peak is a high-water mark for the whole process, start-up included, so the
        // first session's figure has to be kept before later ones can raise it.
        if (s == 0)
            peakFirst = bench::peakRssKb();
    }
    std::printf("resident at launch %.1f MB; peak of the first session %.1f MB\n",
                atLaunch / 1024.0, peakFirst / 1024.0);
    // With no sessions the list is empty and front() and back() would be invalid; with one there
    // is nothing to compare. Readings of 91000 and 91200 print 200 kB.
    if (sessions > 1)
        std::printf("resident growth from the first session to the last: %ld kB\n",
                    after.back() - after.front());
    if (json) {
        if (FILE *f = std::fopen(json, "w")) {
            std::fprintf(f,
                         "{\"main_up_kb\": %ld, \"peak_first_kb\": %ld, \"after_sessions_kb\": [",
                         mainUp, peakFirst);
            // The separator goes before each value except the first, so the array has no trailing
            // comma.
            for (std::size_t i = 0; i < after.size(); ++i)
                std::fprintf(f, "%s%ld", i ? ", " : "", after[i]);
            std::fprintf(f, "]}\n");
            std::fclose(f);
        }
    }
    return 0;
}
