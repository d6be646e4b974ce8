/*
 * Answers the ad plugin's methods by name and reports back in JSON events. A load fills the slot
 * of its format, a show moves that ad to `onScreen`, and a close clears it and gives the game
 * back. Events gather in `outbox`; `EndFrame` posts them to the `EventThread`, and the next
 * `BeginFrame` waits for that batch before it advances the ad's clock. Until `Initialize` has made
 * that thread, loads are ignored and nothing is sent.
 */
#include "publisher/houseads/HouseAds.h"

#include "engine/audio/Audio.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "publisher/IPublisherScreens.h"
#include "publisher/adnetwork/AdPlugin.h"
#include "publisher/houseads/EventThread.h"

namespace Ostrel {

namespace {

using Arguments = NativeClass::Arguments;

constexpr int noFillError = 204;
/// What the same slot would fetch if it were sold, so that the revenue counters have something to count.
constexpr PerFormat<double> notionalRevenue{0.004, 0.012};

// A missing argument and one of another type both throw, so the methods below need no checks of
// their own.
template <class T>
const T& Argument(Arguments arguments, size_t index) {
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    if (!value) throw std::invalid_argument("Wrong arguments for the ad library");
    return *value;
}

void HoldGame(bool held) {
    Time::SetHeld(held);
    Audio::Instance->muted = held;
}

}  // namespace

HouseAds::HouseAds(IPublisherScreens& screens) : screens(screens) {
    // Wraps a handler without a result as a method that returns an empty value. `run` is copied
    // into the method, which outlives this constructor.
    const auto command = [this](const std::string& name, auto run) {
        plugin->methods[name] = [run](Arguments arguments) {
            run(arguments);
            return NativeValue{};
        };
    };
    const auto text = Argument<std::string>;
    command("initialize", [this](Arguments a) { Initialize(Argument<std::shared_ptr<NativeProxy>>(a, 0)); });
    command("setSdkParameter", [=, this](Arguments a) { parameters[text(a, 0)] = text(a, 1); });
    command("setPublisherSignal", [=, this](Arguments a) { singleSignals[text(a, 0)] = text(a, 1); });
    command("setPublisherSignals", [=, this](Arguments a) { signals = text(a, 0); });
    command("setVerboseLogging", [this](Arguments a) { verbose = Argument<bool>(a, 0); });
    command("setTestMode", [this](Arguments a) { testAds = Argument<bool>(a, 0); });
    plugin->methods["isInitialized"] = [this](Arguments) { return events != nullptr; };
    plugin->methods["logSdkDebugInfo"] = [this](Arguments) { return Report(); };

    // These make the method names, such as `loadInterstitial`, `showRewardedAd` and
    // `isRewardedAdReady`.
    constexpr PerFormat<const char*> nouns{"Interstitial", "RewardedAd"};
    for (const AdFormat format : enumValues<AdFormat>) {
        const std::string noun = nouns[format];
        command("load" + noun, [=, this](Arguments) { Load(format); });
        command("show" + noun, [=, this](Arguments) { Show(format); });
        plugin->methods["is" + noun + "Ready"] = [=, this](Arguments) { return loaded[format].has_value(); };
    }
    NativeBridge::Instance->Register(AdPlugin::className, plugin);
}

// Defined here because the header only declares `EventThread`, and destroying `events` needs the
// whole type.
HouseAds::~HouseAds() = default;

void HouseAds::BeginFrame() {
    // `inFlight` is set only after a post, so `events` exists here.
    if (std::exchange(inFlight, false)) events->WaitUntilDelivered();
    // The ad's clock stands still while the game has no focus, so time spent elsewhere earns no
    // reward.
    if (!onScreen || !Platform::Instance->hasFocus()) return;
    onScreen->seconds += Time::unscaledDeltaTime();
    // A rewarded spot ends by itself at 5 + 0.8 = 5.8 seconds and an interstitial at 15. Both are
    // past their `wait()` by then, so `Close` cannot refuse.
    if (onScreen->seconds >=
        (onScreen->format == AdFormat::Rewarded ? rewardedLength + rewardedOutro : interstitialLength))
        Close();
}

void HouseAds::EndFrame() {
    // Events emitted before `Initialize` stay in the outbox and leave at the end of the first
    // frame that has a thread.
    if (outbox.empty() || !events) return;
    if (verbose)
        for (const std::string& event : outbox) Log::Info("House ads: {}", event);
    events->Post(std::exchange(outbox, {}));
    inFlight = true;
}

void HouseAds::Initialize(const std::shared_ptr<NativeProxy>& callback) {
    // A second call changes nothing: the first callback stays.
    if (events) return;
    if (!callback || callback->interfaceName != AdPlugin::callbackName)
        throw std::invalid_argument("Wrong callback for the ad library");
    events = std::make_unique<EventThread>(callback);
    Emit(Json{{"name", AdPlugin::initializedEvent}, {"isSuccessfullyInitialized", true}}.dump());
}

void HouseAds::Load(AdFormat format) {
    if (!events) return;
    // The day picks the first, and the two formats stay half a round apart.
    constexpr int creatives = enumCount<HouseCreative>;
    const int day = int(std::chrono::floor<std::chrono::days>(Time::deviceNow()).time_since_epoch().count());
    // With six creatives on day 20000, the first interstitial starts at 20000 % 6 = 2, `league`,
    // and the first rewarded ad at 20003 % 6 = 5, `upgrades`. The count also grows when the load
    // fails, so the next try starts one further on.
    const int turn = std::abs(day) + loadCount[format]++ + int(format) * creatives / 2;
    int next = 0;
    while (next < creatives && !screens.Offers(HouseCreative((turn + next) % creatives))) ++next;
    // If no creative is offered, `next` equals `creatives` and the index wraps to where it began:
    // still a valid value for the failure event. The serial adds both counts, so no two loads
    // share one.
    const Ad ad{format, HouseCreative((turn + next) % creatives), loadCount.fs + loadCount.rv};

    if (failToLoad || next == creatives)
        return EmitAbout(ad, AdPlugin::loadFailed, {{"errorCode", noFillError}, {"errorMessage", "No fill"}});
    loaded[format] = ad;
    EmitAbout(ad, AdPlugin::loaded, {});
}

void HouseAds::Show(AdFormat format) {
    if (onScreen) return;
    // The slot is emptied before `failToShow` is looked at, which is how the ad gets lost. A show
    // during another ad returned earlier and keeps its slot.
    const std::optional<Ad> ad = std::exchange(loaded[format], std::nullopt);
    if (!ad || failToShow) return;

    onScreen = ad;
    HoldGame(true);
    screens.ShowAd();
    EmitAbout(*ad, AdPlugin::displayed, {});
    EmitAbout(*ad, AdPlugin::impression, {});
}

void HouseAds::Click() {
    if (onScreen) EmitAbout(*onScreen, AdPlugin::clicked, {});
}

bool HouseAds::Close() {
    if (!onScreen || !onScreen->canClose()) return false;
    // Cleared first, so that a `Close` from within the calls below finds nothing to end. The copy
    // serves the last event.
    const Ad ad = *std::exchange(onScreen, std::nullopt);
    screens.HideAd();
    HoldGame(false);
    // A rewarded spot closed at 4 seconds sends false, at 5 seconds true. An interstitial's event
    // has no such key.
    EmitAbout(ad, AdPlugin::hidden, ad.format == AdFormat::Rewarded ? Json{{"rewardUser", ad.waited()}} : Json());
    return true;
}

// `event` may be null, as `{}` and `Json()` are; the first key assigned turns it into an object.
void HouseAds::EmitAbout(const Ad& ad, std::string_view what, Json event) {
    event["name"] = fmt::format("{}{}", AdPlugin::eventPrefixes[ad.format], what);
    event["id"] = fmt::format("house-{}", ad.serial);
    event["adFormat"] = EnumName(ad.format);
    event["revenue"] = testAds ? 0 : notionalRevenue[ad.format];
    event["creativeId"] = EnumName(ad.creative);
    Emit(event.dump());
}

std::string HouseAds::Report() const {
    // The parameters and signals are texts from outside; `replace` substitutes invalid UTF-8 in
    // them, where the default would throw.
    return Json{{"initialized", events != nullptr},
                {"testMode", testAds},
                {"verboseLogging", verbose},
                {"interstitialReady", loaded.fs.has_value()},
                {"rewardedAdReady", loaded.rv.has_value()},
                {"parameters", parameters},
                {"signals", signals},
                {"singleSignals", singleSignals}}
        .dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Ostrel
