/*
 * Builds the animator controller in code: four clips, one state for each, and a trigger of the
 * same name leading to each state but "idle". The names must stay equal to the triggers
 * MessageElement sets.
 */
#include "gui/messages/MessageLineAnimation.h"

namespace Zelmora::Gui::Controllers::Elements {

namespace {

Engine::ClipPtr Clip(const char* name, float length, float alphaFrom, float alphaTo, bool kill) {
  auto clip = std::make_shared<Engine::AnimationClip>();
  clip->name = name;
  clip->length = length;
  Engine::CurveBinding alpha;
  alpha.property = Engine::AnimatedProperty::Alpha;
  alpha.curve = Engine::Curve::Linear(0, alphaFrom, length, alphaTo);
  clip->curves.push_back(alpha);
  // Only a rising alpha gets the scale curve, so of the four clips just "show" grows: halfway, at
  // 0.125 seconds, alpha is 0.5 and the vertical scale 0.8.
  if (alphaFrom < alphaTo) {
    Engine::CurveBinding scale;
    scale.property = Engine::AnimatedProperty::LocalScaleY;
    scale.curve = Engine::Curve::Linear(0, 0.6f, length, 1);
    clip->curves.push_back(scale);
  }
  if (kill) clip->events.push_back({length, "Kill"});
  return clip;
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> MessageLineAnimation() {
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->name = "MessageLine";
  controller->clips = {Clip("idle", 0, 0, 0, false), Clip("show", 0.25f, 0, 1, false), Clip("hide", 0.4f, 1, 0, true),
                       Clip("quick_hide", 0.15f, 1, 0, true)};
  Engine::AnimatorLayerData layer;
  layer.defaultState = "idle";
  layer.states = {
      {"idle", "idle", 1, {}}, {"show", "show", 1, {}}, {"hide", "hide", 1, {}}, {"quick_hide", "quick_hide", 1, {}}};
  // Transitions from any state let a hide cut into a "show" that is still playing.
  layer.anyStateTransitions = {{"show", "show"}, {"hide", "hide"}, {"quick_hide", "quick_hide"}};
  controller->layers.push_back(layer);
  return controller;
}

}  // namespace Zelmora::Gui::Controllers::Elements
