/*
 * Gives the music clips a dictionary class of their own, which EnumDictionary::Register can
 * register by type.
 */
#pragma once
#include "game/configs/AudioClipParameters.h"
#include "game/configs/EnumDictionary.h"
#include "game/configs/MusicTypes.h"

namespace Zelmora::Tarnwick::Configs {

class MusicDictionary final : public EnumDictionary<MusicTypes, AudioClipParameters> {};

}  // namespace Zelmora::Tarnwick::Configs
