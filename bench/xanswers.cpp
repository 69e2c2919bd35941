// SPDX-License-Identifier: MIT
// Answers timed from the X server's side, beside a bare Qt window's button click in the same
// run. On a display of $DISPLAY with no window manager (it maps the windows itself, as
// velkora_xtiming does) it starts the bare window with its push button, then the answer host
// (velkora_answerhost), and takes turns: a click on the bare window's button, then a right
// answer clicked on the host's main window. Each click goes through XTEST; the pointer is moved
// there first and the press comes a while before the release, so what is timed is the one
// event that does the work: the bare button's press (it draws itself pressed) and release, and
// the answer's release. Times run from that event to the first DAMAGE the server reports on the
// window, in milliseconds:
//
//   velkora_xanswers [--answers N] [--warmup N] [--json FILE] [--verbose]
//                    BARE-PROGRAM -- HOST-PROGRAM [arguments]
//
// Prints the medians, of all answers timed and apart for the game's first 30 answers (a graph
// of the Stats window adds a slot) and those after (every slot moves one to the left); --json
// writes every time as well, with the answer's number in the game.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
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
#include <vector>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Child {
    pid_t pid = -1;
    FILE *out = nullptr; // its stdout
    FILE *in = nullptr;  // its stdin
};

Child start(char **program)
{
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0)
        return {};
    Child c;
    c.pid = fork();
    if (c.pid == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        close(toChild[1]);
        close(fromChild[0]);
        execvp(program[0], program);
        std::perror("velkora_xanswers: exec");
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    c.out = fdopen(fromChild[0], "r");
    c.in = fdopen(toChild[1], "w");
    return c;
}

void stop(Child &c)
{
    if (c.pid <= 0)
        return;
    kill(c.pid, SIGTERM);
    waitpid(c.pid, nullptr, 0);
    c.pid = -1;
}

// A window mapped through us: its damage is watched.
struct Shown {
    int width = 0;
    int height = 0;
    bool exposed = false;
    double lastDamage = -1; // the time of the latest DAMAGE
    int damages = 0;        // how many so far
};

class Display {
public:
    explicit Display(xcb_connection_t *c) : m_c(c)
    {
        m_damage = xcb_get_extension_data(c, &xcb_damage_id);
        m_screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    }
    xcb_connection_t *c() const { return m_c; }
    xcb_window_t root() const { return m_screen->root; }
    std::map<xcb_window_t, Shown> windows;

    // Serves maps and configures, notes damage; returns after `ms` or once `until` says so.
    template <typename Until> bool pump(double ms, Until until)
    {
        const double end = nowMs() + ms;
        const int fd = xcb_get_file_descriptor(m_c);
        while (true) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
                handle(e, nowMs());
                free(e);
            }
            if (until())
                return true;
            const double left = end - nowMs();
            if (left <= 0 || xcb_connection_has_error(m_c))
                return false;
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, std::min(static_cast<int>(left) + 1, 5));
        }
    }
    void pump(double ms)
    {
        pump(ms, [] { return false; });
    }
    // Waits until the windows have drawn nothing for `quiet` milliseconds (at most `ms`).
    void settle(double quiet, double ms)
    {
        const double end = nowMs() + ms;
        while (nowMs() < end) {
            int before = total();
            pump(quiet);
            if (total() == before)
                return;
        }
    }
    int total() const
    {
        int n = 0;
        for (const auto &[w, s] : windows)
            n += s.damages;
        return n;
    }
    void roundTrip() { free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }
    bool rootPoint(xcb_window_t w, int x, int y, int16_t &rx, int16_t &ry)
    {
        xcb_translate_coordinates_reply_t *t = xcb_translate_coordinates_reply(
            m_c,
            xcb_translate_coordinates(m_c, w, root(), static_cast<int16_t>(x),
                                      static_cast<int16_t>(y)),
            nullptr);
        if (!t)
            return false;
        rx = t->dst_x;
        ry = t->dst_y;
        free(t);
        return true;
    }
    void fake(uint8_t type, uint8_t detail, int16_t x = 0, int16_t y = 0)
    {
        xcb_test_fake_input(m_c, type, detail, XCB_CURRENT_TIME,
                            type == XCB_MOTION_NOTIFY ? root() : XCB_NONE, x, y, 0);
        xcb_flush(m_c);
    }

