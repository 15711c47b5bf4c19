#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "foundation/modules/shells/IAPProduct.h"

namespace Kestrine::Common::Modules::InAppPurchases {

/// An example scene's list of products; references only.
class IAPExample final : public Engine::Behaviour {
 public:
  std::vector<std::shared_ptr<const IAPProduct>> Products;
};

}  // namespace Kestrine::Common::Modules::InAppPurchases
