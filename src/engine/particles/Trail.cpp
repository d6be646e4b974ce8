/*
 * Records where its node has been in an array ordered from newest to oldest, and draws the points
 * as a strip of quads turned towards the eye. `Advance` ages the points, trims the expired from
 * the end and moves the head; `Submit` narrows and tints each by its age. Once `emitting` is off,
 * the points left simply age away.
 */
#include "engine/particles/Trail.h"

#include "engine/core/Time.h"
#include "engine/particles/SpriteCorner.h"
#include "engine/render/SceneView.h"
#include "engine/scene/Node.h"

void Trail::OnEnabled() {
    Clear();
    Drawable::OnEnabled();
}

void Trail::Advance() {
    for (size_t i = 0; i < count; ++i) points[i].age += Time::deltaTime();
    while (count > 0 && points[count - 1].age >= time) --count;
    if (!emitting) return;
    // The head rides with the node until the point behind it is old enough for the points to span the whole time.
    if (count < 2 || points[1].age - points[0].age >= time / float(points.size())) {
        // When the array is full, the shift drops the oldest point.
        count = std::min(count + 1, points.size());
        std::shift_right(points.begin(), points.begin() + count, 1);
    }
    points[0] = {node().position(), 0};
}

void Trail::Submit(SceneView& view) {
    WorldVertex left, right;
    for (size_t i = 0; i < count; ++i) {
        const auto& [position, age] = points[i];
        const Vector3 along = points[i > 0 ? i - 1 : 0].position - points[std::min(i + 1, count - 1)].position;
        // Half the width on each side: at a quarter of its time, a trail of width 1 reaches 0.375
        // either way.
        const Vector3 side = Normalized(glm::cross(along, view.eye - position)) * (width * (1 - age / time) / 2);
        const Color tint = color.Evaluate(age / time);
        const WorldVertex nextLeft = SpriteCorner(position - side, {0.5f, 0}, ParticleSprite::disc, tint, glow);
        const WorldVertex nextRight = SpriteCorner(position + side, {0.5f, 1}, ParticleSprite::disc, tint, glow);
        // Neighbouring quads share an edge, so the ribbon has no gaps; a lone point draws nothing.
        if (i > 0) view.AddSprite({left, right, nextRight, nextLeft});
        left = nextLeft;
        right = nextRight;
    }
}
