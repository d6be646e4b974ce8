#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

#include <string>

/// Makes up the opponents' names from the lists in assets/words/nicknames.json.
class NicknameGenerator : public Component, public SingleInstance<NicknameGenerator> {
public:
    std::string GenerateRandomNickname() const;
    static std::string RandomizeCase(std::string_view input);

    std::vector<std::string> nameParts, specialSymbols;

private:
    void OnCreated() override;
    void InitializeNameParts();
    void ShuffleNameParts();
};
