#pragma once
// Work that a puzzle starts for later (a tween's completion, a timer) belongs to the component that started it: once
// the component's bag is cleared (disabled, unregistered, its level gone) the work does nothing.
#include <memory>
#include <utility>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Streams.h"

namespace Zelmora::Tarnwick::Scripts::Helpers {

/// `action`, made to do nothing once `bag` is cleared.
template <class F>
auto Scoped(Engine::CompositeDisposable& bag, F action) {
  auto alive = std::make_shared<bool>(true);
  bag.Add(Engine::Disposable([alive] { *alive = false; }));
  return [alive, action = std::move(action)]() mutable {
    if (*alive) action();
  };
}

/// Runs `action` after `seconds` of game time, unless `bag` is cleared first.
template <class F>
void After(Engine::CompositeDisposable& bag, double seconds, F action) {
  Engine::Timer(seconds).Subscribe(std::move(action)).AddTo(bag);
}

}  // namespace Zelmora::Tarnwick::Scripts::Helpers
