// A model in two bands of light, with a dark line round it. The includer defines OPACITY.

uniform vec4 _Color;
uniform vec4 _OutlineColor;

#ifdef VERTEX

uniform vec4 _MainTex_Region;
uniform mat4 u_toSheet;
uniform float u_outlineWidth;

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec3 a_normal;
layout(location = 4) in float a_flags;

#ifndef OUTLINE
out vec3 v_color;
// The light that falls on it and how much of the rim's sheen it catches.
out vec2 v_light;
out vec3 v_texture;
#endif

// From the top left and from the viewer's side, as in all the game's pictures.
const vec3 kToLight = vec3(-0.352, 0.553, -0.755);

void main() {
    // A hidden joint has no normal.
    vec3 normal = a_normal * inversesqrt(max(dot(a_normal, a_normal), 1e-12));
#ifdef OUTLINE
    // Set back a little, so that a part that barely rises from another leaves no slivers of line.
    gl_Position = u_toSheet * vec4(a_position + (normal + vec3(0.0, 0.0, 0.8)) * u_outlineWidth, 1.0);
#else
    gl_Position = u_toSheet * vec4(a_position, 1.0);
    float unlit = mod(a_flags, 2.0);
    v_color = a_color.rgb * _Color.rgb;
    v_light = mix(vec2(dot(normal, kToLight), dot(normal.xy, kToLight.xy)), vec2(0.6, 0.0), unlit);
    v_texture = vec3(_MainTex_Region.xy + _MainTex_Region.zw * a_uv, step(2.0, a_flags));
#endif
}

#elif defined(OUTLINE)

out vec4 o_color;

void main() { o_color = vec4(_OutlineColor.rgb, 1.0) * OPACITY; }

#else

uniform sampler2D _MainTex;

in vec3 v_color;
in vec2 v_light;
in vec3 v_texture;
out vec4 o_color;

const vec3 kShade = vec3(0.87, 0.8, 0.9);

void main() {
    vec3 color = v_color;
#ifdef TEXTURED
    color *= mix(vec3(1.0), texture(_MainTex, v_texture.xy).rgb, v_texture.z);
#endif
    color *= mix(kShade, vec3(1.0), smoothstep(0.16, 0.24, v_light.x));
    color = mix(color, vec3(1.0), 0.22 * smoothstep(0.5, 0.56, v_light.y));
    o_color = vec4(color, 1.0) * OPACITY;
}

#endif
