#pragma once

#include "features/goals/BarChest.h"

/// A chest of today's videos.
class MenuAdsRewardsChest : public BarChest {
public:
    void PrepareChest(int chest_id);

private:
    void Preview(Vector3 pos) const override;
    void Claim() const override;
};
