#pragma once
// A stream of the application's physics steps, each carrying the step's time delta in seconds.
#include "engine/core/Application.h"
#include "engine/reactive/Observable.h"

namespace Skarnel::Examples {

inline Engine::Observable<double> PhysicsSteps() {
  return Engine::Observable<double>([](Engine::Observer<double> observer) {
    auto& app = Engine::Application::Current();
    int stage = app.OnStage(Engine::FrameStage::PhysicsStep, [observer] { observer.Next(Engine::Time::PhysicsStep); });
    return Engine::Disposable([&app, stage] { app.RemoveStage(stage); });
  });
}

}  // namespace Skarnel::Examples
