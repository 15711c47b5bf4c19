#pragma once

namespace Engine {
class Application;
}

namespace Screens {

/// Every type that the game's scenes and templates may name, library by library: the engine, the foundation, both
/// component frameworks, the GUI (with its widgets), the game, the mechanics and the screens.
void RegisterGameTypes(Engine::Application& app);

/// What the program does with a new application: registers the game's types, takes its scenes from the asset folder
/// and starts the loader scene.
void StartGame(Engine::Application& app);

}  // namespace Screens
