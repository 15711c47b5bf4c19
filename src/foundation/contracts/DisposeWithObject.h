#pragma once
// Disposes its bag when its object is destroyed; how a subscription is tied to an object's lifetime.
#include "engine/core/Behaviour.h"
#include "engine/reactive/Disposable.h"

namespace Kestrine::Common::Extensions {

class DisposeWithObject final : public Engine::Behaviour {
 public:
  Engine::CompositeDisposable Bag;
  void WhenDestroyed() override { Bag.Dispose(); }
  ~DisposeWithObject() override { Bag.Dispose(); }
};

}  // namespace Kestrine::Common::Extensions
