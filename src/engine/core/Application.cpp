/*
 * Drives one game on its own thread. RunFrame advances the clocks, hands them to the scheduler,
 * then runs deliveries, stage callbacks, behaviour hooks and timers in a fixed order. Registration
 * puts a behaviour in the lists those walks visit, and a hook its class lacks drops it from that
 * list. Destroyed objects and components wait in queues until FreeDestroyed, at the end of the
 * frame or in a scene unload. Hooks go through Guarded, which logs what they throw. Only the
 * delivery queue is locked, so other threads must come in through Deliver.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
// Each thread sees its own value, so a worker thread finds no application here, even while one
// runs elsewhere.
thread_local Application* current = nullptr;

// Keeps one throwing hook from ending the walk or frame that called it; the exception is logged
// under `name`.
template <class Hook>
void Guarded(const char* name, Hook hook) {
  try {
    hook();
  } catch (...) {
    Logger::CurrentException(name);
  }
}
}  // namespace

// Atomic because two threads may ask for the slots of different types at once.
std::size_t detail::NewStaticSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

// Holds each value twice: by slot for lookup, and in order of making for Shutdown. With two slots
// present, keeping slot 5 grows the table to six and leaves 2 to 4 null, which Find reports as
// absent. A value replaced in its slot lives on in the order list until Shutdown.
void Application::Keep(std::size_t slot, std::shared_ptr<void> value) {
  if (slot >= _statics.size()) _statics.resize(slot + 1);
  _statics[slot] = value;
  _staticOrder.push_back(std::move(value));
}

// The seed is read from `_settings` because the parameter has already been moved from; this relies
// on `_settings` being declared before `_random`.
Application::Application(ApplicationSettings settings, std::shared_ptr<Clock> clock)
    : _settings(std::move(settings)), _clock(std::move(clock)), _random(_settings.seed) {
  if (current) throw std::logic_error("an application is already running on this thread");
  current = this;
  _time.Start(_clock->Now());
  _scheduler.SetClocks(0, 0, _time.WallTime());
  _persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  // Gives ActiveScene something to return before the first LoadScene.
  _scenes.push_back(std::make_unique<Scene>("Untitled"));
}

Application::~Application() {
  Shutdown();
  // Cleared only after Shutdown, whose hooks may still call Current.
  current = nullptr;
}

Application& Application::Current() {
  if (!current) throw std::logic_error("no application is running");
  return *current;
}

bool Application::Exists() { return current != nullptr; }

void Application::AddStartupHook(StartupMoment moment, std::function<void()> hook) {
  _startupHooks[moment].push_back(std::move(hook));
}

// Hooks are guarded but the load is not: if the first scene fails to load, the exception reaches
// the caller and the later hooks do not run.
void Application::Start(const std::string& firstScene) {
  for (auto& hook : _startupHooks[StartupMoment::BeforeFirstScene]) Guarded("start-up hook", hook);
  LoadScene(firstScene);
  for (auto& hook : _startupHooks[StartupMoment::AfterFirstScene]) Guarded("start-up hook", hook);
}

Scene& Application::ActiveScene() { return *_scenes.back(); }

std::vector<Scene*> Application::LoadedScenes() {
  std::vector<Scene*> scenes;
  for (auto& scene : _scenes) scenes.push_back(scene.get());
  // The persistent scene comes last, so FindComponent prefers a match in the active scene.
  scenes.push_back(_persistent.get());
  return scenes;
}

void Application::UnloadScenes() {
  for (auto& scene : _scenes)
    for (auto& root : scene->Roots()) root->Destroy();
  // Destruction hooks run while the scenes still exist; after the clear, ActiveScene would have
  // nothing to refer to.
  FreeDestroyed();
  _scenes.clear();
}

Scene& Application::LoadScene(const std::string& name) {
  if (!_sceneSource) throw std::logic_error("no scene source to load \"" + name + "\" from");
  auto builder = _sceneSource(name);  // throws for an unknown scene before anything is unloaded
  UnloadScenes();
  // The scene is added before it is built, so that CreateObject calls made by the builder land in
  // it.
  _scenes.push_back(std::make_unique<Scene>(name));
  auto& scene = *_scenes.back();
  builder(scene);
  return scene;
}

// Waits for the delivery step, so no behaviour walk of the frame is under way when the old scenes
// are freed. A failed load is passed on through the task.
Task<> Application::LoadSceneAsync(std::string name) {
  TaskCompletionSource<> loaded;
  Deliver([this, name, loaded]() mutable {
    try {
      LoadScene(name);
      loaded.TrySetResult();
    } catch (...) {
      loaded.TrySetException(std::current_exception());
    }
  });
  return loaded.GetTask();
}

// Ids come from a counter shared with the pause and quit listeners. It only grows, so each deque
// stays sorted by id, as the search in RemoveStage needs.
int Application::OnStage(FrameStage stage, std::function<void()> callback) {
  _stages[stage].push_back({_nextId, std::move(callback)});
  return _nextId++;
}

void Application::RemoveStage(int id) {
  for (auto& [stage, hooks] : _stages) {
    auto found = std::lower_bound(hooks.begin(), hooks.end(), id,
                                  [](const StageHook& hook, int wanted) { return hook.id < wanted; });
    // The search gives the first id not below the wanted one: among 1, 4 and 6, looking for 5
    // finds 6, which must be left alone.
    if (found == hooks.end() || found->id != id) continue;
    if (_stageWalks > 0) {
      found->removed = _stageHooksRemoved = true;
    } else {
      hooks.erase(found);
    }
  }
}

void Application::RunStages(FrameStage stage) {
  auto found = _stages.find(stage);
  if (found == _stages.end()) return;
  // A deque keeps its elements in place as hooks are added behind them.
  auto& hooks = found->second;
  ++_stageWalks;
  // Fixed here, so a hook added by a callback first runs in the next walk of this stage.
  const std::size_t count = hooks.size();
  for (std::size_t i = 0; i < count; ++i) {
    StageHook& hook = hooks[i];
    if (!hook.removed) Guarded("frame stage", [&hook] { hook.callback(); });
  }
  // Walks can nest, so only the outermost one erases. It sweeps every stage, since a callback may
  // have removed a hook of another.
  if (--_stageWalks == 0 && _stageHooksRemoved) {
    _stageHooksRemoved = false;
    for (auto& [any, stageHooks] : _stages)
      std::erase_if(stageHooks, [](const StageHook& hook) { return hook.removed; });
  }
}

void Application::Deliver(std::function<void()> action) {
  std::lock_guard lock(_deliveryLock);
  _deliveries.push_back(std::move(action));
}

void Application::RegisterBehaviour(Behaviour& behaviour) {
  // A behaviour leaves the per-frame hooks that its class turns out not to have.
  for (auto walk : {BehaviourWalk::All, BehaviourWalk::PhysicsStep, BehaviourWalk::Frame, BehaviourWalk::LateFrame})
    List(walk).Add(behaviour);
}

// Must happen before a behaviour is freed, because the lists hold raw pointers. Lists it is not in
// ignore the call.
void Application::UnregisterBehaviour(Behaviour& behaviour) {
  for (auto& list : _behaviourLists) list.Remove(behaviour);
}

void Application::ExpectCalls(Behaviour& behaviour) {
  // Membership of the full list shows that the behaviour is registered and not yet unregistered.
  if (!List(BehaviourWalk::All).Contains(behaviour))
    throw std::logic_error("a call was scheduled on a behaviour that is on no object");
  List(BehaviourWalk::DueCalls).Add(behaviour);
}

void Application::QueueStart(Behaviour& behaviour) { _pendingStarts.emplace_back(&behaviour); }
void Application::QueueDestroy(SceneObject& object) { _destroyedObjects.emplace_back(&object); }
void Application::QueueDestroy(Component& component) { _destroyedComponents.emplace_back(&component); }

void Application::RunPendingStarts() {
  // Loops because WhenStarted may enable or create behaviours that queue a start of their own. One
  // that is inactive now is dropped from the queue; SetEnabled queues it again when it is enabled.
  while (!_pendingStarts.empty()) {
    auto starts = std::move(_pendingStarts);
    _pendingStarts.clear();
    for (auto& ref : starts) {
      auto* behaviour = ref.TryGet();
      if (!behaviour || behaviour->_started || !behaviour->IsActiveAndEnabled()) continue;
      // Set before the hook, so a behaviour queued twice, or one whose hook throws, is not started
      // again.
      behaviour->_started = true;
      Guarded("WhenStarted", [&] { behaviour->WhenStarted(); });
    }
  }
}

template <class Hook>
void Application::ForEachStarted(BehaviourList& list, Hook hook) {
  // Behaviours added during the walk wait for the next one.
  list.Walk([&](Behaviour& behaviour) {
    if (behaviour._started && behaviour.IsActiveAndEnabled()) hook(behaviour);
  });
}

void Application::RunFrameHook(BehaviourWalk walk, void (Behaviour::*hook)(), const char* name) {
  auto& list = List(walk);
  ForEachStarted(list, [&](Behaviour& behaviour) {
    Guarded(name, [&] { (behaviour.*hook)(); });
    // An empty base hook has just marked itself as lacking, so the behaviour costs one call and is
    // then left out. Removal during the walk only leaves a hole.
    if (behaviour.LacksHook(walk)) list.Remove(behaviour);
  });
}

void Application::RunFrame(double realSeconds) {
  _time.Advance(realSeconds, _clock->Now());
  _scheduler.SetClocks(_time.GameTime(), _time.UnscaledTime(), _time.WallTime());

  // 1. Input, the dispatcher's queue and finished loads.
  std::vector<std::function<void()>> deliveries;
  {
    std::lock_guard lock(_deliveryLock);
    // Taken out under the lock but run without it, so a delivery may call Deliver itself; that
    // action waits for the next frame.
    deliveries.swap(_deliveries);
  }
  for (auto& delivery : deliveries) Guarded("delivery", delivery);
  RunStages(FrameStage::Input);

  // 2. Physics steps of fixed game time.
  _physicsTime += _time.DeltaTime();
  // Runs as many whole steps as have built up and carries the rest over. With a step of 0.02 and
  // 0.05 built up, two steps run and 0.01 remains. The small tolerance keeps rounding from putting
  // off a step that is just due.
  while (_physicsTime >= Time::PhysicsStep - 1e-9) {
    _physicsTime -= Time::PhysicsStep;
    RunPendingStarts();
    RunFrameHook(BehaviourWalk::PhysicsStep, &Behaviour::EveryPhysicsStep, "EveryPhysicsStep");
    RunStages(FrameStage::PhysicsStep);
    _scheduler.RunPhysicsStep();
  }

  // 3. Pointer events.
  RunStages(FrameStage::Pointer);

  // 4. Per-frame hooks, then waits, timers, delayed calls, tweens and animations.
  RunPendingStarts();
  RunFrameHook(BehaviourWalk::Frame, &Behaviour::EveryFrame, "EveryFrame");
  _scheduler.RunFrame(_time.GameTime(), _time.UnscaledTime(), _time.WallTime());
  {
    double now = _time.GameTime();
    auto& waiting = List(BehaviourWalk::DueCalls);
    waiting.Walk([&](Behaviour& behaviour) {
      if (!behaviour.IsDestroyed()) behaviour.RunDueCalls(now);
      // A behaviour with later calls stays listed; once none are left it leaves, and its next
      // CallLater lists it again.
      if (behaviour._calls.empty()) waiting.Remove(behaviour);
    });
  }
  RunStages(FrameStage::Animate);

  // 5. Late-frame hooks.
  RunPendingStarts();
  RunFrameHook(BehaviourWalk::LateFrame, &Behaviour::EveryLateFrame, "EveryLateFrame");

  // 6. Layout and drawing.
  RunStages(FrameStage::Layout);
  RunStages(FrameStage::Draw);

  // 7. End of frame, then free what was destroyed.
  _scheduler.RunEndOfFrame();
  FreeDestroyed();
}

void Application::FreeDestroyed() {
  // Destruction hooks may destroy more, so this repeats until both queues are empty. Components go
  // first, while their owners still exist. The queues hold Refs, so an entry whose target is
  // already gone is skipped.
  while (!_destroyedObjects.empty() || !_destroyedComponents.empty()) {
    auto components = std::move(_destroyedComponents);
    _destroyedComponents.clear();
    for (auto& ref : components) {
      auto* component = ref.TryGet();
      if (!component) continue;
      if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        if (behaviour->_created) Guarded("WhenDestroyed", [&] { behaviour->WhenDestroyed(); });
        UnregisterBehaviour(*behaviour);
      }
      auto& list = const_cast<std::vector<std::unique_ptr<Component>>&>(component->Owner().Components());
      // Erasing the owning pointer frees the component, so this must follow its hook and its
      // removal from the lists.
      std::erase_if(list, [&](auto& owned) { return owned.get() == component; });
    }
    auto objects = std::move(_destroyedObjects);
    _destroyedObjects.clear();
    for (auto& ref : objects)
      if (auto* object = ref.TryGet()) FreeObject(*object);
  }
  for (auto& list : _behaviourLists) list.Compact();
}

void Application::FreeNow(SceneObject& object) {
  FreeObject(object);
  for (auto& list : _behaviourLists) list.Compact();
}

// Visits a parent before its children, and the last child first: for children A and B the order is
// the object, B's subtree, then A's.
void Application::FreeObject(SceneObject& object) {
  Engine::Ref<SceneObject> ref(&object);
  // Destruction hooks run for the whole subtree before any of it is freed.
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    auto* node = stack.back();
    stack.pop_back();
    for (auto& component : node->Components())
      if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
        if (behaviour->_created && !behaviour->IsDestroyed())
          Guarded("WhenDestroyed", [&] { behaviour->WhenDestroyed(); });
        UnregisterBehaviour(*behaviour);
      }
    for (auto& child : node->Children()) stack.push_back(child.get());
  }
  // A hook may itself have freed the object, so it is looked up again through the Ref.
  if (auto* alive = ref.TryGet()) alive->Detach().reset();
}

void Application::SetPaused(bool paused) {
  if (_paused == paused) return;
  _paused = paused;
  ForEachStarted(List(BehaviourWalk::All),
                 [&](Behaviour& b) { Guarded("WhenApplicationPaused", [&] { b.WhenApplicationPaused(paused); }); });
  // A copy, so a listener may add or remove listeners while this runs; one removed meanwhile is
  // still called this time.
  auto listeners = _pauseListeners;
  for (auto& [id, listener] : listeners) Guarded("pause listener", [&] { listener(paused); });
}

int Application::OnPause(std::function<void(bool)> listener) {
  _pauseListeners.emplace(_nextId, std::move(listener));
  return _nextId++;
}

int Application::OnQuitting(std::function<void()> listener) {
  _quitListeners.emplace(_nextId, std::move(listener));
  return _nextId++;
}

void Application::Shutdown() {
  if (_shutDown) return;
  // Set first, so a second call, such as the destructor's after an explicit Shutdown, does
  // nothing.
  _shutDown = true;
  _quitting = true;
  ForEachStarted(List(BehaviourWalk::All),
                 [](Behaviour& b) { Guarded("WhenApplicationQuits", [&] { b.WhenApplicationQuits(); }); });
  auto listeners = _quitListeners;
  for (auto& [id, listener] : listeners) Guarded("quit listener", listener);
  UnloadScenes();
  // The persistent scene goes after the others, so their destruction hooks can still reach its
  // objects.
  for (auto& root : _persistent->Roots()) root->Destroy();
  FreeDestroyed();
  _scheduler.Clear();
  DestroyWaitingTasks();
  _stages.clear();
  _deliveries.clear();
  // Statics go in the reverse order of their making, so a later one may use an earlier one while it closes.
  _statics.clear();
  while (!_staticOrder.empty()) _staticOrder.pop_back();
  // Drops whatever was scheduled while the tasks and statics were being destroyed.
  _scheduler.Clear();
}

}  // namespace Engine
