/*
 * Builds the world's draw passes. The WorldRenderer constructor registers a producer with the
 * DrawListBuilder, and each call of it makes a fresh Producer. Produce orders the enabled cameras,
 * gathers renderers and environment once for all of them, and has AddCamera append one or two
 * passes per camera: a copy of its blit source, then what its culling mask lets through.
 * SpriteItem, MeshItem and WorldText::Glyphs fill the items; AddCamera sorts the blended ones. The
 * set of art already reported outlives each Producer, so an unreadable piece of art is not logged
 * again on the next call.
 */
#include "engine/graphics/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/ArtSize.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawListBuilder.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/WorldText.h"

namespace Engine {
namespace {

/// The largest texture a sprite asks for, each way.
constexpr int MaximumTexturePixels = 4096;
/// Texture scales are rounded up to the next of eight steps an octave, so a sprite that grows or shrinks a little
/// reuses its texture, and the device's cache holds few sizes of each piece of art.
constexpr float ScaleStepsAnOctave = 8;

// Climbs to the root first, so the path reads from the top down, as in "Room/Door/Leaf".
std::string PathOf(const SceneObject& object) {
  return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

/// The alphas of the sprites above the object.
float InheritedAlpha(const SceneObject& object) {
  float alpha = 1;
  // Starts at the parent: the callers multiply in the object's own alpha themselves.
  for (const SceneObject* at = object.Parent(); at; at = at->Parent())
    if (auto* sprite = at->GetComponent<SpriteRenderer>()) alpha *= sprite->Alpha();
  return alpha;
}

// Takes the larger of the two ratios, so neither side gets too few pixels and the art keeps its
// proportions. Art of 100 by 50 covering 110 by 55 needs 1.1; log2 of that times 8 is 1.1, rounded
// up to 2, so the scale is 2^(2/8), about 1.189, and the texture 119 by 60. The floor of 1e-3
// keeps log2 away from zero, and the 1e-3 taken off before the ceil stops a rounding error from
// adding a pixel.
glm::ivec2 TexturePixels(Vector2 artPixels, Vector2 screenPixels) {
  const float needed = std::max(screenPixels.x / artPixels.x, screenPixels.y / artPixels.y);
  const float scale =
      std::exp2(std::ceil(std::log2(std::max(needed, 1e-3f)) * ScaleStepsAnOctave) / ScaleStepsAnOctave);
  // Limited before the conversion: a sprite scaled past what an int holds would convert to nothing defined.
  return glm::ivec2(glm::clamp(glm::ceil(artPixels * scale - 1e-3f), Vector2(1), Vector2(MaximumTexturePixels)));
}

// An item with the keys it is sorted by; the keys are dropped once the item goes into the pass.
struct Candidate {
  DrawItem item;
  int sortingOrder = 0;
  float distance = 0;  // along the camera's view
  std::size_t sceneOrder = 0;
};

Environment SceneEnvironment(Application& app) {
  Environment environment;
  const auto& settings = app.Static<RenderSettings>();
  const auto ambient = settings.ambientColor;
  const float intensity = settings.ambientIntensity;
  environment.ambient = {ambient.r * intensity, ambient.g * intensity, ambient.b * intensity, 1};
  environment.fog = settings.fog ? settings.fogMode : FogMode::None;
  environment.fogColor = settings.fogColor;
  environment.fogDensity = settings.fogDensity;
  environment.fogStart = settings.fogStart;
  environment.fogEnd = settings.fogEnd;
  // These zeros stand when no light is enabled, leaving the ambient colour alone.
  environment.lightIntensity = 0;
  environment.shadowStrength = 0;
  for (auto* light : app.FindComponents<Light>()) {
    // The first enabled light found is the one used; the break below ignores the rest.
    if (!light->Enabled()) continue;
    environment.lightDirection = light->Direction();
    environment.lightColor = light->GetColor();
    environment.lightIntensity = light->Intensity();
    environment.shadowStrength = light->Shadows() == LightShadows::None ? 0 : light->ShadowStrength();
    environment.softShadows = light->Shadows() == LightShadows::Soft;
    break;
  }
  return environment;
}

class Producer {
 public:
  explicit Producer(Application& app) : _app(app) {}

  void Produce(DrawList& list) {
    auto cameras = _app.FindComponents<Camera>();
    std::erase_if(cameras, [](Camera* camera) { return !camera->Enabled(); });
    // Cameras with a target texture come before those drawing to the screen, so a texture is
    // filled before a screen camera shows it. Within each group lower depth goes first, and equal
    // depths keep the order they were found in.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) {
      const bool aScreen = !a->TargetTexture(), bScreen = !b->TargetTexture();
      return aScreen != bScreen ? bScreen : a->Depth() < b->Depth();
    });
    if (cameras.empty()) return;
    _renderers = _app.FindComponents<Renderer>();
    _environment = SceneEnvironment(_app);
    for (auto* camera : cameras) AddCamera(*camera, list);
  }

