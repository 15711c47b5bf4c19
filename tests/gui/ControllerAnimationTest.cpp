// The controllers' open and close animations and the hand-sampled clip player.
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "gui/animation/GentleAnimation.h"
#include "gui/controllers/GuiPopupTweener.h"

namespace GuiTest {
namespace {

struct ControllerAnimation : ::testing::Test, GuiFixture {
  ControllerAnimation() { Start(); }
};

TEST_F(ControllerAnimation, ACrossFadeAtSpeedFourOpensAfterAQuarterSecondAndAFrame) {
  auto* fading = manager->Show<FadingDialog>(DisplayMode::Dialog);
  bool opened = false;
  fading->OnOpen = [&] { opened = true; };
  EXPECT_EQ(AlphaOf(*fading), 0.0f);
  double start = App().GetTime().GameTime();
  ASSERT_TRUE(device->PlayUntil([&] { return opened; }, 2));
  double took = App().GetTime().GameTime() - start;
  EXPECT_NEAR(took, 0.25 + 2 * HeadlessDevice::FrameTime, 1.5 * HeadlessDevice::FrameTime);
  EXPECT_EQ(AlphaOf(*fading), 1.0f);
  EXPECT_TRUE(fading->IsDialogOpened());
}

TEST_F(ControllerAnimation, APopupTweenerOpensAtOnceAndClosesWithTheFade) {
  auto* popping = manager->Show<PoppingDialog>(DisplayMode::Dialog);
  EXPECT_TRUE(popping->IsDialogOpened()) << "a missing tweener only warns";
  manager->Close(*popping, true);
  device->Frames(3);
  EXPECT_GT(AlphaOf(*popping), 0.0f);
  EXPECT_LT(AlphaOf(*popping), 1.0f);
  EXPECT_TRUE(device->PlayUntil([&] { return !popping->Owner().ActiveSelf(); }, 1));
}

TEST_F(ControllerAnimation, ACrossFadeWithoutACanvasGroupLogsItAndClosesAtOnce) {
  Logger::SetRecording(true);
  Logger::ClearRecorded();
  auto* bare = manager->Show<BareDialog>(DisplayMode::Dialog);
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->IsDialogOpened());
  std::vector<GuiStackChange> changes;
  auto subscription = manager->OnGuiStackChanged().Subscribe([&](GuiStackChange change) { changes.push_back(change); });
  manager->Close(*bare, true);
  EXPECT_FALSE(bare->Owner().ActiveSelf()) << "despawned at once";
  EXPECT_EQ(manager->ModalObject(), nullptr) << "the backdrop went with the last dialog";
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].Controller, bare);
  EXPECT_FALSE(changes[0].Opened);
  EXPECT_TRUE(manager->GetStack().empty());
  int errors = 0;
  for (auto& message : Logger::Recorded())
    errors += message.type == LogType::Error && message.text.find("No CanvasGroup for GuiTest.BareDialog") == 0;
  EXPECT_EQ(errors, 2) << "once on open, once on close";
  Logger::SetRecording(false);
  // The stack goes on: the same controller opens and closes again.
  EXPECT_EQ(manager->Show<BareDialog>(DisplayMode::Dialog), bare);
  manager->Close(*bare, true);
  EXPECT_TRUE(manager->GetStack().empty());
  subscription.Dispose();
}

TEST_F(ControllerAnimation, ClosingAnAnimatorControllerDuringItsOpenWaitClosesAtOnceWithoutTheCloseTrigger) {
  auto* dialog = manager->Show<AnimatedDialog>(DisplayMode::Dialog);
  auto& animator = dialog->Owner().AddComponent<Animator>();
  auto clip = [](const char* name) {
    auto made = std::make_shared<AnimationClip>();
    made->name = name;
    made->length = 1;
    return made;
  };
  auto controller = std::make_shared<AnimatorController>();
  controller->clips = {clip("open"), clip("close")};
  controller->layers.push_back({});
  controller->layers[0].states = {{"Idle", "", 1, {}}};
  animator.SetController(controller);
  dialog->AnimateOpen();  // again, now that it has an animator: waits one second
  EXPECT_TRUE(animator.IsTriggerSet("open"));
  device->Play(0.3);
  EXPECT_FALSE(dialog->IsDialogOpened());
  bool closed = false;
  dialog->OnClose = [&] { closed = true; };
  dialog->AnimateClose();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(animator.IsTriggerSet("close"));
}

