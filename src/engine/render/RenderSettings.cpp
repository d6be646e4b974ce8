/*
 * Builds the sun's orthographic box around `center`: by default 330 units to each side and 990
 * along the light.
 */
#include "engine/render/RenderSettings.h"

#include <glm/gtc/matrix_transform.hpp>

Matrix4 RenderSettings::sunProjection() const {
    const float reach = shadowRadius, depth = 3 * shadowRadius;
    return glm::orthoLH_NO(-reach, reach, -reach, reach, -depth, depth) *
           glm::translate(glm::mat4_cast(glm::conjugate(LookRotation(-sunDirection))), -center);
}
