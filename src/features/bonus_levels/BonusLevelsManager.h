#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "framework/data/ArtifactItem.h"
#include "framework/data/DataBonusLevels.h"

/// What one bonus id stands for.
struct BonusData {
    int world = 0, level = 0;
    ArtifactItem bonusEquipment;
};

/// A level a day to play three times with the endless bonus bomb, and a stack of artifacts a day to buy.
class BonusLevelsManager : public Component, public SingleInstance<BonusLevelsManager> {
public:
    static constexpr int playsPerDay = 3;
    static constexpr double BonusEquipPrice = 3500;  ///< Gems.

    static bool AnyBonusReady() { return DataBonusLevels::data->bonus_left > 0; }
    const BonusData& Today() const { return bonusData.at(DataBonusLevels::data->bonus_id); }
    /// The remote switch, copied when the SDK has started.
    bool BonusLevelsActive() const { return bonusLevelsActive; }

    void BeginBonusLevel() const;
    void TryGetBonusEquipment() const;
    /// Empties the equipment area of its cards.
    static void PrepareBonusEquipment(Node& parentTransform);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void NewDayEvent();
    /// In the list's order, and then at random but never the same twice running.
    void CalculateBonusID() const;

    std::array<BonusData, DataBonusLevels::bonusLevelCount> bonusData;
    bool bonusLevelsActive = false;
};
