// The dome and its clouds, infinitely far away. The u of a vertex is 1 on a cloud and 0 on the dome.
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec4 a_tint;
layout(location = 4) in vec2 a_uv;

uniform mat4 u_worldToClip;
uniform vec2 u_drift;  // cosine and sine of the clouds' turn
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_cloud;
uniform vec4 u_veil;

out vec2 v_uv;
out vec4 v_tint;

void main() {
    vec3 direction = a_position;
    direction.xz = mat2(u_drift.x, u_drift.y, -u_drift.y, u_drift.x) * direction.xz;
    gl_Position = u_worldToClip * vec4(direction, 0.0);
    gl_Position.z = 0.0;

    float height = normalize(a_position).y;
    vec3 air = height < 0.0 ? mix(u_horizon, u_ground, min(-height * 6.0, 1.0))
                            : mix(u_zenith, u_horizon, pow(1.0 - min(height, 0.999), 4.0));
    vec3 cloud = mix(air, u_cloud * a_tint.rgb, min(0.5 + height * 3.0, 0.96));
    v_tint = vec4(mix(mix(air, cloud, a_uv.x), u_veil.rgb, u_veil.a), 1.0);
    v_uv = a_uv;
}
