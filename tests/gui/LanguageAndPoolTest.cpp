// The language choice at start-up, and the GUI framework's own object pool.
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "engine/services/Localization.h"
#include "engine/services/MemoryPreferencesStore.h"
#include "engine/services/PreferencesStore.h"
#include "engine/services/SystemInfo.h"
#include "gui/common/LocInit.h"
#include "gui/pool/ObjectPoolRegistry.h"
#include "gui/pool/Pool.h"
#include "gui/pool/PoolComponent.h"

namespace GuiTest {
namespace {

// These tests check which language is active once LocInit is added, and how the GUI object pool
// hands out and takes back objects. The language test runs each row in a fresh fixture, with the
// preference and system language set before the component is added, because the choice is read
// back at once, with no frame in between. The pool test follows one copy through spawn, unspawn, a
// refused second unspawn and reuse.
struct LanguageCase {
  std::optional<std::string> stored;
  std::string system;
  std::string chosen;
  std::string storedAfter;
};

TEST(LocInitChoice, StoredChoiceOrSystemLanguageWithEnglishForWhatTheTableLacks) {
  // A missing preference is filled with the language finally chosen, so German without a table
  // column stores English. A stored value stays even when it cannot be used.
  for (const auto& c : {LanguageCase{"English", "Russian", "English", "English"},
                        LanguageCase{std::nullopt, "German", "English", "English"},
                        LanguageCase{std::nullopt, "Russian", "Russian", "Russian"},
                        LanguageCase{"German", "German", "English", "German"}}) {  // the table has no German
    GuiFixture fixture;
    fixture.Write("Localization.json", R"({"Hint": {"English": "Tap", "Russian": "Нажми"}})");
    auto& app = fixture.App();
    app.Provide<PreferencesStore>(std::make_shared<MemoryPreferencesStore>());
    auto& preferences = app.Get<PreferencesStore>();
    if (c.stored) preferences.SetString("SaveLanguage", *c.stored);
    SystemInfo::Current().language = c.system;
    auto& holder = app.CreateObject("Loc");
    auto& init = holder.AddComponent<LocInit>();
    EXPECT_EQ(Localization::Current().Language.Value(), c.chosen) << c.system;
    EXPECT_EQ(preferences.GetString("SaveLanguage").value_or(""), c.storedAfter) << c.system;
    init.SetLocalization("Russian");
    EXPECT_EQ(Localization::Current().Language.Value(), "Russian");
    EXPECT_EQ(preferences.GetString("SaveLanguage").value_or(""), c.storedAfter) << "for this run only";
  }
}

TEST(GuiObjectPool, ReusesCopiesRefusesASecondUnspawnAndDestroysStrangers) {
  HeadlessDevice device;
  auto& prefab = device.App().CreateObject("Row");
  auto pool = Zelmora::Gui::GuiPool::ObjectPoolRegistry::GetPool(prefab);
  auto& copy = pool->Spawn();
  EXPECT_TRUE(copy.ActiveSelf());
  EXPECT_EQ(pool->FreeCount(), 0) << "exactly one made for the request";
  ASSERT_NE(copy.GetComponent<Zelmora::Gui::GuiPool::PoolComponent>(), nullptr);

  Zelmora::Gui::GuiPool::ObjectPoolRegistry::Unspawn(copy);
  EXPECT_FALSE(copy.ActiveSelf());
  // Recording starts after the valid unspawn, so the single message counted below can only come
  // from the second one.
  Logger::SetRecording(true);
  Logger::ClearRecorded();
  pool->Unspawn(copy);
  ASSERT_EQ(Logger::Recorded().size(), 1u);
  EXPECT_EQ(Logger::Recorded()[0].text, "Trying to unspawn object from another pool");
  // The refused unspawn must not list the copy twice, or two later spawns could share one object.
  EXPECT_EQ(pool->FreeCount(), 1);
  EXPECT_EQ(&Zelmora::Gui::GuiPool::ObjectPoolRegistry::Spawn(prefab), &copy);

  auto& stranger = device.App().CreateObject("Stranger");
  // It was not spawned from a pool, so there is nowhere to return it.
  Zelmora::Gui::GuiPool::ObjectPoolRegistry::Unspawn(stranger);
  EXPECT_TRUE(stranger.IsDestroyed());
}

}  // namespace
}  // namespace GuiTest
