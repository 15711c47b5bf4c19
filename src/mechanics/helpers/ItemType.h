#pragma once

namespace Zelmora::Tarnwick::Scripts::Helpers {

/// Inventory item kinds; the values keep their gaps.
enum class ItemType { Button = 0, Weight = 2, Bolt = 4, Screwdriver = 6, ScrewdriverTwo = 8 };

}  // namespace Zelmora::Tarnwick::Scripts::Helpers
