// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <array>
#include <optional>

// Every picture of the application by numeric resource id and by name.
namespace velkora::pictures {

inline constexpr int kInstructions = 169;
inline constexpr int kStats = 173;
inline constexpr int kStatsSEL = 174;
inline constexpr int kMykey12 = 175;
inline constexpr int kIcon64x64 = 176;
inline constexpr int kKeyboard3f = 177;
inline constexpr int kBass = 180;
inline constexpr int kAlt2 = 181;
inline constexpr int kAlt = 182;
inline constexpr int kBass2 = 183;
inline constexpr int kSop = 184;
inline constexpr int kSop2 = 185;
inline constexpr int kTreb = 186;
inline constexpr int kTreb2 = 187;
inline constexpr int kTen = 188;
inline constexpr int kTen2 = 189;
inline constexpr int kFirstKeySignature = 190; // k0; k0..k74 follow in text order of the names
inline constexpr int kInstructions4 = 272;
inline constexpr int kK000 = 273;
inline constexpr int kGraphs2e = 275;

// Resource id of the key-signature picture k<n>: ids run in ascending text order of the names
// (k0, k1, k10 .. k19, k2, k20 ..), so k10 is 192 and k9 is 264.
int keySignatureId(int question);

// "k12", "keyboard3f", ... ; empty for an unknown id.
QString nameOf(int id);
std::optional<int> idOf(const QString &name);

// Every picture the application supplies: the 75 staves and the 19 others (the two information
// buttons 171 and 172 are never shown and have no picture).
inline constexpr int kPictureCount = 94;

// All supplied ids in ascending order.
const std::array<int, kPictureCount> &allIds();

} // namespace velkora::pictures
