/*
 * Runs actions later on routines of the behaviour, and sends trigger marks to the instances listed
 * in the current application. Creation adds an instance to that list and destruction takes it out,
 * so a subclass that overrides either hook has to call this one too. The delaying methods ask
 * Deferred first, which settles the matter on the spot for an inactive object;
 * WaitingForInitialize starts its routine without asking.
 */
#include "foundation/scene/BaseSceneObject.h"

#include <stdexcept>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "foundation/logging/ZelmoraLog.h"

namespace {

struct Broadcast {
  std::vector<Engine::Ref<BaseSceneObject>> receivers;
};
Broadcast& Receivers() { return Engine::Application::Current().Static<Broadcast>(); }

// An empty action is allowed and does nothing, so a caller can use the returned task for the wait
// alone.
void RunIf(const std::function<void()>& a) {
  if (a) a();
}

// The routines take their parameters by value because a coroutine outlives the call that made it:
// values are kept in its frame, while a reference could dangle after the first wait.
Engine::Task<> CallRoutine(double t, std::function<void()> a) {
  co_await Engine::NextFrame();
  co_await Engine::Delay(t);
  RunIf(a);
}
Engine::Task<> NextFrameRoutine(std::function<void()> a) {
  co_await Engine::NextFrame();
  co_await Engine::EndOfFrame();
  RunIf(a);
}
Engine::Task<> EndOfFrameRoutine(std::function<void()> a) {
  co_await Engine::EndOfFrame();
  RunIf(a);
}
Engine::Task<> FixedUpdateRoutine(std::function<void()> a) {
  co_await Engine::NextPhysicsStep();
  RunIf(a);
}
Engine::Task<> FramesRoutine(int count, std::function<void()> a) {
  for (int i = 0; i < count; ++i) co_await Engine::NextFrame();
  RunIf(a);
}
Engine::Task<> ReadyRoutine(std::string o, std::function<bool()> isReady, std::function<void()> a) {
  Zelmora::Utils::ZelmoraLog::Log(o);
  while (!isReady()) co_await Engine::NextFrame();
  RunIf(a);
}

}  // namespace

Engine::Animator* BaseSceneObject::ThisAnimator() const {
  if (!_animator || _animator->IsDestroyed()) _animator = Owner().GetComponent<Engine::Animator>();
  return _animator.TryGet();
}

void BaseSceneObject::WhenCreated() {
  if (auto* animator = ThisAnimator()) animator->SetLogWarnings(false);
  Receivers().receivers.emplace_back(this);
}

void BaseSceneObject::WhenDestroyed() {
  // Dead references leave together with this one, so they don't pile up in the list.
  std::erase_if(Receivers().receivers,
                [this](const Engine::Ref<BaseSceneObject>& ref) { return !ref || ref.TryGet() == this; });
}

void BaseSceneObject::Trigger(TriggerMark mark) {
  // Walks a copy, since a receiver may create or destroy instances and so change the list; an
  // instance created meanwhile gets its first mark from the next Trigger.
  for (auto& receiver : std::vector(Receivers().receivers))
    if (receiver) receiver->OnTrigger(mark);
}

// False means the action has already run here. Callers move it into a routine only on true, so it
// isn't run twice.
bool BaseSceneObject::Deferred(std::function<void()>& a) {
  if (Owner().ActiveInHierarchy()) return true;
  RunIf(a);
  return false;
}

Engine::Task<> BaseSceneObject::Call(double t, std::function<void()> a) {
  return Deferred(a) ? StartRoutine(CallRoutine(t, std::move(a))) : Engine::Task<>();
}
Engine::Task<> BaseSceneObject::OnNextFrame(std::function<void()> a) {
  return Deferred(a) ? StartRoutine(NextFrameRoutine(std::move(a))) : Engine::Task<>();
}
Engine::Task<> BaseSceneObject::OnEndOfFrame(std::function<void()> a) {
  return Deferred(a) ? StartRoutine(EndOfFrameRoutine(std::move(a))) : Engine::Task<>();
}
Engine::Task<> BaseSceneObject::OnFixedUpdate(std::function<void()> a) {
  return Deferred(a) ? StartRoutine(FixedUpdateRoutine(std::move(a))) : Engine::Task<>();
}
Engine::Task<> BaseSceneObject::WaitForFrames(int count, std::function<void()> a) {
  return Deferred(a) ? StartRoutine(FramesRoutine(count, std::move(a))) : Engine::Task<>();
}

void BaseSceneObject::WaitingForInitialize(const std::string& o, std::function<bool()> isReady,
                                           std::function<void()> a) {
  // Refused at the call; within the routine an empty check would throw std::bad_function_call only
  // after the text was logged.
  if (!isReady) throw std::invalid_argument("Value cannot be null. (Parameter 'o')");
  StartRoutine(ReadyRoutine(o, std::move(isReady), std::move(a)));
}
