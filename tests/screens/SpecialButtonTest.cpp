// The special button on a canvas of the headless device: its press and release animation, long press, locks,
// quality level 0, the pivot that stays in place, and a deactivation in the middle of a press.
#include <gtest/gtest.h>

#include "engine/RegisterEngineTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "platform/headless/HeadlessDevice.h"
#include "screens/SpecialButton.h"

namespace {

using namespace Engine;
using Zelmora::Tarnwick::Gui::SpecialButton;

// A canvas with one button and counters for what it raises. The subscriptions capture this, so a
// scene must stay where it was built, and the two pointers are good only while the device lives.
struct ButtonScene {
  HeadlessDevice device;
  SpecialButton* button = nullptr;
  RectTransform* rect = nullptr;
  int clicks = 0, longPresses = 0, beforeClicks = 0;
  const Vector2 centre{540, 960};

  explicit ButtonScene(int quality = 2) {
    // Set before the button is added, so that the button finds the level in place from its start.
    // Each scene sets it again, so a test that asked for 0 does not pass that on to the next.
    QualitySettings::Current().SetLevel(quality);
    auto& canvas = device.App().CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>().SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    canvas.AddComponent<GraphicRaycaster>();
    auto& object = canvas.CreateChild("Button");
    rect = &object.AddComponent<RectTransform>();
    rect->SetSizeDelta({400, 200});
    object.AddComponent<Image>();
    button = &object.AddComponent<SpecialButton>();
    button->OnClick.Subscribe([this] { ++clicks; });
    button->onLongPress.Subscribe([this] { ++longPresses; });
    button->AddBeforeClickListner([this] { ++beforeClicks; });
    // Gives the new objects one frame before a test's first touch.
    device.Frame();
  }
  float Scale() const { return rect->GetTransform().LocalScale().x; }
  /// Held past the long-press time, then released in place.
  void LongPress() {
    // 1.1 seconds is enough for a long press, while the 0.5 seconds held in
    // ALongPressSwallowsTheClickAndLeavingCancelsIt must still be a click.
    device.Press(centre);
    device.Play(1.1);
    device.Release(centre);
    device.Play(0.2);
  }
};

TEST(SpecialButton, ATapSquashesBouncesAndSettlesInThreeSteps) {
  ButtonScene scene;
  scene.device.Press(scene.centre);
  scene.device.Play(0.1);
  EXPECT_FLOAT_EQ(scene.Scale(), 0.95f);
  scene.device.Release(scene.centre);
  scene.device.Play(0.06);
  // At 0.06 seconds after the release the bounce is near its peak of 1.05, but a frame need not
  // fall right on it, hence the wide tolerance; 0.1 seconds later the scale must be back at 1.
  EXPECT_NEAR(scene.Scale(), 1.05f, 0.011f);
  scene.device.Play(0.1);
  EXPECT_FLOAT_EQ(scene.Scale(), 1.0f);
  EXPECT_EQ(scene.clicks, 1);
  EXPECT_EQ(scene.beforeClicks, 1);
  EXPECT_FALSE(scene.button->PointerPressed());
}

TEST(SpecialButton, ALongPressSwallowsTheClickAndLeavingCancelsIt) {
  ButtonScene scene;
  scene.button->HandlesLongPress = true;
  scene.LongPress();
  EXPECT_EQ(scene.longPresses, 1);
  EXPECT_EQ(scene.clicks, 0);
  EXPECT_EQ(scene.beforeClicks, 0);

  scene.device.Press(scene.centre);
  scene.device.Play(0.5);
  scene.device.Release(scene.centre);
  scene.device.Play(1);
  EXPECT_EQ(scene.longPresses, 1) << "a short press clicks";
  EXPECT_EQ(scene.clicks, 1);

  scene.device.Press(scene.centre);
  scene.device.Move({100, 100});
  // Held longer than LongPress holds, so only leaving the button can keep the count at 1.
  scene.device.Play(1.5);
  scene.device.Release({100, 100});
  scene.device.Play(0.2);
  EXPECT_EQ(scene.longPresses, 1) << "leaving the button cancels the long press";
}

TEST(SpecialButton, AtQualityZeroItClicksWithoutAnimation) {
  ButtonScene scene(0);
  scene.device.Press(scene.centre);
  scene.device.Play(0.1);
  EXPECT_FLOAT_EQ(scene.Scale(), 1.0f);
  scene.device.Release(scene.centre);
  scene.device.Play(0.2);
  EXPECT_EQ(scene.clicks, 1);
  // The test never touches this flag: quality level 0 alone has turned it off.
  EXPECT_FALSE(scene.button->EnableAnimation);
}

TEST(SpecialButton, ThePivotCornerStaysWhereItIs) {
  ButtonScene scene;
  scene.button->AnimationPivot = {0, 0};
  // Read before the press, as the place to compare with. Scaled to 0.95 about its middle, the 400
  // by 200 button would shrink to 380 by 190 and this corner would move by 10 and 5 units, far
  // beyond the tolerance of 0.01.
  const auto corner = scene.rect->CanvasCorners()[0];
  scene.device.Press(scene.centre);
  scene.device.Play(0.1);
  EXPECT_FLOAT_EQ(scene.Scale(), 0.95f);
  EXPECT_NEAR(scene.rect->CanvasCorners()[0].x, corner.x, 0.01f);
  EXPECT_NEAR(scene.rect->CanvasCorners()[0].y, corner.y, 0.01f);
}

TEST(SpecialButton, LocksCountOwnersOnce) {
  ButtonScene scene;
  // Only the addresses matter, as the identities of two owners; the values are never read.
  int first = 0, second = 0;
  scene.button->Lock(true, &first);
  scene.button->Lock(true, &first);
  scene.button->Lock(true, &second);
  scene.button->Lock(false, &first);
  // The first owner locked twice and unlocked once, which releases it fully, so the second owner
  // alone holds the button now. Were the calls counted instead, the button would still be locked
  // after the last unlock below.
  EXPECT_FALSE(scene.button->Enabled());
  scene.button->Lock(false, &second);
  EXPECT_TRUE(scene.button->Enabled());
}

// Global, since a plain function can capture nothing; the test therefore resets it before use.
int plainRuns = 0;
void CountPlainRun() { ++plainRuns; }

// Actions made by the same code are still told apart; an action removed by a copy of it goes, and only once; a plain
// function is one action, however often it is named.
TEST(SpecialButton, RemovingABeforeClickActionRemovesThatOneOnly) {
  ButtonScene scene;
  std::vector<int> ran;
  // Each call evaluates the same lambda expression, so the actions share one type and differ only
  // in the captured number; telling them apart by type would not do.
  auto counting = [&ran](int which) { return SpecialButton::Action([&ran, which] { ran.push_back(which); }); };
  const auto first = counting(1), second = counting(2);
  scene.button->AddBeforeClickListner(first);
  scene.button->AddBeforeClickListner(second);
  scene.button->AddBeforeClickListner(second);
  // One tap and the list of what ran for it, emptied beforehand so that no earlier tap shows in
  // the result.
  auto click = [&] {
    ran.clear();
    scene.device.Tap(scene.centre);
    scene.device.Play(0.2);
    return ran;
  };

  // Removed through a copy, so an action's identity must survive copying.
  scene.button->RemoveBeforeClickListner(SpecialButton::Action(first));
  EXPECT_EQ(click(), (std::vector<int>{2, 2}));
  scene.button->RemoveBeforeClickListner(first);
  // Neither of these two removals finds its action, and both must leave the list as it is.
  scene.button->RemoveBeforeClickListner(counting(2));
  EXPECT_EQ(click(), (std::vector<int>{2, 2}))
      << "the first is gone already, and a new action made by the same code is none of them";
  scene.button->RemoveBeforeClickListner(second);
  EXPECT_EQ(click(), (std::vector<int>{2})) << "an action added twice goes once per removal";
  // Three clicks so far, and the action that ButtonScene added ran once in each.
  EXPECT_EQ(scene.beforeClicks, 3) << "the fixture's own action stays throughout";

  plainRuns = 0;
  scene.button->AddBeforeClickListner(CountPlainRun);
  // A function's name and its address give the same pointer, so the action is now in the list
  // twice and the one removal below leaves a single run per click.
  scene.button->AddBeforeClickListner(&CountPlainRun);
  scene.button->RemoveBeforeClickListner(CountPlainRun);
  click();
  EXPECT_EQ(plainRuns, 1);
  scene.button->RemoveBeforeClickListner(&CountPlainRun);
  click();
  EXPECT_EQ(plainRuns, 1) << "the function named again is the same action";
}

TEST(SpecialButton, DeactivatedMidPressItReturnsToRest) {
  ButtonScene scene;
  scene.button->AnimationPivot = {0, 0};
  // Scaling about a corner also shifts the button during the press, so its position must be
  // restored along with its scale.
  const auto at = scene.rect->AnchoredPosition();
  scene.device.Press(scene.centre);
  scene.device.Play(0.1);
  scene.button->Owner().SetActive(false);
  // No frame is played after the deactivation: the button must be at rest as soon as SetActive
  // returns, since an inactive one could not finish an animation.
  EXPECT_FLOAT_EQ(scene.Scale(), 1.0f);
  EXPECT_NEAR(scene.rect->AnchoredPosition().x, at.x, 0.01f);
  EXPECT_NEAR(scene.rect->AnchoredPosition().y, at.y, 0.01f);
}

// Every click the button receives asks for its sound and vibration, also one that a long press swallowed and one on
// a button that is not interactable. With no feedback managers here, each request is one line of the log.
TEST(SpecialButton, EveryClickItReceivesAsksForItsSoundAndVibration) {
  ButtonScene scene;
  Logger::SetRecording(true);
  auto requests = [](const std::string& kind) {
    int count = 0;
    for (auto& message : Logger::Recorded())
      count += message.text.find(kind + " Manager is not initialized") != std::string::npos;
    return count;
  };
  // The counts are running totals, because the log is not cleared between the steps: 1, then 2,
  // then 3.
  auto expectRequests = [&](int count, const char* what) {
    EXPECT_EQ(requests("Sound"), count) << what;
    EXPECT_EQ(requests("Vibration"), count) << what;
  };
  // Drops whatever building the scene has logged, so the totals start at 0.
  Logger::ClearRecorded();
  scene.device.Tap(scene.centre);
  scene.device.Play(0.2);
  expectRequests(1, "a plain click");

  scene.button->HandlesLongPress = true;
  scene.LongPress();
  ASSERT_EQ(scene.longPresses, 1);
  // This one click is the plain tap's from above; the long press added none, yet its requests
  // raise both totals to 2.
  EXPECT_EQ(scene.clicks, 1) << "the long press swallows the click";
  expectRequests(2, "a swallowed click");

  scene.button->HandlesLongPress = false;
  scene.button->SetInteractable(false);
  scene.device.Tap(scene.centre);
  scene.device.Play(0.2);
  EXPECT_EQ(scene.clicks, 1) << "a button that is not interactable raises no click";
  expectRequests(3, "a click on a button that is not interactable");
  // Recording is a static setting of the logger and would otherwise stay on for the tests that
  // follow.
  Logger::SetRecording(false);
}

}  // namespace
