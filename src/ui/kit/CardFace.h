#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/kit/Theme.h"

/// A reward card: an icon and an amount on a glowing ground. It suits itself to any size.
class CardFace : public Graphic {
public:
    /// With an empty `text` the icon stands in the middle.
    void Show(Sprite picture, Color ground, std::string_view text = {});
    void Arrange() override;

    Color tone = Theme::common;  ///< Usually a `Theme::Rarity`.
    Ref<Image> icon;
    Ref<Label> amount;

private:
    void Draw(DrawList& list, const Rect& area) override;
};
