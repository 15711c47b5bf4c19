#pragma once
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeBuilder.h"

namespace Zelmora::Tarnwick::Configs {

/// Rewards, the rate-us rhythm, the result screens' delays and the item templates of each item type.
class CoreConfig {
 public:
  using ItemTemplate = Engine::AssetReference<Engine::Template>;

  /// Coins for the won level, by saved level; the last entry for every later level. Never empty.
  std::vector<int> levelRewards;
  /// The rate-us dialog opens every this many levels; at least 1.
  int rateUsFrequency = 5;
  int NotificationsPermissionLevel = 1;
  // World items by item type.
  ItemTemplate button, weight, bolt, screwdriver, screwdriverTwo;
  // Tray tokens by item type.
  ItemTemplate buttonUI, weightUI, boltUI, screwdriverUI, screwdriverTwoUI;

  /// Seconds from a win to the win screen.
  float WinScreenDelay() const { return _winScreenDelay; }
  /// Seconds from a loss to the fail screen.
  float LooseScreenDelay() const { return _looseScreenDelay; }
  bool ShowRestartOnGameScreen() const { return _showRestartOnGameScreen; }

  static void Describe(Engine::TypeBuilder<CoreConfig>& type);

 private:
  static void Check(CoreConfig& config, const Engine::JsonView& file);

  float _winScreenDelay = 0.75f;
  float _looseScreenDelay = 0.25f;
  bool _showRestartOnGameScreen = false;
};

}  // namespace Zelmora::Tarnwick::Configs
