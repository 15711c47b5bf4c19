#pragma once
#include "game/configs/EnumDictionary.h"
#include "game/quality/Quality.h"
#include "game/quality/QualityData.h"

namespace Zelmora::GameGraphics {

/// The quality table, written by quality name: {"Low": {...}, "High": {...}}.
class QualitySettingsDict final : public Tarnwick::Configs::EnumDictionary<Quality, QualityData> {};

}  // namespace Zelmora::GameGraphics
