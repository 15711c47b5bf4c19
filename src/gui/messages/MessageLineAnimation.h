#pragma once
// The message line's state machine: "show" fades and scales a line in, "hide" fades it out, "quick_hide" does so
// faster; both hides end with the clip event "Kill". Templates cannot describe animator controllers, so the line
// takes this one when its animator has none.
#include <memory>

#include "engine/animation/AnimatorController.h"

namespace Zelmora::Gui::Controllers::Elements {

std::shared_ptr<const Engine::AnimatorController> MessageLineAnimation();

}  // namespace Zelmora::Gui::Controllers::Elements
