// Toon shading. It runs for every pixel on a software rasteriser, so each feature is compiled in only when needed.
in vec4 v_tint;
in vec2 v_uv;
in vec4 v_light;
in float v_depth;
in vec3 v_shadow;
in vec3 v_world;
in vec3 v_normal;
in vec3 v_projected;

uniform sampler2D u_texture;  // alpha multiplied in
uniform sampler2D u_overlay;
uniform highp sampler2DShadow u_shadowMap;
uniform vec4 u_surface;  // overlay amount, cutoff, lowest row revealed, 0 to add rather than cover
uniform vec4 u_solid;

uniform vec3 u_shade;
uniform vec3 u_sunlight;
uniform vec3 u_roomShade;
uniform vec3 u_roomLight;
uniform vec3 u_sunPatch;
uniform vec4 u_lampPlaces[4];  // position, 1 / range
uniform vec4 u_lampColors[4];

uniform vec4 u_haze;  // colour, share for each metre
uniform vec3 u_fogColor;
uniform vec2 u_fog;  // exponential and linear rates

out vec4 o_color;

float Band(float facing) {
    return clamp(facing * 14.0 + 0.5, 0.0, 1.0);
}

// A call in which nothing lies indoors knows its share of room light to be 0, so that the room's light, which that
// share would leave out anyway, is not worked out.
float Indoors() {
#ifdef OUTDOORS
    return 0.0;
#else
    return v_light.z;
#endif
}

vec3 Light() {
    float indoors = Indoors();
    float open = 1.0 - indoors;
    float facing = Band(v_light.x - 0.06);
#ifdef SHADOWS
    vec2 fromCentre = abs(v_shadow.xy - 0.5);
    float mapped = clamp((0.5 - max(fromCentre.x, fromCentre.y)) * 25.0, 0.0, 1.0);
    // The map is read only where the sun can reach: most walls and floors face away from it or lie in a room it
    // does not light.
    if (facing > 0.0 && mapped > 0.0 && (indoors < 1.0 || u_sunPatch != vec3(0.0))) {
        // Four filtered taps half a texel apart: one tap, sharpened, shows each texel as a step along an edge.
        vec2 texel = 0.5 / vec2(textureSize(u_shadowMap, 0));
        float lit = textureLod(u_shadowMap, v_shadow + vec3(-texel.x, -texel.y, 0.0), 0.0) +
                    textureLod(u_shadowMap, v_shadow + vec3(texel.x, -texel.y, 0.0), 0.0) +
                    textureLod(u_shadowMap, v_shadow + vec3(-texel.x, texel.y, 0.0), 0.0) +
                    textureLod(u_shadowMap, v_shadow + vec3(texel.x, texel.y, 0.0), 0.0);
        open = mix(open, clamp(lit * 0.375 - 0.25, 0.0, 1.0), mapped);
    }
#endif
    float sun = facing * open;
    vec3 light = mix(u_shade + u_sunlight * sun, u_roomShade + u_roomLight * Band(v_light.y) + u_sunPatch * sun, indoors);
#ifdef LAMPS
    for (int i = 0; i < 4; ++i) {
        vec3 toLamp = (u_lampPlaces[i].xyz - v_world) * u_lampPlaces[i].w;
        float reach = max(1.0 - dot(toLamp, toLamp), 0.0);
        light += u_lampColors[i].rgb * reach * reach * (0.4 + 0.6 * Band(dot(toLamp, v_normal) * 3.0));
    }
#endif
    return mix(light, vec3(1.0), v_light.w);
}

void main() {
#ifdef SOLID
    vec4 color = u_solid;
#else
    vec4 color = clamp(v_tint, 0.0, 1.0);
#endif

#ifdef TEXTURED
    vec4 texel = texture(u_texture, v_uv);
#if defined(BLENDED) || defined(CUTOFF)
    color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#else
    color.rgb *= texel.rgb + (1.0 - texel.a);
#endif
#endif

#ifdef OVERLAY
    vec4 overlay = texture(u_overlay, v_uv) * u_surface.x;
    color.rgb = color.rgb * (1.0 - overlay.a) + overlay.rgb;
#endif

#ifdef CUTOFF
    if (color.a < u_surface.y) discard;
#endif
#ifdef REVEAL
    color.a *= clamp((v_uv.y - u_surface.z) * 20.0, 0.0, 1.0);
#endif
#ifdef PROJECTED
    vec3 fromCentre = abs(v_projected);
    color.a *= step(max(fromCentre.x, max(fromCentre.y, fromCentre.z)), 0.5);
#endif

#ifdef LIT
    color.rgb *= Light();
    color.rgb = mix(color.rgb, u_haze.rgb, clamp(v_depth * u_haze.a - 0.05, 0.0, 0.6));
#endif
#ifdef FOG
    float clear = exp2(-v_depth * u_fog.x) * clamp(1.0 - v_depth * u_fog.y, 0.0, 1.0);
    color.rgb = mix(u_fogColor * u_surface.w, color.rgb, clear);
#endif

#ifdef BLENDED
    o_color = vec4(color.rgb, u_surface.w) * color.a;
#else
    o_color = vec4(color.rgb, 1.0);
#endif
}
