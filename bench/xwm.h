// SPDX-License-Identifier: MIT
#pragma once
// What the X-side timing programs share: the monotonic clock, the connection, and the few
// duties of a window manager they take on (maps and configures granted as asked), so that they
// see each window's Expose and damage from its very first frame.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace velkora::xwm {

inline double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A server that has only just started may still refuse the first connection.
inline xcb_connection_t *connect()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    for (int attempt = 0; xcb_connection_has_error(c) && attempt < 20; ++attempt) {
        xcb_disconnect(c);
        usleep(50'000);
        c = xcb_connect(nullptr, nullptr);
    }
    return c;
}

// A round trip: everything sent before has been carried out when it returns.
inline void sync(xcb_connection_t *c)
{
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Windows are mapped through the caller, as a window manager maps them.
inline void redirectRoot(xcb_connection_t *c, xcb_window_t root)
{
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    sync(c);
}

// Maps a window that asked to be mapped, watching its Expose and every damage rectangle.
inline xcb_damage_damage_t mapWatched(xcb_connection_t *c, xcb_window_t window)
{
    const uint32_t exposure = XCB_EVENT_MASK_EXPOSURE;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &exposure);
    const xcb_damage_damage_t damage = xcb_generate_id(c);
    // Raw rectangles: one event for each drawing request, never merged or held back.
    xcb_damage_create(c, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_map_window(c, window);
    xcb_flush(c);
    return damage;
}

// Grants a configure request as asked.
inline void grant(xcb_connection_t *c, const xcb_configure_request_event_t *r)
{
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
    xcb_configure_window(c, r->window, m, values);
    xcb_flush(c);
}

} // namespace velkora::xwm
