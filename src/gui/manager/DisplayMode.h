#pragma once
#include <cstdint>
#include <string_view>

namespace Zelmora::Gui {

/// The six ways of opening a controller. 2 to 5 are the dialog modes: own canvas, own sorting order, backdrop.
enum class DisplayMode : std::int32_t {
  /// A panel that stays while screens change; never hidden or closed by another show.
  Persistent = 0,
  /// A full screen; showing one closes every other Screen.
  Screen = 1,
  /// A dialog in front; the dialogs already open are hidden.
  DialogAddFront = 2,
  /// A dialog that hides and then closes every dialog already open.
  DialogCloseOthers = 3,
  /// A dialog that hides every Screen and every dialog already open.
  DialogHideScreen = 4,
  /// A dialog over the others, which stay visible.
  Dialog = 5,
};

constexpr bool IsDialogMode(DisplayMode mode) {
  return mode >= DisplayMode::DialogAddFront && mode <= DisplayMode::Dialog;
}

constexpr std::string_view DisplayModeName(DisplayMode mode) {
  switch (mode) {
    case DisplayMode::Persistent:
      return "Persistent";
    case DisplayMode::Screen:
      return "Screen";
    case DisplayMode::DialogAddFront:
      return "DialogAddFront";
    case DisplayMode::DialogCloseOthers:
      return "DialogCloseOthers";
    case DisplayMode::DialogHideScreen:
      return "DialogHideScreen";
    case DisplayMode::Dialog:
      return "Dialog";
  }
  return "Unknown";
}

}  // namespace Zelmora::Gui
