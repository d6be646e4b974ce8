#pragma once

#include "engine/ui/Element.h"

/// The top of a tree of rectangles that covers the window. Switched off, it is not drawn, hit or laid out.
/// A canvas inside another is only such a switch: it is drawn in its place in the outer tree.
class Canvas : public Element {
public:
    static inline const Vector2 referenceSize{1080, 1920};

    /// Adds one that already has its size, so that what is built under it can be measured.
    static Canvas& AddTo(Node& node, int sortOrder);
    /// The match that suits a window: the width's for tall phones, the height's for anything wider.
    static float MatchFor(Vector2Int screenSize);
    /// Pixels to a unit in a window of this size, at the match that suits it.
    static float ScaleFor(Vector2 screenSize);

    /// 0 keeps the reference width, 1 the reference height.
    float match() const { return matchShare; }
    /// Holds until the window takes a shape that another match suits.
    void SetMatch(float value);
    /// Pixels to a unit.
    float scaleFactor() const { return node().scale().x; }
    /// Puts it above the others of its sort order. Otherwise later ones are above earlier ones.
    void BringToFront();

    bool Admits(Vector2) const override { return raycaster; }

    int sortOrder = 0;      ///< Higher is nearer to the player.
    bool raycaster = true;  ///< Whether it takes taps.

private:
    friend class Interface;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void FitToWindow();

    float matchShare = 0, suitedMatch = -1;
    int rank = 0;
};
