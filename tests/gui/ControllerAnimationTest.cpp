// The controllers' open and close animations and the hand-sampled clip player.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "GuiFixture.h"
#include "gui/animation/GentleAnimation.h"
#include "gui/controllers/GuiPopupTweener.h"

namespace GuiTest {
namespace {

// Each test gets a fresh GUI, started in the constructor, so the manager exists before the test
// body runs.
struct ControllerAnimation : ::testing::Test, GuiFixture {
  ControllerAnimation() { Start(); }
};

// At speed four the alpha needs 1 / 4 = 0.25 s to get from 0 to 1.
TEST_F(ControllerAnimation, ACrossFadeAtSpeedFourOpensAfterAQuarterSecondAndAFrame) {
  auto* fading = manager->Show<FadingDialog>(DisplayMode::Dialog);
  bool opened = false;
  fading->OnOpen = [&] { opened = true; };
  EXPECT_EQ(AlphaOf(*fading), 0.0f);
  double start = App().GetTime().GameTime();
  ASSERT_TRUE(device->PlayUntil([&] { return opened; }, 2));
  double took = App().GetTime().GameTime() - start;
  // Accepts a time from half a frame to three and a half frames over the quarter second, so that
  // the frame in which the fade starts or ends does not decide the result.
  EXPECT_NEAR(took, 0.25 + 2 * HeadlessDevice::FrameTime, 1.5 * HeadlessDevice::FrameTime);
  EXPECT_EQ(AlphaOf(*fading), 1.0f);
  EXPECT_TRUE(fading->IsDialogOpened());
}

// No tweener is set, so there is nothing to wait for on opening; the closing goes through the
// canvas group's alpha instead.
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
  // The recorder is shared by the whole program: older messages are dropped here, and recording is
  // switched off again further down.
  Logger::SetRecording(true);
  Logger::ClearRecorded();
  auto* bare = manager->Show<BareDialog>(DisplayMode::Dialog);
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->IsDialogOpened());
  std::vector<GuiStackChange> changes;
  // Subscribed after the show, so the one change expected is the close.
  auto subscription = manager->OnGuiStackChanged().Subscribe([&](GuiStackChange change) { changes.push_back(change); });
  manager->Close(*bare, true);
  EXPECT_FALSE(bare->Owner().ActiveSelf()) << "despawned at once";
  EXPECT_EQ(manager->ModalObject(), nullptr) << "the backdrop went with the last dialog";
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].Controller, bare);
  EXPECT_FALSE(changes[0].Opened);
  EXPECT_TRUE(manager->GetStack().empty());
  int errors = 0;
  // Each match adds true as 1. A find result of 0 means that the text starts with the phrase.
  for (auto& message : Logger::Recorded())
    errors += message.type == LogType::Error && message.text.find("No CanvasGroup for GuiTest.BareDialog") == 0;
  EXPECT_EQ(errors, 2) << "once on open, once on close";
  Logger::SetRecording(false);
  // The stack goes on: the same controller opens and closes again.
  EXPECT_EQ(manager->Show<BareDialog>(DisplayMode::Dialog), bare);
  manager->Close(*bare, true);
  EXPECT_TRUE(manager->GetStack().empty());
  // The handler writes to the local list of changes, which goes away before the manager does.
  subscription.Dispose();
}

TEST_F(ControllerAnimation, ClosingAnAnimatorControllerDuringItsOpenWaitClosesAtOnceWithoutTheCloseTrigger) {
  auto* dialog = manager->Show<AnimatedDialog>(DisplayMode::Dialog);
  auto& animator = dialog->Owner().AddComponent<Animator>();
  // Clips without curves: their one-second length is what the open wait is measured by.
  auto clip = [](const char* name) {
    auto made = std::make_shared<AnimationClip>();
    made->name = name;
    made->length = 1;
    return made;
  };
  auto controller = std::make_shared<AnimatorController>();
  controller->clips = {clip("open"), clip("close")};
  controller->layers.push_back({});
  // The only state has no transitions, so nothing uses up a trigger. That is why "open" can still
  // be read as set after AnimateOpen.
  controller->layers[0].states = {{"Idle", "", 1, {}}};
  animator.SetController(controller);
  dialog->AnimateOpen();  // again, now that it has an animator: waits one second
  EXPECT_TRUE(animator.IsTriggerSet("open"));
  device->Play(0.3);
  EXPECT_FALSE(dialog->IsDialogOpened());
  bool closed = false;
  dialog->OnClose = [&] { closed = true; };
  // Closing cuts the wait short: OnClose runs inside this call, with no frame played in between.
  dialog->AnimateClose();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(animator.IsTriggerSet("close"));
}

