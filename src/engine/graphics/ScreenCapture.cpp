/*
 * Queues capture requests per application until the device takes them; the done callback is only
 * stored here, for the taker to call.
 */
#include "engine/graphics/ScreenCapture.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
struct PendingCaptures {
  std::vector<ScreenCapture::Request> requests;
};
}  // namespace

void ScreenCapture::CaptureToFile(std::filesystem::path file, Done done) {
  Application::Current().Static<PendingCaptures>().requests.push_back({std::move(file), std::move(done)});
}

std::vector<ScreenCapture::Request> ScreenCapture::TakeRequests() {
  // The exchange leaves an empty list behind, so no request is handed out twice.
  return std::exchange(Application::Current().Static<PendingCaptures>().requests, {});
}

bool ScreenCapture::HasRequests() { return !Application::Current().Static<PendingCaptures>().requests.empty(); }

}  // namespace Engine
