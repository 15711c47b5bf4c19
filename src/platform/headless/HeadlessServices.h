#pragma once
// The headless device's services: they play nothing and show nothing, and remember every call for tests.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/ShaderVariantCollection.h"
#include "engine/services/Advertisements.h"
#include "engine/services/Audio.h"
#include "engine/services/DeviceRating.h"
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

/// Every ad is loaded at once; the test closes what is showing.
class RecordingAdvertisements final : public Advertisements {
 public:
  void ShowBanner() override { _banner = true, calls.push_back("ShowBanner"); }
  void HideBanner() override { _banner = false, calls.push_back("HideBanner"); }
  bool IsBannerShown() const override { return _banner; }
  bool IsLoaded(AdKind kind) const override { return loaded.count(kind) ? loaded.at(kind) : true; }
  void Cache(AdKind kind) override;
  void ShowInterstitial(std::function<void()> closed) override;
  void ShowRewarded(std::function<void(bool)> finished) override;
  bool IsShowing() const override { return _closed || _finished; }
  /// Closes the interstitial or ends the rewarded video (`watched`: it ran to its end).
  void Close(bool watched = true);

  std::vector<std::string> calls;
  std::map<AdKind, bool> loaded;

 private:
  bool _banner = false;
  std::function<void()> _closed;
  std::function<void(bool)> _finished;
};

}  // namespace Engine
