// The game screen's own tray in the real game: each item kind is picked into it, shows its item's picture there and
// is dragged out onto its target, through the same touches as the solution table.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LevelSolutions.h"
#include "Player.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/graphics/DrawListBuilder.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "mechanics/items/CDragDropItem.h"
#include "mechanics/items/CPickedItem.h"
#include "screens/GameScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/WinScreen.h"
#include "soak/SoakPlay.h"

namespace Play {
namespace {

using Zelmora::Tarnwick::Gui::GameScreen;
using Zelmora::Tarnwick::Gui::LobbyScreen;
using Zelmora::Tarnwick::Gui::WinScreen;
using Zelmora::Tarnwick::Scripts::Components::CDragDropItem;
using Zelmora::Tarnwick::Scripts::Components::CPickedItem;
using Zelmora::Tarnwick::Scripts::Helpers::ItemType;

/// The kind's name as the level templates write it.
std::string KindName(ItemType kind) {
  auto* values = Engine::Application::Current().Static<Engine::TypeRegistry>().EnumValues(typeid(ItemType));
  if (!values) return "?";
  for (auto& [name, number] : *values)
    if (number == static_cast<std::int64_t>(kind)) return name;
  return "?";
}

/// The tokens in the open tray, in tray order.
std::vector<CDragDropItem*> Tokens(Player& player) {
  std::vector<CDragDropItem*> tokens;
  if (auto* items = player.Find("Tray") ? player.Find("Tray")->Find("Items") : nullptr)
    for (auto* token : items->GetComponentsInChildren<CDragDropItem>())
      if (!token->Owner().IsDestroyed()) tokens.push_back(token);
  return tokens;
}

/// The tray as a list of kinds, "Bolt Bolt" or "" when empty.
std::string TrayKinds(Player& player) {
  std::string kinds;
  for (auto* token : Tokens(player)) kinds += (kinds.empty() ? "" : " ") + KindName(token->GetItemType());
  return kinds;
}

/// The picture each kind of item in the level shows, while it lies there.
void NotePictures(Engine::SceneObject& level, std::map<ItemType, std::string>& pictures) {
  for (auto* item : level.GetComponentsInChildren<CPickedItem>())
    if (auto* sprite = item->Owner().GetComponentInChildren<Engine::SpriteRenderer>())
      pictures[item->GetItemType()] = sprite->Art().AssetPath();
}

/// Every token stands inside the tray and shows its item's picture, and each of those pictures is drawn this frame.
void ExpectTokensShowTheirItems(Player& player, const std::map<ItemType, std::string>& pictures) {
  auto* tray = player.Find("Tray");
  ASSERT_NE(tray, nullptr);
  auto trayCorners = tray->GetComponent<Engine::RectTransform>()->CanvasCorners();
  std::map<std::string, int> shown, expected;
  for (auto& pass : player.device->App().Static<Engine::DrawListBuilder>().Last().passes)
    for (auto& item : pass.items)
      if (item.source == "Picture" && item.color.a > 0.9f) ++shown[item.texture];
  for (auto* token : Tokens(player)) {
    SCOPED_TRACE(KindName(token->GetItemType()));
    auto* picture = token->Owner().Find("Picture");
    ASSERT_NE(picture, nullptr);
    auto* image = picture->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(pictures.contains(token->GetItemType())) << "a token of a kind the level never held";
    EXPECT_EQ(image->Sprite().AssetPath(), pictures.at(token->GetItemType()));
    ++expected[image->Sprite().AssetPath()];
    auto corners = picture->GetComponent<Engine::RectTransform>()->CanvasCorners();
    const auto centre = (corners[0] + corners[2]) * 0.5f;
    EXPECT_TRUE(centre.x > trayCorners[0].x && centre.x < trayCorners[2].x && centre.y > trayCorners[0].y &&
                centre.y < trayCorners[2].y)
        << "the token lies outside the tray";
  }
  for (auto& [art, count] : expected) EXPECT_GE(shown[art], count) << art << " is not drawn in the tray";
}

struct TrayRun {
  int level;
  /// The tray after each step of the level's solution but the last, which lets the elevator open.
  std::vector<std::string> trays;
};

TEST(Tray, EveryItemKindIsPickedIntoTheTrayShownThereAndPlacedFromIt) {
  const TrayRun runs[] = {
      {2, {"Button", ""}},
      {5, {"", "Weight", ""}},
      {11, {"Screwdriver", "Screwdriver", "Screwdriver"}},  // the screwdriver is never placed: its token stays
      {12, {"", "Bolt", "Bolt", "", "", "ScrewdriverTwo", ""}},
  };
  for (auto& run : runs) {
    SCOPED_TRACE("level " + std::to_string(run.level));
    Player player;
    player.store->SetInt("Level", run.level - 1);
    player.Start().Press("Play").WaitFor<GameScreen>();
    Soak::PlayerLevel play(player);
    ASSERT_EQ(play.Number(), run.level);
    EXPECT_EQ(TrayKinds(player), "");
    const auto& steps = Tests::SolutionFor(run.level).win;
    ASSERT_EQ(steps.size(), run.trays.size() + 1);
    std::map<ItemType, std::string> pictures;
    for (std::size_t step = 0; step < steps.size(); ++step) {
      NotePictures(play.Level(), pictures);
      steps[step](play);
      if (step == run.trays.size()) break;
      player.device->Frame();
      EXPECT_EQ(TrayKinds(player), run.trays[step]) << "after step " << step + 1;
      ExpectTokensShowTheirItems(player, pictures);
    }
    player.WaitFor<WinScreen>();
    EXPECT_TRUE(player.Problems().empty()) << player.Problems().front();
  }
}

TEST(Tray, TwoPicksGiveTwoTokensAndAPlacementTakesTheFirstOfItsKind) {
  Player player;
  player.store->SetInt("Level", 11);
  player.Start().Press("Play").WaitFor<GameScreen>();
  Soak::PlayerLevel play(player);
  auto& game = player.Game();
  auto* bolt = play.Level().Find("Bolt")->GetComponent<CPickedItem>();
  auto* screwdriver = play.Level().Find("Screwdriver")->GetComponent<CPickedItem>();
  ASSERT_TRUE(bolt && screwdriver);
  for (auto* picked : {bolt, screwdriver, bolt}) game.PickItem.Execute(picked);
  player.device->Frame();
  EXPECT_EQ(TrayKinds(player), "Bolt ScrewdriverTwo Bolt");
  game.DropItem.Execute(bolt);
  player.device->Frame();
  EXPECT_EQ(TrayKinds(player), "ScrewdriverTwo Bolt");
  game.DropItem.Execute(bolt);
  game.DropItem.Execute(bolt);  // no bolt is left: nothing changes
  player.device->Frame();
  EXPECT_EQ(TrayKinds(player), "ScrewdriverTwo");

  // A new round opens with an empty tray.
  player.Press("Restart").WaitFor<LobbyScreen>().Press("Play").WaitFor<GameScreen>();
  EXPECT_EQ(TrayKinds(player), "");
}

TEST(Tray, LevelTenHasNoTrayAndTheSecondLevelsTutorialClosesItself) {
  struct Case {
    int level;
    bool tray, tutorial;
  };
  for (auto [level, tray, tutorial] : {Case{2, true, true}, Case{9, true, false}, Case{10, false, false}}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Player player;
    player.store->SetInt("Level", level - 1);
    player.Start().Press("Play").WaitFor<GameScreen>();
    EXPECT_EQ(player.Visible("Tray"), tray);
    EXPECT_EQ(player.Visible("Tutorial"), tutorial);
    player.Wait(2.5);  // the screen opened at most 1.5 seconds ago
    EXPECT_EQ(player.Visible("Tutorial"), tutorial) << "still open before five seconds";
    player.Wait(2.5);
    EXPECT_FALSE(player.Visible("Tutorial"));
    EXPECT_EQ(player.Visible("Tray"), tray);
  }
}

}  // namespace
}  // namespace Play
