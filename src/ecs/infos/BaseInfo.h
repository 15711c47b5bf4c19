#pragma once
// An info: a data behaviour that stands in the registry under its type key T while it is enabled, once its
// asynchronous OnInfoEnable has completed. A derived info class keeps its base's key.
//
//   class CColorScheme : public BaseInfo<CColorScheme> { /* fields */ };
#include <optional>

#include "ecs/infos/Infos.h"
#include "engine/async/Task.h"
#include "engine/reactive/Disposable.h"
#include "foundation/core/EngineHooks.h"
#include "foundation/core/TaskWatch.h"

namespace Kestrine::Common::InfoSystems {

class BaseInfoCore : public Engine::Behaviour {
 public:
  /// Holds the pending registration and the registrations that systems park on this info.
  Engine::CompositeDisposable LifetimeDisposables;
  /// Whether the info stands in the registry now. A system may take it out while the others are still being told
  /// that it came.
  virtual bool IsRegistered() const { return false; }
};

template <class T>
class BaseInfo : public BaseInfoCore {
 public:
  using Infos = SystemImplementation::Infos;

  BaseInfo() {
    for (auto& name : Foundation::DeclaredHooks<T>(Foundation::HooksWithoutLateFrame()))
      Engine::Logger::Error("[BaseInfo]: Prohibited method declared! BaseInfo = " + Foundation::FullTypeName<T>() +
                            "; methodName = " + name);
  }
  static InfoList<T>* GetAllInfos() {
    auto* infos = Infos::Instance();
    return infos ? &infos->template GetInfosOfType<T>() : nullptr;
  }

  void WhenCreated() override {
    _infos = Infos::Instance();
    OnCreate();
  }
  void WhenStarted() override {}
  void WhenEnabled() override {
    Engine::Ref<BaseInfo> self(this);
    Foundation::OnTaskCompleted(OnInfoEnable(), [self] {
      if (!self || !self->_infos) return;
      // A system may disable the info while it hears of it, which disposes this callback: nothing follows the call.
      self->_infos->AddInfo(static_cast<T*>(self.TryGet()), self->_node);
    }).AddTo(LifetimeDisposables);
  }
  void WhenDisabled() override {
    LifetimeDisposables.Clear();
    if (_infos && _node) {
      _infos->RemoveInfo(static_cast<T*>(this), *_node);
      _node.reset();
    }
  }
  void WhenDestroyed() override {}
  bool IsRegistered() const override { return _node.has_value(); }

 protected:
  virtual Engine::Task<> OnInfoEnable() { return Engine::CompletedTask(); }
  virtual void OnCreate() {}

 private:
  Infos* _infos = nullptr;  // the registry lives as long as the application
  std::optional<typename InfoList<T>::iterator> _node;
};

}  // namespace Kestrine::Common::InfoSystems
