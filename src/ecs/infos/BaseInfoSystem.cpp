#include "ecs/infos/BaseInfoSystem.h"

#include "ecs/infos/InfoSystemClasses.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "foundation/core/TypeName.h"

namespace Kestrine::Common::InfoSystems {

void BaseSystemCore::WhenCreated() {
  for (auto& name : InfoSystemClasses::DeclaredHooks(typeid(*this)))
    Engine::Logger::Error("[BaseSystem]: Prohibited method declared! BaseSystem = " +
                          Foundation::FullTypeName(typeid(*this)) + "; methodName = " + name);
  _withUpdate = dynamic_cast<ISystemWithUpdate*>(this) != nullptr;
  _withFixedUpdate = dynamic_cast<ISystemWithFixedUpdate*>(this) != nullptr;
  _withLateUpdate = dynamic_cast<ISystemWithLateUpdate*>(this) != nullptr;
  if (_withUpdate) SubscribeUpdate();
  if (_withFixedUpdate) SubscribeFixedUpdate();
  if (_withLateUpdate) SubscribeLateUpdate();
  OnCreate();
  CreateLevels();
}

void BaseSystemCore::WhenEnabled() {
  _initialized = false;
  OnSystemEnableWithErrorHandling().Forget();
  EnableLevels();
}

Engine::Task<> BaseSystemCore::OnSystemEnableWithErrorHandling() {
  co_await OnSystemEnable();
  _initialized = true;
}

void BaseSystemCore::WhenDisabled() {
  OnSystemDisable();
  LifetimeDisposables.Clear();
}

void BaseSystemCore::OnProviderUpdate(float dt) {
  if (_initialized.Value()) UpdateLevels(dt);
}
void BaseSystemCore::OnProviderFixedUpdate() {
  if (_initialized.Value()) FixedUpdateLevels();
}
void BaseSystemCore::OnProviderLateUpdate() {
  if (_initialized.Value()) OnLateUpdate();
}

}  // namespace Kestrine::Common::InfoSystems
