/*
 * GLSL ES 3.00 source text for four vertex and fragment pairs: quads, lit meshes, the depth pass
 * that fills a shadow map, and a sky gradient. Each vertex stage hands its results to its fragment
 * stage through variables that must match by name and type. The strings hold no #version line, so
 * one has to go ahead of the text when it is compiled. RECEIVE_SHADOWS must be defined for both
 * mesh stages or for neither, because it adds a variable that passes between them.
 */
#include "platform/desktop/GlShaders.h"

namespace Engine::Shaders {

// Fog factor: 1 leaves the colour, 0 is all fog. uFog = (mode, density, start, end); the depth along the view is
// dot(uFogDepth, world position).
#define FOG_FUNCTION                                                                             \
  "uniform vec4 uFog;\n"                                                                         \
  "uniform vec4 uFogDepth;\n"                                                                    \
  "float FogFactor(vec4 world) {\n"                                                              \
  "  float depth = max(dot(uFogDepth, world), 0.0);\n"                                           \
  "  if (uFog.x < 0.5) return 1.0;\n"                                                            \
  "  if (uFog.x < 1.5) return clamp((uFog.w - depth) / max(uFog.w - uFog.z, 1e-5), 0.0, 1.0);\n" \
  "  float amount = uFog.y * depth;\n"                                                           \
  "  if (uFog.x < 2.5) return exp(-amount);\n"                                                   \
  "  return exp(-amount * amount);\n"                                                            \
  "}\n"

// The weights add up to 1, so a grey keeps its brightness when desaturated, while pure green
// becomes a grey of 0.7152. It must follow the precision statement, as a fragment shader has no
// default precision for floats.
#define LUMINANCE "const vec3 Luminance = vec3(0.2126, 0.7152, 0.0722);\n"

// Positions arrive in world space, so there is no model matrix, and desaturation is a vertex
// attribute, so it can differ within one draw. Fog is worked out per vertex and interpolated. With
// uFog = (1, 0, 10, 30), a depth of 15 gives (30 - 15) / 20 = 0.75, which keeps three quarters of
// the colour. The 1e-5 floor avoids a division by zero when start equals end.
const char* const QuadVertex =
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec2 aUv;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "layout(location = 3) in float aDesaturate;\n"
    "uniform mat4 uViewProjection;\n" FOG_FUNCTION
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "out float vDesaturate;\n"
    "out float vFog;\n"
    "void main() {\n"
    "  vec4 world = vec4(aPosition, 1.0);\n"
    "  gl_Position = uViewProjection * world;\n"
    "  vUv = aUv;\n"
    "  vColor = aColor;\n"
    "  vDesaturate = aDesaturate;\n"
    "  vFog = FogFactor(world);\n"
    "}\n";

// Colours are premultiplied. Additive items fade out in fog instead of turning into it.
const char* const QuadFragment = "precision mediump float;\n" LUMINANCE
                                 "uniform sampler2D uTexture;\n"
                                 "uniform vec3 uFogColor;\n"
                                 "uniform float uFogTint;\n"
                                 "in vec2 vUv;\n"
                                 "in vec4 vColor;\n"
                                 "in float vDesaturate;\n"
                                 "in float vFog;\n"
                                 "out vec4 fragColor;\n"
                                 "void main() {\n"
                                 "  vec4 color = texture(uTexture, vUv) * vColor;\n"
                                 "  color.rgb = mix(color.rgb, vec3(dot(color.rgb, Luminance)), vDesaturate);\n"
                                 "  color.rgb = mix(uFogColor * (color.a * uFogTint), color.rgb, vFog);\n"
                                 "  fragColor = color;\n"
                                 "}\n";

// Light is computed per vertex in two parts, so that a shadow dims the direct part and leaves
// ambient and emission alone. The normal is normalized after its matrix, which may scale it, but
// uTowardsLight is used as it comes and must have unit length. A normal 60 degrees from the light
// gives 0.5; one facing away is clamped to 0, or it would take light from the ambient part.
// vShadow drops w without dividing, so uWorldToShadow must be affine and end in the 0 to 1 range
// of texture coordinates and depth.
const char* const MeshVertex =
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec3 aNormal;\n"
    "uniform mat4 uViewProjection;\n"
    "uniform mat4 uModel;\n"
    "uniform mat3 uNormalMatrix;\n"
    "uniform vec3 uColor;\n"
    "uniform vec3 uEmission;\n"
    "uniform vec3 uTowardsLight;\n"
    "uniform vec3 uLightColor;\n"
    "uniform vec3 uAmbient;\n"
    "uniform mat4 uWorldToShadow;\n" FOG_FUNCTION
    "out vec3 vAmbient;\n"
    "out vec3 vDirect;\n"
    "out float vFog;\n"
    "#ifdef RECEIVE_SHADOWS\n"
    "out vec3 vShadow;\n"
    "#endif\n"
    "void main() {\n"
    "  vec4 world = uModel * vec4(aPosition, 1.0);\n"
    "  gl_Position = uViewProjection * world;\n"
    "  float lambert = max(dot(normalize(uNormalMatrix * aNormal), uTowardsLight), 0.0);\n"
    "  vAmbient = uColor * uAmbient + uEmission;\n"
    "  vDirect = uColor * uLightColor * lambert;\n"
    "  vFog = FogFactor(world);\n"
    "#ifdef RECEIVE_SHADOWS\n"
    "  vShadow = (uWorldToShadow * world).xyz;\n"
    "#endif\n"
    "}\n";

// Averages four depth comparisons around the point, which softens the shadow's edge. The texture
// needs its comparison mode on. Pulling the depth back by three spreads keeps a surface from
// shadowing itself, so a wider spread also means a larger bias. With two of four samples lit and a
// strength of 0.6, direct light is scaled by 1 - 0.6 * 0.5 = 0.7. Desaturation comes before fog so
// the fog keeps its hue, and alpha multiplies last so the result, fog included, is premultiplied.
const char* const MeshFragment = "precision mediump float;\n" LUMINANCE
                                 "uniform vec3 uFogColor;\n"
                                 "uniform float uAlpha;\n"
                                 "uniform float uDesaturate;\n"
                                 "uniform float uShadowStrength;\n"
                                 "uniform float uShadowSpread;\n"
                                 "uniform mediump sampler2DShadow uShadowMap;\n"
                                 "in vec3 vAmbient;\n"
                                 "in vec3 vDirect;\n"
                                 "in float vFog;\n"
                                 "#ifdef RECEIVE_SHADOWS\n"
                                 "in vec3 vShadow;\n"
                                 "#endif\n"
                                 "out vec4 fragColor;\n"
                                 "void main() {\n"
                                 "  vec3 direct = vDirect;\n"
                                 "#ifdef RECEIVE_SHADOWS\n"
                                 "  float lit = 0.0;\n"
                                 "  vec3 at = vShadow - vec3(0, 0, 3.0 * uShadowSpread);\n"
                                 "  lit += texture(uShadowMap, at + vec3(-0.3333, -1.0, 0) * uShadowSpread);\n"
                                 "  lit += texture(uShadowMap, at + vec3(1.0, -0.3333, 0) * uShadowSpread);\n"
                                 "  lit += texture(uShadowMap, at + vec3(0.3333, 1.0, 0) * uShadowSpread);\n"
                                 "  lit += texture(uShadowMap, at + vec3(-1.0, 0.3333, 0) * uShadowSpread);\n"
                                 "  direct *= 1.0 - uShadowStrength * (1.0 - lit / 4.0);\n"
                                 "#endif\n"
                                 "  vec3 color = vAmbient + direct;\n"
                                 "  color = mix(color, vec3(dot(color, Luminance)), uDesaturate);\n"
                                 "  color = mix(uFogColor, color, vFog);\n"
                                 "  fragColor = vec4(color * uAlpha, uAlpha);\n"
                                 "}\n";

// Position sits at location 0 as in MeshVertex, so the same vertex data can feed both. uModel must
// match the mesh's own draw, or the shadow comes away from it.
const char* const ShadowVertex =
    "layout(location = 0) in vec3 aPosition;\n"
    "uniform mat4 uLightViewProjection;\n"
    "uniform mat4 uModel;\n"
    "void main() { gl_Position = uLightViewProjection * (uModel * vec4(aPosition, 1.0)); }\n";

// Has no colour output: the depth that rasterization writes is the whole result.
const char* const ShadowFragment =
    "precision lowp float;\n"
    "void main() {}\n";

// One triangle that covers the viewport, at the far plane so that it fills only what nothing else covered.
const char* const SkyVertex =
    "out float vHeight;\n"
    "void main() {\n"
    "  vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));\n"
    "  vHeight = corner.y * 0.5 + 0.5;\n"
    "  gl_Position = vec4(corner, 1.0, 1.0);\n"
    "}\n";

// The triangle's corners have heights 0 and 2, so the visible part runs from 0 at the bottom to 1
// at the top and needs no clamp. At 0.25 the colour is three quarters horizon.
const char* const SkyFragment =
    "precision mediump float;\n"
    "uniform vec3 uHorizon;\n"
    "uniform vec3 uTop;\n"
    "in float vHeight;\n"
    "out vec4 fragColor;\n"
    "void main() { fragColor = vec4(mix(uHorizon, uTop, vHeight), 1.0); }\n";

}  // namespace Engine::Shaders
