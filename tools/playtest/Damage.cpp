/*
 * Tests how the game copes with broken input. Damage::Run first plays a healthy save and records,
 * through Image, what the game makes of it; this reference is what later cases are compared with.
 * Then it spreads the cases over workers, where a CaseRun damages a copy of the save and perhaps
 * the remote configuration, time replies or ad events, checks that untouched files kept their
 * values, and plays a level. Random choices come from the case's seed, and a problem is thrown as
 * an exception that becomes the case's failure text. The workers' findings come back as JSON and
 * are tallied in one place.
 */
#include "playtest/Damage.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "framework/data/DataManager.h"
#include "framework/data/Limits.h"
#include "playtest/Player.h"
#include "playtest/Workers.h"
#include "publisher/adnetwork/AdPlugin.h"
#include "publisher/houseads/HouseAds.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr int casesPerWorker = 10;

/// What the game makes of the saves in `folder`: each file's object once they are loaded and all saved again.
Json Image(const fs::path& folder) {
    Json files = Json::object();
    // Must outlive the loop below, since SaveFile gets bare file names and finds the folder
    // through the running engine.
    const Engine engine(EngineOptions{.dataDir = folder, .syncToDisk = false});
    DataManager::Build(Node::Create("Data"));
    // Writes the loaded data back, so that the files read below show what the game kept and not
    // what was on disk before. This changes the folder, so callers pass one that may be
    // overwritten.
    DataManager::SaveAllData();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        const auto compression = name.ends_with(".es3") ? SaveFile::Compression::gzip : SaveFile::Compression::none;
        if (name.ends_with(".es3") || name == Preferences::fileName) files[name] = SaveFile::Read(name, compression);
    }
    return files;
}

