// SPDX-License-Identifier: MIT
// Start-up timed from the X server's side: launches a program on the display of $DISPLAY and
// reports, in milliseconds on the monotonic clock, when each of its top-level windows shows its
// first frame (the first DAMAGE report after the window is mapped).
//
//   velkora_xtiming [--click WIDTHxHEIGHT --after MS] [--rss-after MS] [--timeout MS] --
//                   program [arguments]
//
// With --click, MS milliseconds after the first frame of the window of that size a click is
// sent at its centre through XTEST, and the first frame of the next window that maps is timed
// from the press. Output, one line each:
//   frame <width>x<height> <ms since launch>   (its size when it was mapped)
//   click-to-frame <width>x<height> <ms since the press>
//   rss <kB>   (with --rss-after: the program's resident set MS milliseconds after the last frame
//              asked for, read from /proc while it runs as it was started)
// The program is ended (SIGTERM) once everything asked for has been seen.
#include "bench/xwm.h"

#include <xcb/xtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using velkora::xwm::nowMs;

struct Shown {
    int width = 0;
    int height = 0;
    xcb_damage_damage_t damage = XCB_NONE;
    bool exposed = false; // the server has painted its background and asked for the content
    bool framed = false;
};

long residentKb(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
    long kb = -1;
    if (FILE *f = std::fopen(path, "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (!std::strncmp(line, "VmRSS:", 6))
                kb = std::atol(line + 6);
        std::fclose(f);
    }
    return kb;
}

int usage()
{
    std::fprintf(stderr, "usage: velkora_xtiming [--click WxH --after MS] [--rss-after MS] "
                         "[--timeout MS] -- program [arguments]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    int clickW = 0;
    int clickH = 0;
    double clickAfter = 1000;
    double timeout = 20000;
    double rssAfter = -1;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--click") && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &clickW, &clickH) != 2)
                return usage();
        } else if (!std::strcmp(argv[i], "--after") && i + 1 < argc) {
            clickAfter = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--rss-after") && i + 1 < argc) {
            rssAfter = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--timeout") && i + 1 < argc) {
            timeout = std::atof(argv[++i]);
        } else {
            return usage();
        }
    }
    if (i + 1 >= argc)
        return usage();
    char **program = argv + i + 1;

    xcb_connection_t *c = velkora::xwm::connect();
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "velkora_xtiming: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(c, &xcb_test_id);
    if (!damage || !damage->present || !xtest || !xtest->present) {
        std::fprintf(stderr, "velkora_xtiming: the display has no DAMAGE or XTEST\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // Windows are mapped through this program, as a window manager maps them, so that their
    // Expose reaches it too: the server paints the background at the map, and only the damage
    // after the first Expose is the program's own frame. All in place before the program can
    // map a window.
    velkora::xwm::redirectRoot(c, screen->root);

    const double launched = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(program[0], program);
        std::perror("velkora_xtiming: exec");
        _exit(127);
    }

    std::map<xcb_window_t, Shown> windows;
    xcb_window_t clickTarget = XCB_NONE;
    double clickDue = -1;
    double pressed = -1;
    bool done = false;
    double rssDue = -1;
    int status = 0;
    const int fd = xcb_get_file_descriptor(c);
    while (!done) {
        const double now = nowMs();
        if (now - launched > timeout) {
            std::fprintf(stderr, "velkora_xtiming: timed out\n");
            status = 1;
            break;
        }
        if (rssDue >= 0 && now >= rssDue) {
            std::printf("rss %ld\n", residentKb(child));
            std::fflush(stdout);
            break;
        }
        if (clickDue >= 0 && now >= clickDue) {
            // Pointer to the window's centre, then press and release; the press is the moment.
            const Shown &s = windows[clickTarget];
            int16_t x = 0;
            int16_t y = 0;
            if (xcb_translate_coordinates_reply_t *t = xcb_translate_coordinates_reply(
                    c,
                    xcb_translate_coordinates(c, clickTarget, screen->root,
                                              static_cast<int16_t>(s.width / 2),
                                              static_cast<int16_t>(s.height / 2)),
                    nullptr)) {
                x = t->dst_x;
                y = t->dst_y;
                free(t);
            }
            xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen->root, x, y, 0);
            velkora::xwm::sync(c);
            pressed = nowMs();
            xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_flush(c);
            clickDue = -1;
        }
        pollfd p{fd, POLLIN, 0};
        const double due = clickDue >= 0 ? clickDue : rssDue;
        const double wait = due >= 0 ? due - nowMs() : 50;
        poll(&p, 1, wait > 0 ? static_cast<int>(wait) + 1 : 0);
        while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
            const double at = nowMs();
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_MAP_REQUEST) {
                auto *m = reinterpret_cast<xcb_map_request_event_t *>(e);
                Shown &s = windows[m->window];
                s = Shown{};
                s.damage = velkora::xwm::mapWatched(c, m->window);
                if (xcb_get_geometry_reply_t *g =
                        xcb_get_geometry_reply(c, xcb_get_geometry(c, m->window), nullptr)) {
                    s.width = g->width;
                    s.height = g->height;
                    free(g);
                }
            } else if (type == XCB_CONFIGURE_REQUEST) {
                auto *r = reinterpret_cast<xcb_configure_request_event_t *>(e);
                velkora::xwm::grant(c, r);
                const uint16_t m = r->value_mask;
                if (auto it = windows.find(r->window); it != windows.end() && !it->second.framed) {
                    if (m & XCB_CONFIG_WINDOW_WIDTH)
                        it->second.width = r->width;
                    if (m & XCB_CONFIG_WINDOW_HEIGHT)
                        it->second.height = r->height;
                }
            } else if (type == XCB_EXPOSE) {
                auto *x = reinterpret_cast<xcb_expose_event_t *>(e);
                if (auto it = windows.find(x->window); it != windows.end())
                    it->second.exposed = true;
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
                auto it = windows.find(d->drawable);
                // Before the Expose: the server's background.
                if (it != windows.end() && it->second.exposed && !it->second.framed && rssDue < 0) {
                    Shown &s = it->second;
                    s.framed = true;
                    std::printf("frame %dx%d %.3f\n", s.width, s.height, at - launched);
                    if (clickW && s.width == clickW && s.height == clickH && pressed < 0 &&
                        clickTarget == XCB_NONE) {
                        clickTarget = d->drawable;
                        clickDue = at + clickAfter;
                    } else if (pressed >= 0) {
                        std::printf("click-to-frame %dx%d %.3f\n", s.width, s.height, at - pressed);
                        done = true;
                    } else if (!clickW) {
                        done = true;
                    }
                    // With --rss-after it keeps serving maps and configures while the program
                    // settles, then reads its resident set.
                    if (done && rssAfter >= 0) {
                        done = false;
                        rssDue = at + rssAfter;
                    }
                    std::fflush(stdout);
                }
                // Later damage is not reported again: the window stays damaged.
            }
            free(e);
        }
        if (xcb_connection_has_error(c)) {
            status = 1;
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "velkora_xtiming: the program ended first\n");
            xcb_disconnect(c);
            return 1;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    return status;
}
