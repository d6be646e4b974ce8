// See surface.vert for the variants.
uniform sampler2DArray patterns, decals;
uniform sampler2DShadow shadowMap;
uniform vec4 fogColor, shadowColor;
uniform vec3 sunDirection;
uniform vec2 shadowTexel;

in vec4 base;
in vec4 lightAndFog;
#if SHADOW_TAPS > 0
in vec4 shadowPlace;
#endif
in vec4 places;
flat in vec2 layers;
in vec4 rims;
#ifdef GLOSSY
in vec3 worldNormal, toEye;
in vec4 outline;  // The silhouette colour.
#endif
#ifdef TRANSLUCENT
in vec2 glint;
#endif
out vec4 result;

const vec3 ink = vec3(0.137, 0.125, 0.290);
const float ripples = 17.0;

vec3 covered(vec3 color, vec4 paint) {
    return color * (1.0 - paint.a) + paint.rgb;
}

#if SHADOW_TAPS > 0
float shadow() {
#if SHADOW_TAPS == 1
    float lit = texture(shadowMap, shadowPlace.xyz);
#else
    vec3 a = vec3(0.95, 0.4, 0.0) * shadowTexel.x, b = vec3(-a.y, a.x, 0.0);
    float lit = 0.25 * (texture(shadowMap, shadowPlace.xyz + a) + texture(shadowMap, shadowPlace.xyz - a) +
                        texture(shadowMap, shadowPlace.xyz + b) + texture(shadowMap, shadowPlace.xyz - b));
#endif
    vec3 fromMiddle = abs(shadowPlace.xyz - 0.5);
    float inMap = clamp((0.5 - max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z)) * 25.0, 0.0, 1.0);
    return (1.0 - lit) * inMap * shadowPlace.w;
}
#endif

void main() {
    vec3 color = base.rgb;
    float alpha = 1.0;
#ifdef PATTERN
    color = covered(color, texture(patterns, vec3(places.xy, layers.x)));
#endif
#ifdef DECAL
    color = covered(color, texture(decals, vec3(places.zw, layers.y)));
#endif
#ifdef EDGES
    vec4 onRim = clamp((1.0 - rims) / (fwidth(rims.xy).xyxy + 0.001) + 0.5, 0.0, 1.0);
    color = mix(color, vec3(1.0), max(onRim.w * 0.30, onRim.x * 0.16));
    color = mix(color, ink, max(onRim.y * 0.22, onRim.z * 0.16));
#endif
#ifdef WATER
    color = covered(covered(color, texture(patterns, vec3(places.xy, ripples))), 0.5 * texture(patterns, vec3(places.zw, ripples)));
#endif
    color *= lightAndFog.rgb;
#ifdef GLOSSY
    vec3 n = normalize(worldNormal), view = normalize(toEye);
    float highlight = dot(n, normalize(view + sunDirection)), edge = 1.0 - clamp(dot(n, view), 0.0, 1.0);
    color = mix(color, vec3(1.0), 0.5 * smoothstep(0.972, 0.984, highlight) + 0.12 * smoothstep(0.7, 1.0, highlight));
    color += 0.14 * edge * edge * edge;
    color = mix(color, outline.rgb, outline.a * smoothstep(0.45, 0.8, edge));
#endif
#ifdef TRANSLUCENT
    float streaks = glint.y * max(1.0 - smoothstep(0.09, 0.11, abs(glint.x + 0.25)), 1.0 - smoothstep(0.025, 0.045, abs(glint.x)));
    float frame = max(max(onRim.x, onRim.y), max(onRim.z, onRim.w));
    color = mix(color, vec3(1.0), 0.45 * streaks);
    alpha = base.a * mix(1.0, 0.66 + 0.24 * max(streaks, frame), glint.y);
#endif
#if SHADOW_TAPS > 0
    color = mix(color, shadowColor.rgb, shadowColor.a * shadow());
#endif
    float haze = max(lightAndFog.a, 0.0);
    color = mix(color, fogColor.rgb, haze / (haze + 5.0));
    result = vec4(min(color, 1.0) * alpha, alpha);
}
