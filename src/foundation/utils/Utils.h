#pragma once
// Small helpers: versions, remapping, text, time, materials, layers and UI coordinates.
#include <array>
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/LayerMask.h"

namespace Engine {
class Material;
class RectTransform;
}  // namespace Engine

namespace Kestrine::Common::Misc {

class Utils {
 public:
  enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

  /// The layers whose triggers meet `currentLayer`'s. Triggers meet on every pair of layers here, so this is every
  /// layer; a layer outside 0..31 throws std::out_of_range.
  static Engine::LayerMask GetPhysicsLayerMask(int currentLayer);
  /// The whole text as a number whatever the locale, "," taken as the decimal point; blanks around it are allowed.
  /// Text that is no number, hexadecimal included, throws std::invalid_argument.
  static float StringToFloat(std::string value);
  /// Sets the blend factors, depth writes, keywords, drawing blend and queue of that mode; another value does nothing.
  static void ChangeRenderMode(Engine::Material& standardShaderMaterial, BlendMode blendMode);
  /// Compact text of a large number; each suffix from its own divisor up to the next.
  static std::string FormatFloat(double value);

  class App {
   public:
    using Version = std::array<int, 3>;
    static Version ParseVersion(const std::string& version);
    /// Compared in order of significance: 2.0 satisfies a need of 1.5.
    static bool IsVersionPlayable(const Version& neededVersion, const Version& appVersion);
    static bool GdprConsent();
    static void SetGdprConsent(bool consent);
  };

  class Math {
   public:
    static bool IsPlaneDistCloser(glm::vec3 a, glm::vec3 b, float dist);
    static bool IsPlaneDistFarther(glm::vec3 a, glm::vec3 b, float dist);
    static float PlaneDistSquared(glm::vec3 a, glm::vec3 b);
    static float PlaneDistSquared2D(glm::vec3 a, glm::vec3 b);
    static glm::vec2 GetProjection(glm::vec2 point, glm::vec2 a, glm::vec2 b);
    static float Remap(float val, float from1, float to1, float from2, float to2);
    static glm::vec3 Remap(glm::vec3 val, glm::vec3 from1, glm::vec3 to1, glm::vec3 from2, glm::vec3 to2);
  };

  class String {
   public:
    /// Whether the UTF-8 text holds a Cyrillic letter of the basic alphabet, "ё" and "Ё" included.
    static bool DoesContainCyrillicSymbols(const std::string& text);
    static std::string RandomString(int length);
  };

  class Time {
   public:
    /// Seconds from the start of year 1 to the device's current local time.
    static double SecondsNow();
    /// Milliseconds since 1970-01-01 UTC.
    static double ConvertDateTimeToUnixTimestamp(std::int64_t utcTicks);
    /// Milliseconds since 1970-01-01 UTC, given as text, in UTC ticks; text that is no number throws
    /// std::invalid_argument, and a moment outside years 1 to 9999 std::out_of_range.
    static std::int64_t UnixTimestampToDateTime(const std::string& timestamp);
  };

  class UI {
   public:
    /// The virtual canvas size of a 750 by 1334 design on the phone's screen, or on one of this many pixels.
    static glm::vec2 UIScreenSize();
    static glm::vec2 UIScreenSize(int screenWidth, int screenHeight);
    /// A screen position in pixels as a position on the virtual canvas.
    static glm::vec2 InputToVirtualCoords(float x, float y);
    static glm::vec2 InputToVirtualCoords(glm::vec2 input);
    static glm::vec2 InputToVirtualCoords(glm::vec2 input, int screenWidth, int screenHeight);
    /// The anchored position that puts `to`'s pivot where `from`'s is, on any two canvases.
    static glm::vec2 SwitchToRectTransform(const Engine::RectTransform& from, const Engine::RectTransform& to);
  };
};

}  // namespace Kestrine::Common::Misc
