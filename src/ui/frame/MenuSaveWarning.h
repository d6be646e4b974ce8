#pragma once

#include "engine/scene/SingleInstance.h"
#include "ui/frame/MenuScreen.h"

/// A notice over everything while the game cannot keep the player's progress: a save file that the system will not
/// open, or writes that fail. Play goes on under it; it goes once the writes succeed again.
class MenuSaveWarning : public MenuScreen, public SingleInstance<MenuSaveWarning> {
public:
    /// The notice for what the disk reports, in the player's language; empty when all is well.
    static std::pair<std::string, std::string> Describe();

private:
    void Build() override;
    void OnFrame() override;

    Ref<Label> textTitle, textMessage;
    std::string shown;
};
