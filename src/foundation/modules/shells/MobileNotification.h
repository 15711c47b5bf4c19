#pragma once
// The settings of a local-notification module that this game does not use.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reactive/Disposable.h"

namespace Kestrine::Common::Modules {

class MobileNotification final : public Engine::Behaviour {
 public:
  /// Hours from now until the notification.
  int Hours = 24;
  bool Cyclic = false;
  /// The notification may come this many minutes earlier or later.
  int DeviationMinutes = 0;
  std::string PreferencesKey;
  std::string Title;
  std::string Body;
  std::string AndroidIdentifier;
  std::string IosIdentifier;
  std::string AndroidChannelName;
  std::string AndroidChannelDescription;

 private:
  Engine::CompositeDisposable _disposables;
};

}  // namespace Kestrine::Common::Modules
