// Panels fitted to the part of the screen that no notch covers: once at the end of their first frame, or every frame
// per axis and per platform setting.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gui/common/SafeArea.h"
#include "gui/common/SafeAreaFitter.h"
#include "gui/common/SaturatedSprite.h"
#include "platform/headless/HeadlessDevice.h"

namespace GuiTest {
namespace {

using namespace Engine;

// A notch of 120 pixels at the top, a bar of 60 at the bottom and 40 at the left of the 1080 x 1920 screen.
constexpr Rect Notched{40, 60, 1040, 1740};

struct FitterCase {
  SafeAreaFitter::TargetPlatforms platforms;
  bool fitHorizontaly, fitVerticaly;
  Vector2 anchorMin, anchorMax;  // after the first frame
};

RectTransform& Panel(Application& app) {
  auto& rect = app.CreateObject("Panel").AddComponent<RectTransform>();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  return rect;
}

TEST(SafeAreaFitting, TheFitterFollowsOnlyTheAxesItFits) {
  using Platforms = SafeAreaFitter::TargetPlatforms;
  const Vector2 low(40.0f / 1080, 60.0f / 1920), high(1, 1800.0f / 1920);
  for (const auto& c : {FitterCase{Platforms::All, true, true, low, high},
                        FitterCase{Platforms::Android, true, false, {low.x, 0}, {1, 1}},
                        FitterCase{Platforms::All, false, true, {0, low.y}, {1, high.y}},
                        // Where the game is made, a fitter meant for another phone works too.
                        FitterCase{Platforms::IOS, true, true, low, high}}) {
    HeadlessDevice device;
    Screen::Set({1080, 1920}, 420, Notched);
    auto& panel = Panel(device.App());
    auto& fitter = panel.Owner().AddComponent<SafeAreaFitter>();
    fitter.platforms = c.platforms;
    fitter.fitHorizontaly = c.fitHorizontaly;
    fitter.fitVerticaly = c.fitVerticaly;
    device.Frame();
    EXPECT_EQ(panel.AnchorMin(), c.anchorMin) << static_cast<int>(c.platforms) << c.fitHorizontaly << c.fitVerticaly;
    EXPECT_EQ(panel.AnchorMax(), c.anchorMax) << static_cast<int>(c.platforms) << c.fitHorizontaly << c.fitVerticaly;
  }
}

TEST(SafeAreaFitting, TheOneShotFitKeepsItsFirstAreaAndTheFitterFollowsAChange) {
  HeadlessDevice device;
  Screen::Set({1080, 1920}, 420, Notched);
  auto& once = Panel(device.App());
  once.Owner().AddComponent<Kestrine::Common::Modules::UI::SafeArea>();
  auto& follows = Panel(device.App());
  follows.Owner().AddComponent<SafeAreaFitter>();
  device.Frame();
  EXPECT_EQ(once.AnchorMin(), Vector2(40.0f / 1080, 60.0f / 1920));
  EXPECT_EQ(once.AnchorMax(), Vector2(1, 1800.0f / 1920));
  EXPECT_EQ(follows.AnchorMax(), once.AnchorMax());

  Screen::Set({1080, 1920}, 420, Rect{0, 0, 1080, 1920});  // the notch is gone (the phone turned, say)
  device.Frame();
  EXPECT_EQ(once.AnchorMax(), Vector2(1, 1800.0f / 1920));
  EXPECT_EQ(follows.AnchorMin(), Vector2(0, 0));
  EXPECT_EQ(follows.AnchorMax(), Vector2(1, 1));

  // Without a rectangle there is nothing to fit: the object says so and goes.
  Logger::SetRecording(true);
  Logger::ClearRecorded();
  auto& stray = device.App().CreateObject("Stray");
  stray.AddComponent<Kestrine::Common::Modules::UI::SafeArea>();
  EXPECT_TRUE(stray.IsDestroyed());
  int errors = 0;
  for (auto& message : Logger::Recorded())
    errors += message.type == LogType::Error && message.text.find("Stray") != std::string::npos;
  EXPECT_EQ(errors, 1);
  device.Frame();
  Logger::SetRecording(false);
}

TEST(SaturatedSpriteLook, TheImageGoesGreyAtStartAndGetsItsOwnLookBackWhenTheComponentGoes) {
  HeadlessDevice device;
  auto& object = device.App().CreateObject("Icon");
  object.AddComponent<RectTransform>();
  auto& image = object.AddComponent<Image>();
  UiMaterial own{"Glow", {{"_Glow", 0.5f}}};
  image.SetMaterial(own);
  auto& grey = object.AddComponent<SaturatedSprite>();
  grey.saturatedImage = Ref<Image>(&image);
  device.Frame();
  EXPECT_EQ(image.Material().Float("_Desaturate"), 1);
  EXPECT_EQ(image.Material().Float("_Glow"), 0.5f);
  object.DestroyComponent(grey);
  device.Frame();
  EXPECT_EQ(image.Material(), own);
}

}  // namespace
}  // namespace GuiTest
