/*
 * Orders the items of a pass and packs their quads for drawing. Plan picks the order, and AddItem
 * turns each item into a mesh step or into four vertices that extend the last quad step or start a
 * new one. The vertices pile up over the passes of a frame until Clear, while each pass gets its
 * own list of steps, which points into the pass's items and must not outlive them.
 */
#include "platform/desktop/DrawPlan.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Rounds to the nearest step: 0.5 becomes 128, and values outside 0 to 1 are clamped.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

// Where w is almost zero the division is left out, so the sort never sees an infinite depth from
// it.
float ClipDepth(const Matrix4& viewProjection, const Vector3& point) {
  const Vector4 clip = viewProjection * Vector4(point, 1);
  return std::abs(clip.w) > 1e-6f ? clip.z / clip.w : clip.z;
}

// One depth stands for the whole item: a mesh is measured at its model origin, a quad at the mean
// of its corners.
float ItemDepth(const DrawPass& pass, const DrawItem& item) {
  if (item.kind == DrawKind::Mesh) return ClipDepth(pass.viewProjection, Vector3(item.model[3]));
  const Vector3 centre = (item.corners[0] + item.corners[1] + item.corners[2] + item.corners[3]) * 0.25f;
  return ClipDepth(pass.viewProjection, centre);
}

bool Invisible(const DrawItem& item) { return item.blend != BlendMode::Opaque && item.color.a <= 0; }

}  // namespace

void DrawPlan::AddItem(const DrawItem& item, bool writeDepth, const TextureOf& textureOf,
                       std::vector<DrawStep>& steps) {
  if (item.kind == DrawKind::Mesh) {
    DrawStep step;
    step.kind = DrawStep::Kind::Mesh;
    step.blend = item.blend;
    step.writeDepth = writeDepth;
    step.clip = item.clip;
    step.mesh = &item;
    steps.push_back(step);
    return;
  }
  Vector4 uv = item.uv;
  const unsigned texture = textureOf(item, uv);
  if (texture == 0) return;
  // Colours are multiplied by alpha here: red 1 with alpha 0.5 is stored as 128, 0, 0, 128.
  const float alpha = std::clamp(item.color.a, 0.0f, 1.0f);
  const std::uint8_t color[4] = {ToByte(item.color.r * alpha), ToByte(item.color.g * alpha),
                                 ToByte(item.color.b * alpha), ToByte(alpha)};
  const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
  const std::uint32_t quad = QuadCount();
  for (int corner = 0; corner < 4; ++corner) {
    QuadVertex vertex{item.corners[corner],
                      uvs[corner],
                      {color[0], color[1], color[2], color[3]},
                      ToByte(item.desaturate),
                      {0, 0, 0}};
    _vertices.push_back(vertex);
  }
  // Only the last step can grow, so a mesh or another texture in between starts a new step and the
  // drawing order is kept.
  if (!steps.empty()) {
    DrawStep& last = steps.back();
    if (last.kind == DrawStep::Kind::Quads && last.texture == texture && last.blend == item.blend &&
        last.clip == item.clip && last.writeDepth == writeDepth && last.firstQuad + last.quadCount == quad) {
      ++last.quadCount;
      return;
    }
  }
  DrawStep step;
  step.kind = DrawStep::Kind::Quads;
  step.blend = item.blend;
  step.writeDepth = writeDepth;
  step.clip = item.clip;
  step.texture = texture;
  step.firstQuad = quad;
  step.quadCount = 1;
  steps.push_back(step);
}

std::vector<DrawStep> DrawPlan::Plan(const DrawPass& pass, const TextureOf& textureOf) {
  std::vector<DrawStep> steps;
  DrawStep sky;
  sky.kind = DrawStep::Kind::Sky;
  const bool hasSky = pass.clear == ClearFlags::Sky;
  // Without depth the order alone decides what covers what, so the sky goes first and the items
  // keep their list order.
  if (!pass.depth) {
    if (hasSky) steps.push_back(sky);
    for (const DrawItem& item : pass.items) {
      if (!Invisible(item)) AddItem(item, false, textureOf, steps);
    }
    return steps;
  }

  std::vector<std::pair<float, const DrawItem*>> opaque;
  for (const DrawItem& item : pass.items) {
    if (item.blend == BlendMode::Opaque) opaque.emplace_back(ItemDepth(pass, item), &item);
  }
  // Stable, so items of equal depth stay in list order from frame to frame.
  std::stable_sort(opaque.begin(), opaque.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [depth, item] : opaque) AddItem(*item, true, textureOf, steps);
  if (hasSky) steps.push_back(sky);
  for (const DrawItem& item : pass.items) {
    // Blended items are tested against the depth of the opaque ones but write none, so they cannot
    // hide each other.
    if (item.blend != BlendMode::Opaque && !Invisible(item)) AddItem(item, false, textureOf, steps);
  }
  return steps;
}

}  // namespace Engine
