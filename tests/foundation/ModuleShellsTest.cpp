// The inactive modules are data and wiring: the example wallet shows its currencies while enabled, and the first one
// enabled is the instance.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "foundation/modules/shells/CAdsMediation.h"
#include "foundation/modules/shells/Wallet.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Kestrine::Common::Modules;

namespace Tests {

TEST(ModuleShells, TheWalletShowsItsCurrenciesWhileEnabled) {
  HeadlessDevice device;
  auto& object = device.App().CreateObject("Wallet");
  // The object is inactive before the wallet is added, so the wallet is not enabled until its text
  // fields have been assigned.
  object.SetActive(false);
  auto& wallet = object.AddComponent<Wallet>();
  auto& soft = object.CreateChild("Soft").AddComponent<Text>();
  auto& hard = object.CreateChild("Hard").AddComponent<Text>();
  wallet.SoftCurrencyText = soft;
  wallet.HardCurrencyText = hard;
  // Set while the wallet is inactive, the amount shows up in the text once the object is
  // activated.
  wallet.SoftCurrency = 5;
  EXPECT_EQ(Wallet::Instance(), nullptr);
  object.SetActive(true);
  EXPECT_EQ(soft.GetText(), "5");
  EXPECT_EQ(hard.GetText(), "0");
  wallet.HardCurrency = 2;
  EXPECT_EQ(hard.GetText(), "2");
  wallet.SetEnabled(false);
  // A disabled wallet still takes the amount but no longer passes it to the text, which keeps the
  // "2".
  wallet.HardCurrency = 3;
  EXPECT_EQ(hard.GetText(), "2");
  // The first wallet is disabled at this point yet still counts as the instance, so the second
  // cannot take its place.
  auto& second = device.App().CreateObject("Second").AddComponent<Wallet>();
  EXPECT_EQ(Wallet::Instance(), &wallet);
  wallet.Owner().Destroy();
  device.Frame();
  EXPECT_EQ(Wallet::Instance(), nullptr);
  // The second wallet does not move up by itself when the first is gone; it claims the free place
  // when it is enabled anew.
  second.SetEnabled(false);
  second.SetEnabled(true);
  EXPECT_EQ(Wallet::Instance(), &second);
}

TEST(ModuleShells, AdsArePlayingOutlivesItsContract) {
  HeadlessDevice device;
  auto& object = device.App().CreateObject("Ads");
  auto ads = CAdsMediation::Get(&object, "");
  // This is a copy, not a reference into the contract, so it can still be read after the contract
  // has been disposed of and released.
  auto playing = ads->AdsArePlaying;
  EXPECT_FALSE(playing.Value());
  ads->Dispose();
  ads.reset();
  device.Frame();
  EXPECT_FALSE(playing.Value()) << "the last value, read after the contract is gone";
}

}  // namespace Tests
