// Clips (animations/<Name>.json) and animator controllers are configuration assets, read field by field like any
// other; their checks fill in what the fields leave open and refuse what would fail only while playing.
#include "engine/animation/RegisterAnimationTypes.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/JsonView.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/assets/TypeRegistry.h"

namespace Engine {
namespace {

/// "assets/animations/PopupOpen.json" -> "PopupOpen", for assets that leave out their name.
std::string FileName(const JsonView& json) { return std::filesystem::path(json.File()).stem().string(); }

// The results are dropped: the calls are there to demand these two keys, while "path" may be left
// out.
void CheckBinding(CurveBinding&, const JsonView& json) {
  json.Member("property");
  json.Member("keys");
}

void CheckEvent(AnimationEvent&, const JsonView& json) {
  json.Member("time");
  json.Member("function");
}

// Gives the clip its final name and length, then holds its events against that length. The order
// matters, because the event check needs the length that may only be worked out here.
void CheckClip(AnimationClip& clip, const JsonView& json) {
  if (clip.name.empty()) clip.name = FileName(json);
  // The test is on the key and not on the value, so a written length of 0 stays 0 instead of being
  // worked out from the keys.
  if (auto length = json.Find("length")) {
    if (clip.length < 0) length->Fail("a clip cannot be shorter than 0 seconds");
  } else {
    // Without a length the clip ends with its last key or event.
    for (auto& binding : clip.curves) clip.length = std::max(clip.length, binding.curve.EndTime());
    // Both loops only ever raise the length: keys ending at 0.5 and an event at 0.8 make it at
    // least 0.8.
    for (auto& event : clip.events) clip.length = std::max(clip.length, event.time);
  }
  // Both ends are allowed, so an event may sit exactly at 0 or at the clip's end. When the length
  // was worked out above, only a negative time can fail here.
  for (std::size_t i = 0; i < clip.events.size(); ++i)
    if (clip.events[i].time < 0 || clip.events[i].time > clip.length) {
      // A stream writes 1.5 as "1.5", where std::to_string would give "1.500000".
      std::ostringstream seconds;
      seconds << clip.length;
      json.Member("events").At(i).Member("time").Fail("outside the clip, which is " + seconds.str() + " seconds long");
    }
}

// Only the presence of the target is checked here; whether such a state exists needs the whole
// layer, so CheckTargets does that later.
void CheckTransition(AnimatorTransition&, const JsonView& json) { json.Member("to"); }

void CheckState(AnimatorStateData&, const JsonView& json) { json.Member("name"); }

bool HasState(const AnimatorLayerData& layer, const std::string& name) {
  return std::any_of(layer.states.begin(), layer.states.end(), [&](auto& state) { return state.name == name; });
}

// `json` must be the array that `transitions` was read from: the two are walked by the same index,
// so that the failure points at the very entry with the unknown target.
void CheckTargets(const AnimatorLayerData& layer, const std::vector<AnimatorTransition>& transitions,
                  const JsonView& json) {
  for (std::size_t i = 0; i < transitions.size(); ++i)
    if (!HasState(layer, transitions[i].to))
      json.At(i).Member("to").Fail("no state " + json.At(i).Member("to").Text() + " in this layer");
}

/// A state names its clip by asset path; the controller keeps the clips and the states their names.
void CheckController(AnimatorController& controller, const JsonView& json, ReadContext& context) {
  if (controller.name.empty()) controller.name = FileName(json);
  // This is dereferenced only inside the loop, which runs only when layers were read from this
  // key.
  auto layers = json.Find("layers");
  for (std::size_t l = 0; l < controller.layers.size(); ++l) {
    auto& layer = controller.layers[l];
    auto layerJson = layers->At(l);
    // An empty default stands for the first state, so only a name that was given is looked up.
    if (!layer.defaultState.empty() && !HasState(layer, layer.defaultState)) {
      auto place = layerJson.Member("defaultState");
      place.Fail("no state " + place.Text() + " in this layer");
    }
    if (auto any = layerJson.Find("anyStateTransitions")) CheckTargets(layer, layer.anyStateTransitions, *any);
    for (std::size_t s = 0; s < layer.states.size(); ++s) {
      auto& state = layer.states[s];
      auto stateJson = layerJson.Member("states").At(s);
      // Transitions and the default state pick a state by name, so names must be unique within a
      // layer. Comparing with earlier states only puts the error on the later of the two.
      for (std::size_t other = 0; other < s; ++other)
        if (layer.states[other].name == state.name)
          stateJson.Member("name").Fail("a second state named " + stateJson.Member("name").Text());
      if (auto transitions = stateJson.Find("transitions")) CheckTargets(layer, state.transitions, *transitions);
      // A state without motion is allowed and has nothing to load.
      if (state.clip.empty()) continue;
      auto place = stateJson.Member("clip");
      // The cast back from const void holds because AnimationClip is the type asked for in the
      // same call.
      auto clip = std::static_pointer_cast<const AnimationClip>(context.LoadAsset(typeid(AnimationClip), place));
      // Clips are found by name while playing, so one name must mean one clip. Two states that use
      // the same clip share a single entry; a different clip under a name already taken is
      // refused, since FindClip would return the first for both.
      auto same = controller.FindClip(clip->name);
      if (same && same != clip) place.Fail("another clip of this controller is also named \"" + clip->name + "\"");
      if (!same) controller.clips.push_back(clip);
      // Until here the field held the asset path; from now on it holds the name that FindClip
      // expects. A state with "animations/PopupOpen", whose file gives no name, ends up with
      // "PopupOpen".
      state.clip = clip->name;
    }
  }
}

std::vector<AssetReference<AnimationClip>> ClipsOf(const Animation& animation) {
  std::vector<AssetReference<AnimationClip>> clips;
  for (int i = 0; i < animation.StateCount(); ++i) clips.emplace_back("", animation.StateAt(i)->ClipData());
  return clips;
}

// Replaces the clips instead of adding to them. It removes the state at index 0 until none is
// left, so the loop depends on each RemoveClip lowering StateCount.
void SetClips(Animation& animation, std::vector<AssetReference<AnimationClip>> clips) {
  while (animation.StateCount() > 0) animation.RemoveClip(animation.StateAt(0)->Name());
  // Empty references are skipped, so there may be fewer states than entries in the list.
  for (auto& clip : clips)
    if (clip) animation.AddClip(clip.Shared());
}

}  // namespace

void RegisterAnimationTypes(TypeRegistry& registry) {
  registry.Enum<AnimatedProperty>({{"localPosition.x", AnimatedProperty::LocalPositionX},
                                   {"localPosition.y", AnimatedProperty::LocalPositionY},
                                   {"localPosition.z", AnimatedProperty::LocalPositionZ},
                                   {"localEulerAngles.x", AnimatedProperty::LocalEulerX},
                                   {"localEulerAngles.y", AnimatedProperty::LocalEulerY},
                                   {"localEulerAngles.z", AnimatedProperty::LocalEulerZ},
                                   {"localScale.x", AnimatedProperty::LocalScaleX},
                                   {"localScale.y", AnimatedProperty::LocalScaleY},
                                   {"localScale.z", AnimatedProperty::LocalScaleZ},
                                   {"alpha", AnimatedProperty::Alpha},
                                   {"active", AnimatedProperty::Active}});

  // The JSON key "keys" fills the member `curve`; CheckBinding and the files go by the JSON key,
  // so renaming one means changing both strings.
  registry.Add<CurveBinding>("Engine.CurveBinding")
      .Field("path", &CurveBinding::path)
      .Field("property", &CurveBinding::property)
      .Field("keys", &CurveBinding::curve)
      .Check(&CheckBinding);
  registry.Add<AnimationEvent>("Engine.AnimationEvent")
      .Field("time", &AnimationEvent::time)
      .Field("function", &AnimationEvent::function)
      .Field("stringParameter", &AnimationEvent::stringParameter)
      .Field("floatParameter", &AnimationEvent::floatParameter)
      .Field("intParameter", &AnimationEvent::intParameter)
      .Check(&CheckEvent);
  registry.Add<AnimationClip>("Engine.AnimationClip")
      .Field("name", &AnimationClip::name)
      .Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("curves", &AnimationClip::curves)
      .Field("events", &AnimationClip::events)
      .Check(&CheckClip);

  registry.Add<AnimatorTransition>("Engine.AnimatorTransition")
      .Field("trigger", &AnimatorTransition::trigger)
      .Field("to", &AnimatorTransition::to)
      .Field("hasExitTime", &AnimatorTransition::hasExitTime)
      .Field("exitTime", &AnimatorTransition::exitTime)
      .Check(&CheckTransition);
  registry.Add<AnimatorStateData>("Engine.AnimatorState")
      .Field("name", &AnimatorStateData::name)
      .Field("clip", &AnimatorStateData::clip)
      .Field("speed", &AnimatorStateData::speed)
      .Field("transitions", &AnimatorStateData::transitions)
      .Check(&CheckState);
  // A layer has no check of its own; CheckController goes through its default state, targets and
  // duplicate names.
  registry.Add<AnimatorLayerData>("Engine.AnimatorLayer")
      .Field("name", &AnimatorLayerData::name)
      .Field("defaultState", &AnimatorLayerData::defaultState)
      .Field("states", &AnimatorLayerData::states)
      .Field("anyStateTransitions", &AnimatorLayerData::anyStateTransitions);
  // The `clips` member is deliberately not a field: CheckController fills it from the clips that
  // the states name.
  registry.Add<AnimatorController>("Engine.AnimatorController")
      .Field("name", &AnimatorController::name)
      .Field("layers", &AnimatorController::layers)
      .Check(&CheckController);

  registry.Add<Animation>("Engine.Animation").Property("clips", &ClipsOf, &SetClips);
  // A property instead of a field, because a new controller has to go through SetController, which
  // puts the layers into their default states and clears the triggers.
  registry.Add<Animator>("Engine.Animator")
      .Property(
          "controller",
          [](const Animator& animator) { return AssetReference<AnimatorController>("", animator.Controller()); },
          [](Animator& animator, AssetReference<AnimatorController> controller) {
            animator.SetController(controller.Shared());
          });
}

}  // namespace Engine
