// Always solid: a character keeps its hiding alpha in "_Color" all the time.
#define OPACITY 1.0
#include "_toon.glsl"
