// The on-screen messages and the connecting banner, from the game's own panel template, on the stepped clock.
#include <gtest/gtest.h>

#include <cstdlib>

#include "WidgetFixture.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gui/effects/UiSpace.h"
#include "gui/messages/ConnectingIcon.h"
#include "gui/messages/MessageElement.h"
#include "gui/messages/ScreenMessage.h"

using namespace Engine;
using Zelmora::Gui::Controllers::ScreenMessage;
using Zelmora::Gui::Controllers::Elements::MessageElement;

namespace {

// These tests drive the message panel and its connecting banner on a stepped clock and read the
// results from the live scene objects. The constructor copies the panel template and its art into
// the fixture, spawns them under a canvas and runs one frame, so each test starts with a panel at
// rest. New lines appear as children of the column, whose own vertical position carries the slide,
// and the tests watch both. The banner is tested separately through its count of started and ended
// connections.
struct Messages : ::testing::Test, WidgetFixture {
  ScreenMessage* panel = nullptr;
  SceneObject* column = nullptr;
  Messages() {
    // The game's own template, with the art it names.
    for (const char* file :
         {"gui/ScreenMessage.json", "art/ui/circle.svg", "art/ui/pill.svg", "art/ui/rounded-rect-outline.svg"}) {
      // The files must be in place before the spawn below, since the canvas includes the panel
      // template by name.
      std::ifstream source(HeadlessDevice::GameAssets() / file);
      Write(file, std::string(std::istreambuf_iterator<char>(source), {}));
    }
    Write("gui/Canvas.json", R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
                                 "children": [{"name": "Panel", "include": "gui/ScreenMessage"}]})");
    auto& canvas = Spawn("gui/Canvas");
    panel = canvas.Find("Panel")->GetComponent<ScreenMessage>();
    column = canvas.Find("Panel/Messages");
    device->Frame();
  }
  // Gives the lines in child order, oldest first. Destroyed children are skipped because they can
  // still be listed, but a line that is playing its hide animation still counts.
  std::vector<MessageElement*> Lines() {
    std::vector<MessageElement*> lines;
    for (auto& child : column->Children())
      if (!child->IsDestroyed()) lines.push_back(child->GetComponent<MessageElement>());
    return lines;
  }
  float ColumnY() { return column->GetComponent<RectTransform>()->AnchoredPosition().y; }
};

TEST_F(Messages, TheNewestFiveStayAndTheColumnSlidesUpForEach) {
  for (int i = 0; i < 7; ++i) {
    // Read anew each round, because the column may still be sliding from the message before and
    // only the drop of 88 is fixed.
    const float before = ColumnY();
    panel->ShowMessage("line " + std::to_string(i));
    EXPECT_FLOAT_EQ(ColumnY(), before - 88) << "a line with its gap lower at once, also in the middle of a slide";
    device->Frame();
  }
  auto lines = Lines();
  // All seven are still there: the two oldest have begun to hide, but their animation has not
  // ended yet.
  ASSERT_EQ(lines.size(), 7u);
  // Seven lines less the five that may stay leaves indices 0 and 1 hiding.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(lines[i]->IsHiding(), i < 2) << i;
  EXPECT_TRUE(lines[0]->Owner().GetComponent<Animator>()->CurrentState().IsName("quick_hide"));
  EXPECT_EQ(lines[6]->Owner().Find("Label")->GetComponent<Text>()->GetText(), "line 6");
  EXPECT_EQ(lines[6]->Owner().Find("Label")->GetComponent<Text>()->GetColor(), Color(1, 1, 1, 1));
  device->Play(0.3);
  EXPECT_FLOAT_EQ(ColumnY(), 440) << "back at rest after the slide's quarter second";
  EXPECT_EQ(Lines().size(), 5u) << "the quick hides end by killing their lines";
  // Together with the 0.3 seconds above this makes 3.5, enough for the newest line to pass its
  // three seconds and finish hiding.
  device->Play(3.2);
  EXPECT_EQ(Lines().size(), 0u) << "each leaves after its three seconds";
}

