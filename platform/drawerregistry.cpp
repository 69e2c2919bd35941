// SPDX-License-Identifier: MIT
#include "platform/drawerregistry.h"

#include <QVariantAnimation>
#include <QWidget>

namespace velkora::os {

void Registry::reset()
{
    // Animations belong to their sleeves, not to the records, and would run on after the maps are
    // emptied; they are silenced first. The widgets themselves are not deleted here.
    for (auto &[ref, record] : drawers) {
        if (QVariantAnimation *m = record->motion.data()) {
            m->disconnect();
            m->stop();
        }
    }
    windows.clear();
    refs.clear();
    targets.clear();
    drawers.clear();
    hook = {};
}

Registry &registry()
{
    static Registry r;
    return r;
}

OSStatus hookStatus(Call call)
{
    const auto &hook = registry().hook;
    return hook ? hook(call) : noErr;
}

// The record sits behind a unique_ptr, so the pointer stays valid while others are added, but not
// past a reset.
DrawerRecord *recordFor(WindowRef ref)
{
    auto &drawers = registry().drawers;
    const auto it = drawers.find(ref);
    return it == drawers.end() ? nullptr : it->second.get();
}

DrawerRecord *ensureRecord(WindowRef ref)
{
    if (!windowFor(ref))
        return nullptr;
    // operator[] inserts an empty slot for a new number; it is filled at once, so lookups never
    // meet a null record.
    auto &slot = registry().drawers[ref];
    if (!slot) {
        slot = std::make_unique<DrawerRecord>();
        slot->ref = ref;
    }
    return slot.get();
}

QWidget *windowFor(WindowRef ref)
{
    auto &windows = registry().windows;
    const auto it = windows.find(ref);
    // Null for an unknown number and also for a window since destroyed, because the QPointer
    // clears itself.
    return it == windows.end() ? nullptr : it->second.data();
}

const char *callName(Call call)
{
    switch (call) {
    case Call::SetDrawerParent:
        return "SetDrawerParent";
    case Call::SetDrawerOffsets:
        return "SetDrawerOffsets";
    case Call::GetDrawerOffsets:
        return "GetDrawerOffsets";
    case Call::SetDrawerPreferredEdge:
        return "SetDrawerPreferredEdge";
    case Call::ToggleDrawer:
        return "ToggleDrawer";
    case Call::InstallEventHandler:
        return "InstallEventHandler";
    case Call::GetEventParameter:
        return "GetEventParameter";
    }
    // Reached only by a value outside the enumerators above.
    return "";
}

void setCallHook(CallHook hook)
{
    registry().hook = std::move(hook);
}

void resetDrawerServices()
{
    registry().reset();
}

} // namespace velkora::os
