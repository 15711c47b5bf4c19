/*
 * Each operator call takes the derived class's stream afresh and returns what the Observable
 * operator of the same name gives. The derived class passes itself as Source, so the call needs no
 * virtual function.
 */
#pragma once
// The stream operators of anything that offers its stream as AsObservable(): subjects, commands and properties.
#include <utility>

#include "engine/reactive/Observable.h"

namespace Engine {

template <class Source, class T>
class StreamOperators {
 public:
  template <class P>
  Observable<T> Where(P predicate) {
    return Stream().Where(std::move(predicate));
  }
  template <class F>
  auto Select(F selector) {
    return Stream().Select(std::move(selector));
  }
  Observable<T> First() { return Stream().First(); }
  Observable<T> Take(int count) { return Stream().Take(count); }
  Observable<T> Skip(int count) { return Stream().Skip(count); }
  Observable<T> Delay(double seconds, TimeKind clock = TimeKind::Game) { return Stream().Delay(seconds, clock); }
  Observable<T> ThrottleFirst(double seconds, TimeKind clock = TimeKind::Game) {
    return Stream().ThrottleFirst(seconds, clock);
  }

 private:
  // The cast holds only when Source derives from this very specialisation, as Subject<T> does.
  Observable<T> Stream() { return static_cast<Source&>(*this).AsObservable(); }
};

}  // namespace Engine
