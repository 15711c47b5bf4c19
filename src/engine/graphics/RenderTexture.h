#pragma once
// An offscreen picture a camera draws into and a later pass samples as "rt:N". Ids are per application and start
// at 1; the device keeps the pixels for as long as draw lists name the id.
#include <atomic>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace Engine {

/// 8-bit colour with alpha is the only colour format.
enum class RenderTextureFormat : std::uint8_t { ARGB32 };
/// How a sampled texture is filtered between its pixels.
enum class FilterMode : std::uint8_t { Point, Bilinear };

/// What a render texture holds and how it is sampled; the device makes its buffers from it.
struct RenderTextureDescriptor {
  glm::ivec2 size{1, 1};
  /// 0 (the device adds one when a pass needs depth), 16 or 24.
  int depthBufferBits = 0;
  RenderTextureFormat format = RenderTextureFormat::ARGB32;
  /// Samples a pixel is drawn with: 1, 2, 4 or 8; resolved before the texture is sampled.
  int antiAliasing = 1;
  /// Smaller copies made after each pass that draws into it.
  bool useMipMap = false;
  FilterMode filterMode = FilterMode::Bilinear;
  std::string name;
  friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;
};

class RenderTexture {
 public:
  /// A new texture of `size` pixels with its own id and the descriptor's defaults.
  static std::shared_ptr<RenderTexture> Create(glm::ivec2 size);
  /// A new texture as described, with its own id. Throws on a depth or sample count the devices cannot make.
  static std::shared_ptr<RenderTexture> Create(RenderTextureDescriptor descriptor);

  int Id() const { return _id; }
  glm::ivec2 Size() const { return _descriptor.size; }
  int Width() const { return _descriptor.size.x; }
  int Height() const { return _descriptor.size.y; }
  const RenderTextureDescriptor& Descriptor() const { return _descriptor; }
  const std::string& Name() const { return _descriptor.name; }

  RenderTexture(int id, RenderTextureDescriptor descriptor) : _id(id), _descriptor(std::move(descriptor)) { ++_live; }
  ~RenderTexture() { --_live; }
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;
  /// Textures of every application in the process that are still held; for leak checks.
  static int LiveCount() { return _live.load(); }

 private:
  static inline std::atomic<int> _live{0};
  int _id;
  RenderTextureDescriptor _descriptor;
};

}  // namespace Engine
