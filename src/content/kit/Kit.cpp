/*
 * Loads the palette, models and motifs once and then answers lookups by name. Motifs are parsed
 * right away with the palette as their outer scope, while models stay raw JSON. A name must be
 * unique across all files of its folder.
 */
#include "content/kit/Kit.h"

#include "engine/Engine.h"

// `scope` is built from `paletteFile`, which therefore has to stay declared before it.
Kit::Kit()
    : paletteFile(ReadJsonFile(Engine::AssetPath("kit/palette.json"))), models(Json::object()),
      scope(paletteFile, nullptr, "") {
    for (const auto& file : std::filesystem::directory_iterator(Engine::AssetPath("kit/models"))) {
        const Json entries = ReadJsonFile(file.path());
        const Spec spec{entries, nullptr, file.path().filename()};
        for (const auto& [name, model] : entries.items()) {
            if (!models.emplace(name, model).second) spec.Fail("there is already a model called " + name);
        }
    }
    for (const auto& file : std::filesystem::directory_iterator(Engine::AssetPath("kit/motifs"))) {
        const Json entries = ReadJsonFile(file.path());
        const Spec spec{entries, &scope, file.path().filename()};
        for (const auto& [name, strokes] : entries.items()) {
            if (!motifs.try_emplace(name, spec, name).second) spec.Fail("there is already a motif called " + name);
        }
    }
}

const Motif& Kit::FindMotif(const Spec& user, const Json& name) const {
    // A name that is not a string takes the same path as an unknown one, so both end in the same
    // message.
    const auto found = name.is_string() ? motifs.find(name) : motifs.end();
    if (found == motifs.end()) user.Fail("unknown motif " + name.dump());
    return found->second;
}

const Json* Kit::FindModel(const std::string& name) const {
    return models.contains(name) ? &models.at(name) : nullptr;
}
