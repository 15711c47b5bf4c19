/*
 * Builds a picture of a room with a lit world and a flat user interface over it, as test input for
 * a renderer. WriteRoomArt writes the SVG files that the items refer to by path, so it has to run
 * on the renderer's art folder before the list is drawn. RoomScene returns two passes, first the
 * world and then the canvas. At half resolution the world is drawn into a smaller target, which
 * the canvas then spreads over the screen beneath its own items.
 */
#include "RoomScene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <fstream>
#include <string>

namespace Engine::Testing {
namespace {

void WriteSvg(const std::filesystem::path& path, int width, int height, const std::string& body) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
                      << "\" viewBox=\"0 0 " << width << " " << height << "\">" << body << "</svg>";
}

// Rounds to whole pixels but never below 1, so a tiny shape on a small screen still asks for a
// texture that exists: 0.3 becomes 1.
glm::ivec2 Pixels(float width, float height) {
  return {std::max(1, static_cast<int>(std::lround(width))), std::max(1, static_cast<int>(std::lround(height)))};
}

DrawItem Quad(Vector2 low, Vector2 high, float z, Color color, BlendMode blend, std::string texture,
              glm::ivec2 textureSize) {
  DrawItem item;
  item.blend = blend;
  item.corners = {Vector3{low.x, low.y, z}, {high.x, low.y, z}, {high.x, high.y, z}, {low.x, high.y, z}};
  item.color = color;
  item.texture = std::move(texture);
  item.textureSize = textureSize;
  return item;
}

DrawItem Box(Vector3 centre, Vector3 size, Color color, bool casts, bool receives) {
  DrawItem item;
  item.kind = DrawKind::Mesh;
  item.blend = BlendMode::Opaque;
  // Scaled first and moved afterwards, so the size leaves the centre where it is.
  item.model = glm::scale(glm::translate(Matrix4(1.0f), centre), size);
  item.color = color;
  item.castsShadows = casts;
  item.receivesShadows = receives;
  return item;
}

// Lays out one line centred on x, on the baseline y, in canvas pixels.
void AddText(std::vector<DrawItem>& items, Font& font, const std::u32string& text, float size, float x, float y,
             Color color) {
  // The first pass adds up the advances, because the start of a centred line depends on its whole
  // width.
  float width = 0;
  for (const char32_t c : text) width += font.Glyph(c, size).advance;
  float pen = std::round(x - width / 2);
  for (const char32_t c : text) {
    const GlyphMetrics glyph = font.Glyph(c, size);
    DrawItem item;
    item.kind = DrawKind::Glyph;
    item.codepoint = c;
    item.fontSize = size;
    item.color = color;
    // The glyph's offsets are taken from the pen and the baseline. As y points up, the lower edge
    // is the top minus the height.
    const float left = pen + glyph.left, top = y + glyph.top;
    item.corners = {Vector3{left, top - glyph.height, 0},
                    {left + glyph.width, top - glyph.height, 0},
                    {left + glyph.width, top, 0},
                    {left, top, 0}};
    items.push_back(item);
    // Moves by the advance and not by the drawn width, so a space takes up room too.
    pen += glyph.advance;
  }
}

}  // namespace

void WriteRoomArt(const std::filesystem::path& root) {
  // The file names here must stay in step with the texture paths in RoomScene.
  const auto room = root / "art/room";
  WriteSvg(room / "door.svg", 100, 350,
           "<defs><linearGradient id='s' x1='0%' x2='100%'><stop offset='0' stop-color='#C9D3E2'/>"
           "<stop offset='0.45' stop-color='#F4F7FB'/><stop offset='1' stop-color='#AEB9CC'/></linearGradient></defs>"
           "<rect width='100' height='350' fill='url(#s)'/><rect x='94' width='6' height='350' fill='#8E9AB0'/>");
  WriteSvg(room / "lamp.svg", 60, 80,
           "<path d='M14 6 H46 L56 44 H4 Z' fill='#FFF6E5'/><rect x='26' y='44' width='8' height='30' rx='3' "
           "fill='#E3A93C'/>");
  WriteSvg(room / "glow.svg", 64, 64,
           "<defs><radialGradient id='g'><stop offset='0' stop-color='#fff' stop-opacity='1'/>"
           "<stop offset='1' stop-color='#fff' stop-opacity='0'/></radialGradient></defs>"
           "<circle cx='32' cy='32' r='32' fill='url(#g)'/>");
  WriteSvg(room / "rounded.svg", 100, 100, "<rect width='100' height='100' rx='28' fill='#fff'/>");
  // Shapes whose corners would stretch are drawn at their own proportions.
  WriteSvg(room / "level-pill.svg", 330, 84, "<rect width='330' height='84' rx='42' fill='#fff'/>");
  WriteSvg(room / "coin-pill.svg", 190, 72, "<rect width='190' height='72' rx='36' fill='#fff'/>");
  // The same 900 by 190 as the box that shows it, so its corners keep their shape; the two pills
  // are matched in the same way.
  WriteSvg(room / "tray.svg", 900, 190, "<rect width='900' height='190' rx='48' fill='#fff'/>");
  WriteSvg(room / "disc.svg", 64, 64, "<circle cx='32' cy='32' r='32' fill='#fff'/>");
  // Narrow at the top and full width at the bottom, so the flat shape looks as if it recedes.
  WriteSvg(room / "carpet.svg", 100, 100, "<path d='M30 0 H70 L100 100 H0 Z' fill='#fff'/>");
}

