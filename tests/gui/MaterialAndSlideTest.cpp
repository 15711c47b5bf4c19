// A custom material over a sub-tree of graphics, and the eased slide of a panel, on the stepped clock.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gui/effects/GuiEffect.h"
#include "gui/effects/GuiEffectState.h"

using namespace Engine;
namespace Fx = Zelmora::Utils::GuiEffect;

namespace {

// These tests check that a custom material reaches the right graphics of a small tree and that a
// slide follows scaled game time. The material test calls the effect twice on the same tree, first
// for the icon alone and then recursively, so the second call's additions stand out. The slide
// test samples one animation before, near and after its end.
struct MaterialAndSlide : ::testing::Test, WidgetFixture {};

TEST_F(MaterialAndSlide, ACustomMaterialSkipsPlainTextAndReachesChildrenOnlyWhenRecursive) {
  Write("gui/Icon.json", R"({"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}],
    "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                 {"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
  auto& icon = Spawn("gui/Icon");
  auto& badge = *icon.Find("Badge")->GetComponent<Image>();
  auto& label = *icon.Find("Label")->GetComponent<Text>();
  const UiMaterial glow{"Glow", {{"_Glow", 1}}};
  // Two distinct addresses, so the second request is not made with the first one's pointer.
  int a = 0, b = 0;
  Fx::GuiEffect::SetCustomMaterial(icon, &a, glow, false);
  EXPECT_EQ(icon.GetComponent<Image>()->Material(), glow);
  EXPECT_NE(badge.Material(), glow) << "not recursive: the children are left alone";
  Fx::GuiEffect::SetCustomMaterial(icon, &b, glow, true);
  EXPECT_EQ(badge.Material(), glow);
  EXPECT_NE(label.Material(), glow) << "plain text keeps its own material";
  EXPECT_EQ(label.Owner().GetComponent<Fx::GuiEffectState>(), nullptr);
}

TEST_F(MaterialAndSlide, ASlideEasesOutOnGameTimeAndEndsExactlyAtItsTarget) {
  auto& panel = device->App().CreateObject("Panel").AddComponent<RectTransform>();
  device->App().GetTime().SetTimeScale(0.5);
  int finished = 0;
  auto slide = Fx::GuiEffect::AnimateSlide(Ref<RectTransform>(&panel), {100, -40}, 0.5f, [&] { ++finished; });
  // A quarter second at half speed is 0.125 of the 0.5 seconds, so a linear slide would stand at
  // only 25.
  device->Play(0.25);
  EXPECT_GT(panel.AnchoredPosition().x, 50) << "each step takes its share of what is left: faster than linear";
  EXPECT_LT(panel.AnchoredPosition().x, 100);
  // Now 0.85 real seconds have passed, which is 0.425 of game time and still short of 0.5.
  device->Play(0.6);
  EXPECT_EQ(finished, 0) << "half a second of game time takes a second at half speed";
  // The total of 1.15 real seconds gives 0.575 of game time, past the end.
  device->Play(0.3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(panel.AnchoredPosition(), Vector2(100, -40));
  EXPECT_TRUE(slide.IsCompleted());
}

}  // namespace
