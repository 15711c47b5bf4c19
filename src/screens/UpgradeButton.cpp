/*
 * Sells the levels of one upgrade, using the current level as the index into its price list. A
 * click takes the price from the balance, OnBuy raises the stored level, and UpdateView redraws
 * the button for the next price. Init must finish before the other methods run, as they read the
 * data and prices it loads.
 */
#include "screens/UpgradeButton.h"

#include <string>

#include "foundation/managers/Managers.h"
#include "game/data/SaturatingAdd.h"

namespace Zelmora::Tarnwick::Gui {

using Kestrine::Common::ManagersCore::Managers;

void UpgradeButton::Describe(Engine::TypeBuilder<UpgradeButton>& type) {
  type.Field("buyButton", &UpgradeButton::buyButton)
      .Field("maxButton", &UpgradeButton::maxButton)
      .Field("price", &UpgradeButton::price)
      .Field("levelLabel", &UpgradeButton::levelLabel);
}

Engine::Task<> UpgradeButton::Init(int id) {
  // Ends the bindings of an earlier Init, so one click cannot buy twice.
  _currentDisposable.Clear();
  _data = co_await Managers::ResolveAsync<AppManagers::MData>();
  _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
  _id = id;
  _prices = _config->Upgrades().upgrades.at(id).upgradePrices;
  buyButton->OnClick
      .Subscribe([this] {
        // The button is interactable only while the balance covers the price, and the level is below the last.
        if (_max || _data->Money.Value() < _prices.at(Level())) return;
        // The price is taken before OnBuy raises the level, which selects it. With prices 100 and
        // 250, level 0 and 300 coins, 100 is paid; the 200 left do not cover 250, so the button is
        // disabled.
        _data->Money = _data->Money.Value() - _prices.at(Level());
        OnBuy();
      })
      .AddTo(_currentDisposable);
  UpdateView();
  _data->Money.Subscribe([this](int money) { OnMoneyChanged(money); }).AddTo(_currentDisposable);
}

int UpgradeButton::Level() const { return _data->UpgradeLevels[_id]; }

void UpgradeButton::OnBuy() {
  _data->UpgradeLevels.Set(_id, AppManagers::SaturatingAdd(Level(), 1));
  _data->OnUpgrade.Execute();
  UpdateView();
}

void UpgradeButton::UpdateView() {
  const int level = Level();
  if (levelLabel) levelLabel->SetText("LEVEL " + std::to_string(AppManagers::SaturatingAdd(level, 1)));
  // With two prices, levels 0 and 1 can still buy, and level 2, shown as "LEVEL 3", is the
  // maximum.
  if (level < static_cast<int>(_prices.size())) {
    if (maxButton) maxButton->SetActive(false);
    buyButton->Owner().SetActive(true);
    if (price) price->SetText(std::to_string(_prices[level]));
    OnMoneyChanged(_data->Money.Value());
  } else {
    _max = true;
    if (maxButton) maxButton->SetActive(true);
    buyButton->Owner().SetActive(false);
  }
}

void UpgradeButton::OnMoneyChanged(int currentMoney) {
  // At the maximum the level is past the last price, and at() would throw.
  if (_max) return;
  buyButton->SetInteractable(currentMoney >= _prices.at(Level()));
}

void UpgradeButton::WhenDisabled() { _currentDisposable.Clear(); }

}  // namespace Zelmora::Tarnwick::Gui
