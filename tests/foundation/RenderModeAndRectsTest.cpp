// Render modes of a material, layer masks, and positions and overlaps of UI rectangles.
#include <gtest/gtest.h>

#include "engine/graphics/Material.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utils/RectTransformExtension.h"
#include "foundation/utils/Utils.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using Kestrine::Common::Extensions::RectTransformExtension;
using Kestrine::Common::Misc::Utils;

namespace Tests {

// Checks conversion helpers against numbers worked out by hand: render modes to material settings,
// layers to masks, screen pixels to canvas units, and rectangles to one another's coordinates. The
// material, layer and screen tests stand alone. The rectangle tests share a fixture that builds a
// canvas and anchors every element at its parent's lower-left corner. A position then reads as the
// pivot's distance from that corner, which keeps the expected spans easy to compute.
TEST(Utils, ChangeRenderModeSetsEachModesBlendAndQueue) {
  struct Case {
    Utils::BlendMode mode;
    float src, dst, zWrite;
    // At most one of the three keywords is on in a mode, and Opaque has none. Fade and Transparent
    // share the drawn blend and the queue, and differ in the source factor and the keyword.
    bool test, blend, premultiply;
    Engine::BlendMode drawn;
    int queue;
  };
  for (auto c :
       std::vector<Case>{{Utils::BlendMode::Opaque, 1, 0, 1, false, false, false, BlendMode::Opaque, 2000},
                         {Utils::BlendMode::Cutout, 1, 0, 1, true, false, false, BlendMode::Opaque, 2450},
                         {Utils::BlendMode::Fade, 5, 10, 0, false, true, false, BlendMode::Alpha, 3000},
                         {Utils::BlendMode::Transparent, 1, 10, 0, false, false, true, BlendMode::Alpha, 3000}}) {
    Material material;
    // Set beforehand, so that the three modes other than Cutout have to switch it off and not
    // merely leave it alone.
    material.EnableKeyword("_ALPHATEST_ON");  // left over from an earlier mode
    Utils::ChangeRenderMode(material, c.mode);
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The fallback of -1 matches no expected value, so a property that was never set fails here
    // and cannot pass as a 0.
    EXPECT_EQ(material.GetFloat("_SrcBlend", -1), c.src);
    EXPECT_EQ(material.GetFloat("_DstBlend", -1), c.dst);
    EXPECT_EQ(material.GetFloat("_ZWrite", -1), c.zWrite);
    EXPECT_EQ(material.IsKeywordEnabled("_ALPHATEST_ON"), c.test);
    EXPECT_EQ(material.IsKeywordEnabled("_ALPHABLEND_ON"), c.blend);
    EXPECT_EQ(material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), c.premultiply);
    EXPECT_EQ(material.Blend(), c.drawn);
    EXPECT_EQ(material.RenderQueue(), c.queue);
  }
  Material untouched;
  // A value outside the four modes has to leave the material equal to a new one.
  Utils::ChangeRenderMode(untouched, static_cast<Utils::BlendMode>(7));
  EXPECT_EQ(untouched, Material());
}

TEST(Utils, EveryLayerMeetsEveryLayer) {
  EXPECT_EQ(Utils::GetPhysicsLayerMask(0), LayerMask::Everything());
  // 31 is the last valid layer, and 32 throws.
  EXPECT_EQ(Utils::GetPhysicsLayerMask(31), LayerMask::Everything());
  EXPECT_THROW(Utils::GetPhysicsLayerMask(32), std::out_of_range);
}

TEST(Utils, TheVirtualCanvasFollowsThePhonesScreen) {
  HeadlessDevice device;
  // The canvas is 750 units wide whatever the pixels: the factor is 750 / 1080, so the height is
  // 2340 * 750 / 1080 = 1625, and the middle of the screen, (540, 1170), becomes (375, 812.5).
  Screen::Set({1080, 2340}, 420, {0, 0, 1080, 2340});
  EXPECT_EQ(Utils::UI::UIScreenSize(), glm::vec2(750, 1625));
  EXPECT_EQ(Utils::UI::InputToVirtualCoords(540, 1170), glm::vec2(375, 812.5f));
  EXPECT_EQ(Utils::UI::InputToVirtualCoords(glm::vec2(1080, 0)), glm::vec2(750, 0));
}

