/*
 * Backs the static accessors with one state object held by the running application, so no Params
 * instance is needed to use them.
 */
#include "game/data/Params.h"

#include "engine/core/Application.h"

namespace {
struct ParamsState {
  int level = 0;
  bool isHintActive = false;
};
ParamsState& State() { return Engine::Application::Current().Static<ParamsState>(); }
}  // namespace

int Params::level() { return State().level; }
void Params::SetLevel(int level) { State().level = level; }
bool Params::isHintActive() { return State().isHintActive; }
void Params::SetIsHintActive(bool active) { State().isHintActive = active; }
