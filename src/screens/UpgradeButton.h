#pragma once
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/MConfig.h"
#include "game/data/MData.h"

namespace Zelmora::Tarnwick::Gui {

/// Buys the next level of one configured upgrade: its level, its price, and a maximum state at the last level.
class UpgradeButton final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<UpgradeButton>& type);

  Engine::Task<> Init(int id);
  void WhenDisabled() override;

 private:
  void OnMoneyChanged(int currentMoney);
  void OnBuy();
  void UpdateView();
  int Level() const;

  Engine::Ref<Engine::Button> buyButton;
  Engine::Ref<Engine::SceneObject> maxButton;
  Engine::Ref<Engine::Text> price;
  Engine::Ref<Engine::Text> levelLabel;
  int _id = 0;
  std::vector<int> _prices;
  bool _max = false;
  Engine::Ref<AppManagers::MData> _data;
  Engine::Ref<AppManagers::MConfig> _config;
  Engine::CompositeDisposable _currentDisposable;
};

}  // namespace Zelmora::Tarnwick::Gui
