// Makes the small copy of the picture that every blur and glow shares. Its alpha is how open each place is to light.
in vec2 v_uv;

uniform sampler2D u_picture;
uniform highp sampler2D u_depth;
uniform vec4 u_area;  // the viewport's size and corner in those textures
uniform vec2 u_step;
uniform vec2 u_nearness;    // 1 / distance = x + y * depth
uniform vec4 u_obscurance;  // the radius across the picture at one metre, the radius in metres, strength

out vec4 o_color;

float Nearness(vec2 uv) {
    return u_nearness.x + u_nearness.y * texture(u_depth, clamp(uv, 0.002, 0.998) * u_area.xy + u_area.zw).r;
}

// On any flat surface two opposite neighbours average out to the middle, so only creases are darkened.
float Crease(float middle, vec2 offset) {
    float mean = 0.5 * (Nearness(v_uv + offset) + Nearness(v_uv - offset));
    float sunk = (1.0 / middle - 1.0 / mean) / u_obscurance.z;
    return clamp(sunk * 2.0 - 0.1, 0.0, 1.0) * clamp(2.0 - sunk, 0.0, 1.0);
}

void main() {
    vec2 uv = v_uv * u_area.xy + u_area.zw;
    o_color = vec4(0.5 * (texture(u_picture, uv - u_step).rgb + texture(u_picture, uv + u_step).rgb), 1.0);
#ifdef OBSCURANCE
    float middle = Nearness(v_uv);
    vec2 reach = min(u_obscurance.xy * middle, 0.06);
    float creases = Crease(middle, reach * vec2(0.0, 1.0)) + Crease(middle, reach * vec2(0.7, 0.4)) +
                    Crease(middle, reach * vec2(0.5, -0.3));
    o_color.a = max(1.0 - creases * u_obscurance.w, 0.2);
#endif
}
