/*
 * Reacts to the commands that other code executes on a tappable picture, with the picture's type
 * choosing which one has an effect. Clicked shows the picture it is handed, Reader adds its digit
 * to the shared answers in MGame, and Rotate makes a random quarter turn and opens the elevator on
 * coming upright. A rotating picture keeps its target and shown angle in Turn, so that a new tap
 * can take over a running turn.
 */
#include "mechanics/tap/CSClickedSprite.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "mechanics/helpers/Layers.h"
#include "mechanics/helpers/LevelCheck.h"
#include "mechanics/helpers/Scoped.h"
#include "mechanics/helpers/Sprites.h"
#include "mechanics/helpers/SystemBase.h"
#include "mechanics/tap/CAnswerWriter.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

using namespace Helpers;
using Components::CAnswerWriter;
using Components::CClickedSprite;

Engine::Task<> CSClickedSprite::OnSystemEnable() { _game = co_await Await<AppManagers::MGame>(); }

void CSClickedSprite::OnComponentRegistered(CClickedSprite& sprite) {
  if (!LevelCheck(sprite)
           .Require(sprite.GetSprite() != nullptr, "CClickedSprite._sprite", "is not set")
           .Require(bool(_game), "CClickedSprite", "its managers are missing")
           .Passed())
    return;
  auto& bag = sprite.LifetimeDisposables;
  // A command counts only for the matching type and while the press that began on this picture is
  // held.
  auto acts = [&sprite](SpriteType type) { return sprite.GetSpriteType() == type && sprite.IsClick.Value(); };

  sprite.OnChangeSprite.Where([acts](const Engine::ArtReference&) { return acts(SpriteType::Clicked); })
      .Subscribe([&sprite](const Engine::ArtReference& picture) { ShowSprite(*sprite.GetSprite(), picture); })
      .AddTo(bag);

  sprite.OnClick.Where([acts](auto) { return acts(SpriteType::Reader); })
      .Subscribe([this, &sprite] {
        auto* writer = sprite.GetComponent<CAnswerWriter>();
        if (!writer) return;  // a key without a digit enters nothing
        // CSCodeReader looks for keys on the Activate layer only, so a key enters its digit once
        // until the answers are reset. A code with a repeated digit therefore needs two keys.
        sprite.Owner().SetLayer(Layers::Deactivate());
        sprite.GetSprite()->SetColor({0, 1, 0, 1});
        _game->AnswersCollection.Add(writer->GetNumber());
      })
      .AddTo(bag);

  // Turning continues from the angle set in the scene: 270 degrees gives 3 quarters.
  if (sprite.GetSpriteType() == SpriteType::Rotate) {
    float angle = sprite.GetTransform().LocalEulerAngles().z;
    sprite.Turn = {static_cast<int>(std::lround(angle / 90)), angle, {}};
  }
  sprite.OnRotate.Where([acts](auto) { return acts(SpriteType::Rotate); })
      .Subscribe([this, &sprite] { Turn(sprite); })
      .AddTo(bag);
}

// A turn starts at once, also during another, and always ends on a whole quarter turn, so taps never leave the
// picture between quarters; a whole number of full turns is upright.
void CSClickedSprite::Turn(CClickedSprite& sprite) {
  auto& turn = sprite.Turn;
  auto& transform = sprite.GetTransform();  // the picture's own object turns, with its collider and its children
  // Steps from the quarter being headed for, not the angle shown: a tap on the way from 1 to 2
  // leads to 1 or 3.
  turn.quarters += Engine::Application::Current().GetRandom().Range(0, 2) == 1 ? 1 : -1;
  // Two running tweens would both write the angle.
  turn.tween.Kill();
  const int quarters = turn.quarters;
  auto show = [&sprite, &transform](float degrees) {
    sprite.Turn.angle = degrees;
    transform.SetLocalEulerAngles({0, 0, degrees});
  };
  // Starts at the angle now on show, so an interrupted turn does not jump: stopped at 130 degrees,
  // it goes on to 90 or 270.
  turn.tween = Engine::Tweens::Value(sprite, turn.angle, quarters * 90.0f, 0.1, show)
                   .OnComplete(Scoped(sprite.LifetimeDisposables, [this, &sprite, &transform, quarters] {
                     // Works for negative counts too: -4 is upright, while -5 leaves -1, shown as
                     // -90 degrees.
                     const bool upright = quarters % 4 == 0;
                     sprite.Turn.angle = upright ? 0.0f : static_cast<float>(quarters % 4 * 90);
                     sprite.Turn.quarters = quarters % 4;
                     if (upright)
                       transform.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
                     else
                       transform.SetLocalEulerAngles({0, 0, sprite.Turn.angle});
                     if (!upright) return;
                     FadeOutThen(sprite.GetSprite(), 0.5,
                                 Scoped(sprite.LifetimeDisposables, [this] { _game->ElevatorOpenDoor.Execute(); }));
                   }));
}

void CSClickedSprite::OnComponentUnregistered(CClickedSprite& sprite) {
  // The tween writes through references to the sprite and its transform, so it is stopped here as
  // well.
  sprite.Turn.tween.Kill();
  sprite.LifetimeDisposables.Clear();
}

}  // namespace Zelmora::Tarnwick::Scripts::Systems
