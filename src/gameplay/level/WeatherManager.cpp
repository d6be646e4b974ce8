/*
 * Sets the sky, the sun and the ambient light from two tables with one row per weather. OnCreated
 * turns each lighting row into an animator state, and SetWeather plays that state and redraws the
 * sky. The playing state writes the sun straight into RenderSettings but leaves the ambient
 * colours in this object's fields, from where OnFrame copies them for a short while after each
 * change. The sky doesn't pass through the animator: ShowSky works it out from `worldSky`,
 * `weather` and `green`, so whatever changes one of these has to call it.
 */
#include "gameplay/level/WeatherManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "ui/creative/CreativeTopMenu.h"

namespace {

using Weather = WeatherManager::Weather;

/// What a weather does to a world's sky. Each colour's alpha is how far the sky moves towards it.
struct SkyWash {
    Color top, horizon, cloud;
    float cloudiness;  ///< Multiplies the number of clouds.
};

struct Lighting {
    Color sky, equator, ground, sun;
    Vector3 towardsSun;  ///< Always left of the first view and behind it, so that the target's front is lit.
    float shadow;        ///< Opacity.
};

// Rows are found by the weather's number, so they must stay in the order of the `Weather` enum.
// The row for day has zero alphas and a factor of 1, which leaves the world's own sky as it is.
constexpr SkyWash sky_boxes[enumCount<Weather>] = {
    {Color::Hex(0x2E9CFF, 0.88f), Color::Hex(0xC4ECFF, 0.45f), Color::Hex(0xFFFFFF, 0), 0},        // clear
    {Color::Hex(0x8CA4D8, 0.82f), Color::Hex(0xDEE6F4, 0.75f), Color::Hex(0xF0F2FC, 0.7f), 3.2f},  // clouds
    {Color::Hex(0xFFFFFF, 0), Color::Hex(0xFFFFFF, 0), Color::Hex(0xFFFFFF, 0), 1},                // day
    {Color::Hex(0x74C4F8, 0.85f), Color::Hex(0xFFF0B8, 0.85f), Color::Hex(0xFFF8E0, 0.8f), 0.7f},  // morning
    {Color::Hex(0xA884F0, 0.8f), Color::Hex(0xFFC8E0, 0.9f), Color::Hex(0xFFE4F2, 0.9f), 1.3f},    // pink
    {Color::Hex(0x6858C8, 0.85f), Color::Hex(0xFFB070, 0.92f), Color::Hex(0xFFCCA8, 0.9f), 1.1f},  // sunset
};

constexpr Lighting lightings[enumCount<Weather>] = {
    // clear
    {{0.75f, 0.76f, 0.88f},
     {0.74f, 0.75f, 0.88f},
     {0.66f, 0.65f, 0.8f},
     {0.6f, 0.55f, 0.3f},
     {-0.42f, 0.78f, -0.46f},
     0.38f},
    // clouds
    {{0.81f, 0.83f, 0.91f},
     {0.77f, 0.79f, 0.88f},
     {0.67f, 0.68f, 0.79f},
     {0.32f, 0.31f, 0.18f},
     {-0.45f, 0.72f, -0.53f},
     0.16f},
    // day
    {{0.74f, 0.74f, 0.86f},
     {0.74f, 0.74f, 0.86f},
     {0.66f, 0.64f, 0.78f},
     {0.58f, 0.52f, 0.26f},
     {-0.49f, 0.656f, -0.574f},
     0.32f},
    // morning
    {{0.77f, 0.79f, 0.86f},
     {0.73f, 0.77f, 0.87f},
     {0.66f, 0.67f, 0.78f},
     {0.62f, 0.54f, 0.2f},
     {-0.66f, 0.5f, -0.56f},
     0.28f},
    // pink
    {{0.8f, 0.72f, 0.88f},
     {0.8f, 0.71f, 0.88f},
     {0.7f, 0.62f, 0.8f},
     {0.52f, 0.42f, 0.26f},
     {-0.54f, 0.57f, -0.62f},
     0.3f},
    // sunset
    {{0.78f, 0.68f, 0.8f},
     {0.74f, 0.66f, 0.82f},
     {0.66f, 0.56f, 0.72f},
     {0.72f, 0.48f, 0.06f},
     {-0.62f, 0.45f, -0.64f},
     0.36f},
};

constexpr Color chromaGreen = Color::Hex(0x00FF00);
constexpr float nightShare = 0.14f;  ///< A starry sky takes only this much of a wash, and stays dark.

}  // namespace

