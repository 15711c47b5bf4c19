#pragma once

namespace Zelmora::Tarnwick::AppManagers {

/// The stored state of one skin: {"IsUnlocked": true}.
class SkinItemData {
 public:
  bool IsUnlocked = false;
  bool operator==(const SkinItemData&) const = default;
};

}  // namespace Zelmora::Tarnwick::AppManagers
