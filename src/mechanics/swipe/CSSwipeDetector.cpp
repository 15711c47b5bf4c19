/*
 * Plays a fixed sequence of swipes, one picture per answer. Each input command passes its
 * direction to CheckSwipe, which compares it with the answer at Index and starts a flight on a
 * match; the end of the flight advances Index, and Index reaching the number of answers opens the
 * elevator. Index and IsFlying on the component carry the state between swipes.
 */
#include "mechanics/swipe/CSSwipeDetector.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "mechanics/helpers/LevelCheck.h"
#include "mechanics/helpers/Scoped.h"
#include "mechanics/helpers/SystemBase.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

using namespace Helpers;
using Components::CSwipeDetector;

Engine::Task<> CSSwipeDetector::OnSystemEnable() {
  _input = co_await Await<AppManagers::MInput>();
  _game = co_await Await<AppManagers::MGame>();
}

void CSSwipeDetector::OnComponentRegistered(CSwipeDetector& swipes) {
  LevelCheck check(swipes);
  // Answer i flies picture i, so extra pictures are harmless but a missing one would be read past
  // the end.
  check
      .Require(swipes.GetSprites().size() >= swipes.GetAnswers().size(), "CSwipeDetector._sprites",
               "is shorter than _answers")
      .Require(_input && _game, "CSwipeDetector", "its managers are missing");
  // The comparison is by exact text: "left" is rejected, "Left" passes.
  for (auto& answer : swipes.GetAnswers())
    check.Require(answer == Left || answer == Right || answer == Up || answer == Down, "CSwipeDetector._answers",
                  "holds \"" + answer + "\", which is no direction");
  for (auto& sprite : swipes.GetSprites())
    check.Require(bool(sprite), "CSwipeDetector._sprites", "holds an unset entry");
  if (!check.Passed()) return;

  auto& bag = swipes.LifetimeDisposables;
  // Keeps CheckSwipe's indexing in range: with 3 answers, swipes pass at Index 0 to 2 and stop at
  // 3.
  auto open = [&swipes] { return swipes.Index.Value() < static_cast<int>(swipes.GetAnswers().size()); };
  auto bind = [&](Engine::ReactiveCommand<>& swipe, const char* direction) {
    swipe.Where([open](auto) { return open(); })
        .Subscribe([&swipes, direction] { CheckSwipe(swipes, direction); })
        .AddTo(bag);
  };
  bind(_input->OnSwipeLeft, Left);
  bind(_input->OnSwipeRight, Right);
  bind(_input->OnSwipeUp, Up);
  bind(_input->OnSwipeDown, Down);
  swipes.Index.Where([&swipes](int done) { return done == static_cast<int>(swipes.GetAnswers().size()); })
      .Subscribe([this] { _game->ElevatorOpenDoor.Execute(); })
      .AddTo(bag);
}

// One flight at a time: a swipe during a flight would fly the same picture again and skip an answer.
void CSSwipeDetector::CheckSwipe(CSwipeDetector& swipes, const std::string& direction) {
  if (swipes.IsFlying.Value()) return;
  int index = swipes.Index.Value();
  // A wrong swipe costs nothing: Index stays and the same answer is still awaited.
  if (swipes.GetAnswers()[index] != direction) return;
  auto& picture = swipes.GetSprites()[index]->Owner();
  int axis = direction == Left || direction == Right ? 0 : 1;
  // The target is a coordinate on the chosen axis, so Up moves y to 12.5 and Left moves x to -7.5.
  // The last case can only be Down, because registration admits no other text.
  float to = direction == Left ? -7.5f : direction == Right ? 7.5f : direction == Up ? 12.5f : -6.5f;
  swipes.IsFlying = true;
  Engine::Tweens::MoveAxisTo(picture, axis, to, 0.25).OnComplete(Scoped(swipes.LifetimeDisposables, [&swipes] {
    // The flag drops before Index moves, so whatever reacts to the new Index finds the flight
    // over.
    swipes.IsFlying = false;
    swipes.Index = swipes.Index.Value() + 1;
  }));
}

void CSSwipeDetector::OnComponentUnregistered(CSwipeDetector& swipes) { swipes.LifetimeDisposables.Clear(); }

}  // namespace Zelmora::Tarnwick::Scripts::Systems
