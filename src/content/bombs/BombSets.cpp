/*
 * Turns a small JSON object into a bomb set and registers the loader that does so when a resource
 * path is asked for. Parsing stops at the first broken rule with an exception. The loader then
 * puts the file's name in front of the reason.
 */
#include "content/bombs/BombSets.h"

#include "engine/Engine.h"
#include "engine/core/Enum.h"

#include <fmt/format.h>

namespace {

constexpr size_t maxKinds = 3;  ///< The HUD has four slots, and the last is the barrels'.
constexpr int fewest = 5, most = 100;

}  // namespace

BombsData ParseBombSet(const Json& document) {
    if (!document.is_object() || document.empty() || document.size() > maxKinds) {
        throw std::runtime_error(fmt::format("expected an object with 1 to {} bomb kinds", maxKinds));
    }
    BombsData set;
    for (const auto& [name, range] : document.items()) {
        const std::optional<BombType> kind = ParseEnum<BombType>(name);
        // An unknown name gives no kind, and a known one can still lie beyond the main kinds.
        if (!kind || int(*kind) >= mainBombKinds) throw std::runtime_error(name + " is not a main bomb kind");
        const bool numbers = range.is_array() && range.size() == 2 && range[0].is_number() && range[1].is_number();
        // `numbers` is tested first, so the comparisons only meet a pair of numbers. [5, 100]
        // passes and [4, 10] does not.
        if (!numbers || range[0] < fewest || range[1] < range[0] || range[1] > most) {
            throw std::runtime_error(fmt::format("{} needs a rising range within {} to {}", name, fewest, most));
        }
        set.Bombs.push_back({.bombType = *kind, .countRange = {range[0], range[1]}});
    }
    // The order follows the enum, whatever order the names came in.
    std::ranges::sort(set.Bombs, {}, &BombInfo::bombType);
    return set;
}

void ServeBombSets() {
    Resources::Instance->Serve(BombsData::path, [](const std::string& path) {
        // What follows the prefix is padded to two digits: "7" reads set07.json.
        const auto file =
            Engine::AssetPath("bombsets") / fmt::format("set{:0>2}.json", path.substr(strlen(BombsData::path)));
        const Json document = ReadJsonFile(file);
        try {
            return std::make_shared<const BombsData>(ParseBombSet(document));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    });
}
