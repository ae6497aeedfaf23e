// The water in a bubble, on a card without a texture. "_WaveLevel" 0.5 fills it to the brim.
#include "_quad.glsl"

#ifndef VERTEX

uniform float _WaveLevel;
uniform float u_time;

const vec4 kAir = vec4(0.7, 0.9, 1.0, 1.0) * 0.14;
const vec4 kFarWater = vec4(0.55, 0.9, 1.0, 1.0) * 0.42;
// More blue than their alpha allows adds light, which keeps the water blue over grass.
const vec4 kShallow = vec4(0.05, 0.18, 0.34, 0.2);
const vec4 kDeep = vec4(0.03, 0.24, 0.62, 0.5);
const vec4 kFoam = vec4(0.95);

void main() {
    vec2 p = v_uv * 2.0 - 1.0;
    float pixel = fwidth(p.y);
    float level = mix(-0.85, 0.85, _WaveLevel * 2.0);
    float near = level + 0.06 * sin(p.x * 5.0 + u_time * 6.0) - p.y;
    float far = level + 0.07 + 0.06 * sin(p.x * 4.0 - u_time * 4.0) - p.y;

    vec4 color = mix(kAir, kFarWater, smoothstep(0.0, pixel, far));
    vec4 water = mix(kFoam, mix(kShallow, kDeep, min(near * 0.7, 1.0)), smoothstep(0.05, 0.05 + pixel, near));
    color = mix(color, water, smoothstep(0.0, pixel, near));
    o_color = color * v_color * smoothstep(0.0, pixel, 1.0 - length(p));
}

#endif
