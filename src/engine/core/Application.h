#pragma once
// One running game. It owns the scenes, the clocks, the scheduler and everything that is static to the game, so a
// test can start an application, play it, quit it and start another in the same process. A device drives it: it
// hands over input and calls RunFrame with the real time the frame took.
#include <any>
#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/core/BehaviourList.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Engine {

class Behaviour;

namespace detail {
/// A number for each type that an application keeps one of, the same in every application of the process.
std::size_t NewStaticSlot();
template <class T>
std::size_t StaticSlot() {
  static const std::size_t slot = NewStaticSlot();
  return slot;
}
}  // namespace detail

/// The device's clock; the headless device steps it by hand.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds of real time, from any fixed origin.
  virtual double Now() = 0;
  /// Milliseconds since the machine started.
  virtual std::int64_t UptimeMilliseconds() { return static_cast<std::int64_t>(Now() * 1000); }
};

struct ApplicationSettings {
  std::string identifier = "com.tarnwick.game";
  std::string platform = "Desktop";
  bool debugBuild = false;
  std::uint64_t seed = 1;
  std::filesystem::path assetFolder;
  std::filesystem::path dataFolder;
};

/// The parts of a frame that engine modules plug into, in the order they run (see docs/architecture.md).
enum class FrameStage {
  Input,        // device input, dispatcher queue, finished loads
  PhysicsStep,  // after each physics step's hooks: triggers
  Pointer,      // collider and UI pointer events
  Animate,      // after the per-frame hooks and waits: tweens, animations
  Layout,       // after the late-frame hooks
  Draw,
};

enum class StartupMoment { BeforeFirstScene, AfterFirstScene };

class Application {
 public:
  Application(ApplicationSettings settings, std::shared_ptr<Clock> clock);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// The application of this thread; throws when there is none.
  static Application& Current();
  static bool Exists();

  const ApplicationSettings& Settings() const { return _settings; }
  bool IsDebugBuild() const { return _settings.debugBuild; }
  Time& GetTime() { return _time; }
  Scheduler& GetScheduler() { return _scheduler; }
  Random& GetRandom() { return _random; }
  Clock& GetClock() { return *_clock; }

  // --- Scenes ---
  using SceneBuilder = std::function<void(Scene&)>;
  /// How a scene of this name is made; assets register one for every scene file.
  void SetSceneSource(std::function<SceneBuilder(const std::string& name)> source) { _sceneSource = std::move(source); }
  /// Runs the start-up hooks around loading the first scene.
  void Start(const std::string& firstScene);
  /// Replaces every scene but the persistent one.
  Scene& LoadScene(const std::string& name);
  /// The same, delivered at the start of the next frame.
  Task<> LoadSceneAsync(std::string name);
  Scene& ActiveScene();
  Scene& PersistentScene() { return *_persistent; }
  std::vector<Scene*> LoadedScenes();
  SceneObject& CreateObject(std::string name) { return ActiveScene().CreateObject(std::move(name)); }
  /// The first component of type T in any loaded scene.
  template <class T>
  T* FindComponent(bool includeInactive = false) {
    for (auto* scene : LoadedScenes())
      if (auto* found = scene->FindComponent<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) {
    std::vector<T*> result;
    for (auto* scene : LoadedScenes()) scene->CollectComponents(result, includeInactive);
    return result;
  }
  void AddStartupHook(StartupMoment moment, std::function<void()> hook);

  // --- The frame ---
  void RunFrame(double realSeconds);
  int OnStage(FrameStage stage, std::function<void()> callback);
  void RemoveStage(int id);
  /// Runs `action` at the start of the next frame; callable from any thread.
  void Deliver(std::function<void()> action);

  // --- Pause and quit ---
  void SetPaused(bool paused);
  int OnPause(std::function<void(bool)> listener);
  void RemovePauseListener(int id) { _pauseListeners.erase(id); }
  void Quit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }
  bool IsQuitting() const { return _quitting; }
  int OnQuitting(std::function<void()> listener);
  /// Runs the quit hooks and frees every object; the destructor does it if nobody did.
  void Shutdown();

