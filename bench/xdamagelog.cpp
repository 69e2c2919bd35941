// SPDX-License-Identifier: MIT
// Logs what a window draws, as the X server sees it: every DAMAGE rectangle of the window on
// the display of $DISPLAY, one line each, with its time in milliseconds on the monotonic clock
// (the clock of Python's time.monotonic(), so a script can put its own key presses beside it):
//
//   velkora_xdamagelog WINDOW-ID SECONDS
//   <ms> <x> <y> <width> <height>
//
// It ends after SECONDS, or when the window is destroyed. bench/timerperiods.py reads it.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: velkora_xdamagelog WINDOW-ID SECONDS\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const double until = nowMs() + std::atof(argv[2]) * 1e3;
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "velkora_xdamagelog: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "velkora_xdamagelog: the display has no DAMAGE\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
    const xcb_damage_damage_t d = xcb_generate_id(c);
    // Raw rectangles: one event for each drawing request, never merged or held back.
    xcb_damage_create(c, d, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(c);
    std::printf("start %.3f\n", nowMs());
    std::fflush(stdout);

    const int fd = xcb_get_file_descriptor(c);
    bool gone = false;
    while (!gone && nowMs() < until) {
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 50);
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            const double at = nowMs();
            const uint8_t type = e->response_type & 0x7f;
            if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                auto *n = reinterpret_cast<xcb_damage_notify_event_t *>(e);
                std::printf("%.3f %d %d %d %d\n", at, n->area.x, n->area.y, n->area.width,
                            n->area.height);
            } else if (type == XCB_DESTROY_NOTIFY) {
                gone = true;
            }
            free(e);
        }
        std::fflush(stdout);
        if (xcb_connection_has_error(c))
            break;
    }
    xcb_disconnect(c);
    return 0;
}
