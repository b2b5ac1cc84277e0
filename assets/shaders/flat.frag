// Tint and texture both have their alpha multiplied in.
in vec2 v_uv;
in vec4 v_tint;

uniform sampler2D u_texture;

out vec4 o_color;

void main() {
    o_color = v_tint;
#ifdef TEXTURED
    o_color *= texture(u_texture, v_uv);
#endif
}
