/*
 * Runs reachability checks as coroutines. UpdateConnectionStatus starts CheckConnection, which
 * sends requests until one succeeds or time runs out and then publishes to _state. The web
 * callback reports to that loop only through _lastAttemptState. A failed check starts
 * AutoCheckRoutine, which begins another check after its delay.
 */
#include "foundation/modules/networking/NetworkManager.h"

#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/WebRequests.h"
#include "foundation/contracts/Container.h"
#include "foundation/contracts/ContractExtension.h"

namespace Kestrine::Common::Modules::Networking {

void NetworkManager::WhenEnabled() {
  _contract = Extensions::ContractExtension::Get<CNetworkManager>(this, "");
  _contract->UpdateConnectionStatus.Subscribe([this] { OnCheckInternetConnection(); }).AddTo(_lifeTimeDisposables);
  _contract->InternetStatus = ReadOnlyProperty<InternetStatus>(_state);
  *_state = InternetStatus::None;
  // Registered last, so whoever finds the contract can already raise the command and read the
  // status.
  Modules::All().Register(_contract).AddTo(_lifeTimeDisposables);
}

void NetworkManager::WhenDisabled() {
  StopChecks();
  // Cleared rather than disposed, so that the next enable subscribes and registers again.
  _lifeTimeDisposables.Clear();
}

void NetworkManager::OnCheckInternetConnection() {
  if (_stateAlwaysConnected) {
    Engine::Logger::Warning("[MNetwork]: Connection state always is CONNECTED!!!");
    *_state = InternetStatus::Connected;
    return;
  }
  StopChecks();
  _waiterForInternet = StartRoutine(CheckConnection(_timeout));
}

Engine::Task<> NetworkManager::CheckConnection(double timer) {
  double t = 0;
  _lastAttemptState = ConnectionAttemptState::None;
  // A timer of 0 skips the loop: no request is sent and NotReachable is published. With timer 1
  // and frames of 0.25 s, the loop runs four times.
  while (t < timer && _lastAttemptState != ConnectionAttemptState::Success) {
    if (_lastAttemptState == ConnectionAttemptState::None || _lastAttemptState == ConnectionAttemptState::Error)
      ConnectionRequest();  // after a failure, again the next frame
    t += Engine::Application::Current().GetTime().DeltaTime();
    co_await Engine::NextFrame();
  }
  // Read after the last wait, so a success arriving in that final frame still counts.
  bool reached = _lastAttemptState == ConnectionAttemptState::Success;
  *_state = reached ? InternetStatus::Connected : InternetStatus::NotReachable;
  DropRequest();
  if (!reached) _autoCheckRoutine = StartRoutine(AutoCheckRoutine());
}

void NetworkManager::ConnectionRequest() {
  DropRequest();
  // Wait keeps the loop from sending again while this request is unanswered.
  _lastAttemptState = ConnectionAttemptState::Wait;
  auto* web = Engine::Application::Current().Find<Engine::WebRequests>();
  if (!web) {
    // Treated like a failed request, so the loop looks for the service again next frame until the
    // time is up.
    _lastAttemptState = ConnectionAttemptState::Error;
    return;
  }
  // Each request has its own flag, so a late answer to a dropped one cannot be taken for the
  // answer to its successor.
  auto live = std::make_shared<bool>(true);
  _request = live;
  Engine::WebRequest request;
  request.url = _requestForChinese ? _alternativeProbeUrl : _probeUrl;
  request.timeoutSeconds = _timeout;  // a dropped request ends by itself no later than its check
  Engine::Ref<NetworkManager> self(this);
  web->Send(std::move(request), [self, live](const Engine::WebResponse& response) {
    if (!*live || !self) return;
    *live = false;
    // Only whether it failed matters: no answer at all, or an answer that is an HTTP error.
    bool failed = response.status == 0 || response.status >= 400;
    // Status 0, 404 or 503 gives Error; 200 or 302 gives Success.
    self->_lastAttemptState = failed ? ConnectionAttemptState::Error : ConnectionAttemptState::Success;
  });
}

Engine::Task<> NetworkManager::AutoCheckRoutine() {
  co_await Engine::Delay(_autoCheckDelay);
  OnCheckInternetConnection();
}

void NetworkManager::StopChecks() {
  StopRoutine(_waiterForInternet);
  StopRoutine(_autoCheckRoutine);
  DropRequest();
}

// Only disowns the answer; the web request itself is not cancelled. Without a request in flight it
// does nothing.
void NetworkManager::DropRequest() {
  if (_request) *_request = false;
  _request.reset();
}

}  // namespace Kestrine::Common::Modules::Networking
