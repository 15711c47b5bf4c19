#pragma once
#include <memory>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Subject.h"
#include "foundation/managers/Manager.h"
#include "gui/manager/CGUI.h"

namespace Zelmora::Tarnwick::AppManagers {

class MData;
class MConfig;

/// Opens the rate-us dialog every few levels, or when asked.
class MRateUs final : public Kestrine::Common::ManagersCore::Manager<MRateUs> {
 public:
  /// Opens the dialog now.
  Engine::ReactiveCommand<> RateUs;
  /// Opens it when the saved level is a positive multiple of the configured frequency.
  Engine::ReactiveCommand<> RateUsCheck;

 protected:
  Engine::Task<> ManagerInitialization() override;

 private:
  void CheckForRateUs();
  void OnRateUs();

  Engine::Ref<MData> _data;
  Engine::Ref<MConfig> _config;
  std::shared_ptr<::Zelmora::Gui::CGUI> _guiManager;
  Engine::CompositeDisposable _lifetimeDisposables;
};

}  // namespace Zelmora::Tarnwick::AppManagers
