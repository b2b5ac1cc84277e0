// Blurs along one axis.
in vec2 v_uv;

uniform sampler2D u_picture;
uniform vec2 u_step;

out vec4 o_color;

void main() {
    o_color = texture(u_picture, v_uv) * 0.34 +
              (texture(u_picture, v_uv - u_step) + texture(u_picture, v_uv + u_step)) * 0.33;
}
