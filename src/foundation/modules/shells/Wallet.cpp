/*
 * Binds each currency to its text while the wallet is enabled and remembers one wallet for the
 * whole application.
 */
#include "foundation/modules/shells/Wallet.h"

#include <string>

#include "engine/core/Application.h"

namespace Kestrine::Common::Modules {

namespace {
struct First {
  Engine::Ref<Wallet> wallet;
};
First& TheFirst() { return Engine::Application::Current().Static<First>(); }

void Show(Engine::ReactiveProperty<int>& amount, Engine::Ref<Engine::Text> text, Engine::CompositeDisposable& bag) {
  amount
      .Subscribe([text](int value) {
        // Checked at each change, so a currency without a text is simply not shown.
        if (text) text->SetText(std::to_string(value));
      })
      .AddTo(bag);
}
}  // namespace

Wallet* Wallet::Instance() { return TheFirst().wallet.TryGet(); }

void Wallet::WhenEnabled() {
  // A later wallet takes the place only once the reference is empty.
  if (!TheFirst().wallet) TheFirst().wallet = this;
  Show(SoftCurrency, SoftCurrencyText, _disposables);
  Show(HardCurrency, HardCurrencyText, _disposables);
}

}  // namespace Kestrine::Common::Modules
