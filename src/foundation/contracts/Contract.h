#pragma once
// A contract: the reactive inputs and outputs of one service, bound to the object that owns it and an identifier.
// Each (contract type, target, identifier) has at most one live contract.
//
//   class CGUI final : public Contract<CGUI> { public: Engine::ReactiveCommand<double> DoFadeIn; /* … */ };
//   auto gui = CGUI::Get(Owner(), "");
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Kestrine::Common {

/// A contract's identifier; std::nullopt is "nothing", which equals only nothing.
using ContractId = std::optional<std::string>;

template <class T = void>
class Contract;

/// The non-generic base; containers store contracts under it.
template <>
class Contract<void> {
 public:
  virtual ~Contract() = default;
  const Engine::Ref<Engine::Trackable>& Target() const { return _target; }
  const ContractId& Identifier() const { return _identifier; }
  /// Removes the contract from its type's list of live contracts; a container registration stays.
  virtual void Dispose() {}

 protected:
  /// Runs once, when the contract is created for a target.
  virtual void Initialize() {}
  Engine::Ref<Engine::Trackable> _target;
  ContractId _identifier;
};

template <class T>
class Contract : public Contract<void> {
 public:
  /// Every live contract of type T, in creation order; it belongs to the running application.
  static std::vector<std::shared_ptr<T>>& Contracts() { return Engine::Application::Current().Static<List>().items; }

  static std::shared_ptr<T> Get(Engine::Component* component, const ContractId& identifier) {
    if (!component) throw std::invalid_argument("Value cannot be null. (Parameter 'component')");
    return Get(&component->Owner(), identifier);
  }
  static std::shared_ptr<T> Get(Engine::SceneObject* sceneObject, const ContractId& identifier) {
    if (!sceneObject) throw std::invalid_argument("Value cannot be null. (Parameter 'gameObject')");
    return Get(static_cast<Engine::Trackable*>(sceneObject), identifier);
  }
  static std::shared_ptr<T> Get(Engine::Trackable* obj, const ContractId& identifier) {
    if (!obj) throw std::invalid_argument("Value cannot be null. (Parameter 'obj')");
    if (auto found = TryGet(obj, identifier)) return found;
    return Make(obj, identifier);
  }
  /// A new contract for `target` without an identifier, listed beside any the target has already.
  static std::shared_ptr<T> Create(Engine::Trackable* target) { return Make(target, std::nullopt); }
  static std::shared_ptr<T> TryGet(Engine::Component* component, const ContractId& identifier) {
    if (!component) throw std::invalid_argument("Value cannot be null. (Parameter 'component')");
    return TryGet(&component->Owner(), identifier);
  }
  static std::shared_ptr<T> TryGet(Engine::SceneObject* sceneObject, const ContractId& identifier) {
    if (!sceneObject) throw std::invalid_argument("Value cannot be null. (Parameter 'gameObject')");
    return TryGet(static_cast<Engine::Trackable*>(sceneObject), identifier);
  }
  static std::shared_ptr<T> TryGet(Engine::Trackable* obj, const ContractId& identifier) {
    if (!obj) throw std::invalid_argument("Value cannot be null. (Parameter 'obj')");
    for (auto& contract : Contracts())
      if (contract->_target.TryGet() == obj && contract->_identifier == identifier) return contract;
    return nullptr;
  }

  void Dispose() override {
    auto& contracts = Contracts();
    auto listed = std::find_if(contracts.begin(), contracts.end(),
                               [this](const std::shared_ptr<T>& contract) { return contract.get() == this; });
    if (listed != contracts.end()) {
      // The list may hold the last reference, and the caller may be a method of this very contract: the contract
      // is let go at the start of the next frame, not under its caller's feet.
      std::shared_ptr<T> self = std::move(*listed);
      contracts.erase(listed);
      Engine::Application::Current().Deliver([self = std::move(self)] {});
    }
    Contract<void>::Dispose();
  }

 protected:
  /// A contract of another type on the same target.
  template <class T1>
  std::shared_ptr<T1> GetSub(const ContractId& identifier) {
    return Contract<T1>::Get(_target.TryGet(), identifier);
  }

 private:
  static std::shared_ptr<T> Make(Engine::Trackable* target, const ContractId& identifier) {
    auto contract = std::make_shared<T>();
    contract->_target = Engine::Ref<Engine::Trackable>(target);
    contract->_identifier = identifier;
    contract->Initialize();
    Contracts().push_back(contract);
    return contract;
  }
  struct List {
    std::vector<std::shared_ptr<T>> items;
  };
};

}  // namespace Kestrine::Common
