/*
 * Warms a shader variant collection on enable and whenever the contract's WarmUp command fires,
 * and logs the time taken. The command gets its listener before the contract is registered, so a
 * consumer that resolves it can use it at once.
 */
#include "game/quality/MShadersWarmUpHelper.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Application.h"
#include "foundation/contracts/Container.h"
#include "foundation/logging/ZelmoraLog.h"

namespace Zelmora::GameGraphics {

void MShadersWarmUpHelper::Describe(Engine::TypeBuilder<MShadersWarmUpHelper>& type) {
  type.Field("Shaders", &MShadersWarmUpHelper::Shaders);
}

void MShadersWarmUpHelper::WhenEnabled() {
  _contract = CShadersWarmUpHelper::Get(&Owner(), "");
  _contract->WarmUp.Subscribe([this] { WarmUp(); }).AddTo(_lifetimeDisposables);
  WarmUp();
  // A second enable finds its own contract registered already, and the container refuses it.
  Kestrine::Common::Modules::Modules::All().Register(_contract);
}

void MShadersWarmUpHelper::WarmUp() {
  // An unset or already warmed collection ends the call, so repeated requests build and log
  // nothing.
  if (!Shaders || Shaders->IsWarmedUp()) return;
  auto& clock = Engine::Application::Current().GetClock();
  const double start = clock.Now();
  Shaders->WarmUp();
  const double milliseconds = (clock.Now() - start) * 1000;
  Utils::ZelmoraLog::LogFormat("Shaders {0} with variants {1} were warmed. ({2} ms)", Shaders->ShaderCount(),
                               Shaders->VariantCount(), milliseconds);
}

}  // namespace Zelmora::GameGraphics
