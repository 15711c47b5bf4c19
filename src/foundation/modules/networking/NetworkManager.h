#pragma once
// Finds out whether the internet can be reached by requesting a web page, and publishes the answer through its
// contract in Modules::All. A check lasts at most `timeout` seconds of game time, starting the request again the
// frame after each failure; while the network stays unreachable it checks again every `autoCheckDelay` seconds. No
// frame waits for the network: the answer arrives in a later frame.
#include <memory>
#include <string>

#include "engine/assets/TypeBuilder.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "foundation/modules/networking/CNetworkManager.h"
#include "foundation/modules/networking/ConnectionAttemptState.h"

namespace Kestrine::Common::Modules::Networking {

class NetworkManager final : public Engine::Behaviour {
 public:
  using InternetStatus = Networking::InternetStatus;
  using ConnectionAttemptState = Networking::ConnectionAttemptState;

  // Settings, read when a check starts.
  void SetTimeout(double seconds) { _timeout = seconds; }
  void SetStateAlwaysConnected(bool always) { _stateAlwaysConnected = always; }
  void SetRequestForChinese(bool chinese) { _requestForChinese = chinese; }
  const std::string& ProbeUrl() const { return _probeUrl; }
  void SetProbeUrl(std::string url) { _probeUrl = std::move(url); }
  /// The page probed with RequestForChinese: a well-known site reachable from mainland China.
  const std::string& AlternativeProbeUrl() const { return _alternativeProbeUrl; }

  void WhenEnabled() override;
  void WhenDisabled() override;

  static void Describe(Engine::TypeBuilder<NetworkManager>& type) {
    type.Field("_timeout", &NetworkManager::_timeout)
        .Field("_autoCheckDelay", &NetworkManager::_autoCheckDelay)
        .Field("_stateAlwaysConnected", &NetworkManager::_stateAlwaysConnected)
        .Field("_requestForChinese", &NetworkManager::_requestForChinese);
  }

 private:
  void OnCheckInternetConnection();
  Engine::Task<> CheckConnection(double timer);
  void ConnectionRequest();
  Engine::Task<> AutoCheckRoutine();
  void StopChecks();
  void DropRequest();

  double _timeout = 0;
  double _autoCheckDelay = 10;
  bool _stateAlwaysConnected = false;
  bool _requestForChinese = false;
  std::string _probeUrl = "https://www.google.com/";
  std::string _alternativeProbeUrl = "https://www.baidu.com/";

  ConnectionAttemptState _lastAttemptState = ConnectionAttemptState::None;
  /// Shared with the contract's view, which outlives the monitor.
  std::shared_ptr<Engine::ReactiveProperty<InternetStatus>> _state =
      std::make_shared<Engine::ReactiveProperty<InternetStatus>>(InternetStatus::None);
  std::shared_ptr<CNetworkManager> _contract;
  Engine::CompositeDisposable _lifeTimeDisposables;
  Engine::Task<> _waiterForInternet, _autoCheckRoutine;
  /// The request in flight: its answer counts while this is true; dropping it sets it false.
  std::shared_ptr<bool> _request;
};

}  // namespace Kestrine::Common::Modules::Networking
