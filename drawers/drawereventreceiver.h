// SPDX-License-Identifier: MIT
#pragma once

namespace velkora {

// What the drawer event handler can ask of a window: the four stages of a drawer's motion.
// A true answer to the closing stage asks for the closing to be called off.
class DrawerCarbonEventReceiver {
public:
    virtual ~DrawerCarbonEventReceiver() = default;
    virtual void HandleOpeningEvent() = 0;
    virtual void HandleOpenedEvent() = 0;
    virtual bool HandleClosingEvent() = 0;
    virtual void HandleClosedEvent() = 0;
};

} // namespace velkora