TEST_F(ControllerAnimation, AGentleClipThatOutlivesItsControllerEndsWithoutCallingIt) {
  Tests::LogRecording log;
  for (bool closing : {false, true}) {
    // Errors of the first pass must not count in the second.
    log.ClearRecorded();
    auto& object = App().CreateObject("Dialog");
    auto& animation = object.AddComponent<Animation>();
    for (const char* name : {"Open", "Close"}) {
      auto clip = std::make_shared<AnimationClip>();
      clip->name = name;
      clip->length = 0.5f;
      animation.AddClip(clip);
    }
    auto& gentle = object.AddComponent<Zelmora::Utils::GentleAnimation>();
    auto& dialog = object.AddComponent<AnimatedDialog>();
    dialog.SetAnimationType(GuiController::AnimationType::GentleAnimation);
    dialog.SetGentleAnimation(&gentle);
    closing ? dialog.AnimateClose() : dialog.AnimateOpen();
    ASSERT_TRUE(gentle.IsPlaying()) << (closing ? "close" : "open");
    // Only the controller goes. Its object and the clip player on it stay, so the clip runs to its
    // end with nobody waiting.
    object.DestroyComponent(dialog);
    device->Play(1);
    EXPECT_FALSE(gentle.IsPlaying()) << (closing ? "the close clip ran out" : "the open clip ran out");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{}) << "its end reached no controller";
  }
}

// One clip length with what playback has to show for it. Frames are whole ones at 30 per second: 1
// s gives 30, while 0.02 s gives 0.6 and so 0. Finishing takes one advance more than that, 31 and
// 1.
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
    // The x runs from 0 to 1 over the clip, so in the one-second clip frame n shows n / 30.
    clip->curves.push_back({"", AnimatedProperty::LocalPositionX, Curve::Linear(0, 0, clipCase.length, 1)});
    animation.AddClip(clip);
    auto& gentle = object.AddComponent<Zelmora::Utils::GentleAnimation>();
    std::string finished;
    int percentFrame = -1;
    gentle.PlayClipByIndex(0, [&](const std::string& name) { finished = name; });
    // Set after playing has begun. Half of 30 frames is frame 15, which the callback reads from
    // the player at that moment.
    gentle.SetOnPercentPlayed([&](const std::string&) { percentFrame = gentle.CurrentFrame(); }, 0.5f);
    EXPECT_EQ(gentle.FramesCount(), clipCase.frames) << clipCase.length;
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, clipCase.sampledAtFirstFrames[0], 1e-4);
    int advances = 0;
    while (finished.empty() && advances < 100) {
      int before = gentle.CurrentFrame();
      device.Frame(1.0 / 30);
      // Counts the player's advances and not the device's frames. The last one may show only as
      // the end of playing, so that counts as well.
      if (!gentle.IsPlaying() || gentle.CurrentFrame() != before) ++advances;
      // The position after the end is not compared; in the 0.02 s case that is already the first
      // advance.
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
  // Not awaited: the tween goes on with the device's clock while the scales are read between
  // steps.
  pop.GetComponent<GuiPopupTweener>()->StartOpenTween().Forget();
  EXPECT_FLOAT_EQ(scale("A"), 0.3f);
  EXPECT_FLOAT_EQ(scale("B"), 0.0f) << "waits for its turn";
  EXPECT_FLOAT_EQ(scale("Inactive"), 1.0f) << "neither shrunk nor waited for";
  // After 0.4 s A has run for 0.4 s and B, which began at 0.3 s, for 0.1 s.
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

namespace GuiTest {

class GentleDialog final : public Probe {};

namespace {

std::shared_ptr<AnimationClip> ClipOf(const char* name, float length) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = length;
  return clip;
}

TEST_F(ControllerAnimation, TheStaticCanvasTakesNoInputWhileAControllerPlaysItsOpenOrCloseState) {
  auto& canvas = Canvases::StaticCanvas::Instance()->Owner();
  auto& group = *canvas.GetComponent<CanvasGroup>();
  auto& animator = canvas.CreateChild("Animated").AddComponent<Animator>();
  auto controller = std::make_shared<AnimatorController>();
  controller->clips = {ClipOf("open", 0.5f), ClipOf("close", 0.5f)};
  controller->layers.push_back({});
  // A trigger leads from Idle to its state, and that state returns to Idle without a trigger once
  // its clip has played through.
  controller->layers[0].states = {{"Idle", "", 1, {{"open", "Open"}, {"close", "Close"}}},
                                  {"Open", "open", 1, {{"", "Idle", true, 1}}},
                                  {"Close", "close", 1, {{"", "Idle", true, 1}}}};
  animator.SetController(controller);
  device->Frame();  // a child came: the canvas watches its animators from the next frame
  for (const char* trigger : {"open", "close"}) {
    device->Frame();
    EXPECT_TRUE(group.Interactable()) << trigger;
    animator.SetTrigger(trigger);
    // Three frames let the trigger lead into its state and end before the 0.5 s clip does.
    device->Frames(3);
    EXPECT_FALSE(group.Interactable()) << trigger;
    device->Play(0.6);
    EXPECT_TRUE(group.Interactable()) << trigger << " ended";
  }
}

TEST_F(ControllerAnimation, ASecondStaticCanvasDestroysItselfAndLeavesTheFirst) {
  auto* first = Canvases::StaticCanvas::Instance();
  Write("gui/Second.json", R"({"name": "Second", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
    {"type": "CanvasScaler"}, {"type": "StaticCanvas"}]})");
  // A Ref can be asked whether its object still exists, which a plain pointer could not answer
  // after the destruction.
  Ref<SceneObject> second(&AssetDatabase::Current().Instantiate(*AssetDatabase::Current().LoadTemplate("gui/Second")));
  device->Frame();
  EXPECT_FALSE(second.TryGet());
  EXPECT_EQ(Canvases::StaticCanvas::Instance(), first);
}

