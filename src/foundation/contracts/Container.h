#pragma once
// The registry of contracts by their exact type. A second contract of one type, or one contract twice, is refused.
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "foundation/contracts/Contract.h"

namespace Kestrine::Common {

class Container {
 public:
  using ContractPtr = std::shared_ptr<Contract<>>;

  /// Registers under the contract's runtime type; disposing the result removes that type's entry.
  Engine::Disposable Register(const ContractPtr& contract);

  /// The contract registered under exactly T, or nullptr.
  template <class T>
  std::shared_ptr<T> Resolve() const {
    auto found = _contracts.find(typeid(T));
    return found == _contracts.end() ? nullptr : std::static_pointer_cast<T>(found->second);
  }

  /// One contract, then completion: the one under exactly T, or else the next registration that is a T.
  template <class T>
  Engine::Observable<std::shared_ptr<T>> ResolveAsync() {
    return Engine::Observable<std::shared_ptr<T>>([this](Engine::Observer<std::shared_ptr<T>> observer) {
      if (auto found = Resolve<T>()) {
        observer.Next(found);
        observer.Completed();
        return Engine::Disposable();
      }
      return NewContractsOf<T>().First().Subscribe(observer);
    });
  }

  /// The contract under exactly T if any, then every later registration that is a T; never completes.
  template <class T>
  Engine::Observable<std::shared_ptr<T>> ResolveStream() {
    return Engine::Observable<std::shared_ptr<T>>([this](Engine::Observer<std::shared_ptr<T>> observer) {
      if (auto found = Resolve<T>()) observer.Next(found);
      return NewContractsOf<T>().Subscribe(observer);
    });
  }

  /// Empties the map; pending waits stay subscribed.
  void Dispose() { _contracts.clear(); }

 private:
  template <class T>
  Engine::Observable<std::shared_ptr<T>> NewContractsOf() {
    return _newContract.AsObservable()
        .Where([](const ContractPtr& contract) { return std::dynamic_pointer_cast<T>(contract) != nullptr; })
        .Select([](const ContractPtr& contract) { return std::dynamic_pointer_cast<T>(contract); });
  }

  std::unordered_map<std::type_index, ContractPtr> _contracts;
  Engine::Subject<ContractPtr> _newContract;
};

}  // namespace Kestrine::Common

namespace Kestrine::Common::Modules {

/// The one global contract container of the running application.
class Modules {
 public:
  static Container& All();
};

}  // namespace Kestrine::Common::Modules
