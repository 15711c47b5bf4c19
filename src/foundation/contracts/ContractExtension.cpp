#include "foundation/contracts/ContractExtension.h"

#include "foundation/contracts/DisposeWithObject.h"

namespace Kestrine::Common::Extensions {

Engine::Disposable IDisposableExtension::AddTo(Engine::Disposable disposable, const Contract<>* contract) {
  auto* object = contract ? dynamic_cast<Engine::SceneObject*>(contract->Target().TryGet()) : nullptr;
  if (!object || object->IsDestroyed()) {
    disposable.Dispose();
    return disposable;
  }
  auto* tie = object->GetComponent<DisposeWithObject>();
  if (!tie) tie = &object->AddComponent<DisposeWithObject>();
  tie->Bag.Add(disposable);
  return disposable;
}

}  // namespace Kestrine::Common::Extensions
