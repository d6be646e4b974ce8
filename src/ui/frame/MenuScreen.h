#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/SingleInstance.h"
#include "framework/audio/SoundKinds.h"
#include "ui/frame/NavAnimType.h"
#include "ui/frame/UIAnimation.h"

class Button;
class Image;
class Label;
class ProgressBar;
class RectTransform;

/// What every screen and popup has: a canvas of its own, its `UIAnimation`, and whether it is shown.
class MenuScreen : public Component {
public:
    /// Builds a `T` on a new node under `menus`, inside the caller's `BuildScope`. Tools find its buttons by `name`.
    template <class T>
    static T& Add(Node& menus, std::string name) {
        Node& node = menus.AddChild(std::move(name));
        UIAnimation& animation = node.Add<UIAnimation>();
        MenuScreen& screen = node.Add<T>();
        screen.uiAnim = animation;
        screen.Build();
        return static_cast<T&>(screen);
    }

    bool IsShow() const { return isShow; }

    /// For a button's handler: its sound, and a moment in which no second tap counts.
    static void Click(SndInterface sound = SndInterface::click_select);
    static void Sound(SndInterface sound);
    static void PauseInput(float seconds = 0.2f);

protected:
    /// Makes the screen's objects out of the kit and binds its fields and buttons. It stands in the layout file.
    virtual void Build() = 0;

    /// Each sets `isShow` and plays its clip. False, with nothing done, when the screen already is in that state.
    bool Open(NavAnimType side = NavAnimType::gen);
    bool Close(NavAnimType side = NavAnimType::gen);

    Ref<UIAnimation> uiAnim;
    bool isShow = false;
};

/// `text` with every `marker` in it replaced.
std::string Replaced(std::string text, std::string_view marker, std::string_view with);
/// `text` in the colour that makes a number stand out in a sentence, and white after it (on cream, the plain ink).
std::string Highlighted(std::string_view text);
/// A term and a colon, after which a value stands out: "Left today: ".
std::string Lead(std::string_view term);
