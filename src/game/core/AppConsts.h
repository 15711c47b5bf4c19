/*
 * Holds the scene name and the label text that AppLoader uses.
 */
#pragma once

namespace Zelmora::Tarnwick::AppCore {

class AppConsts {
 public:
  virtual ~AppConsts() = 0;
  static constexpr const char* GameProd = "GameProd";
  static constexpr const char* Loading = "Loading";
};

}  // namespace Zelmora::Tarnwick::AppCore
