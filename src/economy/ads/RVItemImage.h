#pragma once

#include "economy/ads/AdsSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "ui/frame/IRVItem.h"

/// Makes the image on its node the video icon, or the skip ticket while the player holds one.
class RVItemImage : public Component, public IRVItem {
public:
    void PrepareRV() override { img = node().Get<Image>(); }
    void RefreshRV() override { img->sprite = AdsSystem::SprAdsRV(); }

private:
    void OnCreated() override { PrepareRV(); }

    Ref<Image> img;
};
