#pragma once
// The engine's quality levels and frame pacing, per application. The desktop device paces its frames to
// TargetFrameRate.
#include <string>
#include <vector>

namespace Engine {

class QualitySettings {
 public:
  static QualitySettings& Current();

  /// "Low", "Medium", "High", "Ultra".
  const std::vector<std::string>& Names() const { return _names; }
  int Level() const { return _level; }
  /// Out of range is clamped.
  void SetLevel(int level);
  /// Frames a second; the device's default when 0 or less.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
  /// 0: no vertical sync; the device paces by TargetFrameRate.
  void SetVSyncCount(int count) { _vSyncCount = count; }
  /// Samples a pixel: 1 (none), 2, 4 or 8.
  int AntiAliasing() const { return _antiAliasing; }

 private:
  std::vector<std::string> _names{"Low", "Medium", "High", "Ultra"};
  int _level = 2;
  int _targetFrameRate = 60;
  int _vSyncCount = 0;
  int _antiAliasing = 1;
};

}  // namespace Engine
