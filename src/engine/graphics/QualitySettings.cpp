/*
 * Clamps the quality level and fetches the per-application instances behind three Current()
 * accessors, including those of RenderSettings and ShaderGlobals.
 */
#include "engine/graphics/QualitySettings.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/ShaderGlobals.h"

namespace Engine {

QualitySettings& QualitySettings::Current() { return Application::Current().Static<QualitySettings>(); }

// Four names allow 0 to 3: 7 becomes 3, -1 becomes 0.
void QualitySettings::SetLevel(int level) { _level = std::clamp(level, 0, static_cast<int>(_names.size()) - 1); }

RenderSettings& RenderSettings::Current() { return Application::Current().Static<RenderSettings>(); }

ShaderGlobals& ShaderGlobals::Current() { return Application::Current().Static<ShaderGlobals>(); }

}  // namespace Engine
