// SPDX-License-Identifier: MIT
// Answers timed from the X server's side, beside a bare Qt window's button click in the same
// run. On the display of $DISPLAY it starts the bare window (with its push button) and Velkora
// (velkora_answerhost, the program as shipped with VELKORA_ANSWER_HOST set), maps their windows
// as a window manager would, clicks through the splash, and then, in every configuration and
// task asked for, alternates a click on the bare window's button with an answer: the press
// through XTEST, then the release, which is the answer. Velkora says where to press and, after
// the answer, which parts of its window show the outcome.
//
//   velkora_xanswers --bare PROGRAM [--answers N] [--rounds R] [--configs main,all]
//                    [--tasks 0,3] -- program [arguments]
//
// N answers of each kind in each configuration and task, given in R rounds that take turns.
//
// Output, one line each (milliseconds):
//   bare <press to the button's first damage>
//   answer <config> <task> right|wrong <release to the first damage of the main window>
//          <release to the damage that completes the outcome> <damage events in between>
//   stats <config> <task> right|wrong <the answer's number in the game>
//         <release to the first damage of the Stats window>   (when it is open)
//   skipped <config> <task> right|wrong   (the same question came again: nothing to time)
//   timeline <config> <task> right|wrong <release handed to the main window> <its first paint
//          pass> <its first paint of a staff or mark> <passes> <end of its painting for the
//          outcome> <the GUI thread's processor time to then>   (the program's own clock)
//
// With VELKORA_XANSWERS_TRACE set, every press, release and damage rectangle goes to the
// standard error with its time.
#include "bench/xwm.h"

#include <xcb/xtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using velkora::xwm::nowMs;

struct Damage {
    double at;
    xcb_window_t window;
    int x, y, w, h;
};

struct Rect {
    int x, y, w, h;
};

