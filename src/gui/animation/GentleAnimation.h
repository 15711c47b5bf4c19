#pragma once
// Plays a clip of the object's legacy animation by sampling it at 30 frames per second of unscaled time, at most one
// frame per engine frame (so a slow device plays it slower rather than skipping frames).
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gui/pool/IPoolable.h"

namespace Engine {
class Animation;
class AnimationState;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Zelmora::Utils {

class GentleAnimation final : public Engine::Behaviour, public Gui::GuiPool::IPoolable {
 public:
  using Callback = std::function<void(const std::string&)>;
  static constexpr float _cFpsFrameRate = 0.03333333f;

  static void Describe(Engine::TypeBuilder<GentleAnimation>& type);

  void WhenCreated() override;
  void WhenDestroyed() override;
  void EveryFrame() override;

  /// Plays the state of that name; without one, onFinish gets "" at once.
  void Play(const std::string& clipName, Callback onFinish);
  void PlayClipByIndex(int index, Callback onFinish);
  /// Forgets the clip, onFinish and the percentage callback.
  void Stop();
  /// A one-shot callback when the played fraction reaches `onPercentPlayedValue`.
  void SetOnPercentPlayed(Callback onPercentPlayed, float onPercentPlayedValue);
  void Dispose();

  void OnSpawn() override {}
  void OnUnspawn() override { Dispose(); }

  int FramesCount() const { return _framesCount; }
  int CurrentFrame() const { return _currentFrame; }
  bool IsPlaying() const { return _clipState != nullptr; }

 private:
  void Play(Engine::AnimationState* state, Callback onFinish);
  void SampleAnimFrame();
  void Reset();

  Engine::Ref<Engine::Animation> _animation;
  Engine::AnimationState* _clipState = nullptr;
  int _framesCount = 0;
  int _currentFrame = 0;
  float _changeFrameDuration = 0;
  Callback _onFinish;
  Callback _onPercentPlayed;
  float _onPercentPlayedValue = 0;
};

}  // namespace Zelmora::Utils
