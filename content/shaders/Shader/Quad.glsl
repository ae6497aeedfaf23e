// A tinted picture: the interface, cards and particles.
#include "_quad.glsl"

#ifndef VERTEX

uniform sampler2D u_page;

void main() { o_color = texture(u_page, v_uv, -0.4) * v_color; }

#endif
