#pragma once
// An example wallet: two currencies, each shown in its text while the wallet is enabled. The first wallet enabled
// becomes Instance.
#include "engine/core/Behaviour.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/ui/Text.h"

namespace Kestrine::Common::Modules {

class Wallet final : public Engine::Behaviour {
 public:
  /// The first wallet enabled, while it lives.
  static Wallet* Instance();

  Engine::ReactiveProperty<int> SoftCurrency;
  Engine::ReactiveProperty<int> HardCurrency;
  Engine::Ref<Engine::Text> SoftCurrencyText;
  Engine::Ref<Engine::Text> HardCurrencyText;

  void WhenEnabled() override;
  void WhenDisabled() override { _disposables.Clear(); }

 private:
  Engine::CompositeDisposable _disposables;
};

}  // namespace Kestrine::Common::Modules