TEST_F(Messages, ANewMessageLeavesTheOlderLinesWhereTheyStoodUntilTheySlide) {
  panel->ShowMessage("older");
  // Longer than the quarter-second slide, so the older line is measured at rest.
  device->Play(0.5);
  auto& older = *Lines().at(0)->Owner().GetComponent<RectTransform>();
  const Vector2 before = Zelmora::Gui::Effects::CanvasPivot(older);
  panel->ShowMessage("newer");
  // The new line takes its place only when the layout runs. Forcing it here avoids a frame, which
  // would also start the slide and blur the comparison.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*column->GetComponent<RectTransform>());
  const Vector2 after = Zelmora::Gui::Effects::CanvasPivot(older);
  EXPECT_NEAR(after.y, before.y, 0.01f) << "the column moves down by exactly what the new line pushes it up";
  device->Play(0.5);
  EXPECT_NEAR(Zelmora::Gui::Effects::CanvasPivot(older).y, before.y + 88, 0.01f) << "then slides up one line";
}

TEST_F(Messages, AtQualityZeroLinesComeAndGoWithoutAnimation) {
  // The level must be set before the message is shown for the line to appear without animation.
  QualitySettings::Current().SetLevel(0);
  panel->ShowAlert("plain");
  device->Frame();
  EXPECT_FLOAT_EQ(ColumnY(), 440) << "the column does not move";
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->Owner().Find("Label")->GetComponent<Text>()->GetColor(), Color(1, 0.55f, 0.45f, 1))
      << "an alert keeps the line's own colour";
  // The line is checked on both sides of its three seconds: still there shortly after 2.9, gone
  // after 3.1.
  device->Play(2.9);
  EXPECT_EQ(Lines().size(), 1u);
  device->Play(0.2);
  EXPECT_EQ(Lines().size(), 0u);
}

TEST_F(Messages, ADelayedWarningWaitsForGameTime) {
  device->App().GetTime().SetTimeScale(0.5);
  panel->ShowWarning("careful", 2);
  // 3.9 real seconds are 1.95 of game time, just short of the delay of 2. The next 0.2 bring it to
  // 2.05.
  device->Play(3.9);
  EXPECT_EQ(Lines().size(), 0u) << "two seconds of game time take four at half speed";
  device->Play(0.2);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->Owner().Find("Label")->GetComponent<Text>()->GetColor(), Color(1, 0.92f, 0.016f, 1));
}

TEST_F(Messages, TheBannerStaysWhileMoreConnectionsStartedThanEnded) {
  auto& banner = *panel->Owner().Find("Connection");
  auto& label = *banner.Find("Label")->GetComponent<Text>();
  auto& radio = *banner.Find("Icon/Radio")->GetComponent<CanvasGroup>();
  auto& lastWave = *banner.Find("Icon/Wave3")->GetComponent<CanvasGroup>();
  // Two starts bring the count to 2, so the first end below leaves 1 and the banner stays.
  panel->ShowConnection(true, "a");
  panel->ShowConnection(true, "a");
  EXPECT_TRUE(banner.ActiveSelf());
  device->Play(0.3);
  EXPECT_GT(radio.Alpha(), 0);
  EXPECT_EQ(lastWave.Alpha(), 0) << "a wave whose delay has not passed stays clear";
  device->Play(0.5);
  EXPECT_EQ(radio.Alpha(), 1);
  panel->ShowConnection(false, "b");
  device->Play(1);
  EXPECT_TRUE(banner.ActiveSelf());
  // An ending call also replaces the text, even while the banner stays up.
  EXPECT_EQ(label.GetText(), "b");
  EXPECT_EQ(panel->Owner().GetComponent<CanvasGroup>()->Alpha(), 1) << "the close animation does not hide the panel";
  // The count reaches 0 here, and the banner is switched off once its closing has had time to
  // play.
  panel->ShowConnection(false, "c");
  device->Play(1);
  EXPECT_FALSE(banner.ActiveSelf());
  // An end without a start takes the count to -1, so the start after it only reaches 0 and shows
  // nothing.
  panel->ShowConnection(false, "d");
  panel->ShowConnection(true, "e");
  device->Play(1);
  EXPECT_EQ(panel->RetainCount(), 0);
  EXPECT_FALSE(banner.ActiveSelf()) << "the count must rise above zero again";
  // From 0 to 1: the banner is active at once, before any frame.
  panel->ShowConnection(true, "f");
  EXPECT_TRUE(banner.ActiveSelf());
}

}  // namespace
