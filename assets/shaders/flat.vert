// Unlit triangles: the interface, particles, trails and contact shadows.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_tint;

uniform mat4 u_toClip;

out vec2 v_uv;
out vec4 v_tint;

void main() {
    v_uv = a_uv;
    v_tint = a_tint;
    gl_Position = u_toClip * vec4(a_position, 1.0);
}
