#pragma once

namespace Zelmora::Tarnwick {

/// The game screen as the advertisement adapter sees it: a finished rewarded video shows the level hint.
class IHintScreen {
 public:
  virtual ~IHintScreen() = default;
  virtual void ShowHint() = 0;
};

}  // namespace Zelmora::Tarnwick
