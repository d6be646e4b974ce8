#pragma once

#include "engine/render/Material.h"
#include "ui/frame/MenuScreen.h"

class PushButton;
class SkinCase;
class SkinPreview;
struct NodeTemplate;

/// The looks of the five main bombs and of the gloves, and the screen on which they are unlocked and chosen.
/// A `type` is a `BombType`, or `hands`. The screen leaves the 3D preview uncovered: close the other menus first.
class SkinsManager : public MenuScreen, public SingleInstance<SkinsManager> {
public:
    enum class SkinUnlockType { ads, coins };
    struct Offer {
        SkinUnlockType type_unlock;
        int unlock_value;  ///< Coins.
    };
    static constexpr int hands = 5, typeCount = 6;

    static int LookCount(int type);
    static MaterialPtr MaterialOf(int type, int id);
    static Offer OfferOf(int id);
    static bool VerifySkinID(int type, int id);
    static bool IsUnlocked(int type, int id);
    /// Each saves.
    static void UnlockSkin(int type, int id);
    static void ChooseSkin(int type, int id);
    /// A random look of that type that is locked and sold for coins, or -1.
    static int GetRewardSkin(int skinType);
    static int GetLowestUnlockPrice() { return OfferOf(1).unlock_value; }

    void ShowSkins();
    void CloseSkins();
    void ShowCurrentSkin() { UpdateSkinUI(hands, -1, false); }
    void HideCurrentSkin();
    /// Previews a look; a negative one is the one in use.
    void UpdateSkinUI(int case_type, int caseID, bool isLocked);
    /// The kind's own model, in the look's material or in the locked one.
    void UpdateSkinParticleUI(int case_type, int caseID, bool isLocked);
    void UpdateCases(int case_type);
    /// Deselects the card that was selected before.
    void SetupActiveCase(SkinCase& card);
    void DeselectPrevCase();
    void ResetActiveCase() { active_case = nullptr; }
    bool IsVideoReady() const;

    /// The decorations of the autumn and the winter holidays.
    std::vector<std::shared_ptr<const NodeTemplate>> obj_hall, obj_chris;

private:
    void Build() override;
    void OnCreated() override;
    void SelectType(int typeID);
    /// Only the gloves can be chosen; each bomb type stays locked, with its price on its button.
    void RefreshSkinsUnlock();

    std::array<Ref<PushButton>, typeCount> anim_types;
    std::array<std::vector<Ref<SkinCase>>, typeCount> skinCase;
    Ref<SkinCase> active_case;
    Ref<SkinPreview> previewSkin;
    double loadedAt = 0;
};
