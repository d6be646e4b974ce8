/*
 * Makes the shell materials of the bombs and picks one by kind and look. The whole table is built
 * on the first request and shared from then on, so equal requests return the same material. Chosen
 * reads the player's look and leaves the range check to MaterialOf.
 */
#include "content/bombs/BombLooks.h"

#include <array>

#include "engine/core/Enum.h"
#include "gameplay/level/GameData.h"

namespace {

using Looks = std::array<MaterialPtr, BombLooks::count>;

/// A pale rim that picks a flying or stuck bomb out against the walls behind it.
constexpr Color silhouette = Color::Hex(0xFFF4DC, 0.6f);

// Colours left out of a shorter list become 0, so those looks must not be handed out.
Looks Shells(std::array<uint32_t, BombLooks::count> colors) {
    Looks looks;
    std::ranges::transform(colors, looks.begin(), [](uint32_t color) {
        return MakeMaterial(
            {.tint = Color::Hex(color), .shading = Shading::glossy, .fog = false, .silhouette = silhouette});
    });
    return looks;
}

}  // namespace

MaterialPtr BombLooks::MaterialOf(BombType type, int look) {
    // Rows are indexed by BombType and must keep its order.
    static const std::array<Looks, enumCount<BombType>> looks{Shells({0xF4544E, 0xFF8AD0, 0x4FB6F0, 0xFFC12E}),
                                                              Shells({0x4A4A92, 0x2F9C8C, 0xC23A52, 0xE8A020}),
                                                              Shells({0x3F9BF0, 0xF0623A, 0x58C84A, 0x5A568C}),
                                                              Shells({0xA868F4, 0xFF9A2E, 0x38D0C0, 0xF4547E}),
                                                              Shells({0xF4544E, 0x3F9BF0, 0x58C84A, 0xA868F4}),
                                                              Shells({0xFFC22E}),
                                                              Shells({0xF0413F})};
    // Look 7 of a main kind falls back to 0, as does look 2 of the barrel.
    const bool exists = int(type) < mainBombKinds && look >= 0 && look < count;
    return looks.at(size_t(type))[exists ? look : 0];
}

MaterialPtr BombLooks::Chosen(BombType type) {
    // `cur_skin` is read for the main kinds alone; the others take look 0.
    return MaterialOf(type, int(type) < mainBombKinds ? GameData::data->cur_skin[type] : 0);
}
