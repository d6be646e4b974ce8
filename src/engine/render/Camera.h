#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

/// Draws one render layer as seen along its node's z. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    enum class Background {
        sky,
        color,
        keep,  ///< Draws over the earlier cameras, whatever their depth.
    };

    /// The running camera of the world layer that draws first, or null.
    static Camera* main();

    /// Starts at the near plane.
    Ray ScreenPointToRay(Vector2 point) const;
    /// z is the distance in front of the camera, negative behind it.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    /// The inverse of `WorldToScreenPoint`.
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// `viewport` in pixels.
    Rect pixelRect() const;
    Matrix4 viewProjection() const;

    void OnEnabled() override;
    void OnDisabled() override;

    float fieldOfView = 60;  ///< Degrees from bottom to top.
    float nearClip = 2, farClip = 6000;
    int depth = 0;  ///< Lower ones draw first.
    /// Only the world layer has fog and shadows; on the others the sun turns with the camera.
    RenderLayer layer = RenderLayer::world;
    Background background = Background::sky;
    Color backgroundColor = Color::Hex(0x2B3380);
    Rect viewport{{0, 0}, {1, 1}};  ///< Its share of the screen.

private:
    /// Half the view's width and height, one unit in front of the camera.
    Vector2 halfView() const;
};
