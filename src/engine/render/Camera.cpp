/*
 * Keeps the renderer's list of enabled cameras and converts between world space and screen pixels.
 * Projection and point conversions share `halfView`, which takes its proportions from `pixelRect`,
 * so drawing and pointing agree. The node's scale plays no part.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : Renderer::Instance->cameras) {
        // Among equal depths the camera enabled first wins.
        if (camera->layer == RenderLayer::world && (!first || camera->depth < first->depth)) first = camera;
    }
    return first;
}

void Camera::OnEnabled() {
    Renderer::Instance->cameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(Renderer::Instance->cameras, this);
}

Rect Camera::pixelRect() const {
    const Vector2 screen = Platform::Instance->screenSize();
    const Vector2 min = glm::round(viewport.min * screen);
    // At least one pixel each way, so the divisions by its size hold.
    return {min, glm::max(glm::round(viewport.max * screen), min + 1.0f)};
}

Vector2 Camera::halfView() const {
    const Vector2 pixels = pixelRect().size();
    // At 1600 x 800 and 60 degrees this is about (1.155, 0.577).
    return Vector2{pixels.x / pixels.y, 1} * std::tan(glm::radians(fieldOfView) / 2);
}

Matrix4 Camera::viewProjection() const {
    const Vector2 half = halfView() * nearClip;
    // The conjugate of a unit quaternion is its inverse.
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip) *
           glm::translate(glm::mat4_cast(glm::conjugate(node().rotation())), -node().position());
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 local = glm::conjugate(node().rotation()) * (point - node().position());
    const Rect rect = pixelRect();
    // Avoids dividing by zero beside the camera; the returned z stays exact.
    const float distance = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
    return {rect.center() + Vector2{local} / (halfView() * distance) * rect.size() / 2.0f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Rect rect = pixelRect();
    const Vector2 slope = (Vector2{point} - rect.center()) * 2.0f / rect.size() * halfView();
    return node().position() + node().rotation() * (Vector3{slope, 1} * point.z);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return {ScreenToWorldPoint({point, nearClip}), Normalized(ScreenToWorldPoint({point, 1000}) - node().position())};
}
