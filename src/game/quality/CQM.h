/*
 * Carries a pointer to the running IQualityManager to whoever resolves the contract; it is null
 * until a manager writes itself in.
 */
#pragma once
#include "engine/reactive/ReactiveProperty.h"
#include "foundation/contracts/Contract.h"
#include "game/quality/IQualityManager.h"

namespace Zelmora::GameGraphics {

/// The graphics-quality contract in Modules::All().
class CQM final : public Kestrine::Common::Contract<CQM> {
 public:
  Engine::ReactiveProperty<IQualityManager*> QualityManager{nullptr};
};

}  // namespace Zelmora::GameGraphics