/// Whether the damage was done to the bytes rather than to the values.
bool IsRaw(std::string_view kind) {
    // These must match the names set in Harm::Bytes word for word. Callers use the answer to
    // choose between the returned bytes and the changed JSON object.
    return kind == "cut short" || kind == "flipped bytes";
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// Damages JSON, whole or as bytes, and says how.
class Harm {
public:
    // One generator feeds the choices in order, so a seed repeats its case. An added or removed
    // draw changes what existing seeds do from there on.
    explicit Harm(uint64_t seed) : random(seed) {}

    bool OneIn(int times) { return random.Range(0, times) == 0; }
    int Below(int count) { return random.Range(0, count); }

    /// Damages the bytes of a file; `text` is its object when it holds one, for the damage within.
    std::string Bytes(std::string bytes, Json* text, std::string& kind) {
        // Without an object only the two byte-level kinds are possible. With one, choices 2 to 5
        // become 0 to 3 for Within, which changes the object and leaves the returned bytes as they
        // were.
        const int choice = Below(text ? 6 : 2);
        if (choice == 0) {
            kind = "cut short";
            // The new length is below the old one, so at least one byte is lost, and possibly the
            // whole content.
            bytes.resize(size_t(Below(int(bytes.size()))));
        } else if (choice == 1) {
            kind = "flipped bytes";
            if (bytes.empty()) bytes = "\x1f";
            // One to four flips. The mask is never 0, so each flip does change its byte.
            for (int flips = 1 + Below(4); flips > 0; --flips)
                bytes[size_t(Below(int(bytes.size())))] ^= char(1 + Below(255));
        } else {
            kind = Within(*text, choice - 2);
        }
        return bytes;
    }

    /// One of four kinds of damage to a value deep in `image`.
    std::string Within(Json& image, int choice) {
        // Pointers into the tree, which a change to a container can leave dangling. Each path
        // below therefore makes one change and returns.
        std::vector<Json*> values, arrays, numbers;
        Collect(image, values, arrays, numbers);
        if (values.empty()) {
            image["unexpected"] = -1;
            return "an unexpected key";
        }
        // An image without a filled array falls through to the wrong type at the end.
        if (choice == 1 && !arrays.empty()) {
            Json& array = *arrays[size_t(Below(int(arrays.size())))];
            // The list holds only arrays with elements, so this one really gets shorter: five
            // elements become none to four.
            array.get_ref<Json::array_t&>().resize(size_t(Below(int(array.size()))));
            return "a short array";
        }
        if (choice >= 2) {
            // With no number to be found, any value is overwritten with one.
            const std::vector<Json*>& pool = numbers.empty() ? values : numbers;
            Json& number = *pool[size_t(Below(int(pool.size())))];
            // The largest count a file may hold is in the list too: no play reaches it, and it must neither crawl nor
            // stick.
            static const Json huge[] = {1e300,        INT64_MAX, UINT64_MAX,          2147483648,
                                        4294967296.5, 1e18,      Limits::largestCount};
            static const Json negative[] = {-1, -0.5, INT32_MIN, INT64_MIN, -1e300, -2147483649};
            number = choice == 2 ? huge[Below(std::size(huge))] : negative[Below(std::size(negative))];
            return choice == 2 ? "a huge value" : "a negative value";
        }
        Json& value = *values[size_t(Below(int(values.size())))];
        static const Json others[] = {"7", true, nullptr, Json::object(), Json::array(), 1.5, Json{{"a", 1}}, {{1}}};
        // The JSON library tells whole numbers and fractions apart, so 1.5 may well replace a 3.
        // Each candidate of another type has a chance of one in three.
        for (const Json& other : others) {
            if (other.type() != value.type() && OneIn(3)) {
                value = other;
                return "a wrong type";
            }
        }
        // Reached when no candidate was taken. A string becomes null and anything else a string,
        // so the type changes in this case too.
        value = value.is_string() ? Json(nullptr) : Json("text");
        return "a wrong type";
    }

private:
    // Lists the descendants at any depth, but not the root itself, so the file's outermost object
    // is never replaced.
    static void Collect(Json& node, std::vector<Json*>& values, std::vector<Json*>& arrays,
                        std::vector<Json*>& numbers) {
        for (Json& child : node) {
            values.push_back(&child);
            if (child.is_array() && !child.empty()) arrays.push_back(&child);
            if (child.is_number()) numbers.push_back(&child);
            if (child.is_structured()) Collect(child, values, arrays, numbers);
        }
    }

    Random random;
};

/// A few ad events as the ad library might garble them.
std::vector<std::string> GarbledAdEvents(Harm& harm, std::string& kind) {
    const std::string_view prefixes[] = {AdPlugin::eventPrefixes.fs, AdPlugin::eventPrefixes.rv};
    const std::string_view events[] = {AdPlugin::loaded,  AdPlugin::loadFailed, AdPlugin::displayed,
                                       AdPlugin::clicked, AdPlugin::impression, AdPlugin::hidden};
    std::vector<std::string> garbled;
    for (int count = 1 + harm.Below(4); count > 0; --count) {
        Json event{{"name", fmt::format("{}{}", prefixes[harm.Below(2)], events[harm.Below(std::size(events))])},
                   {"id", "house-1"},
                   {"adFormat", "Rewarded"},
                   {"revenue", 0.01},
                   {"rewardUser", true},
                   {"errorCode", 204}};
        std::string damage;
        std::string text = harm.Bytes(event.dump(), &event, damage);
        // Damaged bytes are passed on as they are. Damage to a value sits in the event object,
        // which has to be written out again.
        garbled.push_back(IsRaw(damage) ? text : event.dump());
        // Joined with a comma and a space, which Damage::Run splits again when it counts the
        // kinds.
        kind += (kind.empty() ? "" : ", ") + damage;
    }
    return garbled;
}

/// Damages a healthy time reply now and then, on the time server's thread.
std::function<void(std::vector<uint8_t>&)> GarbledTimeReplies(uint64_t seed, std::string& kind) {
    const int choice = int(seed % 5);
    static const char* kinds[] = {"cut short", "flipped bytes", "no time", "the end of time", "a wrong mode"};
    kind = kinds[choice];
    // The function owns its generator, because it runs on another thread and must not share the
    // one in Harm.
    return [choice, random = Random(seed)](std::vector<uint8_t>& reply) mutable {
        // Leaves about half the replies whole, so that the game meets good and bad ones in turn.
        if (random.Range(0, 2) == 0) return;
        if (choice == 0) reply.resize(size_t(random.Range(0, int(reply.size()))));
        if (choice == 1) reply[size_t(random.Range(0, int(reply.size())))] ^= uint8_t(random.Range(1, 256));
        // In an NTP packet the transmit timestamp starts at byte 40, and the first byte includes
        // the mode; the last three kinds overwrite these.
        if (choice == 2) std::fill(reply.begin() + 40, reply.end(), 0);
        if (choice == 3) std::fill(reply.begin() + 40, reply.end(), 0xff);
        if (choice == 4) reply[0] = uint8_t(random.Range(0, 256));
    };
}

/// One case: its damage, and what went wrong, if anything.
struct Case {
    std::map<std::string, std::string> damaged;  ///< What was damaged, and how.
    std::string failure;
};

class CaseRun {
public:
    // Keeps references to the healthy folder and the reference image, so both must outlive the
    // case. The options are copied, so changes made for one case do not reach the next.
    CaseRun(const DriverOptions& options, const fs::path& sound, const Json& reference, uint64_t seed)
        : options(options), sound(sound), reference(reference), harm(seed), seed(seed) {}

    Case Run() {
        try {
            DamageFiles();
            CheckFilesKept();
            if (harm.OneIn(3)) DamageRemoteConfig();
            if (harm.OneIn(3)) options.timeReplies = GarbledTimeReplies(seed, result.damaged["time replies"]);
            Play();
        } catch (const std::exception& error) {
            // A log line may quote damaged bytes.
            result.failure = Json::parse(Json(error.what()).dump(-1, ' ', false, Json::error_handler_t::replace));
        }
        // Moves the result out, so a CaseRun is good for a single run.
        return std::move(result);
    }

private:
    void DamageFiles() {
        // Without the recursive option this takes just the files directly in the folder.
        fs::copy(sound, damaged);
        std::vector<std::string> names;
        for (const auto& [name, image] : reference.items()) names.push_back(name);
        const Disk disk(damaged, false);
        for (int count = 1 + harm.Below(3); count > 0; --count) {
            const std::string& name = names[size_t(harm.Below(int(names.size())))];
            // A file drawn twice is damaged once, so three draws may leave only one or two damaged
            // files.
            if (result.damaged.contains(name)) continue;
            const auto compression = name.ends_with(".es3") ? SaveFile::Compression::gzip : SaveFile::Compression::none;
            Json image = SaveFile::Read(name, compression);
            std::string& kind = result.damaged[name];
            const std::string bytes = harm.Bytes(ReadFile(damaged / name).value_or(""), &image, kind);
            if (IsRaw(kind)) {
                WriteBytes(damaged / name, bytes);
            } else {
                SaveFile::Store(name, image, compression);
            }
        }
        // Has to happen before CheckFilesKept, which loads and saves the damaged folder. The level
        // is then played from the damaged files and not from ones the game has already rewritten.
        fs::copy(damaged, played);
    }

    void CheckFilesKept() {
        const Json loaded = Image(damaged);
        for (const auto& [name, image] : reference.items()) {
            // A file that is absent after loading reads as null here, which differs from its
            // reference and so counts as lost.
            if (result.damaged.contains(name) || loaded.value(name, Json()) == image) continue;
            throw std::runtime_error(fmt::format("{} lost values", name));
        }
    }

    void DamageRemoteConfig() {
        const std::string healthy = ReadFile(Engine::AssetPath("config/example.json")).value();
        Json image = Json::parse(healthy);
        const std::string bytes = harm.Bytes(healthy, &image, result.damaged["remote configuration"]);
        options.remoteConfig = folder.path() / "remote.json";
        WriteBytes(options.remoteConfig, IsRaw(result.damaged["remote configuration"]) ? bytes : image.dump());
    }

    void Play() {
        options.dataDir = played;
        options.start = DriverOptions::Start::mainScene;
        options.seed = seed;
        Driver driver(options);
        Player player(driver, {.claims = false});
        // Decided once for the whole play: both calls of emit then send a batch, one in the hub
        // and one after a level has begun, and errors from the ad library are accepted below.
        const bool garble = harm.OneIn(3);
        const auto emit = [&] {
            if (!garble) return;
            for (std::string& event : GarbledAdEvents(harm, result.damaged["ad events"]))
                HouseAds::Instance->Emit(std::move(event));
        };
        if (!player.GoHome()) throw std::runtime_error("the hub does not come to rest");
        emit();
        if (!player.BeginLevel()) throw std::runtime_error("no level begins");
        emit();
        if (!player.GoHome()) throw std::runtime_error("the level does not end");
        // Throws on the first line, so a failure names one dead end even when there are several.
        for (const std::string& line : player.notes().stuck) throw std::runtime_error("stuck: " + line);
        for (const std::string& line : player.notes().faults) {
            // Amounts may be negative, since the wallet can subtract without a test; the files keep that.
            if (line != "the player owns less than nothing" || !SavesHold("a negative value"))
                throw std::runtime_error("fault: " + line);
        }
        for (const std::string& line : driver.log.errors()) {
            // The ad library's garbled events are logged as errors, as they should be.
            if (!garble || !line.starts_with("[PyxSdk]")) throw std::runtime_error("error: " + line);
        }
    }

    bool SavesHold(std::string_view damage) const {
        return std::ranges::any_of(result.damaged, [&](const auto& entry) { return entry.second == damage; });
    }

    DriverOptions options;
    const fs::path& sound;
    const Json& reference;
    Harm harm;
    uint64_t seed;
    TempFolder folder;
    // Built from the temporary folder, so they must stay declared after it: members are
    // initialised in the order of their declaration.
    fs::path damaged = folder.path() / "damaged", played = folder.path() / "played";
    Case result;
};

}  // namespace

