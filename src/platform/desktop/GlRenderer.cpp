/*
 * Draws a frame's draw list with OpenGL ES. Device::Draw readies the offscreen targets and the
 * glyph atlas, has DrawPlan turn each pass into steps, uploads the quads of the whole frame at
 * once and then draws pass by pass. While the steps of a pass run, the Use methods compare with a
 * record of the GL state and skip calls that would change nothing. WarmUp sends a small list of
 * its own down the same path, into an offscreen target. ReadPixels reads the back buffer, so it
 * belongs between Draw and Present.
 */
#include "platform/desktop/GlRenderer.h"

#include <charconv>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "engine/core/Log.h"
#include "platform/common/FreeTypeFont.h"
#include "platform/desktop/DrawPlan.h"
#include "platform/desktop/GlProgram.h"
#include "platform/desktop/GlShaders.h"
#include "platform/desktop/GlyphAtlas.h"
#include "platform/desktop/MeshGeometry.h"
#include "platform/desktop/RenderTargets.h"
#include "platform/desktop/ShadowMap.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/Window.h"

namespace Engine {
namespace {

// Besides the map itself this sets the reach of soft shadows: 1.5 texels are 1.5 / 1024 of its
// width.
constexpr int ShadowMapSize = 1024;
// Negative, so it cannot clash with a list's own targets: 0 is the window and positive numbers are
// offscreen. An ordinary Draw logs an error for a pass that uses it.
constexpr int WarmUpTarget = -1;  // an offscreen target of the renderer's own
constexpr GLuint ShadowUnit = 1;

// "rt:12" gives 12. A name without a number, with anything after it or with one too large for an
// int returns false, and TextureOf then looks it up as an ordinary texture.
bool ParseRenderTexture(std::string_view name, int& id) {
  constexpr std::string_view prefix = "rt:";
  if (!name.starts_with(prefix)) return false;
  const char* end = name.data() + name.size();
  const auto [rest, error] = std::from_chars(name.data() + prefix.size(), end, id);
  return error == std::errc{} && rest == end;
}

// The view depth that fog uses, as a row to dot with a world position. A perspective camera's clip w is its view
// depth. An orthographic one has none, so depth is measured along the view direction from the plane through the
// origin, where the world camera stands.
Vector4 FogDepthRow(const Matrix4& viewProjection) {
  // glm indexes by column first, so this gathers the bottom row of the matrix.
  const Vector4 w{viewProjection[0][3], viewProjection[1][3], viewProjection[2][3], viewProjection[3][3]};
  // An orthographic matrix has 0, 0, 0, 1 in this row, so its first three parts have no length.
  if (glm::length(Vector3(w)) > 1e-6f) return w;
  const Vector3 z{viewProjection[0][2], viewProjection[1][2], viewProjection[2][2]};
  const float length = glm::length(z);
  // Normalising takes the scale of the depth range out: a row of 0, 0, 0.1 becomes 0, 0, 1, and a
  // point at z 5 gets the depth 5. A row without length gives depth 0 everywhere instead of a
  // division by zero.
  return length > 1e-12f ? Vector4(z / length, 0) : Vector4(0);
}

// Boxes are x, y, width and height. 0, 0, 10, 10 and 5, 5, 10, 10 meet in 5, 5, 5, 5. Boxes that
// do not meet give a size of 0, never a negative one, which glScissor would reject.
glm::ivec4 Intersect(glm::ivec4 a, glm::ivec4 b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Rounds outwards so that partly covered pixels stay inside: x 0.5 with width 2 runs from 0 to 3.
glm::ivec4 Grown(const Rect& rect) {
  const int x0 = static_cast<int>(std::floor(rect.x)), y0 = static_cast<int>(std::floor(rect.y));
  const int x1 = static_cast<int>(std::ceil(rect.x + rect.width)),
            y1 = static_cast<int>(std::ceil(rect.y + rect.height));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect ToRect(glm::ivec4 box) {
  return {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.z), static_cast<float>(box.w)};
}

}  // namespace

// Does the work behind GlRenderer and holds its GL objects. The window's context must be current
// from construction to destruction.
class GlRenderer::Device {
 public:
  Device(Window& window, FreeTypeFont& font, std::filesystem::path assetRoot)
      : _window(window),
        _textures(std::move(assetRoot)),
        _atlas(font),
        _shadows(ShadowMapSize),
        _quadProgram("sprite", Shaders::QuadVertex, Shaders::QuadFragment),
        _meshProgram("mesh", Shaders::MeshVertex, Shaders::MeshFragment),
        _shadowedMeshProgram("shadowed mesh", Shaders::MeshVertex, Shaders::MeshFragment, Shaders::ReceiveShadows),
        _depthProgram("shadow depth", Shaders::ShadowVertex, Shaders::ShadowFragment),
        _skyProgram("sky", Shaders::SkyVertex, Shaders::SkyFragment) {
    // The empty vertex array is for the sky, which has no vertex data.
    glGenVertexArrays(1, &_quadArray);
    glGenVertexArrays(1, &_emptyArray);
    glGenBuffers(1, &_quadVertices);
    glGenBuffers(1, &_quadIndices);
    // The vertex array must be bound first, because it remembers the index buffer bound after it.
    // Each attribute pointer in turn remembers the vertex buffer bound at the time of its call.
    glBindVertexArray(_quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, _quadVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE makes the shader see the bytes as 0 to 1, so 255 arrives as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, desaturate)));
    // Unbound so that a later index buffer binding cannot change this array.
    glBindVertexArray(0);
    EnsureIndices(1024);
    // A sampler's unit is stored in the program, so setting it once is enough.
    for (GlProgram* program : {&_meshProgram, &_shadowedMeshProgram}) {
      glUseProgram(program->Id());
      glUniform1i(program->Uniform("uShadowMap"), ShadowUnit);
    }
    glUseProgram(_quadProgram.Id());
    glUniform1i(_quadProgram.Uniform("uTexture"), 0);
    CheckGl("renderer set-up");
  }

