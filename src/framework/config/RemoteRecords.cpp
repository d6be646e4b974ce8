// The fields of every remote record, with the values that the game can work with.
#include "framework/config/AdsConfig.h"
#include "framework/config/BonusLevelsConfig.h"
#include "framework/config/ChainOffersConfig.h"
#include "framework/config/DifficultyConfig.h"
#include "framework/config/EnergyConfig.h"
#include "framework/config/ReviveConfig.h"
#include "framework/config/SettingsConfig.h"
#include "framework/config/ShopConfig.h"
#include "framework/config/SpecialOffersConfig.h"
#include "framework/config/TalentsConfig.h"
#include "framework/config/TournamentConfig.h"

#include "features/special_offers/LimitedOfferType.h"
#include "framework/data/PlainValue.h"

namespace {

// Both ranges start at zero, so no negative time or share falls inside them.
constexpr Limits seconds{0, 1e9}, multiple{0, 100};

/// Reads fields from a remote record. One that is missing or unusable keeps its default.
struct FieldReader {
    // `FIELD` supplies the first two arguments together, the key and the member it fills, so
    // renaming a member in its header also changes the key that is looked up. Fields are read one
    // by one, and a bad value costs only its own field.
    template <class T>
    void operator()(const char* name, T& field, Limits limits = PlainValue::UsualLimits<T>()) const {
        PlainValue::ReadKey(record, className, name, field, limits);
    }

    const Json& record;
    std::string_view className;
};

}  // namespace

void AdsConfig::Read(const Json& record) {
    // The reader holds `record` by reference, so it must not outlive this call.
    const FieldReader read{record, className};
    read(FIELD(forceAdsAtLevel), Limits::signedCount);
    read(FIELD(forceFSIfAdsWatchedLess), Limits::signedCount);
    read(FIELD(checkForceFSIfTodayLvlCount), Limits::signedCount);
    read(FIELD(anyIAPRemovesFS));
    read(FIELD(showAdsOfferRange), Limits::signedCount);
    // Its default is -1, so it needs a range that admits negative numbers.
    read(FIELD(forceFSIncreaseAtLvl), Limits::signedCount);
    read(FIELD(forceFSIncreaseCount), Limits::signedCount);
    read(FIELD(showBanner));
    read(FIELD(showBannerAtLvl), Limits::signedCount);
}

void BonusLevelsConfig::Read(const Json& record) {
    const FieldReader read{record, className};
    read(FIELD(bonusLevelsActive));
}

void ChainOffersConfig::Read(const Json& record) {
    const FieldReader read{record, className};
    read(FIELD(maxAdsToUnlock));
    read(FIELD(maxAdsOpensPerDay));
    read(FIELD(equipmentChanceAD));
    read(FIELD(equipmentChanceIAP));
    read(FIELD(chainOffersActive));
}

void EnergyConfig::Read(const Json& record) {
    const FieldReader read{record, className};
    // A negative number has a meaning here, that the lower cap never holds, so this field must
    // keep the signed range.
    read(FIELD(levelEnergyCutID), Limits::signedCount);
    read(FIELD(maxEnergyBeginCap));
    read(FIELD(maxEnergyCutCap));
    read(FIELD(energyRestoreTime), seconds);
}

void DifficultyConfig::Read(const Json& record) {
    const FieldReader read{record, className};
    read(FIELD(iapPurchaseDecreaseAmount));
    read(FIELD(payWallLevelRange));
    read(FIELD(biggerIncreaseRange));
    // A share of 0.3 closes 30 of a gap of 100. The range runs far past 1, so code that uses these
    // shares cannot count on staying within the gap.
    read(FIELD(basicIncrease), multiple);
    read(FIELD(biggerIncrease), multiple);
    read(FIELD(payWallIncrease), multiple);
    // This range starts above zero, unlike those around it: the field is a ratio of health to
    // attack, and zero would mean a level without health.
    read(FIELD(totalDififculty), {0.001, 1e6});
    read(FIELD(beginIncrease), multiple);
    read(FIELD(beginIncreaseLvl), Limits::signedCount);
}

void ShopConfig::Read(const Json& record) {
    const FieldReader read{record, className};
    read(FIELD(vipNoAds));
    read(FIELD(noAdsShopMenu));
    read(FIELD(activeSkipits));
}

void TalentsConfig::Read(const Json& record) {
    const FieldReader read{record, className};
    read(FIELD(activeTalents));
}

void SpecialOffersConfig::Read(const Json& record) {
    const FieldReader read{record, className};
    // The ids are plain integers that stand for `LimitedOfferType` values, so the limit follows
    // from the enumeration's size and grows with it.
    read(FIELD(specialOffersIDsToShowAtBegin), Limits::Index(enumCount<LimitedOfferType>));
    read(FIELD(specialOfferAvailabilityTime), seconds);
    read(FIELD(newSpecialOfferDelay), seconds);
}

void TournamentConfig::Read(const Json& record) {
    const FieldReader read{record, className};
    read(FIELD(tournamentsActive));
}

void ReviveConfig::Read(const Json& record) {
    const FieldReader read{record, className};
    read(FIELD(reviveAdsCount));
    read(FIELD(reviveGemsCount));
    read(FIELD(reviveGemsPrice));
    // With the defaults of 250 and 1 the revives cost 250, 500, 750 and so on; at 0 the price
    // would stay at 250.
    read(FIELD(reviveGemsMultiply), multiple);
    read(FIELD(removeRVReviveOnIAP));
    // Despite their names these two are shares: 0.25 returns a quarter of the bombs. The chances
    // in `ChainOffersConfig` are real percents.
    read(FIELD(reviveAdPercent), multiple);
    read(FIELD(reviveGemsPercent), multiple);
}

void SettingsConfig::Read(const Json& record) {
    const FieldReader read{record, className};
    read(FIELD(creativeActivation));
    read(FIELD(progressActivation));
}
