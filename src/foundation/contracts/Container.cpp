#include "foundation/contracts/Container.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "foundation/core/TypeName.h"

namespace Kestrine::Common {

Engine::Disposable Container::Register(const ContractPtr& contract) {
  if (!contract) throw std::invalid_argument("Value cannot be null. (Parameter 'contract')");
  std::type_index type = typeid(*contract);
  bool registered =
      std::any_of(_contracts.begin(), _contracts.end(), [&](const auto& entry) { return entry.second == contract; });
  if (registered || _contracts.contains(type))
    throw std::logic_error("Current type " + Foundation::FullTypeName(type) + " of contract is exists in container");
  _contracts[type] = contract;
  _newContract.OnNext(contract);
  auto alive = std::weak_ptr<const void>(_newContract.AliveToken());
  return Engine::Disposable([this, alive, type] {
    if (!alive.expired()) _contracts.erase(type);
  });
}

}  // namespace Kestrine::Common

namespace Kestrine::Common::Modules {

Container& Modules::All() { return Engine::Application::Current().Static<Container>(); }

}  // namespace Kestrine::Common::Modules
