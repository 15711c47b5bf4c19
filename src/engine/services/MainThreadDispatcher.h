#pragma once
// Runs callbacks on the main thread at the start of the next frame, whichever thread queues them.
#include <functional>

namespace Engine {

class Application;

class MainThreadDispatcher {
 public:
  /// The current application's dispatcher; make it on the main thread before handing it to other threads.
  MainThreadDispatcher();
  explicit MainThreadDispatcher(Application& application) : _application(application) {}
  static MainThreadDispatcher& Current();

  /// Callable from any thread; the callback runs in the input step of the next frame.
  void Enqueue(std::function<void()> action);

 private:
  Application& _application;
};

}  // namespace Engine
