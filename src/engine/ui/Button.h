#pragma once
#include "engine/reactive/Subject.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// Raises OnClick when a press that began on it ends on it, while it is interactable.
class Button : public Selectable, public PointerClickHandler {
 public:
  ReactiveCommand<> OnClick;
  void OnPointerClick(PointerEventData&) override {
    if (IsInteractable()) OnClick.Execute();
  }
};

}  // namespace Engine
