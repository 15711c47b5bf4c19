/*
 * Keeps the graphic's original look beside a list of effects, and builds each new effect from that
 * original rather than from what is on screen, so effects do not mix. The three effect methods
 * fill an entry and pass it to Add, which shows it only if it outranks the rest; Reset removes an
 * entry and shows the best one left. Init must come first, since it records the original.
 */
#include "gui/effects/GuiEffectState.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Zelmora::Utils::GuiEffect {

void GuiEffectState::Init(Engine::Graphic& graphic) {
  _graphic = &graphic;
  _initialized = true;
  _original = {graphic.Material(), graphic.GetColor()};
}

bool GuiEffectState::Has(const void* owner) const {
  for (auto& effect : _effects)
    if (effect.token == owner) return true;
  return false;
}

void GuiEffectState::GrayEffect(const void* effectOwner, Engine::Color grayColor) {
  if (Has(effectOwner)) return;
  EffectData effect;
  effect.material = _original.material;
  effect.color = grayColor;
  effect.type = EffectType::Gray;
  effect.token = effectOwner;
  Add(std::move(effect));
}

void GuiEffectState::Desaturate(const void* token, const Engine::UiMaterial& desaturateMaterial,
                                bool desaturateTextColor) {
  if (Has(token)) return;
  EffectData effect;
  const bool text = dynamic_cast<Engine::Text*>(_graphic.TryGet()) != nullptr;
  // Text keeps its own material and is darkened by colour instead: white becomes 0.25 in each
  // channel with its alpha unchanged. Without desaturateTextColor it keeps its look, but the entry
  // still outranks a grey one.
  effect.material = text ? _original.material : desaturateMaterial;
  effect.color = _original.color;
  if (text && desaturateTextColor) {
    const auto& c = _original.color;
    effect.color = {c.r * 0.25f, c.g * 0.25f, c.b * 0.25f, c.a};
  }
  effect.type = EffectType::Desaturate;
  effect.token = token;
  Add(std::move(effect));
}

void GuiEffectState::SetCustomMaterial(const void* effectOwner, const Engine::UiMaterial& material) {
  if (Has(effectOwner)) return;
  EffectData effect;
  effect.material = material;
  effect.color = _original.color;
  effect.type = EffectType::Custom;
  effect.token = effectOwner;
  Add(std::move(effect));
}

void GuiEffectState::Add(EffectData effect) {
  bool shown = true;
  for (auto& present : _effects)
    if (present.type >= effect.type) shown = false;
  if (shown) Apply(effect);
  _effects.push_back(std::move(effect));
}

void GuiEffectState::Reset(const void* effectOwner) {
  auto found = std::find_if(_effects.begin(), _effects.end(), [&](auto& e) { return e.token == effectOwner; });
  if (found == _effects.end()) return;
  _effects.erase(found);
  if (!_effects.empty()) {
    const EffectData* top = &_effects.front();
    for (auto& effect : _effects)
      if (effect.type > top->type) top = &effect;
    Apply(*top);
    return;
  }
  Apply(_original);
  _destroyed = true;  // at once, so that the next effect makes a fresh state
  Owner().DestroyComponent(*this);
}

void GuiEffectState::Apply(const MaterialSettings& settings) {
  if (!_graphic) return;
  _graphic->SetColor(settings.color);
  _graphic->SetMaterial(settings.material);
}

}  // namespace Zelmora::Utils::GuiEffect
