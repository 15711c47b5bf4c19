#pragma once
#include "engine/reactive/Subject.h"
#include "foundation/contracts/Contract.h"

namespace Zelmora::GameGraphics {

/// The shader warm-up contract in Modules::All(): WarmUp builds the helper's shader variants unless they are built.
class CShadersWarmUpHelper final : public Kestrine::Common::Contract<CShadersWarmUpHelper> {
 public:
  Engine::ReactiveCommand<> WarmUp;
};

}  // namespace Zelmora::GameGraphics