class Driver {
public:
    explicit Driver(xcb_connection_t *c) : m_c(c)
    {
        m_screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        m_damageEvent = xcb_get_extension_data(c, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
        velkora::xwm::redirectRoot(c, m_screen->root);
    }

    // Serves the server and the host until `until`, or until `done` says so. Events the
    // connection has already read (while waiting for a reply) are taken first: poll would not
    // see them.
    template <class Done> bool pumpUntil(double until, Done done)
    {
        const int xfd = xcb_get_file_descriptor(m_c);
        for (;;) {
            readX();
            if (done())
                return true;
            const double left = until - nowMs();
            if (left <= 0 || xcb_connection_has_error(m_c))
                return false;
            pollfd p[2] = {{xfd, POLLIN, 0}, {m_hostOut, POLLIN, 0}};
            poll(p, m_hostOut >= 0 ? 2 : 1, static_cast<int>(std::min(left, 5.0)) + 1);
            if (m_hostOut >= 0 && (p[1].revents & (POLLIN | POLLHUP)))
                readHost();
        }
    }

    // Until no window has been damaged for `quiet` ms (at most `cap` ms).
    void settle(double quiet = 40, double cap = 2000)
    {
        const double end = nowMs() + cap;
        pumpUntil(end, [&] { return nowMs() - std::max(m_lastDamage, m_quietFrom) >= quiet; });
    }

    pid_t launch(char **program, bool host, const char *env)
    {
        int in[2] = {-1, -1};
        int out[2] = {-1, -1};
        if (host && (pipe(in) != 0 || pipe(out) != 0))
            return -1;
        const pid_t child = fork();
        if (child == 0) {
            if (host) {
                dup2(in[0], STDIN_FILENO);
                dup2(out[1], STDOUT_FILENO);
                close(in[1]);
                close(out[0]);
                setenv(env, "1", 1);
            } else {
                freopen("/dev/null", "w", stdout);
            }
            execvp(program[0], program);
            std::perror("velkora_xanswers: exec");
            _exit(127);
        }
        if (host) {
            close(in[0]);
            close(out[1]);
            m_hostIn = in[1];
            m_hostOut = out[0];
        }
        return child;
    }

    // The top-level windows that have shown their first frame so far.
    std::size_t framed() const { return m_framedOrder.size(); }
    // The first window to show its first frame after the first `seen`.
    xcb_window_t nextWindow(std::size_t seen, double timeout = 20000)
    {
        pumpUntil(nowMs() + timeout, [&] { return m_framedOrder.size() > seen; });
        return m_framedOrder.size() > seen ? m_framedOrder[seen] : XCB_NONE;
    }

    // Sends a command (none when empty) and waits for the next line the host writes.
    std::string ask(const std::string &command, double timeout = 20000)
    {
        if (m_trace)
            std::fprintf(stderr, "%.3f ask %s\n", nowMs(), command.c_str());
        const std::string line = command + "\n";
        if (!command.empty() &&
            write(m_hostIn, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return {};
        pumpUntil(nowMs() + timeout, [&] { return !m_lines.empty(); });
        if (m_lines.empty())
            return {};
        std::string answer = m_lines.front();
        m_lines.pop_front();
        return answer;
    }

    void move(xcb_window_t window, int x, int y)
    {
        if (xcb_translate_coordinates_reply_t *t = xcb_translate_coordinates_reply(
                m_c, xcb_translate_coordinates(m_c, window, m_screen->root, 0, 0), nullptr)) {
            x += t->dst_x;
            y += t->dst_y;
            free(t);
        }
        moveOnRoot(x, y);
    }

    void moveOnRoot(int x, int y)
    {
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_screen->root,
                            static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
        xcb_flush(m_c);
        settle();
    }

    // Presses or releases the button; the moment it was sent. What it damages is logged.
    double button(bool press)
    {
        velkora::xwm::sync(m_c);
        readX();
        m_log.clear();
        const double at = nowMs();
        m_quietFrom = at;
        xcb_test_fake_input(m_c, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME,
                            XCB_NONE, 0, 0, 0);
        xcb_flush(m_c);
        if (m_trace)
            std::fprintf(stderr, "%.3f %s\n", at, press ? "press" : "release");
        return at;
    }

    void click(xcb_window_t window, int x, int y)
    {
        move(window, x, y);
        button(true);
        settle();
        button(false);
        settle();
    }

    const std::vector<Damage> &log() const { return m_log; }
    void place(xcb_window_t window, int x, int y)
    {
        const uint32_t values[2] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y)};
        xcb_configure_window(m_c, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
        xcb_flush(m_c);
    }
    xcb_screen_t *screen() const { return m_screen; }
    std::pair<int, int> size(xcb_window_t window) const
    {
        auto it = m_windows.find(window);
        return it == m_windows.end() ? std::pair{0, 0} : std::pair{it->second.w, it->second.h};
    }

private:
    struct Shown {
        bool exposed = false;
        bool framed = false;
        int w = 0, h = 0;
    };

    void readX()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
            const double at = nowMs();
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_MAP_REQUEST) {
                auto *m = reinterpret_cast<xcb_map_request_event_t *>(e);
                m_windows[m->window] = Shown{};
                velkora::xwm::mapWatched(m_c, m->window);
                if (xcb_get_geometry_reply_t *g =
                        xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, m->window), nullptr)) {
                    m_windows[m->window].w = g->width;
                    m_windows[m->window].h = g->height;
                    free(g);
                }
            } else if (type == XCB_CONFIGURE_REQUEST) {
                auto *r = reinterpret_cast<xcb_configure_request_event_t *>(e);
                velkora::xwm::grant(m_c, r);
                if (auto it = m_windows.find(r->window); it != m_windows.end()) {
                    if (r->value_mask & XCB_CONFIG_WINDOW_WIDTH)
                        it->second.w = r->width;
                    if (r->value_mask & XCB_CONFIG_WINDOW_HEIGHT)
                        it->second.h = r->height;
                }
            } else if (type == XCB_EXPOSE) {
                auto *x = reinterpret_cast<xcb_expose_event_t *>(e);
                if (auto it = m_windows.find(x->window); it != m_windows.end())
                    it->second.exposed = true;
            } else if (type == m_damageEvent) {
                auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
                auto it = m_windows.find(d->drawable);
                // Before the Expose: the server's background.
                if (it != m_windows.end() && it->second.exposed) {
                    if (m_trace)
                        std::fprintf(stderr, "%.3f damage 0x%x %d,%d %dx%d\n", at, d->drawable,
                                     d->area.x, d->area.y, d->area.width, d->area.height);
                    m_lastDamage = at;
                    m_log.push_back(
                        {at, d->drawable, d->area.x, d->area.y, d->area.width, d->area.height});
                    if (!it->second.framed) {
                        if (m_trace)
                            std::fprintf(stderr, "frame 0x%x %dx%d\n", d->drawable, it->second.w,
                                         it->second.h);
                        it->second.framed = true;
                        m_framedOrder.push_back(d->drawable);
                    }
                }
            }
            free(e);
        }
    }

    void readHost()
    {
        char buffer[1024];
        const ssize_t n = read(m_hostOut, buffer, sizeof buffer);
        if (n <= 0) {
            close(m_hostOut);
            m_hostOut = -1;
            return;
        }
        m_pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = m_pending.find('\n')) != std::string::npos;) {
            m_lines.push_back(m_pending.substr(0, end));
            m_pending.erase(0, end + 1);
        }
    }

    const bool m_trace = std::getenv("VELKORA_XANSWERS_TRACE") != nullptr;
    xcb_connection_t *m_c;
    xcb_screen_t *m_screen;
    uint8_t m_damageEvent;
    std::map<xcb_window_t, Shown> m_windows;
    std::vector<xcb_window_t> m_framedOrder;
    std::vector<Damage> m_log;
    double m_lastDamage = 0;
    double m_quietFrom = 0;
    int m_hostIn = -1;
    int m_hostOut = -1;
    std::string m_pending;
    std::deque<std::string> m_lines;
};