  ~Device() {
    glDeleteVertexArrays(1, &_quadArray);
    glDeleteVertexArrays(1, &_emptyArray);
    glDeleteBuffers(1, &_quadVertices);
    glDeleteBuffers(1, &_quadIndices);
  }

  void Draw(const DrawList& list, bool warmUp) {
    // A list without a usable size of its own is fitted by the window's phone size.
    const glm::ivec2 phone = list.windowSize.x > 0 && list.windowSize.y > 0 ? list.windowSize : _window.PhoneSize();
    const glm::ivec2 drawable = _window.DrawableSize();
    const Letterbox area = Letterbox::Fit(phone, drawable);
    // ReadPixels uses this area later; the warm-up draws nothing in the window and leaves it
    // alone.
    if (!warmUp) _area = area;

    bool drawsWindow = false;
    for (const DrawPass& pass : list.passes) {
      // Targets are prepared before planning, because a sprite may show one of them and its step
      // stores the texture number.
      if (pass.target > 0 || (warmUp && pass.target == WarmUpTarget)) {
        _targets.Prepare(pass.target, pass.targetSize, pass.depth, pass.targetDescriptor);
      }
      drawsWindow = drawsWindow || pass.target == 0;
    }
    // Glyphs of the whole list go in before any pass is planned, so that the places Plan reads
    // from the atlas are final for this frame.
    AddGlyphs(list);

    _plan.Clear();
    std::vector<std::vector<DrawStep>> steps;
    steps.reserve(list.passes.size());
    const DrawPlan::TextureOf textureOf = [this](const DrawItem& item, Vector4& uv) { return TextureOf(item, uv); };
    // Passes that will be skipped below are planned too, which keeps steps[i] matched to
    // passes[i].
    for (const DrawPass& pass : list.passes) steps.push_back(_plan.Plan(pass, textureOf));
    UploadQuads();

    // A list that draws only into offscreen targets leaves the window as it is.
    if (drawsWindow) ClearBars(area, drawable);
    for (std::size_t i = 0; i < list.passes.size(); ++i) {
      const DrawPass& pass = list.passes[i];
      if (pass.target < 0 && !(warmUp && pass.target == WarmUpTarget)) {
        Logger::Error("a draw pass has the target " + std::to_string(pass.target) + ", which does not exist");
        continue;
      }
      DrawPassSteps(pass, steps[i], area);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CheckGl("drawing a frame");
  }

  // Runs the programs once with their blends, so that work a driver puts off until the first draw
  // happens here and not during a frame. A new program or blend needs an item here and an entry in
  // Programs().
  void WarmUp() {
    DrawItem box;
    box.kind = DrawKind::Mesh;
    box.blend = BlendMode::Opaque;
    box.model = glm::scale(Matrix4(1.0f), Vector3(2.0f));
    box.model[3] = Vector4(0, 0, 5, 1);
    // Casting and receiving shadows brings in the shadow map and the shadowed mesh program.
    box.castsShadows = box.receivesShadows = true;
    DrawItem plainBox = box;
    // A blended box that takes no shadows uses the plain mesh program.
    plainBox.receivesShadows = false;
    plainBox.blend = BlendMode::Alpha;
    DrawItem sprite;
    sprite.corners = {Vector3{-1, -1, 4}, {1, -1, 4}, {1, 1, 4}, {-1, 1, 4}};
    DrawItem glyph = sprite;
    glyph.kind = DrawKind::Glyph;
    glyph.codepoint = U'A';
    glyph.fontSize = 16;

    DrawPass world;
    world.target = WarmUpTarget;
    world.targetSize = {16, 16};
    world.clear = ClearFlags::Sky;
    world.depth = true;
    // glm::ortho looks along negative z by default. The flip puts positive z in front of the
    // camera, so the items at 4 and 5 lie within the range of 0 to 20.
    world.viewProjection =
        glm::ortho(-4.0f, 4.0f, -4.0f, 4.0f, 0.0f, 20.0f) * glm::scale(Matrix4(1.0f), Vector3(1, 1, -1));
    world.environment.shadowStrength = 0.5f;
    world.environment.fog = FogMode::Linear;
    world.items = {box, plainBox};
    for (const BlendMode blend : {BlendMode::Opaque, BlendMode::Alpha, BlendMode::Additive}) {
      sprite.blend = glyph.blend = blend;
      world.items.push_back(sprite);
      world.items.push_back(glyph);
    }
    // The same items once more without depth, with the default environment and inside a clip.
    DrawPass canvas = world;
    canvas.clear = ClearFlags::SolidColor;
    canvas.depth = false;
    canvas.environment = {};
    canvas.clips = {Rect{0, 0, 8, 8}};
    for (DrawItem& item : canvas.items) item.clip = 0;

    DrawList list;
    list.passes = {world, canvas};
    Draw(list, true);
    // Waits until the GPU has carried out the draws, so that their cost falls here, before the
    // target is released.
    glFinish();
    _targets.Release(WarmUpTarget);
  }

  CapturedImage ReadPixels() const {
    CapturedImage image;
    const glm::ivec4 box = _area.area;
    // An empty area gives an empty image.
    if (box.z <= 0 || box.w <= 0) return image;
    image.width = box.z;
    image.height = box.w;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(box.z) * box.w * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(box.x, box.y, box.z, box.w, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    CheckGl("reading the picture back");
    image.rgba.resize(bottomUp.size());
    const std::size_t rowBytes = static_cast<std::size_t>(box.z) * 4;
    // OpenGL returns the bottom row first and the image starts at the top: with three rows, row 0
    // is copied from row 2.
    for (int row = 0; row < box.w; ++row) {
      std::copy_n(bottomUp.data() + (box.w - 1 - row) * rowBytes, rowBytes, image.rgba.data() + row * rowBytes);
    }
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the window is opaque
    return image;
  }

  void Present() { _window.SwapBuffers(); }

 private:
  // What the GL state is known to be. Apart from cull, the starting values match no real setting,
  // so the first Use call after a reset goes through to OpenGL.
  struct State {
    GLuint program = ~0u, vertexArray = ~0u, texture = ~0u;
    int blend = -1, writeDepth = -1, cull = -1;
    glm::ivec4 scissor{-1};
  };

  // When the atlas cannot take a glyph, the round ends and a second one starts again from the
  // first glyph. A glyph still missing after that is left out by TextureOf, because Find does not
  // know it.
  void AddGlyphs(const DrawList& list) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      bool complete = true;
      for (const DrawPass& pass : list.passes) {
        for (const DrawItem& item : pass.items) {
          if (item.kind == DrawKind::Glyph && complete) complete = _atlas.Add(item.codepoint, item.fontSize);
        }
      }
      if (complete) break;
    }
    _atlas.Upload();
  }