  // --- What is static to the game ---
  /// The application's one T, made on first use and destroyed with the application.
  template <class T>
  T& Static() {
    const std::size_t slot = detail::StaticSlot<T>();
    if (slot < _statics.size() && _statics[slot]) return *static_cast<T*>(_statics[slot].get());
    auto made = std::make_shared<T>();  // which may make statics of its own
    Keep(slot, made);
    return *made;
  }
  /// A service that a device provides, such as audio or the preferences store.
  template <class T>
  void Provide(std::shared_ptr<T> service) {
    Keep(detail::StaticSlot<T>(), std::move(service));
  }
  template <class T>
  T* Find() {
    const std::size_t slot = detail::StaticSlot<T>();
    return slot < _statics.size() ? static_cast<T*>(_statics[slot].get()) : nullptr;
  }
  template <class T>
  T& Get() {
    if (auto* found = Find<T>()) return *found;
    throw std::logic_error(std::string("no service ") + typeid(T).name());
  }

  // --- Used by scene objects ---
  void RegisterBehaviour(Behaviour& behaviour);
  /// A registered behaviour has calls waiting; they are run in the frames to come.
  void ExpectCalls(Behaviour& behaviour);
  void QueueStart(Behaviour& behaviour);
  void QueueDestroy(SceneObject& object);
  void QueueDestroy(Component& component);
  /// Runs the destruction hooks of a destroyed object's subtree and frees it.
  void FreeNow(SceneObject& object);
  /// Scene objects alive in every scene; for leak checks.
  std::size_t LiveObjectCount() const { return _liveObjects; }
  void CountObject(int delta) { _liveObjects += delta; }

 private:
  void RunStages(FrameStage stage);
  void RunPendingStarts();
  template <class Hook>
  void ForEachStarted(BehaviourList& list, Hook hook);
  void RunFrameHook(BehaviourWalk walk, void (Behaviour::*hook)(), const char* name);
  BehaviourList& List(BehaviourWalk walk) { return _behaviourLists[static_cast<std::size_t>(walk)]; }
  void FreeDestroyed();
  void FreeObject(SceneObject& object);
  void UnloadScenes();

  ApplicationSettings _settings;
  std::shared_ptr<Clock> _clock;
  Time _time;
  Scheduler _scheduler;
  Random _random;
  std::unique_ptr<Scene> _persistent;
  std::vector<std::unique_ptr<Scene>> _scenes;
  std::function<SceneBuilder(const std::string&)> _sceneSource;
  std::map<StartupMoment, std::vector<std::function<void()>>> _startupHooks;
  int _nextId = 1;
  struct StageHook {
    int id;
    std::function<void()> callback;
    bool removed = false;
  };
  // Each stage's hooks in the order of their ids. A walk runs the hooks that were there when it began; a hook removed
  // meanwhile is only marked, so that no running callback is destroyed, and is dropped once no walk is under way.
  std::map<FrameStage, std::deque<StageHook>> _stages;
  int _stageWalks = 0;
  bool _stageHooksRemoved = false;
  std::map<int, std::function<void(bool)>> _pauseListeners;
  std::map<int, std::function<void()>> _quitListeners;
  std::mutex _deliveryLock;
  std::vector<std::function<void()>> _deliveries;
  // Every behaviour, those with each per-frame hook, and those with calls waiting; holes are closed at the end of
  // a frame.
  std::array<BehaviourList, BehaviourWalkCount> _behaviourLists{
      BehaviourList(BehaviourWalk::All), BehaviourList(BehaviourWalk::PhysicsStep), BehaviourList(BehaviourWalk::Frame),
      BehaviourList(BehaviourWalk::LateFrame), BehaviourList(BehaviourWalk::DueCalls)};
  std::vector<Ref<Behaviour>> _pendingStarts;
  std::vector<Ref<SceneObject>> _destroyedObjects;
  std::vector<Ref<Component>> _destroyedComponents;
  void Keep(std::size_t slot, std::shared_ptr<void> value);
  std::vector<std::shared_ptr<void>> _statics;  // by slot; looked up many times a frame
  std::vector<std::shared_ptr<void>> _staticOrder;
  double _physicsTime = 0;
  std::size_t _liveObjects = 0;
  bool _paused = false, _quitRequested = false, _quitting = false, _shutDown = false;
  friend class Behaviour;
  void UnregisterBehaviour(Behaviour& behaviour);
};

}  // namespace Engine
