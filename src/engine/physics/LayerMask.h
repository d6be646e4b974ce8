/*
 * Packs a set of layers into one 32-bit word, a bit for each, so that union and membership are
 * single bit operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

/// A set of node layers, 0 to 31.
struct LayerMask {
    static constexpr int layerCount = 32;

    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        // Layers 0 and 3 give 1 | 8 = 9. A layer outside 0 to 31 would make the shift undefined.
        for (int layer : layers) mask.bits |= 1u << layer;
        return mask;
    }

    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
};
