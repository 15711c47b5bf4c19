/*
 * Switches a behaviour and a list of objects by comparing the engine's quality level with a
 * minimum index. Setup runs at start and, once the CQM contract has resolved, at each change
 * event.
 */
#include "game/quality/QualityDependent.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/reactive/Streams.h"
#include "foundation/contracts/Container.h"
#include "game/quality/CQM.h"

void QualityDependent::Describe(Engine::TypeBuilder<QualityDependent>& type) {
  type.Field("_minQualityIndex", &QualityDependent::_minQualityIndex)
      .Field("_heavyScript", &QualityDependent::_heavyScript)
      .Field("_heavyObjects", &QualityDependent::_heavyObjects);
}

void QualityDependent::WhenEnabled() { StartRoutine(AwaitQualityManager()); }

Engine::Task<> QualityDependent::AwaitQualityManager() {
  auto contract =
      co_await Engine::ToTask(Kestrine::Common::Modules::Modules::All().ResolveAsync<Zelmora::GameGraphics::CQM>());
  qualityManager = contract ? contract->QualityManager.Value() : nullptr;
  // Dropping the earlier subscription keeps a second enable from running Setup twice per change.
  _subscription.Dispose();
  if (qualityManager) _subscription = qualityManager->OnQualityChanged().Subscribe([this] { Setup(); });
}

// Compares the engine's level index, not the Quality value; with a minimum of 2, level 1 fails and
// level 2 passes.
bool QualityDependent::IsHighQuality() const { return Engine::QualitySettings::Current().Level() >= _minQualityIndex; }

void QualityDependent::Setup() {
  const bool high = IsHighQuality();
  if (auto* script = _heavyScript.TryGet()) script->SetEnabled(high);
  for (auto& object : _heavyObjects)
    if (object) object->SetActive(high);
}
