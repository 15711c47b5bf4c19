/*
 * Feeds both items through their goal tests each frame and raises the win when both have passed. A
 * passed goal is latched in the item's IsEndMove, so the two may finish in different frames. All
 * of it runs just while GetXAxis is true; otherwise the frame loop emits nothing.
 */
#include "mechanics/movable/CSDistanceChecker.h"

#include "engine/reactive/Streams.h"
#include "mechanics/helpers/LevelCheck.h"
#include "mechanics/helpers/SystemBase.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

using namespace Helpers;
using Components::CDistanceChecker;
using Components::CMovableItem;

Engine::Task<> CSDistanceChecker::OnSystemEnable() { _game = co_await Await<AppManagers::MGame>(); }

void CSDistanceChecker::OnComponentRegistered(CDistanceChecker& checker) {
  // The items are required only with the x axis on, since nothing reads them otherwise.
  if (!LevelCheck(checker)
           .Require(!checker.GetXAxis() || checker.GetObjOne(), "CDistanceChecker._objOne", "is not set")
           .Require(!checker.GetXAxis() || checker.GetObjTwo(), "CDistanceChecker._objTwo", "is not set")
           .Require(bool(_game), "CDistanceChecker", "its managers are missing")
           .Passed())
    return;
  auto& bag = checker.LifetimeDisposables;
  auto localX = [](const Engine::Ref<CMovableItem>& item) { return item->GetTransform().LocalPosition().x; };
  Engine::EveryFrame()
      .Where([&checker](auto) { return checker.GetXAxis(); })
      .Subscribe([&checker] {
        // Both goal tests run before the win test, so the win can follow in the same frame as the
        // last goal.
        checker.OnOneEndMove.Execute(checker.GetObjOne());
        checker.OnTwoEndMove.Execute(checker.GetObjTwo());
        checker.OnEndMove.Execute();
      })
      .AddTo(bag);
  // The comparison is strict: with the default -3.5, a local x of -3.6 passes and -3.5 does not.
  checker.OnOneEndMove
      .Where([&](const Engine::Ref<CMovableItem>& item) { return item && localX(item) < checker.GetDistanceOne(); })
      .First()
      .Subscribe([](const Engine::Ref<CMovableItem>& item) { item->IsEndMove = true; })
      .AddTo(bag);
  checker.OnTwoEndMove
      .Where([&](const Engine::Ref<CMovableItem>& item) { return item && localX(item) > checker.GetDistanceTwo(); })
      .First()
      .Subscribe([](const Engine::Ref<CMovableItem>& item) { item->IsEndMove = true; })
      .AddTo(bag);
  // First limits the win to one per registration, although both flags stay true in later frames.
  checker.OnEndMove
      .Where([&checker](auto) {
        auto *one = checker.GetObjOne(), *two = checker.GetObjTwo();
        return one && two && one->IsEndMove.Value() && two->IsEndMove.Value();
      })
      .First()
      .Subscribe([this] { _game->WinConditionReached.Execute(); })
      .AddTo(bag);
}

void CSDistanceChecker::OnComponentUnregistered(CDistanceChecker& checker) { checker.LifetimeDisposables.Clear(); }

}  // namespace Zelmora::Tarnwick::Scripts::Systems