// When the damage since `from` on `window` has covered every part: the time, or -1.
double coveredAt(const std::vector<Damage> &log, xcb_window_t window,
                 const std::vector<Rect> &parts, int *events)
{
    std::vector<std::vector<char>> covered;
    for (const Rect &r : parts)
        covered.emplace_back(static_cast<std::size_t>(r.w * r.h), 0);
    int n = 0;
    for (const Damage &d : log) {
        if (d.window != window)
            continue;
        ++n;
        bool all = true;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Rect &r = parts[i];
            const int x0 = std::max(r.x, d.x), x1 = std::min(r.x + r.w, d.x + d.w);
            const int y0 = std::max(r.y, d.y), y1 = std::min(r.y + r.h, d.y + d.h);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    covered[i][static_cast<std::size_t>((y - r.y) * r.w + (x - r.x))] = 1;
            all =
                all && std::all_of(covered[i].begin(), covered[i].end(), [](char c) { return c; });
        }
        if (all) {
            *events = n;
            return d.at;
        }
    }
    return -1;
}

double firstOn(const std::vector<Damage> &log, xcb_window_t window)
{
    for (const Damage &d : log)
        if (d.window == window)
            return d.at;
    return -1;
}

std::vector<std::string> split(const std::string &s, char by)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = s.find(by, start)) != std::string::npos; start = at + 1)
        out.push_back(s.substr(start, at - start));
    out.push_back(s.substr(start));
    return out;
}

int usage()
{
    std::fprintf(stderr, "usage: velkora_xanswers --bare PROGRAM [--answers N] [--rounds R] "
                         "[--configs main,all] [--tasks 0,3] -- program [arguments]\n");
    return 2;
}

} // namespace

// One click on the bare window's button: the press to its first damage, or -1.
double bareClick(Driver &d, xcb_window_t bare)
{
    const auto [w, h] = d.size(bare);
    d.move(bare, w / 2, h / 2);
    const double pressed = d.button(true);
    d.settle();
    const double first = firstOn(d.log(), bare);
    d.button(false);
    d.settle();
    return first < 0 ? -1 : first - pressed;
}

// One answer, right or wrong, to the question on the screen, and its line of output; false
// when the host had none to give.
bool answer(Driver &d, xcb_window_t main, xcb_window_t stats, const std::string &config,
            const std::string &task, const char *kind)
{
    const std::vector<std::string> at = split(d.ask(kind), ' ');
    if (at.size() != 4 || at[0] != "at")
        return false;
    d.moveOnRoot(std::stoi(at[1]), std::stoi(at[2]));
    d.button(true);
    d.settle();
    const double released = d.button(false);
    d.settle();
    const std::vector<Damage> log = d.log();
    const std::vector<std::string> out = split(d.ask("outcome"), ' ');
    const std::vector<std::string> line = split(d.ask("", 2000), ' ');
    d.settle();
    std::vector<Rect> parts;
    for (std::size_t k = 2; k + 3 < out.size(); k += 4)
        parts.push_back({std::stoi(out[k]), std::stoi(out[k + 1]), std::stoi(out[k + 2]),
                         std::stoi(out[k + 3])});
    int events = 0;
    const double first = firstOn(log, main);
    const double done = parts.empty() ? -1 : coveredAt(log, main, parts, &events);
    const char *c = config.c_str();
    const char *t = task.c_str();
    if (done < 0 || first < 0)
        std::printf("skipped %s %s %s\n", c, t, kind);
    else
        std::printf("answer %s %s %s %.3f %.3f %d\n", c, t, kind, first - released, done - released,
                    events);
    if (const double shown = stats ? firstOn(log, stats) : -1; shown >= 0)
        std::printf("stats %s %s %s %d %.3f\n", c, t, kind, std::stoi(at[3]) + 1, shown - released);
    if (line.size() == 7 && line[0] == "timeline")
        std::printf("timeline %s %s %s %.3f %.3f %.3f %s %.3f %s\n", c, t, kind,
                    std::stod(line[1]) - released, std::stod(line[2]) - released,
                    std::stod(line[3]) - released, line[4].c_str(), std::stod(line[5]) - released,
                    line[6].c_str());
    std::fflush(stdout);
    return true;
}

