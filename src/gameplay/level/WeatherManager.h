#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

class Animator;

/// The sky and the light of a level. A weather is a wash over its world's own sky, so that every world keeps its
/// character, and it draws nothing of its own, so that it costs nothing and hides nothing.
class WeatherManager : public Component, public SingleInstance<WeatherManager> {
public:
    enum class Weather { clear, clouds, day, morning, pink, sunset };

    void RandomWeather();
    /// An id that is no `Weather` is ignored.
    void SetWeather(int weather_id);
    /// The sky that the weather is laid over.
    void SetWorldSky(const SkySettings& sky);
    void UpdateColors() const;

    void CreativeAppUpdateLightPower() const;
    void CreativeAppSetGreenBackground();

private:
    static constexpr int ShadowResolution = 2048;
    static constexpr float updateSeconds = 0.1f;  ///< How long the ambient light follows the animation.

    void OnCreated() override;
    void OnFrame() override;
    void ShowSky() const;

    Ref<Animator> animator;
    Color skyColor, equatorColor, groundColor;
    SkySettings worldSky;
    Weather weather = Weather::day;
    bool green = false;  ///< The capture panel's backdrop is up, until the next weather.
    float timer = 0;
    bool isUpdate = true;
};
