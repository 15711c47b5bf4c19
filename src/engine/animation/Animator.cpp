/*
 * Plays an animator controller as a set of layers, each with a current state, a clip and a time.
 * Update first lets every layer take a transition, then advances its time, fires the clip events
 * it passed and collects the pose, which is written once after the last layer. Event handlers can
 * replace the controller in the middle of this, so a generation counter tells the running code to
 * stop.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <cstdint>

#include "engine/animation/AnimationSampler.h"
#include "engine/animation/AnimatorRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void Animator::WhenCreated() { AnimatorRunner::Of(Application::Current()).Add(*this); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Raised before anything is rebuilt, so an Update or FireEvents still on the stack sees that its
  // layers are gone.
  ++_generation;
  _controller = std::move(controller);
  _triggers.clear();
  _layers.clear();
  if (!_controller) return;
  for (auto& data : _controller->layers) {
    Layer layer;
    layer.data = &data;
    const AnimatorStateData* start = data.defaultState.empty() ? nullptr : FindState(layer, data.defaultState);
    // A default state that is unset or not found falls back to the first one in the list.
    if (!start && !data.states.empty()) start = &data.states.front();
    Enter(layer, start);
    _layers.push_back(std::move(layer));
  }
}

const std::vector<ClipPtr>& Animator::Clips() const {
  static const std::vector<ClipPtr> none;
  return _controller ? _controller->clips : none;
}

void Animator::ResetTrigger(std::string_view name) {
  if (auto found = _triggers.find(name); found != _triggers.end()) _triggers.erase(found);
}

bool Animator::IsTriggerSet(std::string_view name) const { return _triggers.find(name) != _triggers.end(); }

int Animator::StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  // Unsigned arithmetic wraps on overflow, which the hash depends on; the result can turn negative
  // as an int.
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return static_cast<int>(hash);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
  AnimatorStateInfo info;
  if (layer < 0 || layer >= LayerCount() || !_layers[layer].state) return info;
  auto& current = _layers[layer];
  info.name = current.state->name;
  info.shortNameHash = StringToHash(info.name);
  info.length = current.clip ? current.clip->length : 0;
  // Not wrapped for loops: 5 seconds into a 2 second clip reads 2.5. Without a length the state
  // counts as finished.
  info.normalizedTime = info.length > 0 ? current.time / info.length : 1;
  info.speed = StateSpeed(current);
  info.loop = current.clip && current.clip->loop;
  return info;
}

bool Animator::HasState(int layer, int shortNameHash) const {
  if (layer < 0 || layer >= LayerCount()) return false;
  for (auto& state : _layers[layer].data->states)
    if (StringToHash(state.name) == shortNameHash) return true;
  return false;
}

Disposable Animator::OnEvent(std::string function, EventHandler handler) {
  int id = _nextHandler++;
  _handlers.emplace(id, std::make_pair(std::move(function), std::move(handler)));
  // The handle refers to the animator through a Ref and tests it, so disposing after the animator
  // is gone does nothing.
  return Disposable([self = Ref<Animator>(this), id] {
    if (auto* animator = self.TryGet()) animator->_handlers.erase(id);
  });
}

void Animator::Enter(Layer& layer, const AnimatorStateData* state) {
  layer.state = state;
  layer.clip = state && !state->clip.empty() && _controller ? _controller->FindClip(state->clip) : nullptr;
  if (state && !state->clip.empty() && !layer.clip && _logWarnings)
    Logger::Warning("Animator state \"" + state->name + "\" names a missing clip \"" + state->clip + "\"", &Owner());
  layer.time = 0;
  // Marks that no time has been played yet, so an event at exactly 0 is still fired by the next
  // Update.
  layer.fresh = true;
}

const AnimatorStateData* Animator::FindState(const Layer& layer, std::string_view name) const {
  for (auto& state : layer.data->states)
    if (state.name == name) return &state;
  return nullptr;
}

bool Animator::TakeTransition(Layer& layer, const std::vector<AnimatorTransition>& transitions) {
  float length = layer.clip ? layer.clip->length : 0;
  float normalized = length > 0 ? layer.time / length : 1;
  for (auto& transition : transitions) {
    bool byTrigger = !transition.trigger.empty();
    if (byTrigger && !IsTriggerSet(transition.trigger)) continue;
    // A transition with neither a trigger nor an exit time leaves at the end of the clip.
    bool exitTimed = transition.hasExitTime || !byTrigger;
    if (exitTimed && normalized < transition.exitTime) continue;
    auto* target = FindState(layer, transition.to);
    if (!target) {
      if (_logWarnings) Logger::Warning("Animator transition to a missing state \"" + transition.to + "\"", &Owner());
      continue;
    }
    // The trigger is used up only when the transition is really taken. Layers share the triggers,
    // so an earlier layer can take one before a later layer sees it.
    if (byTrigger) ResetTrigger(transition.trigger);
    Enter(layer, target);
    return true;
  }
  return false;
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
  float length = clip.length;
  if (length <= 0 || clip.events.empty() || _handlers.empty()) return;
  int generation = _generation;
  // The window excludes its start, so an event on the border of two updates fires once.
  auto inWindow = [&](float t) { return (t > from || (includeFrom && t == from)) && t <= to; };
  // A looping clip can pass an event several times in one step. With length 2, from 1.5 to 4.5
  // covers passes 0 to 2, and an event at 0.5 fires at 2.5 and 4.5.
  long firstPass = clip.loop ? static_cast<long>(std::floor(std::max(from, 0.0f) / length)) : 0;
  long lastPass = clip.loop ? static_cast<long>(std::floor(to / length)) : 0;
  for (long pass = firstPass; pass <= lastPass; ++pass)
    for (auto& event : clip.events) {
      if (!inWindow(static_cast<float>(pass) * length + event.time) || event.time > length) continue;
      auto handlers = _handlers;  // a handler may add or remove handlers
      for (auto& [id, entry] : handlers) {
        // The copy may still hold a handler that was removed by an earlier one, so the live map is
        // asked again.
        if (entry.first != event.function || !_handlers.count(id)) continue;
        try {
          entry.second(event);
        } catch (...) {
          Logger::CurrentException("animation event");
        }
        if (generation != _generation) return;
      }
    }
}

void Animator::Update(float seconds) {
  if (!_controller) return;
  auto keep = _controller;  // the layers point into it; a handler may replace it
  int generation = _generation;
  AnimationSampler sampler(Owner());
  for (auto& layer : _layers) {
    // Transitions from any state come first, and a layer takes at most one transition per update.
    if (!TakeTransition(layer, layer.data->anyStateTransitions) && layer.state)
      TakeTransition(layer, layer.state->transitions);
    float from = layer.time;
    bool includeFrom = layer.fresh;
    layer.time += seconds * StateSpeed(layer);
    layer.fresh = false;
    if (!layer.clip) continue;
    auto clip = layer.clip;
    FireEvents(*clip, from, layer.time, includeFrom);
    // The layer reference is no longer valid after a controller change, so the whole update ends
    // and no collected pose is written.
    if (generation != _generation) return;
    float length = clip->length;
    // The layer's own time keeps growing for exit times and events; only the sampled time is
    // wrapped, so 5 seconds of a 2 second loop samples at 1.
    float clipTime = clip->loop && length > 0 ? std::fmod(layer.time, length) : layer.time;
    sampler.Add(*clip, clipTime);
  }
  sampler.Apply();
}

}  // namespace Engine
