#pragma once

#include "features/goals/BarChest.h"

/// A chest of the task center's points bar, for the period tab on show.
class TaskCenterChest : public BarChest {
public:
    void PrepareChest(int chest_type, int chest_id);

private:
    void Preview(Vector3 pos) const override;
    void Claim() const override;

    int chestType = 0;
};
