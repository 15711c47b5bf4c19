#pragma once
// A system over one to five info types. It is told when infos of its types are registered or leave, and, with a
// marker interface, ticked by the update provider with the registry's live lists while it is initialised.
//
//   class BSColorScheme final : public BaseSystem<CColorScheme> {
//     void OnInfoRegistered(CColorScheme& info) override;
//   };
#include <typeinfo>

#include "ecs/infos/BaseInfo.h"
#include "ecs/infos/UpdateProvider.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Kestrine::Common::InfoSystems {

class ISystemWithUpdate {
 public:
  virtual ~ISystemWithUpdate() = default;
};
class ISystemWithFixedUpdate {
 public:
  virtual ~ISystemWithFixedUpdate() = default;
};
class ISystemWithLateUpdate {
 public:
  virtual ~ISystemWithLateUpdate() = default;
};

/// The type-free part: ticks, the asynchronous enable and the Initialized flag.
class BaseSystemCore : public UpdatableBehaviour {
 public:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void OnProviderUpdate(float dt) override;
  void OnProviderFixedUpdate() override;
  void OnProviderLateUpdate() override;

 protected:
  virtual Engine::Task<> OnSystemEnable() { return Engine::CompletedTask(); }
  virtual void OnCreate() {}
  virtual void OnSystemDisable() {}
  virtual void OnUpdate(float) {}
  virtual void OnFixedUpdate() {}
  virtual void OnLateUpdate() {}
  /// The levels' parts of the hooks.
  virtual void CreateLevels() {}
  virtual void EnableLevels() {}
  virtual void UpdateLevels(float dt) { OnUpdate(dt); }
  virtual void FixedUpdateLevels() { OnFixedUpdate(); }

  const Engine::ReactiveProperty<bool>& Initialized() const { return _initialized; }
  Engine::CompositeDisposable LifetimeDisposables;
  Engine::ReactiveProperty<bool> _initialized{false};

 private:
  Engine::Task<> OnSystemEnableWithErrorHandling();
  bool _withUpdate = false, _withFixedUpdate = false, _withLateUpdate = false;
};

/// The hooks of one info type of a system.
template <class T>
class InfoLevel {
 public:
  virtual ~InfoLevel() = default;
  virtual void OnInfoRegistered(T&) {}
  virtual void OnInfoRemoved(T&) {}
};

template <class... Ts>
class BaseSystem : public BaseSystemCore, public InfoLevel<Ts>... {
  static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 5, "an info system has one to five info types");

 public:
  using Infos = SystemImplementation::Infos;
  using InfoLevel<Ts>::OnInfoRegistered...;
  using InfoLevel<Ts>::OnInfoRemoved...;

 protected:
  Infos* InfosContainer() const { return _infosContainer; }
  template <class T>
  InfoList<T>& InfoListOf() const {
    return _infosContainer->template GetInfosOfType<T>();
  }
  // A system of info types is ticked with their lists; the list-free hooks of the core are sealed.
  void OnUpdate(float) final {}
  void OnFixedUpdate() final {}
  virtual void OnUpdate(float, InfoList<Ts>&...) {}
  virtual void OnFixedUpdate(InfoList<Ts>&...) {}

  void CreateLevels() override { _infosContainer = Infos::Instance(); }

  void EnableLevels() override {
    if (!_infosContainer) return;
    bool subscribed = false;
    auto walk = [&]<class T>(InfoLevel<T>*) {
      for (auto* info : std::vector<T*>(InfoListOf<T>().begin(), InfoListOf<T>().end())) OnNewInfoRegistered(info);
      if (subscribed) return;
      subscribed = true;
      _infosContainer->NewInfoAdded.Subscribe([this](const InfoPair& pair) { OnNewInfoRegistered(pair); })
          .AddTo(LifetimeDisposables);
      _infosContainer->InfoRemoved
          .Subscribe([this](const InfoPair& pair) {
            if (_initialized.Value()) OnInfoRemoved(pair);
          })
          .AddTo(LifetimeDisposables);
    };
    (walk(static_cast<InfoLevel<Ts>*>(nullptr)), ...);
  }
  void UpdateLevels(float dt) override {
    if (_infosContainer) OnUpdate(dt, InfoListOf<Ts>()...);
  }
  void FixedUpdateLevels() override {
    if (_infosContainer) OnFixedUpdate(InfoListOf<Ts>()...);
  }

 private:
  static bool ActiveInHierarchy(Engine::Behaviour* info) { return info->Owner().ActiveInHierarchy(); }

  template <class T>
  void OnNewInfoRegistered(T* info) {
    // An earlier report of the walk may have taken this info out of the registry.
    if (!info->IsRegistered() || !ActiveInHierarchy(info)) return;
    if (_initialized.Value()) {
      static_cast<InfoLevel<T>*>(this)->OnInfoRegistered(*info);
      return;
    }
    Engine::Ref<T> parked(info);
    _initialized.Where([](bool value) { return value; })
        .First()
        .Subscribe([this, parked] {
          if (parked && ActiveInHierarchy(parked.TryGet())) static_cast<InfoLevel<T>*>(this)->OnInfoRegistered(*parked);
        })
        .AddTo(info->LifetimeDisposables);
  }
  void OnNewInfoRegistered(const InfoPair& pair) {
    if (_initialized.Value()) {
      OnNewInfoAdded(pair);
      return;
    }
    Engine::Ref<BaseInfoCore> parked(pair.second);
    auto key = pair.first;
    _initialized.Where([](bool value) { return value; })
        .First()
        .Subscribe([this, parked, key] {
          if (parked) OnNewInfoAdded({key, parked.TryGet()});
        })
        .AddTo(pair.second->LifetimeDisposables);
  }
  void OnNewInfoAdded(const InfoPair& pair) {
    auto level = [&]<class T>(InfoLevel<T>* hooks) {
      // A system told of it before this one may have taken it out again, and this one has heard of the removal.
      if (pair.first == typeid(T) && pair.second->IsRegistered() && ActiveInHierarchy(pair.second))
        hooks->OnInfoRegistered(*static_cast<T*>(pair.second));
    };
    (level(static_cast<InfoLevel<Ts>*>(this)), ...);
  }
  void OnInfoRemoved(const InfoPair& pair) {
    auto level = [&]<class T>(InfoLevel<T>* hooks) {
      if (pair.first == typeid(T)) hooks->OnInfoRemoved(*static_cast<T*>(pair.second));
    };
    (level(static_cast<InfoLevel<Ts>*>(this)), ...);
  }

  Infos* _infosContainer = nullptr;
};

}  // namespace Kestrine::Common::InfoSystems