 private:
  DrawPass PassOf(const Camera& camera) const {
    DrawPass pass;
    if (const auto& texture = camera.TargetTexture()) {
      pass.target = texture->Id();
      pass.targetSize = texture->Size();
      pass.targetDescriptor = texture->Descriptor();
    }
    const Rect viewport = camera.Viewport();
    // A full viewport leaves pass.viewport at its default. Otherwise fractions become whole pixels
    // of the target: {0.5, 0, 0.5, 1} on 1080 by 1920 gives (540, 0, 540, 1920).
    if (viewport != Rect{0, 0, 1, 1}) {
      const Vector2 whole(camera.TargetTexture() ? camera.TargetTexture()->Size()
                                                 : _app.Static<DrawListBuilder>().WindowSize());
      pass.viewport = glm::ivec4(glm::round(
          Vector4(viewport.x * whole.x, viewport.y * whole.y, viewport.width * whole.x, viewport.height * whole.y)));
    }
    const auto& settings = _app.Static<RenderSettings>();
    // Without a skybox there is no sky to clear to, so the background colour is used.
    pass.clear = camera.Clear() == ClearFlags::Sky && !settings.hasSkybox ? ClearFlags::SolidColor : camera.Clear();
    pass.clearColor = camera.BackgroundColor();
    pass.skyTop = settings.skyTop;
    pass.skyHorizon = settings.skyHorizon;
    return pass;
  }

  void AddCamera(const Camera& camera, DrawList& list) {
    DrawPass pass = PassOf(camera);
    if (const auto& source = camera.BlitSource()) {
      // A copy in the camera's own pixels, before (and beneath) anything it draws.
      const Vector2 size(camera.PixelSize());
      // Copied before depth, camera matrix and environment are set: the blit needs only the
      // target, viewport and clear.
      DrawPass blit = pass;
      blit.viewProjection = glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f);
      DrawItem copy;
      copy.blend = BlendMode::Opaque;
      copy.corners = {Vector3{0, 0, 0}, {size.x, 0, 0}, {size.x, size.y, 0}, {0, size.y, 0}};
      copy.texture = "rt:" + std::to_string(source->Id());
      copy.textureSize = source->Size();
      copy.source = PathOf(camera.Owner());
      blit.items.push_back(std::move(copy));
      list.passes.push_back(std::move(blit));
      // The blit pass has already cleared; clearing again would wipe out the copy.
      pass.clear = ClearFlags::Nothing;
      // With an empty mask nothing can be drawn, so the copy is the camera's only pass.
      if (camera.CullingMask() == 0) return;
    }
    pass.depth = true;
    pass.viewProjection = camera.ViewProjection();
    pass.environment = _environment;