// The callback writes SecondDialog's template as part of Start, with a canvas order of its own and
// the flag that keeps it.
struct KeptOrder : ::testing::Test, GuiFixture {
  KeptOrder() {
    Start([this] {
      Write("gui/SecondDialog.json", R"({"name": "SecondDialog", "components": [{"type": "RectTransform"},
        {"type": "CanvasGroup"}, {"type": "Canvas", "sortingOrder": 7},
        {"type": "SecondDialog", "_animationType": "None", "forceNoAutoSorting": true}]})");
    });
  }
};

TEST_F(KeptOrder, ADialogThatForcesNoAutoSortingKeepsItsTemplatesCanvasOrder) {
  auto* first = manager->Show<FirstDialog>(DisplayMode::Dialog);
  auto* kept = manager->Show<SecondDialog>(DisplayMode::Dialog);
  // 10 for the static canvas and 2 for the first dialog; by the same steps the second would get 10
  // + 4 = 14.
  EXPECT_EQ(first->OwnCanvas()->SortingOrder(), 12);
  EXPECT_EQ(kept->OwnCanvas()->SortingOrder(), 7) << "not the static canvas's 10 + 4";
  EXPECT_EQ(kept->SortingOrder(), 7);
  // The backdrop's order follows the top dialog's kept one: 7 - 1 = 6.
  EXPECT_EQ(manager->ModalObject()->GetComponent<Canvas>()->SortingOrder(), 6);
}

// The type and the template's name are registered before Start. The template puts the player on a
// child and leaves the dialog's reference to it unset.
struct GentleFirstShow : ::testing::Test, GuiFixture {
  GentleFirstShow() {
    App().Static<TypeRegistry>().Add<GentleDialog>("GuiTest.GentleDialog").Base<Probe>();
    Write("gui/GentleDialog.json", R"({"name": "GentleDialog", "components": [{"type": "RectTransform"},
      {"type": "CanvasGroup"}, {"type": "GentleDialog", "_animationType": "GentleAnimation"}],
      "children": [{"name": "Clip", "components": [{"type": "Animation"}, {"type": "GentleAnimation"}]}]})");
    moreTemplates.push_back("GentleDialog");
    Start();
  }
};

TEST_F(GentleFirstShow, AClipPlayerNotSetInTheTemplateIsFoundOnlyAfterTheFirstShow) {
  Tests::LogRecording log;
  const std::string warning = "No GentleAnimation for GuiTest.GentleDialog";
  // The first show comes before the start hook has run, so no player is known and there is nothing
  // to wait for.
  auto* dialog = manager->Show<GentleDialog>(DisplayMode::Dialog);
  EXPECT_TRUE(dialog->IsDialogOpened()) << "opened at once";
  EXPECT_EQ(log.CountStartingWith(warning), 1);
  device->Frame();  // the start hook finds the child's player
  auto& animation = *dialog->Owner().Find("Clip")->GetComponent<Animation>();
  animation.AddClip(ClipOf("Open", 0.5f));
  animation.AddClip(ClipOf("Close", 0.5f));
  manager->Close(*dialog, true);
  EXPECT_TRUE(dialog->Owner().ActiveSelf()) << "its close clip plays";
  EXPECT_TRUE(device->PlayUntil([&] { return !dialog->Owner().ActiveSelf(); }, 1));
  // The closed dialog is used again, not built anew, so it keeps the player it has found.
  EXPECT_EQ(manager->Show<GentleDialog>(DisplayMode::Dialog), dialog);
  EXPECT_FALSE(dialog->IsDialogOpened()) << "its open clip plays";
  EXPECT_EQ(log.CountStartingWith(warning), 1);
}

}  // namespace
}  // namespace GuiTest
