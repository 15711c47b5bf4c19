/*
 * Builds the tree of cheats that the menu shows and carries out the ones that change level, money
 * or stored data. Init starts a task that waits for both managers and then replaces RootItem, and
 * the nodes' actions call back into this object. Level cheats write the new level first and then
 * reopen the lobby. Typed amounts go through ParseInt32, whose exceptions are left to the caller.
 */
#include "screens/CheatLogic.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/core/Application.h"
#include "foundation/managers/Managers.h"
#include "game/data/SaturatingAdd.h"

namespace Zelmora {

using Kestrine::Common::ManagersCore::Managers;
using Tarnwick::AppManagers::SaturatingAdd;
using Children = CheatItem::Children;

namespace {
template <class F>
std::shared_ptr<CheatItem> Node(const char* title, F&& action) {
  // The type of `action` picks the CheatItem constructor and so what a click does: a Plain lands
  // in Action and runs at once, an Input lands in ActionInput and waits for text.
  return std::make_shared<CheatItem>(title, std::forward<F>(action));
}
std::shared_ptr<CheatItem> Menu(const char* title, Children items) {
  return std::make_shared<CheatItem>(title, std::move(items));
}
}  // namespace

CheatLogic& CheatLogic::Instance() {
  auto& app = Engine::Application::Current();
  // Makes a new tree when the application has no ICheatTree or one of another class; later calls
  // find the one provided below.
  if (auto* tree = dynamic_cast<CheatLogic*>(app.Find<Tarnwick::ICheatTree>())) return *tree;
  auto made = std::make_shared<CheatLogic>();
  app.Provide<Tarnwick::ICheatTree>(made);
  return *made;
}

void CheatLogic::Init() { Build().Forget(); }

Engine::Task<> CheatLogic::Build() {
  // Both managers are resolved before RootItem is replaced, so no node can run while _game or
  // _data is unset. A menu opened earlier keeps the empty root it took, since the node is replaced
  // rather than filled.
  _game = co_await Managers::ResolveAsync<Tarnwick::AppManagers::MGame>();
  _data = co_await Managers::ResolveAsync<Tarnwick::AppManagers::MData>();
  using Plain = std::function<void()>;
  using Input = std::function<void(const std::string&)>;
  // "РЕCУРСЫ" is written with a Latin C, as the menu has always shown it.
  RootItem = Menu(
      "НАЗАД",
      {Menu("БОЙ", {Node("Пропустить подготовку", Plain([this] { SkipPrepare(); })),
                    Menu("Результат", {Node("Победа", Plain([this] { WinBattle(); })),
                                       Node("Поражение", Plain([this] { LoseBattle(); })),
                                       Node("Ничья", Plain([this] { DrawBattle(); }))}),
                    Menu("Сменить оружие", {Node("Слот 1", Plain([] {})), Node("Слот 2", Plain([] {}))})}),
       Menu("ПРОГРЕСС", {Node("Пред. уровень", Plain([this] { OpenPrevLevel(); })),
                         Node("След. уровень", Plain([this] { OpenNextLevel(); }))}),
       Menu("РЕCУРСЫ", {Node("Добавить 500 Монет", Plain([this] { AddSomeSoftCoin("500"); })),
                        Node("Добавить N Монет", Input([this](const std::string& text) { AddSomeSoftCoin(text); }))}),
       Menu("СКИНЫ", {Node("Открыть все", Plain([this] { OpenAllSkins(); }))}),
       Node("Удалить аккаунт", Plain([this] { ClearAccount(); }))});
}

void CheatLogic::ChangeWeapon(int) {}
void CheatLogic::SkipPrepare() {}
void CheatLogic::WinBattle() {}
void CheatLogic::LoseBattle() {}
void CheatLogic::DrawBattle() {}
void CheatLogic::AddWeaponExp(const std::string&) {}
void CheatLogic::OpenAllSkins() {}
void CheatLogic::SkipTutorial() {}

void CheatLogic::OpenPrevLevel() {
  // The level loader has no level below the first.
  if (_data->Level.Value() > 0) _data->Level = _data->Level.Value() - 1;
  // Runs at level 0 too: the level stays as it is and the lobby is still reopened.
  _game->OpenLobby(false, false).Forget();
}

void CheatLogic::OpenNextLevel() {
  _data->Level = SaturatingAdd(_data->Level.Value(), 1);
  _game->OpenLobby(false, false).Forget();
}

void CheatLogic::AddSomeSoftCoin(const std::string& value) {
  // Parsing throws before Money is assigned, so bad text leaves the balance alone. A negative
  // number is accepted and takes money away.
  _data->Money = SaturatingAdd(_data->Money.Value(), ParseInt32(value));
}

void CheatLogic::ClearAccount() {
  _data->ResetData();
  Engine::Application::Current().Quit();
}

int CheatLogic::ParseInt32(const std::string& text) {
  // The cast matters because std::isspace is undefined for negative values, which the bytes of
  // Cyrillic text are where char is signed.
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  std::size_t at = 0, end = text.size();
  while (at < end && space(text[at])) ++at;
  while (end > at && space(text[end - 1])) --end;
  bool negative = false;
  // Takes one sign at most; in "--5" the second one reaches the digit loop and is refused there.
  if (at < end && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  // Catches empty text, text of white space alone and a sign without digits.
  if (at == end) throw std::invalid_argument("Input string was not in a correct format.");
  std::int64_t magnitude = 0;
  for (; at < end; ++at) {
    if (!std::isdigit(static_cast<unsigned char>(text[at])))
      throw std::invalid_argument("Input string was not in a correct format.");
    magnitude = magnitude * 10 + (text[at] - '0');
    // Lets 2147483648 through, one above the largest int, because "-2147483648" is valid. Testing
    // after each digit also keeps a very long number from overflowing the 64-bit magnitude.
    if (magnitude > std::int64_t{std::numeric_limits<int>::max()} + 1)
      throw std::overflow_error("Value was either too large or too small for an Int32.");
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  // Only an unsigned or plus-signed 2147483648 gets this far and is still too large.
  if (value > std::numeric_limits<int>::max())
    throw std::overflow_error("Value was either too large or too small for an Int32.");
  return static_cast<int>(value);
}

}  // namespace Zelmora
