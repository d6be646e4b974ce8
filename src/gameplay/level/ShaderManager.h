#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

/// The fog that all surfaces share. It begins behind the level, so the target stays crisp.
class ShaderManager : public Component, public SingleInstance<ShaderManager> {
public:
    /// `value` is the fog's end, in units behind the level's middle.
    void SetFog(int value) const {
        RenderSettings::Instance->fogStart = fogStart;
        RenderSettings::Instance->fogEnd = float(value);
    }

private:
    static constexpr int fogStart = 100, usualFogEnd = 256;

    void OnCreated() override { SetFog(usualFogEnd); }
};