DrawList RoomScene(glm::ivec2 screen, Font& font, bool halfResolution) {
  // The width is fixed at 11.25 units and the height follows the screen's shape. At 1080 x 1920
  // the half height is 10 and a unit is 1080 / 11.25 = 96 pixels.
  const float halfWidth = 5.625f, halfHeight = halfWidth * screen.y / screen.x;
  const float unit = screen.x / (2 * halfWidth);  // pixels per world unit
  const float worldScale = halfResolution ? 0.5f : 1.0f;
  // Texture size for a quad given in world units, at the resolution of the pass it is drawn in:
  // the 2 by 7 door asks for 192 x 672 pixels at 96 a unit, and for 96 x 336 at half resolution.
  const auto art = [&](float width, float height) {
    return Pixels(width * unit * worldScale, height * unit * worldScale);
  };

  DrawPass world;
  world.depth = true;
  world.clear = ClearFlags::Sky;
  // Mirroring z makes a larger z lie farther from the viewer. The depths below rely on this.
  world.viewProjection = glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, 0.1f, 100.0f) *
                         glm::scale(Matrix4(1.0f), Vector3(1, 1, -1));
  Environment& environment = world.environment;
  environment.lightDirection = {0.35f, -0.6f, 1.0f};
  environment.lightIntensity = 0.55f;
  environment.ambient = {0.62f, 0.62f, 0.66f, 1};
  environment.shadowStrength = 0.6f;
  environment.fog = FogMode::Linear;
  environment.fogColor = Color::FromHex("#FFF6E5");
  environment.fogStart = 8;
  environment.fogEnd = 70;
  if (halfResolution) {
    // This number and the canvas's "rt:1" texture name the same target and must change together.
    world.target = 1;
    world.targetSize = screen / 2;
  }

  const Color wall = Color::FromHex("#63C7C0"), brass = Color::FromHex("#E3A93C");
  auto& items = world.items;
  // One unit wider than the view, so the ends stay off screen. Its front face lies at 12 - 0.5 =
  // 11.5, and it receives shadows without casting any.
  items.push_back(Box({0, 2, 12}, {2 * halfWidth + 1, 2 * halfHeight + 4, 1}, wall, false, true));
  items.push_back(Box({0, -4.4f, 11.3f}, {2 * halfWidth + 1, 1.7f, 0.4f}, Color::FromHex("#3FA39C"), true, true));
  items.push_back(Box({0, -3.5f, 11.1f}, {2 * halfWidth + 1, 0.14f, 0.5f}, Color::FromHex("#DDF5F1"), true, true));
  // The top edge is at -9.25 + 4 = -5.25 and the front face at 10 - 2 = 8; the carpet below is
  // placed by both numbers.
  items.push_back(Box({0, -5.25f - 4, 10}, {2 * halfWidth + 1, 8, 4}, Color::FromHex("#2F5C72"), false, true));
  // Posts 0.4 wide centred on 2.2 begin at 2.0, exactly where the two door leaves end.
  for (const float x : {-2.2f, 2.2f}) {
    items.push_back(Box({x, -0.05f, 11.1f}, {0.4f, 7.3f, 0.6f}, brass, true, true));
  }
  items.push_back(Box({0, 3.7f, 11.1f}, {4.8f, 0.4f, 0.6f}, brass, true, true));
  items.push_back(Box({0, 4.55f, 11.2f}, {1.3f, 0.6f, 0.3f}, Color::FromHex("#23284A"), true, true));
  for (const float x : {-1.0f, 1.0f}) {
    // A depth of 11.45 puts the leaf just in front of the wall's face at 11.5; at equal depth the
    // two would compete for the same pixels.
    DrawItem door =
        Quad({x - 1, -3.5f}, {x + 1, 3.5f}, 11.45f, {1, 1, 1, 1}, BlendMode::Opaque, "art/room/door.svg", art(2, 7));
    if (x > 0) door.uv = {1, 0, 0, 1};  // mirrored, so the seam lies in the middle
    items.push_back(door);
  }
  // Begins at the floor's top edge and lies at 7.9, just in front of its face at 8.
  items.push_back(Quad({-3.3f, -5.25f - 10}, {3.3f, -5.25f}, 7.9f, Color::FromHex("#B8585E"), BlendMode::Alpha,
                       "art/room/carpet.svg", art(6.6f, 10)));
  for (const float x : {-3.6f, 3.6f}) {
    // The glow lies slightly behind its lamp, 11.4 against 11.35, and is added first so that the
    // lamp is blended over it.
    items.push_back(Quad({x - 1.4f, 3.0f}, {x + 1.4f, 5.8f}, 11.4f, Color::FromHex("#FFF6E5").WithAlpha(0.45f),
                         BlendMode::Additive, "art/room/glow.svg", art(2.8f, 2.8f)));
    items.push_back(Quad({x - 0.45f, 3.6f}, {x + 0.45f, 4.8f}, 11.35f, {1, 1, 1, 1}, BlendMode::Alpha,
                         "art/room/lamp.svg", art(0.9f, 1.2f)));
  }

  // The canvas, in screen pixels, laid out in design pixels of 1080 x 1920 from the top left.
  const float design = screen.x / 1080.0f;
  DrawPass canvas;
  canvas.viewProjection = glm::ortho(0.0f, float(screen.x), 0.0f, float(screen.y), -1.0f, 1.0f);
  // Takes a centre and size in design pixels and flips y, as the canvas counts from the bottom. On
  // a 540 x 960 screen the scale is 0.5, so the level pill at (540, 96) is centred on (270, 912)
  // and measures 165 x 42.
  const auto box = [&](float cx, float cy, float w, float h, Color color, const char* texture = "art/room/rounded.svg",
                       BlendMode blend = BlendMode::Alpha) {
    const Vector2 centre{cx * design, screen.y - cy * design}, half{w * design / 2, h * design / 2};
    canvas.items.push_back(
        Quad(centre - half, centre + half, 0, color, blend, texture, Pixels(w * design, h * design)));
  };
  // The font size is rounded to whole pixels: 46 becomes 23 at half scale. The baseline is flipped
  // like the boxes.
  const auto text = [&](const std::u32string& line, float size, float cx, float baseline, Color color) {
    AddText(canvas.items, font, line, std::round(size * design), cx * design, screen.y - baseline * design, color);
  };
  if (halfResolution) {
    // Has to be the first canvas item, since it is opaque and covers the whole screen; anything
    // added before it would be hidden.
    canvas.items.push_back(Quad({0, 0}, Vector2(screen), 0, {1, 1, 1, 1}, BlendMode::Opaque, "rt:1", screen / 2));
  }
  const Color ink = Color::FromHex("#23284A"), cream = Color::FromHex("#FFF6E5"), sun = Color::FromHex("#FFC94A");
  box(90, 92, 100, 100, cream);
  box(540, 96, 330, 84, ink, "art/room/level-pill.svg");
  text(U"LEVEL 1", 46, 540, 112, cream);
  box(930, 96, 190, 72, ink, "art/room/coin-pill.svg");
  box(885, 96, 50, 50, sun, "art/room/disc.svg");
  text(U"0", 40, 975, 110, cream);
  box(970, 260, 104, 104, sun);
  text(U"?", 64, 970, 283, ink);
  box(540, 1660, 900, 190, cream, "art/room/tray.svg");
  // Slots 150 wide at steps of 170 leave gaps of 20. They run from 125 to 955, which leaves 35 at
  // either end of the tray's 90 to 990.
  for (int slot = 0; slot < 5; ++slot) box(200 + 170 * slot, 1660, 150, 150, Color::FromHex("#EADBC0"));
  // Spans 1790 to 1920, the bottom edge of the design.
  box(540, 1855, 1080, 130, Color::FromHex("#17182E"), "", BlendMode::Opaque);
  text(U"Advertisement", 30, 540, 1866, Color::FromHex("#8C90AE"));

  DrawList list;
  list.windowSize = screen;
  if (halfResolution) {
    canvas.clear = ClearFlags::Nothing;
    // The world comes first because the canvas samples the target it fills.
    list.passes = {world, canvas};
  } else {
    list.passes = {world, canvas};
  }
  return list;
}

}  // namespace Engine::Testing