private:
    void handle(xcb_generic_event_t *e, double at)
    {
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_MAP_REQUEST) {
            auto *m = reinterpret_cast<xcb_map_request_event_t *>(e);
            Shown &s = windows[m->window];
            s = Shown{};
            const uint32_t exposure = XCB_EVENT_MASK_EXPOSURE;
            xcb_change_window_attributes(m_c, m->window, XCB_CW_EVENT_MASK, &exposure);
            xcb_damage_create(m_c, xcb_generate_id(m_c), m->window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_map_window(m_c, m->window);
            xcb_flush(m_c);
        } else if (type == XCB_CONFIGURE_REQUEST) {
            // Granted as asked.
            auto *r = reinterpret_cast<xcb_configure_request_event_t *>(e);
            uint32_t values[7];
            int n = 0;
            const uint16_t m = r->value_mask;
            if (m & XCB_CONFIG_WINDOW_X)
                values[n++] = static_cast<uint32_t>(r->x);
            if (m & XCB_CONFIG_WINDOW_Y)
                values[n++] = static_cast<uint32_t>(r->y);
            if (m & XCB_CONFIG_WINDOW_WIDTH)
                values[n++] = r->width;
            if (m & XCB_CONFIG_WINDOW_HEIGHT)
                values[n++] = r->height;
            if (m & XCB_CONFIG_WINDOW_BORDER_WIDTH)
                values[n++] = r->border_width;
            if (m & XCB_CONFIG_WINDOW_SIBLING)
                values[n++] = r->sibling;
            if (m & XCB_CONFIG_WINDOW_STACK_MODE)
                values[n++] = r->stack_mode;
            xcb_configure_window(m_c, r->window, m, values);
            xcb_flush(m_c);
        } else if (type == XCB_EXPOSE) {
            auto *x = reinterpret_cast<xcb_expose_event_t *>(e);
            if (auto it = windows.find(x->window); it != windows.end())
                it->second.exposed = true;
        } else if (m_damage && type == m_damage->first_event + XCB_DAMAGE_NOTIFY) {
            auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
            if (auto it = windows.find(d->drawable); it != windows.end() && it->second.exposed) {
                it->second.lastDamage = at;
                ++it->second.damages;
                it->second.width = d->geometry.width;
                it->second.height = d->geometry.height;
            }
        }
    }

    xcb_connection_t *m_c;
    const xcb_query_extension_reply_t *m_damage = nullptr;
    xcb_screen_t *m_screen = nullptr;
};

