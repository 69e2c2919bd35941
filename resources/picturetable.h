// SPDX-License-Identifier: MIT
#pragma once

#include "resources/picturelist.h"

#include <QString>

#include <array>
#include <optional>

// Every picture of the application by numeric resource id and by name; the ids come from
// resources/pictures.txt.
namespace velkora::pictures {

inline constexpr int kInstructions = listedId("Instructions");
inline constexpr int kStats = listedId("Stats");
inline constexpr int kStatsSEL = listedId("StatsSEL");
inline constexpr int kMykey12 = listedId("mykey12");
inline constexpr int kIcon64x64 = listedId("icon64x64");
inline constexpr int kKeyboard3f = listedId("keyboard3f");
inline constexpr int kBass = listedId("bass");
inline constexpr int kAlt2 = listedId("alt2");
inline constexpr int kAlt = listedId("alt");
inline constexpr int kBass2 = listedId("bass2");
inline constexpr int kSop = listedId("sop");
inline constexpr int kSop2 = listedId("sop2");
inline constexpr int kTreb = listedId("treb");
inline constexpr int kTreb2 = listedId("treb2");
inline constexpr int kTen = listedId("ten");
inline constexpr int kTen2 = listedId("ten2");
inline constexpr int kFirstKeySignature =
    listedId("k0"); // k0..k74 follow in text order of the names
inline constexpr int kInstructions4 = listedId("Instructions4");
inline constexpr int kK000 = listedId("k000");
inline constexpr int kGraphs2e = listedId("Graphs2e");

// Resource id of the key-signature picture k<n>: ids run in ascending text order of the names
// (k0, k1, k10 .. k19, k2, k20 ..), so k10 is 192 and k9 is 264.
int keySignatureId(int question);

// "k12", "keyboard3f", ... ; empty for an unknown id.
QString nameOf(int id);
std::optional<int> idOf(const QString &name);

// Every picture the application supplies: the 75 staves and the 19 others (the two information
// buttons 171 and 172 are never shown and have no picture).
inline constexpr int kPictureCount = static_cast<int>(kPictureList.size());

// All supplied ids in ascending order.
const std::array<int, kPictureCount> &allIds();

} // namespace velkora::pictures
