/*
 * Gives the map from vibration kind to its parameters a type of its own; all behaviour comes from
 * EnumDictionary.
 */
#pragma once
#include "game/configs/EnumDictionary.h"
#include "game/configs/VibrationParameters.h"
#include "game/configs/VibrationsTypes.h"

namespace Zelmora::Tarnwick::Configs {

class VibrationsDictionary final : public EnumDictionary<VibrationsTypes, VibrationParameters> {};

}  // namespace Zelmora::Tarnwick::Configs
