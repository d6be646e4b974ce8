#pragma once

#include "engine/scene/Component.h"
#include "gameplay/destruction/IObjectCallBack.h"

#include <span>

class ObjectBreak;
class ObjectDamage;

/// A heavy body on supports: when any breakable object below this node breaks, the supports all give way and the body
/// drops. The first four breakable objects are the supports.
class ObjectController : public Component, public IObjectCallBack {
public:
    float health = 10;

    void GoAwake() override {}
    void GoPrepareObject() override { isBreak = false; }
    void GoActivateObject() override {}
    void GoBreak() override;
    float Health() const override { return health; }

private:
    static constexpr size_t supportCount = 4;

    void OnCreated() override;
    std::span<const Ref<ObjectBreak>> supports() const {
        return std::span(targets).first(std::min(supportCount, targets.size()));
    }

    std::vector<Ref<ObjectBreak>> targets;
    Ref<ObjectDamage> objDamage;
    bool isBreak = false;
};
