// The vertex stage of everything flat, and what it hands to the fragment stage.

#ifdef VERTEX

uniform vec2 u_uvScale;

layout(location = 0) in vec4 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;

void main() {
    gl_Position = a_position;
    v_uv = a_uv * u_uvScale;
    v_color = a_color;
}

#else

in vec2 v_uv;
// Premultiplied, as the output must be.
in vec4 v_color;
out vec4 o_color;

#endif
