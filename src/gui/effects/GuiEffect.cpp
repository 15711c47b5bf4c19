/*
 * Walks a scene sub-tree from the top down and passes each graphic to the GuiEffectState on its
 * own object, which is made on first use and keeps the effects. GrayEffect takes its colour from
 * the one registered instance, and Desaturate its material unless the caller brings one;
 * SetCustomMaterial needs no instance. The owner pointer serves only as a token, so Reset must get
 * the same pointer as the call that applied the effect. AnimateSlide stands apart as a
 * frame-stepped routine.
 */
#include "gui/effects/GuiEffect.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZelmoraLog.h"
#include "gui/effects/GuiEffectState.h"
#include "gui/effects/SkipDesaturate.h"

namespace Zelmora::Utils::GuiEffect {

void GuiEffect::Describe(Engine::TypeBuilder<GuiEffect>& type) {
  type.Field("desaturateMaterial", &GuiEffect::desaturateMaterial).Field("grayColor", &GuiEffect::grayColor);
}

void GuiEffect::WhenCreated() {
  // The first live instance stays registered; a later one destroys its whole scene object, not
  // just this component.
  if (_instance && _instance.TryGet() != this) {
    Owner().Destroy();
    return;
  }
  _instance = this;
}

void GuiEffect::WhenDestroyed() {
  // A rejected duplicate passes here as well and must not clear the registration of the real one.
  if (_instance.TryGet() == this) _instance = nullptr;
}

Engine::UiMaterial GuiEffect::DesaturateMaterial() const {
  Engine::UiMaterial material;
  material.name = desaturateMaterial;
  material.SetFloat("_Desaturate", 1);
  return material;
}

GuiEffectState* GuiEffect::GetEffectState(Engine::SceneObject& go, Engine::Graphic& graphic, bool createIfNotExists) {
  for (auto* state : go.GetComponents<GuiEffectState>()) {
    // A state that has given its graphic back may still be attached, so it is passed over.
    if (state->Destroyed()) continue;
    // Init records the graphic's look as the original, so it has to run before any effect changes
    // that look.
    if (!state->Initialized()) state->Init(graphic);
    return state;
  }
  if (!createIfNotExists) return nullptr;
  auto& state = go.AddComponent<GuiEffectState>();
  state.Init(graphic);
  return &state;
}

bool GuiEffect::RequireInstance(const Engine::SceneObject& go) {
  if (Instance()) return true;
  // The grey and the desaturation material are the scene's GuiEffect settings; without it nothing is recorded.
  ZelmoraLog::LogErrorFormat("No GuiEffect in the scene to take the effect for {0} from", go.Name());
  return false;
}

void GuiEffect::GrayEffect(Engine::SceneObject& go, const void* effectOwner) {
  if (!RequireInstance(go)) return;
  if (auto* graphic = go.GetComponent<Engine::Graphic>())
    GetEffectState(go, *graphic, true)->GrayEffect(effectOwner, Instance()->grayColor);
  for (auto& child : go.Children()) GrayEffect(*child, effectOwner);
}

void GuiEffect::Desaturate(Engine::SceneObject& go, const void* effectOwner, bool desaturateTextColor,
                           const Engine::UiMaterial* customMaterial) {
  // Returning before the walk spares the children too, not only this object.
  if (go.GetComponent<Desaturate::SkipDesaturate>()) return;
  // Checked again at each level, but a caller with its own material gets by without a GuiEffect in
  // the scene.
  if (!customMaterial && !RequireInstance(go)) return;
  if (auto* graphic = go.GetComponent<Engine::Graphic>()) {
    const Engine::UiMaterial material = customMaterial ? *customMaterial : Instance()->DesaturateMaterial();
    GetEffectState(go, *graphic, true)->Desaturate(effectOwner, material, desaturateTextColor);
  }
  for (auto& child : go.Children()) Desaturate(*child, effectOwner, desaturateTextColor, customMaterial);
}

void GuiEffect::SetCustomMaterial(Engine::SceneObject& go, const void* effectOwner, const Engine::UiMaterial& material,
                                  bool recursive) {
  auto* graphic = go.GetComponent<Engine::Graphic>();
  // Text keeps its material, yet the walk still goes on to its children.
  if (graphic && !dynamic_cast<Engine::Text*>(graphic))
    GetEffectState(go, *graphic, true)->SetCustomMaterial(effectOwner, material);
  if (!recursive) return;
  for (auto& child : go.Children()) SetCustomMaterial(*child, effectOwner, material, recursive);
}

void GuiEffect::Reset(Engine::SceneObject& go, const void* effectOwner) {
  if (auto* graphic = go.GetComponent<Engine::Graphic>()) {
    // Withdrawing must not create a state, hence false.
    auto* state = GetEffectState(go, *graphic, false);
    if (!state) return;  // nothing was applied here, nor below
    state->Reset(effectOwner);
  }
  for (auto& child : go.Children()) Reset(*child, effectOwner);
}

void GuiEffect::DesaturateEnable(bool enable, Engine::SceneObject& go, const void* effectOwner,
                                 bool desaturateTextColor, const Engine::UiMaterial* customMaterial) {
  if (enable)
    Desaturate(go, effectOwner, desaturateTextColor, customMaterial);
  else
    Reset(go, effectOwner);
}

Engine::Task<> GuiEffect::AnimateSlide(Engine::Ref<Engine::RectTransform> panel, Engine::Vector2 targetPosition,
                                       float animationTime, std::function<void()> onFinish) {
  auto& clock = Engine::Application::Current().GetTime();
  float t = 0;
  while (t <= animationTime) {
    t += static_cast<float>(clock.DeltaTime());
    // A slide of no time is at its end at once.
    const float share = animationTime > 0 ? std::min(1.0f, std::max(0.0f, t / animationTime)) : 1.0f;
    // The panel can be destroyed between frames; the slide then ends without calling onFinish.
    if (!panel) co_return;
    // The share applies to the distance still left, not to the whole way, so the panel runs ahead
    // of a linear slide. With a time of 1 s and frames of 0.25 s it has covered 0.25, 0.625 and
    // about 0.91 of the way, then all of it.
    panel->SetAnchoredPosition(panel->AnchoredPosition() + (targetPosition - panel->AnchoredPosition()) * share);
    if (animationTime <= 0) break;
    co_await Engine::NextFrame();
  }
  if (!panel) co_return;
  panel->SetAnchoredPosition(targetPosition);
  if (onFinish) onFinish();
}

}  // namespace Zelmora::Utils::GuiEffect
