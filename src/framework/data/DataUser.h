#pragma once

#include "framework/data/IAPTypes.h"
#include "framework/data/SaveComponent.h"
#include "framework/data/UnlockType.h"

namespace Quillmere::DataSystem {

/// The player's name, level, talents, unlocks and purchases.
class DataUser : public SaveComponent<DataUser> {
public:
    static constexpr const char* _path = "dataUser.es3";

    std::string username;
    int talents_upgrades = 0;
    int user_level = 0;            ///< The player sees it counted from 1.
    SavedArray<int> unlockStatus;  ///< By `UnlockType`: 0 locked, 1 hint pending, 2-4 tutorial steps, 5 by the tester.
    SavedArray<int> purchases_count;  ///< By `IAPTypes`.

private:
    void ListKeys(SaveKeys& keys) override;
    void AfterLoad() override;

    std::string guestName;  ///< The default name, drawn once.
};

}  // namespace Quillmere::DataSystem

using Quillmere::DataSystem::DataUser;
