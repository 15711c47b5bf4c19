#pragma once
#include <string>

namespace Kestrine::Common::Modules::InAppPurchases {

/// What a store reports about a purchase. No purchase is made anywhere in this game.
struct IAPPurchaseResult {
  std::string ProductId;
  std::string TransactionId;
  double LocalizedPrice = 0;
  std::string LocalizedPriceString;
  std::string IsoCurrencyCode;
};

}  // namespace Kestrine::Common::Modules::InAppPurchases
