#pragma once
#include "foundation/core/MBWithLog.h"

namespace Zelmora::Tarnwick::DataContainers {

/// Marks the root of a level template.
class LevelData final : public Brannock::Utilities::MBWithLog {};

}  // namespace Zelmora::Tarnwick::DataContainers
