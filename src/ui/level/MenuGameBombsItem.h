#pragma once

#include "engine/scene/Component.h"

class Animator;
class Button;
class Image;
class Label;
class Panel;
class Widget;
struct BombInfo;

/// One bomb stack: a slot of the HUD's bar, or an icon on the home screen.
class MenuGameBombsItem : public Component {
public:
    enum class Type { hudSlot, homeIcon };

    /// Builds the one for the stack `id` at the end of `row`.
    static MenuGameBombsItem& Add(Widget row, int id, Type type);

    /// Reads its stack again; without one it hides.
    void SyncBomb();
    /// Redraws only the texts.
    void RefreshBomb();
    void SelectBomb();

    /// "selected", "on" or "off".
    std::string_view state() const;

private:
    enum class Card { plain, barrel, adBarrel };

    void ShowCard(Card card, std::string_view state);
    /// Null when the level has fewer stacks.
    const BombInfo* Stack() const;
    bool IsLastStack() const;
    /// Whether it carries the tag of the share that artifacts add to each stack.
    bool ShowsMore() const;

    Ref<Image> imgIcon;
    Ref<Panel> imgCard, imgCount;
    Ref<Node> objMorePercent;
    Ref<Label> textMorePercent, textCount;
    Ref<Button> button;
    Ref<Animator> anim;
    int bombID = 0;
    Type typeID = Type::hudSlot;
};
