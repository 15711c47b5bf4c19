#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/core/ICheatTree.h"
#include "game/data/MData.h"
#include "game/round/MGame.h"
#include "screens/CheatItem.h"

namespace Zelmora {

/// The developer cheats as a tree of Russian-titled menu entries, built once at start-up.
class CheatLogic final : public Tarnwick::ICheatTree {
 public:
  /// The running application's tree, made and provided as its ICheatTree on first use.
  static CheatLogic& Instance();

  /// Builds the tree once the game and data managers are there (at once at start-up).
  void Init() override;
  /// The constructor's empty "НАЗАД" node until the tree is built.
  std::shared_ptr<CheatItem> RootItem = std::make_shared<CheatItem>("НАЗАД", CheatItem::Children{});

  void ChangeWeapon(int index);
  void SkipPrepare();
  void WinBattle();
  void LoseBattle();
  void DrawBattle();
  /// One level back, never below the first.
  void OpenPrevLevel();
  void OpenNextLevel();
  /// Adds the decimal 32-bit integer in `value`, stopping at the 32-bit limits; throws on anything else.
  void AddSomeSoftCoin(const std::string& value);
  void AddWeaponExp(const std::string& value);
  void OpenAllSkins();
  /// Deletes every stored key, then quits.
  void ClearAccount();
  void SkipTutorial();

  /// The text as a 32-bit integer: optional white space around an optional sign and digits.
  static int ParseInt32(const std::string& text);

 private:
  Engine::Task<> Build();

  Engine::Ref<Tarnwick::AppManagers::MGame> _game;
  Engine::Ref<Tarnwick::AppManagers::MData> _data;
};

}  // namespace Zelmora