Damage::Result Damage::Run(int cases, int jobs) {
    const TempFolder sound, copy;
    DriverOptions healthy = options;
    healthy.dataDir = sound.path();
    healthy.start = DriverOptions::Start::home;
    {
        // The braces end this game before its folder is copied and Image starts an engine of its
        // own.
        Driver driver(healthy);
        Player player(driver, {});
        for (int level = 0; level < 3; ++level) {
            if (!player.BeginLevel() || !player.GoHome()) throw std::runtime_error("the healthy save cannot be played");
        }
        Platform::Instance->Quit();
        driver.Step();
    }
    // Image writes to the folder it reads, so it gets a copy; the healthy folder stays as it is
    // for the cases to start from.
    fs::copy(sound.path(), copy.path(), fs::copy_options::recursive);
    // Only the files that the healthy save holds; a boot may write more.
    Json reference = Json::object();
    const Json loaded = Image(copy.path());
    for (const auto& [name, image] : loaded.items()) {
        if (exists(sound.path() / name)) reference[name] = image;
    }
    if (reference.size() < 2) throw std::runtime_error("the healthy save holds too little");

    DriverOptions damaged = options;
    damaged.now = options.now + std::chrono::days{1};
    Result result;
    // Rounds up: 25 cases need 3 workers, and the last one takes the 5 cases from index 20 to 24.
    const int workers = (cases + casesPerWorker - 1) / casesPerWorker;
    const auto work = [&](int worker) {
        Json found = Json::array();
        for (int index = worker * casesPerWorker; index < std::min(cases, (worker + 1) * casesPerWorker); ++index) {
            // Depends on the case's index and not on the number of jobs, so a reported seed stands
            // for the same case however the work is shared out.
            const uint64_t seed = options.seed * 1'000'003 + uint64_t(index);
            const Case done = CaseRun(damaged, sound.path(), reference, seed).Run();
            found.push_back({{"seed", seed}, {"damaged", done.damaged}, {"failure", done.failure}});
        }
        return found;
    };
    // The totals are changed here and not in the work itself, which hands back its findings as
    // JSON.
    RunInWorkers(workers, jobs, work, [&](int, const Json& found) {
        for (const Json& each : found) {
            ++result.cases;
            for (const auto& [what, how] : each["damaged"].items()) {
                // Ad events are damaged several at a time.
                std::string_view kinds = how.get_ref<const std::string&>();
                // With "cut short, a huge value" the first end is 9 and 11 characters go; the
                // second end is 12, which is all that remains, and the loop stops.
                for (size_t end; !kinds.empty(); kinds.remove_prefix(std::min(kinds.size(), end + 2))) {
                    end = std::min(kinds.find(", "), kinds.size());
                    // Counts the save files together, as in "save file: cut short", while other
                    // sources keep their names.
                    const std::string source = what.ends_with(".es3") ? "save file" : what;
                    ++result.kinds[fmt::format("{}: {}", source, kinds.substr(0, end))];
                }
            }
            if (each["failure"].get<std::string>().empty()) continue;
            result.failures.push_back(fmt::format("seed {}, {}: {}", each["seed"].get<uint64_t>(),
                                                  each["damaged"].dump(), each["failure"].get<std::string>()));
        }
    });
    return result;
}
