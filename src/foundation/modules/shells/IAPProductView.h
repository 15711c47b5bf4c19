#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/modules/shells/IAPProduct.h"

namespace Kestrine::Common::Modules::InAppPurchases {

/// An example scene's view of one product; references only.
class IAPProductView final : public Engine::Behaviour {
 public:
  std::shared_ptr<const IAPProduct> Product;
  Engine::Ref<Engine::Text> Name;
  Engine::Ref<Engine::Text> Price;
  Engine::Ref<Engine::Image> Icon;
};

}  // namespace Kestrine::Common::Modules::InAppPurchases
