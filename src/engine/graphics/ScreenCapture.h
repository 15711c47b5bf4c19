#pragma once
// Asks the device for a PNG of the screen. The device writes it after the next frame's drawing and reports whether
// the file was written; a device without a picture reports failure.
#include <filesystem>
#include <functional>
#include <vector>

namespace Engine {

class ScreenCapture {
 public:
  using Done = std::function<void(bool written)>;
  static void CaptureToFile(std::filesystem::path file, Done done = {});

  struct Request {
    std::filesystem::path file;
    Done done;
  };
  /// For devices: the requests since the last call.
  static std::vector<Request> TakeRequests();
  static bool HasRequests();
};

}  // namespace Engine