void WeatherManager::OnCreated() {
    RenderSettings::Instance->shadowResolution = ShadowResolution;
    animator = node().Add<Animator>();
    for (Weather preset : enumValues<Weather>) {
        AnimatorState state;
        state.name = EnumName(preset);
        state.duration = updateSeconds;
        // The pose ignores its argument, so a state holds one fixed light. It may keep a reference
        // to its row, because the table lives as long as the program.
        state.pose = [this, &light = lightings[int(preset)]](float) {
            skyColor = light.sky;
            equatorColor = light.equator;
            groundColor = light.ground;
            RenderSettings& settings = *RenderSettings::Instance;
            settings.sunColor = light.sun;
            settings.sunDirection = Normalized(light.towardsSun);
            settings.shadowColor.a = light.shadow;
        };
        animator->AddState(std::move(state));
    }
    // This plays a state by name, so it has to follow the loop that adds them.
    SetWeather(int(weather));
}

void WeatherManager::RandomWeather() {
    SetWeather(Random::global().Range(0, int(enumCount<Weather>)));
}

void WeatherManager::SetWeather(int weather_id) {
    if (weather_id < 0 || weather_id >= int(enumCount<Weather>)) return;
    weather = Weather(weather_id);
    animator->SetEnabled(true);
    animator->Play(EnumName(weather));
    green = false;
    ShowSky();
    timer = 0;
    isUpdate = true;
}

void WeatherManager::SetWorldSky(const SkySettings& sky) {
    // While the green backdrop is up the new sky is only stored; the next weather shows it.
    worldSky = sky;
    ShowSky();
}

void WeatherManager::ShowSky() const {
    SkySettings& sky = RenderSettings::Instance->sky;
    if (green) {
        sky = {chromaGreen, chromaGreen, chromaGreen, 0, 0};
        return;
    }
    const SkyWash& wash = sky_boxes[int(weather)];
    // With stars in the sky, an alpha of 0.85 counts as 0.85 * 0.14, or about 0.12.
    const float strength = worldSky.stars > 0 ? nightShare : 1;
    // The wash's alpha is spent as the weight of the mix, so the colour is given the world's own
    // alpha first.
    const auto washed = [&](Color own, Color over) { return own.Mixed(over.WithAlpha(own.a), over.a * strength); };
    // The cloud count is cut down to a whole number: 5 clouds at 0.7 become 3.
    sky = {washed(worldSky.top, wash.top), washed(worldSky.horizon, wash.horizon), washed(worldSky.cloud, wash.cloud),
           int(float(worldSky.clouds) * wash.cloudiness), worldSky.stars};
}

void WeatherManager::OnFrame() {
    if (!isUpdate) return;
    timer += Time::deltaTime();
    UpdateColors();
    // Tested after the copy, so even one long frame passes the colours on. With frames of 0.04
    // seconds the timer reads 0.04, 0.08 and 0.12, which makes three copies.
    isUpdate = timer <= updateSeconds;
}

void WeatherManager::UpdateColors() const {
    RenderSettings& settings = *RenderSettings::Instance;
    settings.ambientSky = skyColor;
    settings.ambientEquator = equatorColor;
    settings.ambientGround = groundColor;
}

void WeatherManager::CreativeAppUpdateLightPower() const {
    RenderSettings::Instance->sunIntensity = CreativeTopMenu::LightPower;
}

void WeatherManager::CreativeAppSetGreenBackground() {
    green = true;
    ShowSky();
}
