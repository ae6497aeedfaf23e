// As solid as the alpha of "_Color".
#define OPACITY _Color.a
#include "_toon.glsl"
