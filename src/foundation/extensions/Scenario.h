#pragma once
#include "engine/reactive/Observable.h"

namespace Kestrine::Common {

/// An action over one value, subscribable to a stream.
template <class T>
class Scenario {
 public:
  virtual ~Scenario() = default;
  virtual void Run(const T& args) = 0;
};

}  // namespace Kestrine::Common

namespace Kestrine::Common::Extensions {

class IObservableExtensions {
 public:
  /// The clicks as a stream that lets one through, then drops clicks for 0.5 seconds.
  template <class T>
  static Engine::Observable<T> OnThrottledClickAsObservable(Engine::Observable<T> clicks) {
    return clicks.ThrottleFirst(0.5);
  }
  /// `scenario` must outlive the subscription.
  template <class T>
  static Engine::Disposable SubscribeScenario(Engine::Observable<T> source, Scenario<T>& scenario) {
    return source.Subscribe([&scenario](const T& value) { scenario.Run(value); });
  }
};

}  // namespace Kestrine::Common::Extensions