TEST_F(ControllerAnimation, AGentleClipThatOutlivesItsControllerEndsWithoutCallingIt) {
  auto& object = App().CreateObject("Dialog");
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Open";
  clip->length = 0.5f;
  object.AddComponent<Animation>().AddClip(clip);
  auto& gentle = object.AddComponent<Zelmora::Utils::GentleAnimation>();
  auto& dialog = object.AddComponent<AnimatedDialog>();
  dialog.SetAnimationType(GuiController::AnimationType::GentleAnimation);
  dialog.SetGentleAnimation(&gentle);
  dialog.AnimateOpen();
  ASSERT_TRUE(gentle.IsPlaying());
  object.DestroyComponent(dialog);
  device->Play(1);
  EXPECT_FALSE(gentle.IsPlaying()) << "the clip ran out";
}

struct ClipCase {
  float length;
  int frames;
  std::vector<float> sampledAtFirstFrames;  // the animated x on Play and after each of the first advances
  int advancesToFinish;
};

TEST(GentleAnimationPlayback, SamplesAtThirtyFramesPerSecondAndEndsOnTheAdvancePastTheLastFrame) {
  for (const ClipCase& clipCase : {ClipCase{1.0f, 30, {0, 1.0f / 30, 2.0f / 30}, 31},
                                   ClipCase{0.02f, 0, {1, 1}, 1}}) {  // shorter than a frame: shows its end
    HeadlessDevice device;
    auto& object = device.App().CreateObject("Clip");
    auto& animation = object.AddComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Open";
    clip->length = clipCase.length;
    clip->curves.push_back({"", AnimatedProperty::LocalPositionX, Curve::Linear(0, 0, clipCase.length, 1)});
    animation.AddClip(clip);
    auto& gentle = object.AddComponent<Zelmora::Utils::GentleAnimation>();
    std::string finished;
    int percentFrame = -1;
    gentle.PlayClipByIndex(0, [&](const std::string& name) { finished = name; });
    gentle.SetOnPercentPlayed([&](const std::string&) { percentFrame = gentle.CurrentFrame(); }, 0.5f);
    EXPECT_EQ(gentle.FramesCount(), clipCase.frames) << clipCase.length;
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, clipCase.sampledAtFirstFrames[0], 1e-4);
    int advances = 0;
    while (finished.empty() && advances < 100) {
      int before = gentle.CurrentFrame();
      device.Frame(1.0 / 30);
      if (!gentle.IsPlaying() || gentle.CurrentFrame() != before) ++advances;
      if (!finished.empty()) break;
      if (advances < static_cast<int>(clipCase.sampledAtFirstFrames.size())) {
        EXPECT_NEAR(object.GetTransform().LocalPosition().x, clipCase.sampledAtFirstFrames[advances], 1e-4);
      }
    }
    EXPECT_EQ(finished, "Open");
    EXPECT_EQ(advances, clipCase.advancesToFinish) << clipCase.length;
    if (clipCase.frames > 0) {
      EXPECT_EQ(percentFrame, 15);
    }
  }
}

TEST(PopupTweenerPlayback, ElementsPopInOneAfterAnotherAndAnInactiveOneTakesNoTurn) {
  GuiFixture fixture;
  fixture.Write("Pop.json", R"({"name": "Pop", "components": [{"type": "RectTransform"},
    {"type": "Zelmora.Gui.GuiPopupTweener", "elements": ["A", "Inactive", "B"],
     "animationCurve": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]}],
    "children": [{"name": "A", "components": [{"type": "RectTransform"}]},
                 {"name": "Inactive", "active": false, "components": [{"type": "RectTransform"}]},
                 {"name": "B", "components": [{"type": "RectTransform"}]}]})");
  auto& pop = AssetDatabase::Current().Instantiate(*AssetDatabase::Current().LoadTemplate("Pop"));
  auto scale = [&](const char* name) { return pop.Find(name)->GetTransform().LocalScale().x; };
  pop.GetComponent<GuiPopupTweener>()->StartOpenTween().Forget();
  EXPECT_FLOAT_EQ(scale("A"), 0.3f);
  EXPECT_FLOAT_EQ(scale("B"), 0.0f) << "waits for its turn";
  EXPECT_FLOAT_EQ(scale("Inactive"), 1.0f) << "neither shrunk nor waited for";
  fixture.device->Play(0.4);
  EXPECT_GT(scale("A"), 0.6f);
  EXPECT_LT(scale("A"), 1.0f);
  EXPECT_GT(scale("B"), 0.3f) << "its turn came 0.3 s after the first";
  EXPECT_LT(scale("B"), 0.6f);
  fixture.device->Play(0.6);
  EXPECT_FLOAT_EQ(scale("A"), 1.0f);
  EXPECT_FLOAT_EQ(scale("B"), 1.0f);
}

}  // namespace
}  // namespace GuiTest
