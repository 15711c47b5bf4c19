#pragma once

namespace Engine {

/// A quick measure of the machine's speed: a few milliseconds of arithmetic and memory work, scored so that a
/// faster machine scores higher. 0 when it could not be measured.
class DeviceRating {
 public:
  virtual ~DeviceRating() = default;
  virtual float Score() = 0;
};

/// Runs the benchmark itself.
class MeasuredDeviceRating final : public DeviceRating {
 public:
  float Score() override;
};

}  // namespace Engine
