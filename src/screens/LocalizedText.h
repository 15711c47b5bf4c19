#pragma once
#include <string>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/reactive/Disposable.h"

namespace Zelmora::Tarnwick::Gui {

/// A template's label in the current language: the text of its key in the localisation table, set each time the
/// label is enabled and whenever the language changes.
class LocalizedText final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<LocalizedText>& type) { type.Field("_key", &LocalizedText::_key); }

  void WhenEnabled() override;
  void WhenDisabled() override { _language.Dispose(); }

  const std::string& Key() const { return _key; }

 private:
  std::string _key;
  Engine::Disposable _language;
};

}  // namespace Zelmora::Tarnwick::Gui
