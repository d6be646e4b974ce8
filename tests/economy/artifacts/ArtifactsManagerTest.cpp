/*
 * Checks how artifacts are drawn, equipped, used up and turned into combat numbers, mostly through
 * the static functions of ArtifactsManager. An item is written as rarity, family id and count.
 */
#include "economy/artifacts/ArtifactsManager.h"

#include "framework/random/RandomManager.h"
#include "framework/utils/NumberCalculator.h"
#include "support/OfflineGameTest.h"

#include <set>

namespace {

class Artifacts : public OfflineGameTest {
protected:
    static void GiveAndEquip(ArtifactItem item) {
        ArtifactsManager::AddArtifact(item);
        ArtifactsManager::Instance->ArtifactEquipAction(item);
    }
};

TEST_F(Artifacts, PicksAreAmongTheLeastOwnedAndFollowTheirSeed) {
    // Families 1 and 2 are left without a copy, so thirty picks must hit both and nothing else.
    for (int id : {0, 3, 4, 5, 6}) ArtifactsManager::AddArtifact(1, id, 2);
    std::set<int> picked;
    for (const ArtifactItem& pick : ArtifactsManager::GetRandomArtifacts(1, 30, 5)) picked.insert(pick.id);
    EXPECT_EQ(picked, (std::set{1, 2}));
    EXPECT_EQ(ArtifactsManager::GetRandomArtifacts(2, 9, 0), ArtifactsManager::GetRandomArtifacts(2, 9, 0));
}

TEST_F(Artifacts, OneFamilyAddsUpAndALastCopyCountsForItsLevel) {
    GiveAndEquip({1, 0, 1});
    GiveAndEquip({2, 0, 2});
    // Uses up the only copy of the first item, yet both bonuses still apply until the skills are
    // refreshed.
    ArtifactsManager::DeductEquippedArtifacts();
    EXPECT_NEAR(NumberCalculator::GetFinalBombAttack(100), 125, 1e-4);
    EXPECT_EQ(NumberCalculator::GetFinalBombRadius(20), 20);

    ArtifactsManager::RefreshAllSkills();
    EXPECT_EQ(ArtifactsManager::ActiveSkills(), std::vector{ArtifactSkills::attack_15});
    // With a certain double hit, the remaining 15% gives 100 * 1.15 * 2 = 230.
    RandomManager::InitChance(ChanceType::chance_2x_damage, 100);
    EXPECT_NEAR(NumberCalculator::GetFinalBombAttack(100), 230, 1e-4);
}

TEST_F(Artifacts, AFourthWaitsForTheOneThatItReplaces) {
    ArtifactsManager& artifacts = *ArtifactsManager::Instance;
    // Ids 0 to 2 fill the three slots and 3 waits. The request for 4 does not take over the wait,
    // as slot 1 ends up holding 3.
    for (int id = 0; id < 5; ++id) GiveAndEquip({0, id, 1});
    EXPECT_TRUE(artifacts.WaitingForSelection());
    EXPECT_EQ(ArtifactsManager::IsArtifactEquipped(0, 3), -1);

    artifacts.ArtifactEquipAction({0, 1, 1});
    EXPECT_FALSE(artifacts.WaitingForSelection());
    EXPECT_EQ(ArtifactsManager::IsArtifactEquipped(0, 1), -1);
    EXPECT_EQ(SaveFile::Read("dataArtifacts.es3")["equipped_info"][1]["id"], 3);
}

}  // namespace