  // Answers DrawPlan's question for a quad's texture; 0 leaves the quad out. Glyphs also get their
  // uv from the atlas. The shared transparent texture counts as 0, since drawing it would change
  // nothing.
  unsigned TextureOf(const DrawItem& item, Vector4& uv) {
    if (item.kind == DrawKind::Glyph) return _atlas.Find(item.codepoint, item.fontSize, uv) ? _atlas.Texture() : 0;
    int target = 0;
    if (ParseRenderTexture(item.texture, target)) return _targets.Texture(target);
    const GLuint texture = _textures.Get(item.texture, item.textureSize);
    return texture == _textures.Transparent() ? 0 : texture;
  }

  // Indices depend only on the number of quads, so the buffer is rebuilt only when a frame needs
  // more than ever before. Capacity doubles from 1024: 3000 quads make it 4096.
  void EnsureIndices(std::uint32_t quads) {
    if (quads <= _indexCapacity) return;
    std::uint32_t capacity = std::max<std::uint32_t>(_indexCapacity, 1024);
    while (capacity < quads) capacity *= 2;
    std::vector<GLuint> indices;
    indices.reserve(static_cast<std::size_t>(capacity) * 6);
    for (GLuint quad = 0; quad < capacity; ++quad) {
      // Two triangles share the corners 0 and 2; quad 1 gets 4, 5, 6, 6, 7, 4.
      for (const GLuint corner : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(quad * 4 + corner);
    }
    // The index buffer is reached through the vertex array that remembers it, so that array must
    // be bound for the upload.
    glBindVertexArray(_quadArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    _indexCapacity = capacity;
  }

  void UploadQuads() {
    if (_plan.QuadCount() == 0) return;
    EnsureIndices(_plan.QuadCount());
    glBindBuffer(GL_ARRAY_BUFFER, _quadVertices);
    const auto& vertices = _plan.Vertices();
    // Fresh storage each frame spares the driver from waiting for draws that still read the old
    // quads.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    CheckGl("uploading quads");
  }

  // Only the bars around the phone's picture are cleared; the picture itself is covered by its passes.
  static void ClearBars(const Letterbox& area, glm::ivec2 drawable) {
    const glm::ivec4 box = area.area;
    // Left, right, below and above the picture. With a 1000 by 600 window and the picture at 300,
    // 0, 400, 600, the first two are each 300 wide and the last two have no height and are
    // skipped.
    const glm::ivec4 bars[4] = {{0, 0, box.x, drawable.y},
                                {box.x + box.z, 0, drawable.x - box.x - box.z, drawable.y},
                                {box.x, 0, box.z, box.y},
                                {box.x, box.y + box.w, box.z, drawable.y - box.y - box.w}};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    for (const glm::ivec4& bar : bars) {
      if (bar.z <= 0 || bar.w <= 0) continue;
      // glClear keeps to the scissor box, which limits each clear to its bar.
      glScissor(bar.x, bar.y, bar.z, bar.w);
      glClear(GL_COLOR_BUFFER_BIT);
    }
  }

  // Hands the pass's camera, fog, light, shadow and sky values to the programs before the steps
  // run. Uniforms belong to one program each, so shared values are set in several.
  void SetPassUniforms(const DrawPass& pass, bool shadows) {
    const Environment& environment = pass.environment;
    const Vector4 fog{static_cast<float>(environment.fog), environment.fogDensity, environment.fogStart,
                      environment.fogEnd};
    const Vector4 fogDepth = FogDepthRow(pass.viewProjection);
    const Vector3 fogColor{environment.fogColor.r, environment.fogColor.g, environment.fogColor.b};
    for (GlProgram* program : {&_quadProgram, &_meshProgram, &_shadowedMeshProgram}) {
      glUseProgram(program->Id());
      glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, &pass.viewProjection[0][0]);
      glUniform4fv(program->Uniform("uFog"), 1, &fog.x);
      glUniform4fv(program->Uniform("uFogDepth"), 1, &fogDepth.x);
      glUniform3fv(program->Uniform("uFogColor"), 1, &fogColor.x);
    }
    const float length = glm::length(environment.lightDirection);
    // The direction is turned around and normalised: 0, -2, 0 becomes 0, 1, 0. A zero direction
    // stays zero instead of dividing by zero.
    const Vector3 towardsLight = length > 1e-6f ? -environment.lightDirection / length : Vector3(0);
    const Vector3 light = Vector3(environment.lightColor.r, environment.lightColor.g, environment.lightColor.b) *
                          environment.lightIntensity;
    const Vector3 ambient{environment.ambient.r, environment.ambient.g, environment.ambient.b};
    for (GlProgram* program : {&_meshProgram, &_shadowedMeshProgram}) {
      glUseProgram(program->Id());
      glUniform3fv(program->Uniform("uTowardsLight"), 1, &towardsLight.x);
      glUniform3fv(program->Uniform("uLightColor"), 1, &light.x);
      glUniform3fv(program->Uniform("uAmbient"), 1, &ambient.x);
    }
    // The world-to-shadow matrix belongs to this pass only when Update has just made the map for
    // it.
    if (shadows) {
      glUseProgram(_shadowedMeshProgram.Id());
      glUniform1f(_shadowedMeshProgram.Uniform("uShadowStrength"), std::clamp(environment.shadowStrength, 0.0f, 1.0f));
      glUniformMatrix4fv(_shadowedMeshProgram.Uniform("uWorldToShadow"), 1, GL_FALSE, &_shadows.WorldToShadow()[0][0]);
      // Soft shadows read four filtered texels up to 1.5 texels out on a turned grid, which hides the steps along the
      // map's rows as well as a square grid of nine, and a little nearer the light, so that a lit surface does not
      // shade itself. Hard ones read the one texel four times.
      const float spread = environment.softShadows ? 1.5f / static_cast<float>(ShadowMapSize) : 0.0f;
      glUniform1f(_shadowedMeshProgram.Uniform("uShadowSpread"), spread);
    }
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadows ? _shadows.Texture() : 0);
    // Back to unit 0, because DrawQuads binds its textures to whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(_skyProgram.Id());
    glUniform3f(_skyProgram.Uniform("uHorizon"), pass.skyHorizon.r, pass.skyHorizon.g, pass.skyHorizon.b);
    glUniform3f(_skyProgram.Uniform("uTop"), pass.skyTop.r, pass.skyTop.g, pass.skyTop.b);
    // The calls above changed the program behind the record's back, so the record starts afresh.
    _state = {};
  }

