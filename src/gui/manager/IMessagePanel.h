#pragma once
// What the manager's message forwarding needs of the on-screen message panel.
#include <string>

namespace Zelmora::Gui {

class IMessagePanel {
 public:
  virtual ~IMessagePanel() = default;
  virtual void ShowAlert(const std::string& message) = 0;
  virtual void ShowWarning(const std::string& message, float delay) = 0;
  virtual void ShowMessage(const std::string& message) = 0;
  virtual void ShowConnection(bool connecting, const std::string& message) = 0;
};

}  // namespace Zelmora::Gui
