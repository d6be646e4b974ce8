#pragma once

/// The special offers, in the order of their `IAPTypes` products.
enum class LimitedOfferType {
    offer_super_upgrade,
    offer_destroy_master,
    offer_lucky,
    offer_barrel_hero,
    offer_bomb_master,
    offer_fortune_owner,
    offer_heavy_kick,
    offer_double_throw,
    offer_super_radius,
    offer_extra_boom,
};
