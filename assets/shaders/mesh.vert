// Every mesh. MeshPainter switches the features on with defines.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_normalAndGlow;
layout(location = 2) in vec4 a_hullAndIndoors;
layout(location = 3) in vec4 a_tint;
layout(location = 4) in vec2 a_uv;
layout(location = 5) in vec4 a_bones;
layout(location = 6) in vec4 a_weights;

uniform mat4 u_worldToClip;
uniform mat4 u_worldToShadow;
uniform float u_shadowOffset;
uniform vec3 u_toSun;
uniform vec2 u_pixelSize;  // in clip space

// Batched vertices are already placed and tinted.
uniform mat4 u_toWorld;
uniform mat3 u_normalToWorld;
uniform vec4 u_tint;
uniform vec4 u_uvTransform;
uniform float u_indoors;

uniform vec2 u_hullWidth;  // in pixels at a distance of one metre, and at most
uniform mat4 u_toProjector;

out vec4 v_tint;
out vec2 v_uv;
out vec4 v_light;  // towards the sun, towards the key light, indoors, glow
out float v_depth;
out vec3 v_shadow;
out vec3 v_world;
out vec3 v_normal;
out vec3 v_projected;

// Rooms are lit from a fixed slant, so that their walls differ.
const vec3 kToRoomLight = vec3(0.42, 0.74, -0.52);

#ifdef SKINNED
layout(std140) uniform Bones {
    mat3x4 u_bones[128];
};
#endif

void main() {
    vec3 world = a_position;
    vec3 normal = a_normalAndGlow.xyz;
#ifdef HULL
    normal = a_hullAndIndoors.xyz;
#endif

#if defined(SKINNED)
    mat3x4 skin = u_bones[int(a_bones.x)] * a_weights.x + u_bones[int(a_bones.y)] * a_weights.y;
#ifdef FOUR_BONES
    skin += u_bones[int(a_bones.z)] * a_weights.z + u_bones[int(a_bones.w)] * a_weights.w;
#endif
    world = vec4(world, 1.0) * skin;
    normal = vec4(normal, 0.0) * skin;
#elif !defined(BATCHED)
    world = (u_toWorld * vec4(world, 1.0)).xyz;
    normal = u_normalToWorld * normal;
#endif
    normal *= inversesqrt(max(dot(normal, normal), 1e-30));

    gl_Position = u_worldToClip * vec4(world, 1.0);
    v_depth = gl_Position.w;

#ifdef HULL
    vec2 outwards = (u_worldToClip * vec4(normal, 0.0)).xy / u_pixelSize;
    float pixels = min(u_hullWidth.x / max(gl_Position.w, 0.01), u_hullWidth.y);
    gl_Position.xy += outwards * inversesqrt(max(dot(outwards, outwards), 1e-12)) * u_pixelSize * pixels * gl_Position.w;
#endif

    v_tint = a_tint;
    v_uv = a_uv;
    float indoors = a_hullAndIndoors.w;
#ifndef BATCHED
    v_tint *= u_tint;
    v_uv = v_uv * u_uvTransform.xy + u_uvTransform.zw;
    indoors = u_indoors;
#endif

#if defined(STAIN)
    // Taken from the model at rest and on a slant, so that it sticks to a moving body and reaches its sides.
    vec3 spot = (u_toProjector * vec4(a_position, 1.0)).xyz;
    v_uv = spot.xy + spot.z * vec2(0.7, 0.3);
    v_tint = u_tint;
#elif defined(PROJECTED)
    v_projected = (u_toProjector * vec4(world, 1.0)).xyz;
    v_uv = v_projected.xy + 0.5;
    v_tint = u_tint;
#endif

#ifdef LIT
    // A slight change of tone with direction keeps two faces of one band apart.
    float glow = a_normalAndGlow.w;
    v_tint.rgb *= mix(0.975 + 0.025 * abs(normal.y) - 0.055 * normal.x * normal.x, 1.0, glow);
    float toSun = dot(normal, u_toSun);
    v_light = vec4(toSun, dot(normal, kToRoomLight), indoors, glow);
    v_shadow = (u_worldToShadow * vec4(world + normal * u_shadowOffset, 1.0)).xyz;
    v_world = world;
    v_normal = normal;
#endif
}
