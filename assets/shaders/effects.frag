// All of a camera's image effects in one pass. EffectsPainter defines those that are wanted. Without SHARP the picture
// is not read: the result is blended over it instead.
in vec2 v_uv;

uniform sampler2D u_sharp;
uniform sampler2D u_soft;
uniform sampler2D u_previous;
uniform highp sampler2D u_depth;
uniform vec4 u_area;  // the viewport's size and corner in the full-sized textures
uniform vec2 u_nearness;  // 1 / distance = x + y * depth

uniform vec2 u_bloom;  // intensity, threshold
uniform vec2 u_blur;   // at the edges, all over
uniform vec2 u_focus;  // distance, 1 / range
uniform vec2 u_grain;  // strength, seed
uniform float u_darkening;
uniform float u_aberration;
uniform float u_persistence;
uniform vec4 u_grades[24];

out vec4 o_color;

float Luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

// The curves are read at the colour's brightness, not channel by channel, which would make flat bright colours garish.
vec3 Curves(vec3 color, vec4 square, vec4 linear, vec4 constant) {
    float grey = Luma(color);
    color = clamp(color - grey + (square.rgb * grey + linear.rgb) * grey + constant.rgb, 0.0, 1.0);
    return mix(vec3(Luma(color)), color, square.a);
}

// Colours are compared at full brightness, so that a red in shadow is kept like one in the sun.
vec3 Grayscale(vec3 color, vec4 kept, vec4 amounts, vec4 unused) {
    float apart = distance(color / max(max(color.r, color.g), max(color.b, 0.05)), kept.rgb);
    return mix(color, vec3(Luma(color)), amounts.x * clamp((apart - amounts.z) * amounts.y, 0.0, 1.0));
}

vec3 Sharp(vec2 uv) {
    return texture(u_sharp, uv).rgb;
}

// Whole pixels need no filtering, which is most of a lookup's cost on a software rasteriser.
vec3 SharpPixel(ivec2 pixel) {
    return texelFetch(u_sharp, clamp(pixel, ivec2(0), textureSize(u_sharp, 0) - 1), 0).rgb;
}

// Where the corners differ there is an edge: blend along it.
vec3 Smoothed(ivec2 pixel, vec3 color) {
    vec3 a = SharpPixel(pixel - ivec2(1)), b = SharpPixel(pixel + ivec2(1));
    vec3 c = SharpPixel(pixel + ivec2(-1, 1)), d = SharpPixel(pixel + ivec2(1, -1));
    vec3 mean = (a + b + c + d) * 0.25;
    float edge = abs(Luma(a) - Luma(b)) + abs(Luma(c) - Luma(d));
    return mix(color, mean, min(edge * 2.0, 0.45));
}

void main() {
    vec2 uv = v_uv * u_area.xy + u_area.zw;
    vec2 outwards = v_uv * 2.0 - 1.0;
    float edge = dot(outwards, outwards) * 0.5;

    // Without obscurance the soft copy is open to light everywhere, and without darkening nothing is darkened.
    float keep = 1.0;
    vec3 glow = vec3(0.0);
#ifdef SOFT
    vec4 soft = texture(u_soft, v_uv);
#ifdef OBSCURED
    keep = soft.a;
#endif
    glow = clamp((soft.rgb - u_bloom.y) * u_bloom.x, 0.0, 1.0);
#endif
#ifdef DARKENED
    float dark = clamp(1.0 - edge * u_darkening * (0.13 + 0.16 * edge), 0.0, 1.0);
#else
    const float dark = 1.0;
#endif

#ifndef SHARP
    // Blended as: result + picture * alpha.
    float covered = 1.0 - Luma(glow);
    o_color = vec4(glow, keep * covered) * dark;
#else
    ivec2 pixel = ivec2(uv * vec2(textureSize(u_sharp, 0)));
    vec3 color = SharpPixel(pixel);
#ifdef ANTI_ALIASING
    color = Smoothed(pixel, color);
#endif
#ifdef ABERRATION
    color.g = Sharp(uv - outwards * edge * u_aberration * u_area.xy).g;
#endif
#ifdef BLUR
    float blur = u_blur.x * edge * edge + u_blur.y;
#ifdef FOCUS
    blur += max((1.0 / (u_nearness.x + u_nearness.y * texture(u_depth, uv).r) - u_focus.x) * u_focus.y, 0.0);
#endif
    color = mix(color, soft.rgb, min(blur, 1.0));
#endif
    color = min(color * keep * (1.0 - Luma(glow)) + glow, 1.0);
    GRADES
    color *= dark;
#ifdef GRAIN
    vec2 cell = fract(floor(gl_FragCoord.xy * 0.67) * vec2(0.7548777, 0.5698403) + u_grain.y);
    color += (fract((cell.x * 61.0 + cell.y) * (cell.y * 47.0 + cell.x + 3.0)) - 0.5) * u_grain.x;
#endif
#ifdef PERSISTENCE
    color = mix(color, texture(u_previous, uv).rgb, u_persistence);
#endif
    o_color = vec4(color, 1.0);
#endif
}
