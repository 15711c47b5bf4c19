#pragma once
// The headless device's services: they play nothing and show nothing, and remember every call for tests.
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/ShaderVariantCollection.h"
#include "engine/services/AdNetworkStandIn.h"
#include "engine/services/Audio.h"
#include "engine/services/DeviceRating.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/Social.h"
#include "engine/services/UrlOpener.h"
#include "engine/services/Vibration.h"
#include "engine/services/WebRequests.h"

namespace Engine {

class RecordingAudio final : public Audio {
 public:
  struct Voice {
    std::string clip;
    float volume = 1;
    bool loop = false, paused = false, playing = true;
  };
  int Play(const std::string& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  /// Every voice started, in order; voice N is at N - 1.
  const std::vector<Voice>& Voices() const { return _voices; }

 private:
  std::vector<Voice> _voices;
};

class RecordingVibration final : public Vibration {
 public:
  struct Call {
    int milliseconds;
    float amplitude;
  };
  void Vibrate(int milliseconds, float amplitude) override { calls.push_back({milliseconds, amplitude}); }
  std::vector<Call> calls;
};

class RecordingUrlOpener final : public UrlOpener {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

/// Answers each request with the responder's answer at the start of the next frame.
class ScriptedWebRequests final : public WebRequests {
 public:
  using Responder = std::function<WebResponse(const WebRequest&)>;
  void Send(WebRequest request, Done done) override;
  /// Without one, every request fails with status 0.
  void SetResponder(Responder responder) { _responder = std::move(responder); }
  const std::vector<WebRequest>& Sent() const { return _sent; }

 private:
  Responder _responder;
  std::vector<WebRequest> _sent;
};

class FixedDeviceRating final : public DeviceRating {
 public:
  float Score() override { return score; }
  float score = 5000;
};

/// Builds nothing; counts what it was asked to build.
class CountingShaderCompiler final : public ShaderCompiler {
 public:
  void WarmUp(const ShaderVariantCollection& collection) override {
    ++warmUps;
    variants += collection.VariantCount();
  }
  int warmUps = 0, variants = 0;
};

/// The platform services that were started, in the order they were: "Social", "Analytics".
using ServiceStarts = std::vector<std::string>;

class RecordingSocial final : public Social {
 public:
  explicit RecordingSocial(std::shared_ptr<ServiceStarts> starts) : _starts(std::move(starts)) {}
  void Initialize() override {
    _initialized = true;
    _starts->push_back("Social");
  }
  bool IsInitialized() const override { return _initialized; }

 private:
  std::shared_ptr<ServiceStarts> _starts;
  bool _initialized = false;
};

/// The file analytics of the data folder, with its start recorded.
class RecordingAnalytics final : public Analytics {
 public:
  RecordingAnalytics(std::filesystem::path dataFolder, std::shared_ptr<ServiceStarts> starts)
      : _file(std::move(dataFolder)), _starts(std::move(starts)) {}
  void Initialize() override {
    _file.Initialize();
    _starts->push_back("Analytics");
  }
  bool IsInitialized() const override { return _file.IsInitialized(); }
  void Event(const Fields& fields) override { _file.Event(fields); }

 private:
  FileAnalytics _file;
  std::shared_ptr<ServiceStarts> _starts;
};

/// The network's stand-in with every call recorded in order; what it serves is loaded at once and is no precache
/// unless `loaded` or `precache` say otherwise. The test closes what is showing.
class RecordingAdvertisements final : public AdNetworkStandIn {
 public:
  bool IsLoaded(AdKind kind) const override {
    const auto found = loaded.find(kind);
    return AdNetworkStandIn::IsLoaded(kind) && (found == loaded.end() || found->second);
  }
  bool IsPrecache(AdKind kind) const override { return precache.count(kind) > 0 && precache.at(kind); }
  /// Closes the interstitial or ends the rewarded video (`watched`: it ran to its end).
  void Close(bool watched = true) { EndCovering(watched); }

  std::map<AdKind, bool> loaded, precache;
};

}  // namespace Engine
