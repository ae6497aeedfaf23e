// A tinted picture: the interface, cards and particles.
#include "_quad.glsl"

#ifndef VERTEX

uniform sampler2D u_page;

// The bias keeps the sharper level down to four tenths of its size, just before it would begin to shimmer.
void main() { o_color = texture(u_page, v_uv, -0.75) * v_color; }

#endif
