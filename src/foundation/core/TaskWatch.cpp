#include "foundation/core/TaskWatch.h"

#include <memory>

namespace Foundation {

namespace {
struct Watch {
  bool disposed = false;
  std::function<void()> onSuccess;
};

Engine::Task<> AwaitThen(Engine::Task<> task, std::shared_ptr<Watch> watch) {
  co_await task;
  if (!watch->disposed && watch->onSuccess) watch->onSuccess();
}
}  // namespace

Engine::Disposable OnTaskCompleted(Engine::Task<> task, std::function<void()> onSuccess) {
  if (task.IsCompleted() && !task.IsFaulted()) {
    onSuccess();
    return Engine::Disposable();
  }
  auto watch = std::make_shared<Watch>(Watch{false, std::move(onSuccess)});
  AwaitThen(std::move(task), watch).Forget();
  return Engine::Disposable([watch] {
    watch->disposed = true;
    watch->onSuccess = nullptr;
  });
}

}  // namespace Foundation
