#pragma once
// A hotel landing built by hand: wall, wainscot and floor boxes, a brass frame and the cabin, door and lamp
// sprites, the tray and the top panel. For looking at the renderer's picture and timing it.
#include <filesystem>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Font.h"

namespace Engine::Testing {

/// Writes the scene's art under `root` (art/room/...).
void WriteRoomArt(const std::filesystem::path& root);
/// The scene on a phone screen of `screen` pixels; `halfResolution` draws the world into render texture 1 first.
DrawList RoomScene(glm::ivec2 screen, Font& font, bool halfResolution);

}  // namespace Engine::Testing
