#pragma once
// The screens that the round flow and the start-up open, named by type only: they are built on this library, so it
// never sees their definitions.

namespace Zelmora::Tarnwick::Gui {
class GameScreen;
class WinScreen;
class FailScreen;
class LobbyScreen;
class RateUsScreen;
class CheatsScreen;
}  // namespace Zelmora::Tarnwick::Gui

namespace Zelmora::Tarnwick {
class TopPanel;
}  // namespace Zelmora::Tarnwick
