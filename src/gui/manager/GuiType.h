#pragma once
// A controller class named without its definition, so that callers may open screens they only forward-declare.
//
//   namespace Zelmora::Screens { class LobbyController; }
//   gui->Show<Zelmora::Screens::LobbyController>(DisplayMode::Screen);
//
// The name comes from typeid(T*), which C++ allows for an incomplete T. Its short name (after the last '.') is the
// name of the controller's template in the pool "GuiPool".
//
// An interface that controllers implement beside their class chain is named with Implementing<I>(), for TryGet:
//
//   gui->TryGet(GuiType::Implementing<IHintScreen>());
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "foundation/core/TypeName.h"

namespace Zelmora::Gui {

class GuiControllerBase;

class GuiType {
 public:
  /// T may be incomplete here.
  template <class T>
  static GuiType Of() {
    auto pointerName = Foundation::FullTypeName(typeid(T*));
    if (!pointerName.empty() && pointerName.back() == '*') pointerName.pop_back();
    return GuiType(std::move(pointerName));
  }
  /// An interface (complete here): matches every controller whose class implements it.
  template <class I>
  static GuiType Implementing() {
    GuiType type = Of<I>();
    type._implementedBy = [](const Engine::Component& component) {
      return dynamic_cast<const I*>(&component) != nullptr;
    };
    return type;
  }
  /// The runtime class of a controller.
  static GuiType OfInstance(const GuiControllerBase& controller);

  /// Dotted full name, e.g. "Zelmora.Screens.LobbyController".
  const std::string& FullName() const { return _fullName; }
  /// The text after the last '.': the template's name in "GuiPool".
  std::string ShortName() const;

  /// The controller's runtime class is exactly this one.
  bool IsExactly(const GuiControllerBase& controller) const;
  /// Exactly this class, a class whose registered bases (TypeRegistry) include it, or, for an interface named with
  /// Implementing, a class that implements it.
  bool IsBaseOf(const GuiControllerBase& controller) const;

  bool operator==(const GuiType&) const = default;

 private:
  explicit GuiType(std::string fullName) : _fullName(std::move(fullName)) {}
  std::string _fullName;
  bool (*_implementedBy)(const Engine::Component&) = nullptr;
};

}  // namespace Zelmora::Gui
