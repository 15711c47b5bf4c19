#pragma once
// One product of the in-app purchase module that this game does not use; a configuration asset.
#include <string>
#include <vector>

#include "engine/assets/ArtReference.h"

namespace Kestrine::Common::Modules::InAppPurchases {

struct IAPProduct {
  std::string productId;
  int currencyQuantity = 0;
  bool isHardCurrency = false;
  bool isNonConsumable = false;
  std::string storePrice;
  Engine::ArtReference iconPreview;
  std::string displayName;
  bool isBundle = false;
  std::vector<std::string> bundleProducts;  // product ids
};

}  // namespace Kestrine::Common::Modules::InAppPurchases