// The first DAMAGE on window w after `from` (the event was sent at `from`); -1 if none came
// within `ms`.
double firstDamage(Display &d, xcb_window_t w, double from, double ms)
{
    const int before = d.windows[w].damages;
    if (!d.pump(ms, [&] { return d.windows[w].damages > before; }))
        return -1;
    return d.windows[w].lastDamage - from;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool readLine(FILE *f, char *line, int size)
{
    if (!std::fgets(line, size, f))
        return false;
    line[std::strcspn(line, "\n")] = 0;
    return true;
}

void printList(FILE *f, const char *name, const std::vector<double> &v, bool last = false)
{
    std::fprintf(f, "  \"%s\": [", name);
    for (std::size_t i = 0; i < v.size(); ++i)
        std::fprintf(f, "%s%.3f", i ? ", " : "", v[i]);
    std::fprintf(f, "]%s\n", last ? "" : ",");
}

int usage()
{
    std::fprintf(stderr, "usage: velkora_xanswers [--answers N] [--warmup N] [--json FILE] "
                         "[--verbose] BARE-PROGRAM -- HOST-PROGRAM [arguments]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    int answers = 70;
    int warmup = 35;
    const char *json = nullptr;
    bool verbose = false;
    int i = 1;
    for (; i < argc && argv[i][0] == '-' && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--answers") && i + 1 < argc)
            answers = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--warmup") && i + 1 < argc)
            warmup = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--json") && i + 1 < argc)
            json = argv[++i];
        else if (!std::strcmp(argv[i], "--verbose"))
            verbose = true;
        else
            return usage();
    }
    if (i + 2 >= argc || std::strcmp(argv[i + 1], "--") != 0)
        return usage();
    char *bareProgram[] = {argv[i], const_cast<char *>("--button"), nullptr};
    char **hostProgram = argv + i + 2;

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    for (int attempt = 0; xcb_connection_has_error(c) && attempt < 20; ++attempt) {
        xcb_disconnect(c);
        usleep(50'000);
        c = xcb_connect(nullptr, nullptr);
    }
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "velkora_xanswers: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(c, &xcb_test_id);
    if (!damage || !damage->present || !xtest || !xtest->present) {
        std::fprintf(stderr, "velkora_xanswers: the display has no DAMAGE or XTEST\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    Display d(c);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t redirect =
        xcb_change_window_attributes_checked(c, d.root(), XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t *err = xcb_request_check(c, redirect)) {
        free(err);
        std::fprintf(stderr, "velkora_xanswers: another window manager runs on the display\n");
        return 1;
    }

    // The bare window first: its one window is the first that maps.
    Child bare = start(bareProgram);
    xcb_window_t bareWindow = XCB_NONE;
    d.pump(10000, [&] {
        for (const auto &[w, s] : d.windows)
            if (s.damages > 0)
                bareWindow = w;
        return bareWindow != XCB_NONE;
    });
    if (bareWindow == XCB_NONE) {
        std::fprintf(stderr, "velkora_xanswers: the bare window did not show\n");
        stop(bare);
        return 1;
    }
    Child host = start(hostProgram);
    char line[256];
    unsigned long long mainId = 0;
    unsigned long long statsId = 0;
    // Its windows map while it starts: served until it says it is ready.
    bool ready = false;
    const int hostFd = fileno(host.out);
    d.pump(30000, [&] {
        pollfd p{hostFd, POLLIN, 0};
        if (poll(&p, 1, 0) > 0) {
            ready = readLine(host.out, line, sizeof line) &&
                    std::sscanf(line, "ready %llu %llu", &mainId, &statsId) == 2;
            return true;
        }
        return false;
    });
    if (!ready) {
        std::fprintf(stderr, "velkora_xanswers: the host did not come up\n");
        stop(host);
        stop(bare);
        return 1;
    }
    const auto mainWindow = static_cast<xcb_window_t>(mainId);
    const auto statsWindow = static_cast<xcb_window_t>(statsId);
    d.settle(200, 5000);

    // The bare window right of the Stats window, which the host put right of its other windows:
    // nothing covers anything.
    int16_t statsX = 0;
    int16_t statsY = 0;
    d.rootPoint(statsWindow, 0, 0, statsX, statsY);
    const uint32_t place[] = {static_cast<uint32_t>(statsX + d.windows[statsWindow].width + 10),
                              static_cast<uint32_t>(std::max<int>(statsY, 0))};
    xcb_configure_window(c, bareWindow, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(c);
    d.settle(100, 2000);

    std::vector<double> barePress, bareRelease, stats, mainFirst, entries;
    int status = 0;
    for (int round = 0; round < warmup + answers; ++round) {
        const bool counted = round >= warmup;
        // The bare button: pointer over it, its hover drawn; the press; the release.
        int16_t x = 0;
        int16_t y = 0;
        d.rootPoint(bareWindow, 735 / 2, 534 / 2, x, y);
        d.fake(XCB_MOTION_NOTIFY, 0, x, y);
        d.roundTrip();
        d.settle(20, 500);
        double at = nowMs();
        d.fake(XCB_BUTTON_PRESS, 1);
        const double press = firstDamage(d, bareWindow, at, 500);
        d.settle(20, 500);
        at = nowMs();
        d.fake(XCB_BUTTON_RELEASE, 1);
        const double release = firstDamage(d, bareWindow, at, 500);
        d.settle(20, 500);

        // The answer: where the right key is, the pointer there, the press; the release answers.
        std::fprintf(host.in, "next\n");
        std::fflush(host.in);
        int wx = 0;
        int wy = 0;
        unsigned long long target = 0;
        // Lines of the host's own (its trace) come before the answer.
        bool said = readLine(host.out, line, sizeof line);
        while (said && std::strncmp(line, "answer ", 7) != 0 && std::strcmp(line, "none") != 0) {
            if (verbose)
                std::fprintf(stderr, "  host: %s\n", line);
            said = readLine(host.out, line, sizeof line);
        }
        if (!said || std::sscanf(line, "answer %llu %d %d", &target, &wx, &wy) != 3) {
            std::fprintf(stderr, "velkora_xanswers: the host said \"%s\"\n", line);
            status = 1;
            break;
        }
        d.rootPoint(static_cast<xcb_window_t>(target), wx, wy, x, y);
        d.fake(XCB_MOTION_NOTIFY, 0, x, y);
        d.roundTrip();
        d.settle(20, 500);
        d.fake(XCB_BUTTON_PRESS, 1);
        d.settle(30, 500);
        const int mainBefore = d.windows[mainWindow].damages;
        const int statsBefore = d.windows[statsWindow].damages;
        double mainAt = -1;
        double statsAt = -1;
        at = nowMs();
        d.fake(XCB_BUTTON_RELEASE, 1);
        d.pump(1000, [&] {
            if (mainAt < 0 && d.windows[mainWindow].damages > mainBefore)
                mainAt = d.windows[mainWindow].lastDamage - at;
            if (statsAt < 0 && d.windows[statsWindow].damages > statsBefore)
                statsAt = d.windows[statsWindow].lastDamage - at;
            return mainAt >= 0 && statsAt >= 0;
        });
        d.settle(50, 1000);
        if (verbose)
            std::fprintf(stderr,
                         "round %d: bare press %.3f release %.3f; answer: main %.3f, Stats %.3f "
                         "(%d damages)\n",
                         round, press, release, mainAt, statsAt,
                         d.windows[statsWindow].damages - statsBefore);
        if (!counted)
            continue;
        if (press < 0 || release < 0 || statsAt < 0 || mainAt < 0) {
            std::fprintf(stderr, "velkora_xanswers: round %d drew nothing somewhere\n", round);
            status = 1;
            break;
        }
        barePress.push_back(press);
        bareRelease.push_back(release);
        mainFirst.push_back(mainAt);
        stats.push_back(statsAt);
        entries.push_back(round + 1);
    }
    std::fprintf(host.in, "quit\n");
    std::fflush(host.in);
    stop(host);
    stop(bare);
    xcb_disconnect(c);
    if (status != 0)
        return status;

    // The medians of the answers numbered from..to.
    const auto report = [&](const char *which, int from, int to) {
        std::vector<double> b, m, st;
        for (std::size_t k = 0; k < entries.size(); ++k)
            if (entries[k] >= from && entries[k] <= to) {
                b.push_back(barePress[k]);
                m.push_back(mainFirst[k]);
                st.push_back(stats[k]);
            }
        if (st.empty())
            return;
        const double floor = median(b);
        std::printf("%s (%zu): bare press %.3f; main window %.3f = %.2f times; Stats window %.3f "
                    "= %.2f times\n",
                    which, st.size(), floor, median(m), median(m) / floor, median(st),
                    median(st) / floor);
    };
    std::printf("medians in ms, from the event to the window's first damage:\n");
    std::printf("bare button release %.3f\n", median(bareRelease));
    report("all answers", 0, 1 << 30);
    report("answers 1 to 30", 0, 30);
    report("answers past 30", 31, 1 << 30);
    if (json) {
        FILE *f = std::fopen(json, "w");
        if (!f)
            return 1;
        std::fprintf(f, "{\n");
        printList(f, "bare_press", barePress);
        printList(f, "bare_release", bareRelease);
        printList(f, "main_first", mainFirst);
        printList(f, "stats_first", stats);
        printList(f, "answer", entries, true);
        std::fprintf(f, "}\n");
        std::fclose(f);
    }
    return 0;
}
