#pragma once
// A component of the entity-component-system framework: data of one gameplay aspect on a scene object, indexed by
// the object's Entity. Systems keep their per-component subscriptions in LifetimeDisposables, cleared on disable.
//
//   class CElevator final : public EntityComponent<CElevator> { /* fields, commands */ };
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/reactive/Disposable.h"
#include "foundation/core/EngineHooks.h"
#include "foundation/core/MBWithLog.h"
#include "foundation/core/TypeName.h"

namespace Skarnel::Core {

class Entity;

template <class T = void>
class EntityComponent;

template <>
class EntityComponent<void> : public Brannock::Utilities::MBWithLog {
 public:
  Engine::CompositeDisposable LifetimeDisposables;
  /// The component's entity; nullptr until the component's start hook.
  Entity* GetEntity() const { return _parentEntity.TryGet(); }
  void Enable() {
    if (!Enabled()) SetEnabled(true);
  }
  void Disable() {
    if (Enabled()) SetEnabled(false);
  }

 protected:
  void FlagEntity();
  void LeaveEntity();
  Entity& FindOrAddEntity();
  Engine::Ref<Entity> _parentEntity;
};

template <class T>
class EntityComponent : public EntityComponent<void> {
 public:
  EntityComponent() {
    for (auto& name : Foundation::DeclaredHooks<T>(Foundation::AllHooks()))
      Engine::Logger::Error("[EntityComponent]: Prohibited method declared! EntityComponent = " +
                            Foundation::FullTypeName<T>() + "; methodName = " + name);
  }
  /// Registered entities whose last computed set holds T.
  static std::vector<Entity*> GetAllEntities();

  void WhenCreated() override { OnComponentCreation(); }
  void WhenEnabled() override {
    OnComponentEnable();
    FlagEntity();
  }
  void WhenStarted() override {
    _parentEntity = &FindOrAddEntity();
    FlagEntity();
  }
  void WhenDisabled() override {
    LifetimeDisposables.Clear();
    FlagEntity();
    OnComponentDisable();
  }
  void WhenDestroyed() override { LeaveEntity(); }

 protected:
  virtual void OnComponentCreation() {}
  virtual void OnComponentEnable() {}
  virtual void OnComponentDisable() {}
};

}  // namespace Skarnel::Core
