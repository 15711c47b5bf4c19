/*
 * Runs a code lock on top of the answers shared through MGame. A tap is hit-tested to a key, whose
 * OnClick lets CSClickedSprite add the digit; the add that fills the code triggers Check. A wrong
 * code clears the answers, and that reset makes the keys usable again, while a right one fades the
 * lock and opens the elevator.
 */
#include "mechanics/tap/CSCodeReader.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "mechanics/helpers/HitTest.h"
#include "mechanics/helpers/Layers.h"
#include "mechanics/helpers/LevelCheck.h"
#include "mechanics/helpers/Scoped.h"
#include "mechanics/helpers/Sprites.h"
#include "mechanics/helpers/SystemBase.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

using namespace Helpers;
using Components::CClickedSprite;
using Components::CCodeReader;

Engine::Task<> CSCodeReader::OnSystemEnable() {
  _input = co_await Await<AppManagers::MInput>();
  _camera = co_await Await<AppManagers::MCamera>();
  _game = co_await Await<AppManagers::MGame>();
}

void CSCodeReader::OnComponentRegistered(CCodeReader& reader) {
  LevelCheck check(reader);
  check.Require(reader.GetGrid() != nullptr, "CCodeReader._grid", "is not set")
      .Require(!reader.GetAnswers().empty(), "CCodeReader._answers", "is empty")
      .Require(_input && _camera && _game, "CCodeReader", "its managers are missing");
  // An unset answer is skipped when AnswersResults is filled and would shorten the code, so it is
  // refused here.
  for (auto& answer : reader.GetAnswers())
    check.Require(answer && answer->GetNumber() >= 1 && answer->GetNumber() <= 9, "CCodeReader._answers",
                  "holds an unset entry or a digit outside 1..9");
  for (auto& key : reader.GetClickedSprites())
    check.Require(key && key->GetSprite(), "CCodeReader._clickedSprites", "holds an unset key");
  if (!check.Passed()) return;

  auto& bag = reader.LifetimeDisposables;
  auto& answers = _game->AnswersCollection;
  // Blocks taps once the code is full. After a wrong code this lasts until the clear; after a
  // right one the digits stay, so the lock remains closed to taps while it fades.
  _input->OnInputStart.Where([&](const Engine::Vector3&) { return answers.Count() != reader.AnswersResults.Count(); })
      .Subscribe([this](Engine::Vector3 at) {
        auto* hit = HitTest(_camera.TryGet(), at, Layers::Activate());
        if (auto* key = hit ? hit->GetComponent<CClickedSprite>() : nullptr) key->OnClick.Execute();
      })
      .AddTo(bag);
  // Fires at the exact length: with 4 expected digits, the first three adds do nothing and the
  // fourth runs Check.
  answers.ObserveAdd()
      .Where([&](auto) { return answers.Count() == reader.AnswersResults.Count(); })
      .Subscribe([this, &reader] { Check(reader); })
      .AddTo(bag);
  // Undoes what a key press changed, its green colour and its layer.
  answers.ObserveReset()
      .Subscribe([&reader] {
        for (auto& key : reader.ClickedSprites)
          if (key && key->GetSprite()) {
            key->GetSprite()->SetColor({1, 1, 1, 1});
            key->Owner().SetLayer(Layers::Activate());
          }
      })
      .AddTo(bag);
}

void CSCodeReader::Check(CCodeReader& reader) {
  auto& bag = reader.LifetimeDisposables;
  // Compares values and order: 1, 3, 2 does not match 1, 2, 3.
  auto& entered = _game->AnswersCollection.Items();
  auto& expected = reader.AnswersResults.Items();
  if (entered != expected) {
    // The pause leaves the full entry on show before the reset whitens the keys.
    After(bag, 1.0, [this] { _game->AnswersCollection.Clear(); });
    return;
  }
  After(bag, 1.0, [this, &reader] {
    auto linear = [](Engine::Tween tween) { tween.SetEase(Engine::Ease::Linear); };
    for (auto& key : reader.ClickedSprites)
      if (key && key->GetSprite()) linear(Engine::Tweens::AlphaTo(*key->GetSprite(), 0, 0.5));
    // The door hangs on the grid's fade alone, so the number of keys does not matter; they fade
    // over the same half second.
    FadeOutThen(reader.GetGrid(), 0.5,
                Scoped(reader.LifetimeDisposables, [this] { _game->ElevatorOpenDoor.Execute(); }));
  });
}

void CSCodeReader::OnComponentUnregistered(CCodeReader& reader) {
  // Cleared before the bag, while this lock's reset subscription is still in place.
  if (_game) _game->AnswersCollection.Clear();  // the next level starts with no entered digits
  reader.LifetimeDisposables.Clear();
}

}  // namespace Zelmora::Tarnwick::Scripts::Systems