    const auto& view = camera.GetTransform();
    const Vector3 eye = view.Position(), forward = view.Rotation() * Vector3(0, 0, 1);
    // The orthographic size is half the view's height in world units: 1920 pixels at size 5 give
    // 192 pixels a unit.
    const float pixelsPerUnit = static_cast<float>(camera.PixelSize().y) / (2 * camera.OrthographicSize());
    std::vector<Candidate> opaque, blended;
    for (std::size_t index = 0; index < _renderers.size(); ++index) {
      Renderer& renderer = *_renderers[index];
      const SceneObject& object = renderer.Owner();
      // Bit n of the mask admits layer n; the & 31 keeps the shift within 32 bits.
      if (!renderer.Enabled() || !(camera.CullingMask() >> (object.Layer() & 31) & 1u)) continue;
      Candidate candidate;
      candidate.item.source = PathOf(object);
      candidate.sortingOrder = renderer.SortingOrder();
      // Depth along the view direction rather than straight-line distance, so moving an item
      // sideways does not change its order.
      candidate.distance = glm::dot(renderer.GetTransform().Position() - eye, forward);
      candidate.sceneOrder = index;
      if (auto* text = dynamic_cast<WorldText*>(&renderer)) {
        // A label is one quad a glyph, all at the label's distance, in reading order.
        std::vector<DrawItem> glyphs;
        text->Glyphs(pixelsPerUnit, InheritedAlpha(object), glyphs);
        // Each glyph copies the label's sorting order and distance. The keys are therefore equal,
        // and the stable sort below keeps the glyphs in reading order.
        for (auto& glyph : glyphs) {
          Candidate letter = candidate;
          glyph.source = candidate.item.source;
          letter.item = std::move(glyph);
          blended.push_back(std::move(letter));
        }
        continue;
      }
      if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer)) {
        if (!SpriteItem(*sprite, pixelsPerUnit, candidate.item)) continue;
      } else if (auto* mesh = dynamic_cast<MeshRenderer*>(&renderer)) {
        MeshItem(*mesh, candidate.item);
      } else {
        continue;
      }
      (candidate.item.blend == BlendMode::Opaque ? opaque : blended).push_back(std::move(candidate));
    }
    // Blended items are drawn in list order: by sorting order, then back to front.
    std::stable_sort(blended.begin(), blended.end(), [](const Candidate& a, const Candidate& b) {
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
      return a.distance > b.distance;
    });
    // Opaque items go in unsorted, ahead of the blended ones, which have to find them already
    // drawn to blend over them.
    for (auto& candidate : opaque) pass.items.push_back(std::move(candidate.item));
    for (auto& candidate : blended) pass.items.push_back(std::move(candidate.item));
    list.passes.push_back(std::move(pass));
  }

  // Fills the item and returns true, or returns false when the size cannot be read, in which case
  // the caller leaves the sprite out.
  bool SpriteItem(const SpriteRenderer& sprite, float pixelsPerUnit, DrawItem& item) {
    Vector2 size;
    try {
      size = sprite.Size();
    } catch (const std::exception& error) {
      // The insert succeeds only the first time a path is seen, so the error is logged once rather
      // than on each call.
      if (_reported.insert(sprite.Art().path).second) Logger::Error(error.what(), &sprite.Owner());
      return false;
    }
    const Matrix4 model = sprite.GetTransform().LocalToWorld();
    const Vector2 half = size / 2.0f;
    // Runs round from the lower left, so corner 1 minus corner 0 is the width edge and corner 3
    // minus corner 0 the height edge, as the texture size below relies on.
    const Vector2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (int corner = 0; corner < 4; ++corner) item.corners[corner] = Vector3(model * Vector4(local[corner], 0, 1));
    item.kind = DrawKind::Sprite;
    item.blend = sprite.Blend();
    Color color = sprite.GetColor();
    color.a *= InheritedAlpha(sprite.Owner());
    item.color = color;
    item.texture = sprite.Art().AssetPath();
    if (!sprite.Art().Empty()) {
      // Measured on the transformed edges, so the scale of the object and its parents counts and
      // rotation does not matter.
      const Vector2 screen{glm::length(item.corners[1] - item.corners[0]) * pixelsPerUnit,
                           glm::length(item.corners[3] - item.corners[0]) * pixelsPerUnit};
      item.textureSize = TexturePixels(sprite.ArtPixels(), screen);
    }
    // Flipping swaps the two ends of an axis: {0, 0, 1, 1} becomes {1, 0, 0, 1} with FlipX.
    item.uv = {sprite.FlipX() ? 1.0f : 0.0f, sprite.FlipY() ? 1.0f : 0.0f, sprite.FlipX() ? 0.0f : 1.0f,
               sprite.FlipY() ? 0.0f : 1.0f};
    return true;
  }

  static void MeshItem(const MeshRenderer& mesh, DrawItem& item) {
    const Material& material = mesh.GetMaterial();
    item.kind = DrawKind::Mesh;
    item.mesh = mesh.Shape();
    item.model = mesh.GetTransform().LocalToWorld();
    Color color = material.GetColor();
    color.a *= InheritedAlpha(mesh.Owner());
    item.color = color;
    // An opaque material faded below full alpha, say to 0.5 by a sprite above it, is drawn
    // blended; AddCamera then sorts it with the blended items.
    item.blend = material.Blend() == BlendMode::Opaque && color.a < 1 ? BlendMode::Alpha : material.Blend();
    item.emission = material.Emission();
    item.castsShadows = mesh.CastsShadows();
    item.receivesShadows = mesh.ReceivesShadows();
  }

  Application& _app;
  std::vector<Renderer*> _renderers;
  Environment _environment;
  std::set<std::string>& _reported = ReportedArt();
  static std::set<std::string>& ReportedArt() {
    static std::set<std::string> reported;
    return reported;
  }
};

}  // namespace

// Static makes the instance on first use, so calling this from each renderer's constructor
// registers one producer only.
void WorldRenderer::Ensure() { Application::Current().Static<WorldRenderer>(); }

WorldRenderer::WorldRenderer() : _builder(&Application::Current().Static<DrawListBuilder>()) {
  auto& app = Application::Current();
  // The lambda holds the application by reference, so the producer has to be removed while the
  // application still exists; the destructor does that.
  _producer = _builder->AddProducer(ProducerOrder, [&app](DrawList& list) { Producer(app).Produce(list); });
}

WorldRenderer::~WorldRenderer() { _builder->RemoveProducer(_producer); }

}  // namespace Engine