int main(int argc, char **argv)
{
    const char *bare = nullptr;
    int answers = 60;
    int rounds = 3;
    std::vector<std::string> configs{"main", "all"};
    std::vector<std::string> tasks{"0", "3"};
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--bare") && i + 1 < argc)
            bare = argv[++i];
        else if (!std::strcmp(argv[i], "--answers") && i + 1 < argc)
            answers = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--configs") && i + 1 < argc)
            configs = split(argv[++i], ',');
        else if (!std::strcmp(argv[i], "--tasks") && i + 1 < argc)
            tasks = split(argv[++i], ',');
        else
            return usage();
    }
    if (!bare || i + 1 >= argc)
        return usage();
    char **program = argv + i + 1;

    xcb_connection_t *c = velkora::xwm::connect();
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
    Driver d(c);

    // The bare window, in the screen's bottom right corner, away from Velkora's windows.
    char button[] = "--button";
    char *bareArgs[] = {const_cast<char *>(bare), button, nullptr};
    const pid_t barePid = d.launch(bareArgs, false, nullptr);
    const xcb_window_t bareWindow = d.nextWindow(0);
    const pid_t velkora = d.launch(program, true, "VELKORA_ANSWER_HOST");
    const std::size_t before = d.framed();
    int status = 0;
    auto fail = [&](const char *why) {
        std::fprintf(stderr, "velkora_xanswers: %s\n", why);
        status = 1;
    };
    if (bareWindow == XCB_NONE) {
        fail("the bare window did not show");
    } else {
        const auto [bw, bh] = d.size(bareWindow);
        d.place(bareWindow, d.screen()->width_in_pixels - bw - 8,
                d.screen()->height_in_pixels - bh - 8);
        d.settle();
    }
    const xcb_window_t splash = status ? XCB_NONE : d.nextWindow(before);
    if (!status && splash == XCB_NONE)
        fail("the splash did not show");
    if (!status) {
        // As a user would: once the splash has been up a while.
        d.pumpUntil(nowMs() + 800, [] { return false; });
        const auto [sw, sh] = d.size(splash);
        d.move(splash, sw / 2, sh / 2);
        d.button(true);
        d.button(false);
        if (d.nextWindow(before + 1) == XCB_NONE)
            fail("the main window did not show");
        d.settle(200, 5000);
    }
    // The configurations take turns, a share of the answers at a time, so that what changes
    // over the run (the machine's load, caches) falls on each alike.
    for (int round = 0; round < rounds && !status; ++round) {
        for (const std::string &config : configs) {
            for (const std::string &task : tasks) {
                if (status)
                    break;
                const std::string ready = d.ask("setup " + task + " " + config);
                if (ready.rfind("ready ", 0) != 0) {
                    fail("the game did not start");
                    break;
                }
                const std::vector<std::string> ids = split(ready, ' ');
                const auto main = static_cast<xcb_window_t>(std::stoul(ids.at(1)));
                const auto stats =
                    static_cast<xcb_window_t>(ids.size() > 2 ? std::stoul(ids[2]) : 0);
                d.settle(200, 5000);
                const int share = answers / rounds + (round < answers % rounds ? 1 : 0);
                for (int n = 0; n < share && !status; ++n) {
                    for (const char *kind : {"right", "wrong"}) {
                        // Each answer beside a click on the bare window's button.
                        if (const double bare = bareClick(d, bareWindow); bare >= 0)
                            std::printf("bare %.3f\n", bare);
                        if (!answer(d, main, stats, config, task, kind)) {
                            fail("no answer to give");
                            break;
                        }
                    }
                }
            }
        }
    }
    if (!status)
        d.ask("quit", 2000);
    kill(velkora, SIGTERM);
    kill(barePid, SIGTERM);
    waitpid(velkora, nullptr, 0);
    waitpid(barePid, nullptr, 0);
    xcb_disconnect(c);
    return status;
}
