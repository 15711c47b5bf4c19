#pragma once
// Contracts reached from the component or object that owns them, and subscriptions tied to a contract's target.
#include "engine/reactive/Disposable.h"
#include "foundation/contracts/Contract.h"

namespace Kestrine::Common::Extensions {

class ContractExtension {
 public:
  template <class T>
  static std::shared_ptr<T> Get(Engine::Component* component, const ContractId& identifier = "") {
    return Contract<T>::Get(component, identifier);
  }
  template <class T>
  static std::shared_ptr<T> Get(Engine::SceneObject* sceneObject, const ContractId& identifier = "") {
    return Contract<T>::Get(sceneObject, identifier);
  }
  template <class T>
  static std::shared_ptr<T> TryGet(Engine::Component* component, const ContractId& identifier = "") {
    return Contract<T>::TryGet(component, identifier);
  }
  template <class T>
  static std::shared_ptr<T> TryGet(Engine::SceneObject* sceneObject, const ContractId& identifier = "") {
    return Contract<T>::TryGet(sceneObject, identifier);
  }
};

class IDisposableExtension {
 public:
  /// Ties `disposable` to the lifetime of the contract's target object; without a live object target it is
  /// disposed at once.
  static Engine::Disposable AddTo(Engine::Disposable disposable, const Contract<>* contract);
};

}  // namespace Kestrine::Common::Extensions