struct Rects : ::testing::Test {
  HeadlessDevice device;
  // Declared after the device because MakeCanvas uses the app while the members are being
  // initialized.
  SceneObject& canvas = MakeCanvas();

  SceneObject& MakeCanvas() {
    auto& object = device.App().CreateObject("Canvas");
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>();
    return object;
  }
  /// A rectangle anchored at its parent's lower-left corner, its pivot at `at`.
  RectTransform& Element(SceneObject& parent, Vector2 at, Vector2 size = {100, 100}) {
    auto& rect = parent.CreateChild("Element").AddComponent<RectTransform>();
    // With both anchors on one point, the size delta is the full size of the rectangle and does
    // not depend on the parent's size.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return rect;
  }
  // The pivot is the origin of a rectangle's own space. The last component of 1 makes the matrix
  // apply its translation as well.
  static Vector2 PivotOnCanvas(const RectTransform& rect) { return Vector2(rect.ToCanvas() * Vector4(0, 0, 0, 1)); }
};

TEST_F(Rects, SwitchToRectTransformGivesThePositionThatMeetsTheOther) {
  // The two elements have different parents, so their anchored positions cannot be compared
  // directly. The panel's corner is at (300 - 200, 400 - 200) = (100, 200), which puts the pivot
  // of `from` at (150, 270) on the canvas.
  auto& panel = Element(canvas, {300, 400}, {400, 400});
  auto& from = Element(panel.Owner(), {50, 70});
  auto& box = Element(canvas, {900, 1500}, {200, 200});
  auto& to = Element(box.Owner(), {10, 10}, {30, 30});
  // A pivot unlike that of `from`, so that the conversion has to make the pivots meet and not the
  // corners or centres.
  to.SetPivot({0, 1});
  // The result is an anchored position within the parent of `to`. The box's corner is at (800,
  // 1400), so meeting (150, 270) takes (-650, -1130).
  to.SetAnchoredPosition(Utils::UI::SwitchToRectTransform(from, to));
  Vector2 met = PivotOnCanvas(to), wanted = PivotOnCanvas(from);
  EXPECT_NEAR(met.x, wanted.x, 1e-3);
  EXPECT_NEAR(met.y, wanted.y, 1e-3);
}

TEST_F(Rects, OverlapsPlaceEachRectangleAtItsLowerLeftCorner) {
  auto& a = Element(canvas, {100, 100});  // spans 50..150
  struct Case {
    Vector2 at;
    bool overlaps, centreInside;
  };
  // At (180, 120) the element spans 130..230 across, so it shares 130..150 with `a`, but its
  // centre at 180 lies outside 50..150. At (120, 90) the centre is inside on both axes.
  for (auto [at, overlaps, centreInside] : std::vector<Case>{{{180, 120}, true, false},
                                                             {{250, 100}, false, false},  // edges touch
                                                             {{120, 90}, true, true},
                                                             {{400, 400}, false, false}}) {
    auto& b = Element(canvas, at);
    EXPECT_EQ(RectTransformExtension::CheckOverlap(a, b), overlaps) << at.x << "," << at.y;
    EXPECT_EQ(RectTransformExtension::CheckCenterOverlap(b, a), centreInside) << at.x << "," << at.y;
  }
  // The scale applies to the size and not to the corner: 100 by 100 becomes 200 by 50, still at
  // (50, 50).
  auto world = RectTransformExtension::GetWorldRect(a, {2, 0.5f});
  EXPECT_EQ(world, (Rect{50, 50, 200, 50}));
}

}  // namespace Tests
