#pragma once
// The persistent panel of short on-screen messages, stacked in a column (each lives a few seconds; the newest
// `_maxMessages` stay), and the "connecting" banner, shown while more connections were started than ended. Reached
// through the GUI manager's ShowAlert, ShowWarning, ShowMessage and ShowConnection.
#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "gui/controllers/GuiController.h"
#include "gui/manager/IMessagePanel.h"

namespace Engine {
class RectTransform;
}

namespace Zelmora::Gui::Controllers {

namespace Elements {
class ConnectionElement;
}

class ScreenMessage final : public GuiController, public IMessagePanel {
 public:
  static void Describe(Engine::TypeBuilder<ScreenMessage>& type);

  void WhenStarted() override;
  void WhenDestroyed() override;
  void Dispose() override;

  /// In the line's own colour.
  void ShowAlert(const std::string& text) override;
  /// In yellow; after `delay` seconds of game time when it is positive.
  void ShowWarning(const std::string& text, float delay) override;
  /// In white.
  void ShowMessage(const std::string& text) override;
  void ShowConnection(bool connecting, const std::string& text) override;

  int RetainCount() const { return _retainCount; }

 private:
  void ShowText(const std::string& text, std::optional<Engine::Color> color = std::nullopt);
  Engine::Task<> ShowDelayed(std::string text, float delay, std::function<void(const std::string&, float)> callback);
  Engine::Task<> SlideMessagesUp(Engine::Vector2 from, Engine::Vector2 to, float time);

  int _maxMessages = 5;
  Engine::Ref<Engine::SceneObject> _messageElemTemplate;
  Engine::Ref<Engine::RectTransform> _layoutRoot;
  float _showInfoDuration = 3;
  float _slideUpDuration = 0.25f;
  Engine::Vector2 _defaultMessagesPosition{0, 440};
  Engine::Ref<Elements::ConnectionElement> _connectionElement;
  int _retainCount = 0;
  Engine::Task<> _slideMessagesUp;
  bool _sliding = false;
};

}  // namespace Zelmora::Gui::Controllers