  // A viewport without width or height means the whole target. For the window it is given in the
  // phone's coordinates and mapped through the letterbox; offscreen it is already in pixels.
  glm::ivec4 PassViewport(const DrawPass& pass, const Letterbox& area) const {
    const bool whole = pass.viewport.z <= 0 || pass.viewport.w <= 0;
    if (pass.target == 0) return whole ? area.area : area.ToWindow(ToRect(pass.viewport));
    return whole ? glm::ivec4(0, 0, pass.targetSize.x, pass.targetSize.y) : pass.viewport;
  }

  // An index outside the pass's clips, such as -1, means no clip. The viewport bounds the result,
  // so a clip can never reach into the bars.
  glm::ivec4 ClipBox(const DrawPass& pass, int clip, const Letterbox& area, glm::ivec4 viewport) const {
    if (clip < 0 || clip >= static_cast<int>(pass.clips.size())) return viewport;
    const Rect& rect = pass.clips[static_cast<std::size_t>(clip)];
    return Intersect(pass.target == 0 ? area.ToWindow(rect) : Grown(rect), viewport);
  }

  // While steps are drawn, a program must be changed through here; a direct glUseProgram would
  // make the record wrong and a later call would be skipped. The same holds for the other Use
  // methods.
  void UseProgram(GLuint program) {
    if (_state.program != program) glUseProgram(_state.program = program);
  }
  void UseVertexArray(GLuint vertexArray) {
    if (_state.vertexArray != vertexArray) glBindVertexArray(_state.vertexArray = vertexArray);
  }
  void UseBlend(BlendMode blend) {
    if (_state.blend == static_cast<int>(blend)) return;
    _state.blend = static_cast<int>(blend);
    if (blend == BlendMode::Opaque) {
      glDisable(GL_BLEND);
      return;
    }
    glEnable(GL_BLEND);
    // Quad colours already contain their alpha, so the source factor is one. White at alpha 0.5
    // arrives as 0.5 and over a background of 0.4 gives 0.5 + 0.4 * 0.5 = 0.7; additive gives 0.9.
    glBlendFunc(GL_ONE, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  }
  void UseDepthWrite(bool write) {
    if (_state.writeDepth != static_cast<int>(write)) glDepthMask((_state.writeDepth = write) ? GL_TRUE : GL_FALSE);
  }
  void UseScissor(glm::ivec4 box) {
    if (_state.scissor != box) glScissor((_state.scissor = box).x, box.y, box.z, box.w);
  }
  // -1: no culling; 0: anticlockwise faces are front; 1: clockwise faces are front.
  void UseCulling(int mode) {
    if (_state.cull == mode) return;
    if (mode < 0) {
      glDisable(GL_CULL_FACE);
    } else {
      // Culling is switched on only when coming from none; between modes 0 and 1 the front face
      // alone changes.
      if (_state.cull < 0) glEnable(GL_CULL_FACE);
      glFrontFace(mode == 0 ? GL_CCW : GL_CW);
    }
    _state.cull = mode;
  }

  void DrawPassSteps(const DrawPass& pass, const std::vector<DrawStep>& steps, const Letterbox& area) {
    bool receivers = false;
    for (const DrawStep& step : steps) receivers = receivers || (step.mesh && step.mesh->receivesShadows);
    // The shadow map is updated only when a mesh in this pass receives shadows, and before the
    // pass's framebuffer and viewport are set, so those are not disturbed by it.
    const bool shadows = receivers && _shadows.Update(pass, _depthProgram, _meshes);

    glBindFramebuffer(
        GL_FRAMEBUFFER,
        pass.target == 0
            ? 0
            : _targets.Prepare(pass.target, pass.targetSize, pass.depth, pass.targetDescriptor).framebuffer);
    // The viewport also bounds the clear below, through the scissor box, so a pass can clear a
    // part of its target and keep the rest.
    const glm::ivec4 viewport = PassViewport(pass, area);
    if (viewport.z <= 0 || viewport.w <= 0) return;
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    GLbitfield clear = 0;
    if (pass.clear == ClearFlags::SolidColor) {
      const Color& color = pass.clearColor;
      // Premultiplied like the quads: red at alpha 0.5 clears to 0.5, 0, 0, 0.5.
      glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
      clear |= GL_COLOR_BUFFER_BIT;
    }
    // A sky pass clears its depth but not its colour, which its sky step draws. The depth mask
    // must be on, because glClear obeys it.
    if (pass.depth && pass.clear != ClearFlags::Nothing) {
      glDepthMask(GL_TRUE);
      clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    if (pass.depth) {
      glEnable(GL_DEPTH_TEST);
      // Equal depth passes, so of two opaque items in the same plane the later one in the list
      // shows.
      glDepthFunc(GL_LEQUAL);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    SetPassUniforms(pass, shadows);
    // The record's starting value for cull is a real mode, no culling, so OpenGL has to be made to
    // match. Otherwise a box in the pass before could leave culling on for this pass's quads.
    glDisable(GL_CULL_FACE);
    _state.cull = -1;

    for (const DrawStep& step : steps) {
      UseScissor(ClipBox(pass, step.clip, area, viewport));
      // Nothing could show through an empty box, so the step is skipped before it changes more
      // state.
      if (_state.scissor.z <= 0 || _state.scissor.w <= 0) continue;
      UseBlend(step.blend);
      UseDepthWrite(pass.depth && step.writeDepth);
      switch (step.kind) {
        case DrawStep::Kind::Quads:
          DrawQuads(step);
          break;
        case DrawStep::Kind::Mesh:
          DrawMesh(pass, *step.mesh, shadows);
          break;
        case DrawStep::Kind::Sky:
          DrawSky();
          break;
      }
    }
    // Left on, so that a later depth clear is not blocked by the mask.
    UseDepthWrite(true);
    if (pass.target != 0) _targets.Finish(pass.target);
    CheckGl("drawing a pass");
  }

  void DrawQuads(const DrawStep& step) {
    UseProgram(_quadProgram.Id());
    UseVertexArray(_quadArray);
    // Quads show from both sides, so a mirrored or turned sprite does not vanish.
    UseCulling(-1);
    if (_state.texture != step.texture) glBindTexture(GL_TEXTURE_2D, _state.texture = step.texture);
    glUniform1f(_quadProgram.Uniform("uFogTint"), step.blend == BlendMode::Additive ? 0.0f : 1.0f);
    // The offset is in bytes: a step that starts at quad 10 begins at 10 * 6 * 4 = 240. The
    // indices count from the start of the frame's vertices, so the vertex pointers never move.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(step.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(step.firstQuad) * 6 * sizeof(GLuint)));
  }

  void DrawMesh(const DrawPass& pass, const DrawItem& item, bool shadows) {
    GlProgram& program = shadows && item.receivesShadows ? _shadowedMeshProgram : _meshProgram;
    UseProgram(program.Id());
    UseVertexArray(_meshes.VertexArray());
    if (item.mesh == MeshShape::Box) {
      // A mirroring matrix, such as a scale of -1, 1, 1, reverses the order of the corners on
      // screen and flips the sign of the determinant. The front face follows that sign; a fixed
      // choice would show the inside of a mirrored box.
      UseCulling(glm::determinant(pass.viewProjection * item.model) < 0 ? 0 : 1);
    } else {
      // Other shapes are drawn from both sides.
      UseCulling(-1);
    }
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling: a
    // scale of 2, 1, 1 turns into 0.5, 1, 1.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    const float alpha = std::clamp(item.color.a, 0.0f, 1.0f);
    // The alpha of the emission acts as its strength.
    const Vector3 emission = Vector3(item.emission.r, item.emission.g, item.emission.b) * item.emission.a;
    glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, &item.model[0][0]);
    glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, &normalMatrix[0][0]);
    glUniform3f(program.Uniform("uColor"), item.color.r, item.color.g, item.color.b);
    glUniform3fv(program.Uniform("uEmission"), 1, &emission.x);
    // An opaque mesh ignores the alpha of its colour.
    glUniform1f(program.Uniform("uAlpha"), item.blend == BlendMode::Opaque ? 1.0f : alpha);
    glUniform1f(program.Uniform("uDesaturate"), std::clamp(item.desaturate, 0.0f, 1.0f));
    _meshes.Draw(item.mesh);
  }

  // Draws a single triangle of three vertices. The empty array is bound so that no quad attributes
  // are fetched for them.
  void DrawSky() {
    UseProgram(_skyProgram.Id());
    UseVertexArray(_emptyArray);
    UseCulling(-1);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }

  // Held by reference, so the window must outlive the device; DesktopDevice declares it ahead of
  // the renderer and thus destroys it later.
  Window& _window;
  TextureCache _textures;
  GlyphAtlas _atlas;
  RenderTargets _targets;
  ShadowMap _shadows;
  MeshGeometry _meshes;
  GlProgram _quadProgram, _meshProgram, _shadowedMeshProgram, _depthProgram, _skyProgram;
  GLuint _quadArray = 0, _emptyArray = 0, _quadVertices = 0, _quadIndices = 0;
  // The number of quads the index buffer covers, not the number of indices.
  std::uint32_t _indexCapacity = 0;
  DrawPlan _plan;
  // Where the last real Draw put the phone's picture in the window, in pixels.
  Letterbox _area;
  // Meaningful only while the steps of a pass are drawn.
  State _state;
};

// Programs and buffers are made at once, so the window's context must already be current; a shader
// that fails to compile throws from here.
GlRenderer::GlRenderer(Window& window, FreeTypeFont& font, std::filesystem::path assetRoot)
    : _device(std::make_unique<Device>(window, font, std::move(assetRoot))) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw(const DrawList& list) { _device->Draw(list, false); }
void GlRenderer::Present() { _device->Present(); }
void GlRenderer::WarmUp() { _device->WarmUp(); }

// Written by hand to match the warm-up, so the two have to be changed together.
const std::vector<ShaderVariants>& GlRenderer::Programs() {
  // What Device::WarmUp draws: sprites and glyphs in each blend, a lit box that casts and takes shadows over the sky,
  // and a blended box and the opaque one without shadows in the canvas pass.
  static const std::vector<ShaderVariants> programs{{"Quad", {"Opaque", "Alpha", "Additive"}},
                                                    {"Mesh", {"Opaque", "Alpha"}},
                                                    {"ShadowedMesh", {"Opaque"}},
                                                    {"Depth", {"Opaque"}},
                                                    {"Sky", {"Opaque"}}};
  return programs;
}
CapturedImage GlRenderer::ReadPixels() const { return _device->ReadPixels(); }
// Reads the back buffer like ReadPixels and so must also come before Present.
bool GlRenderer::SaveScreenshot(const std::filesystem::path& file) const { return ReadPixels().SavePng(file); }

}  // namespace Engine
