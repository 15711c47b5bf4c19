/*
 * Gives the sound clips their own dictionary class, distinct from the music one for registration.
 */
#pragma once
#include "game/configs/AudioClipParameters.h"
#include "game/configs/EnumDictionary.h"
#include "game/configs/SoundTypes.h"

namespace Zelmora::Tarnwick::Configs {

class SoundsDictionary final : public EnumDictionary<SoundTypes, AudioClipParameters> {};

}  // namespace Zelmora::Tarnwick::Configs
