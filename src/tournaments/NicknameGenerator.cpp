/*
 * Makes random nicknames from word lists that are read once, at creation. A name starts as one
 * word, may gain a number and a suffix, and then has its letter case changed; some results are
 * dropped for a numbered "player" name. The draws share the global Random, so each one moves the
 * sequence on for its other users.
 */
#include "tournaments/NicknameGenerator.h"

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/text/Unicode.h"

namespace {

// Callers count on `max` being left out: AnyOf passes a list's size and uses the result as an
// index.
int Draw(int min, int max) {
    return Random::global().Range(min, max);
}

// `words` must not be empty, since there would be no valid index to return.
const std::string& AnyOf(const std::vector<std::string>& words) {
    return words[Draw(0, int(words.size()))];
}

}  // namespace

void NicknameGenerator::OnCreated() {
    InitializeNameParts();
}

void NicknameGenerator::InitializeNameParts() {
    const Json lists = ReadJsonFile(Engine::AssetPath("words/nicknames.json"));
    // The groups are joined into one flat list, so a longer group is drawn from more often.
    for (const Json& list : lists.at("names")) nameParts.insert(nameParts.end(), list.begin(), list.end());
    ShuffleNameParts();
    lists.at("suffixes").get_to(specialSymbols);
}

void NicknameGenerator::ShuffleNameParts() {
    // From the game's own seed rather than the clock, so that a run can be played again.
    for (int left = int(nameParts.size()); left > 1; --left) std::swap(nameParts[Draw(0, left)], nameParts[left - 1]);
}

std::string NicknameGenerator::GenerateRandomNickname() const {
    std::string name = AnyOf(nameParts);
    if (Draw(0, 100) > 50) name += std::to_string(Draw(0, 10'000));
    if (Draw(0, 100) > 75) name += AnyOf(specialSymbols);
    const int letterCase = Draw(0, 3);
    name = letterCase == 0 ? Unicode::ToLower(name) : letterCase == 1 ? Unicode::ToUpper(name) : RandomizeCase(name);
    // Draws run from 0 to 99, so 71 in 100 keep the made-up name. In the same way, 49 in 100 get a
    // number and 24 in 100 a suffix.
    return Draw(0, 100) <= 70 ? name : "player" + std::to_string(Draw(1, 1'000'000'000));
}

// Works on code points, not bytes, so a letter of several UTF-8 bytes changes case as a whole.
std::string NicknameGenerator::RandomizeCase(std::string_view input) {
    std::u32string text = Unicode::Decode(input);
    for (char32_t& character : text)
        character = Draw(0, 2) != 0 ? Unicode::ToUpper(character) : Unicode::ToLower(character);
    return Unicode::Encode(text);
}
