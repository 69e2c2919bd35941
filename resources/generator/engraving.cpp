// SPDX-License-Identifier: MIT
#include "resources/generator/engraving.h"

#include <cstdlib>

namespace velkora::engraving {

// Turns a clef and signed accidental count into symbols ordered left to right, taking steps from
// the clef's table row; zero yields the clef alone.
std::vector<Symbol> layoutSignature(Clef clef, int accidentals, const Spacing &spacing)
{
    const ClefEngraving &e = clefEngraving(clef);
    std::vector<Symbol> symbols;
    symbols.push_back({e.glyph, spacing.clefX, e.clefStep});
    const bool sharps = accidentals > 0;
    const int count = std::abs(accidentals);
    const double pitch = sharps ? spacing.sharpPitch : spacing.flatPitch;
    // The step arrays hold seven entries, so a larger count is cut off there.
    for (int i = 0; i < count && i < 7; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // With default spacing, -3 in treble gives flats at x 4.3, 5.3, 6.3 on steps 4, 7, 3.
        symbols.push_back({sharps ? Glyph::Sharp : Glyph::Flat, spacing.signatureX + pitch * i,
                           sharps ? e.sharps[k] : e.flats[k]});
    }
    return symbols;
}

} // namespace velkora::engraving
