// The screen stack: display modes, sorting orders and the backdrop, hiding, the back key and pooled instances.
#include <gtest/gtest.h>

#include <fstream>

#include "../engine/LogRecording.h"
#include "GuiFixture.h"
#include "engine/input/RawInput.h"
#include "engine/ui/Text.h"
#include "gui/manager/BackButtonListener.h"
#include "gui/messages/ScreenMessage.h"

namespace GuiTest {
// Drives the GUI manager on a headless device and checks what showing, closing, fading, destroying
// and the back key leave in the stack, the sorting orders, the backdrop and the pooled objects. A
// fixture's Start must run before a test touches the manager pointer, because it writes the
// templates, loads the scene and resolves the manager. Animated closes need device time, so tests
// step frames or play seconds before checking their end. Expected canvas orders build on the
// static canvas order of 10. The function declared here is defined where MainScreen is an
// incomplete type, so the lookup cannot lean on the full class.
MainScreen* ShowMainScreenByName(IGuiManager& gui);

namespace {

// Starts in the constructor. GoogleTest builds a new fixture object for each test, so stack, pool
// and history begin fresh every time.
struct GuiStack : ::testing::Test, GuiFixture {
  GuiStack() { Start(); }
};

// Leaves Start to the test body, so that a test can pass a callback that spoils a template before
// the scene loads.
struct BrokenGuiPool : ::testing::Test, GuiFixture {};

TEST_F(BrokenGuiPool, ATemplateWithoutItsControllerIsRefusedWithItsFileNamed) {
  // Recording begins before Start, so the count of one error below covers loading the scene as
  // well as the failed show.
  Tests::LogRecording log;
  // The callback runs after Start has written its own templates and before the scene is loaded, so
  // this file replaces the good one. It has a rectangle but no controller component.
  Start([this] { Write("gui/OtherScreen.json", R"({"name": "Renamed", "components": [{"type": "RectTransform"}]})"); });
  EXPECT_EQ(manager->Show<OtherScreen>(DisplayMode::Screen), nullptr);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("gui/OtherScreen.json: GuiPool template Renamed has no controller"), std::string::npos)
      << log.Errors()[0];
  EXPECT_NE(manager->Show<MainScreen>(DisplayMode::Screen), nullptr) << "the stack goes on";
}

TEST_F(GuiStack, TheContractPublishesTheManagerAndAForwardDeclaredTypeOpensItsTemplate) {
  ASSERT_NE(manager, nullptr);
  auto* screen = ShowMainScreenByName(*manager);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(manager->TryGet<MainScreen>(), screen);
  EXPECT_EQ(manager->LastOpenedGui(), "MainScreen");
  EXPECT_EQ(screen->Owner().Parent(), &Canvases::StaticCanvas::Instance()->Owner());
}

TEST_F(GuiStack, TryGetByTypeFindsTheClassItsRegisteredBaseOrAnInterfaceItImplements) {
  // No controller implements this local interface, so a lookup by it has to end in null.
  class INothing {
   public:
    virtual ~INothing() = default;
  };
  auto* screen = manager->Show<MainScreen>(DisplayMode::Screen);
  auto* dialog = manager->Show<SecondDialog>(DisplayMode::Dialog);
  EXPECT_EQ(manager->TryGet(GuiType::Of<SecondDialog>()), dialog);
  // Both open controllers derive from Probe, and the stack is screen, then dialog. A search from
  // the top would return the dialog instead.
  EXPECT_EQ(manager->TryGet(GuiType::Of<Probe>()), screen) << "the first from the bottom";
  // IPage is not part of the registered base chain of SecondDialog, so it is looked up with
  // Implementing and not with Of.
  auto* page = manager->TryGet(GuiType::Implementing<IPage>());
  ASSERT_EQ(page, dialog);
  // The result is a controller pointer, and IPage is a side base of SecondDialog, so only a
  // dynamic_cast can cross over to it.
  EXPECT_EQ(dynamic_cast<IPage*>(page)->Number(), 2);
  EXPECT_EQ(manager->TryGet(GuiType::Implementing<INothing>()), nullptr);
  EXPECT_EQ(manager->TryGet<Probe>(), nullptr) << "the typed form matches the exact class only";
}

TEST_F(GuiStack, DialogsGetSortingOrdersTwoAndFourWithTheBackdropBetween) {
  auto* first = manager->Show<FirstDialog>(DisplayMode::Dialog);
  auto* second = manager->Show<SecondDialog>(DisplayMode::Dialog);
  // Orders within the stack go up in steps of two, which leaves a free odd number under each
  // dialog for the backdrop. With the static canvas at 10, the dialogs' canvases get 10 + 2 = 12
  // and 10 + 4 = 14, and the backdrop gets 13.
  EXPECT_EQ(first->SortingOrder(), 2);
  EXPECT_EQ(second->SortingOrder(), 4);
  EXPECT_EQ(first->OwnCanvas()->SortingOrder(), 12);
  EXPECT_EQ(second->OwnCanvas()->SortingOrder(), 14);
  auto* modal = manager->ModalObject();
  ASSERT_NE(modal, nullptr);
  EXPECT_EQ(modal->GetComponent<Canvas>()->SortingOrder(), 13);
  EXPECT_EQ(modal->SiblingIndex() + 1, second->Owner().SiblingIndex()) << "directly under the top dialog";
  EXPECT_FALSE(first->IsHidden()) << "Dialog leaves the others visible";
  EXPECT_EQ(modal->GetComponent<Modal>()->Dialog(), second);

  // FirstDialog and SecondDialog have the animation type None, so the results of a close can be
  // checked at once, without playing time. The backdrop then drops from 13 to 11, one below the
  // first dialog's 12.
  manager->Close(*second, true);
  EXPECT_EQ(manager->ModalObject(), modal) << "a dialog is left";
  EXPECT_EQ(modal->GetComponent<Canvas>()->SortingOrder(), 11);
  manager->Close(*first, true);
  EXPECT_EQ(manager->ModalObject(), nullptr);
}

TEST_F(GuiStack, AScreenGoesUnderThePersistentPanelsWithoutTopChanged) {
  auto* panel = manager->Show<Panel>(DisplayMode::Persistent);
  // Taken before the screen opens: the screen must land on exactly this index and push the panel
  // one place up.
  int panelIndex = panel->Owner().SiblingIndex();
  std::vector<GuiControllerBase*> tops;
  std::vector<std::pair<GuiControllerBase*, bool>> changes;
  // Subscribed after the panel was shown, so its own opening is not among the recorded events.
  auto a = manager->TopChanged().Subscribe([&](GuiControllerBase* top) { tops.push_back(top); });
  auto b = manager->OnGuiStackChanged().Subscribe(
      [&](const GuiStackChange& change) { changes.emplace_back(change.Controller, change.Opened); });
  auto* screen = manager->Show<MainScreen>(DisplayMode::Screen);
  EXPECT_EQ(manager->GetStack(), (std::vector<GuiControllerBase*>{screen, panel}));
  EXPECT_EQ(screen->Owner().SiblingIndex(), panelIndex);
  // The panel was the top before and still is, so only the stack change is reported and not a new
  // top.
  EXPECT_TRUE(tops.empty());
  EXPECT_EQ(changes, (std::vector<std::pair<GuiControllerBase*, bool>>{{screen, true}}));

  auto* other = manager->Show<OtherScreen>(DisplayMode::Screen);
  EXPECT_EQ(manager->GetStack(), (std::vector<GuiControllerBase*>{other, panel})) << "the old screen closed";
  EXPECT_FALSE(screen->Owner().ActiveSelf());
  // The handlers capture the local vectors by reference, so the subscriptions end before those
  // vectors go out of scope.
  a.Dispose();
  b.Dispose();
}

TEST_F(GuiStack, DialogHideScreenHidesAndItsCloseShowsTheScreenAgainAtTheOrigin) {
  auto* screen = manager->Show<MainScreen>(DisplayMode::Screen);
  auto* first = manager->Show<FirstDialog>(DisplayMode::Dialog);
  auto* second = manager->Show<SecondDialog>(DisplayMode::DialogHideScreen);
  EXPECT_TRUE(screen->IsHidden());
  EXPECT_TRUE(first->IsHidden());
  // Hiding works in two ways: a screen is moved 5000 units aside, while a dialog stays in place
  // and has its own canvas disabled.
  EXPECT_EQ(screen->ThisRectTransform().AnchoredPosition(), Vector2(5000, 0)) << "moved off, still active";
  EXPECT_TRUE(screen->Owner().ActiveSelf());
  EXPECT_FALSE(first->OwnCanvas()->Enabled());

  // Hidden entries return step by step. Closing the second dialog brings back only the first one,
  // and the screen stays hidden until that one closes too.
  manager->Close(*second, true);
  EXPECT_FALSE(first->IsHidden()) << "the last hidden dialog comes back first";
  EXPECT_TRUE(screen->IsHidden());
  manager->Close(*first, true);
  EXPECT_FALSE(screen->IsHidden());
  EXPECT_EQ(screen->ThisRectTransform().AnchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(manager->ModalObject(), nullptr);
}

TEST_F(GuiStack, AManagerRemovedFromItsCanvasLeavesTheBackKeyToNobody) {
  manager->Show<FirstDialog>(DisplayMode::Dialog);
  // Fetched while the manager still exists. After the component is destroyed, the manager pointer
  // must not be used to reach the canvas.
  auto& canvas = manager->Owner();
  canvas.DestroyComponent(*manager);
  device->Frame();
  // Queues a press and a release, so that the listener left on the canvas has real input to handle
  // without a manager.
  App().Static<RawInputQueue>().keys = {{Key::Back, true}, {Key::Back, false}};
  device->Frames(2);
  EXPECT_NE(canvas.GetComponentInChildren<BackButtonListener>(), nullptr) << "the listener stays with the canvas";
  auto contract = Kestrine::Common::Modules::Modules::All().Resolve<CGUI>();
  // Either outcome is accepted: no contract at all, or a contract whose manager value is empty.
  EXPECT_TRUE(!contract || !contract->GuiManager.Value()) << "the contract names no freed manager";
}

TEST_F(GuiStack, TheBackKeyClosesTheTopDialogAndNothingBelowIt) {
  auto* screen = manager->Show<MainScreen>(DisplayMode::Screen);
  manager->Show<Panel>(DisplayMode::Persistent);
  auto* dialog = manager->Show<FirstDialog>(DisplayMode::DialogAddFront);
  // Assigning the list replaces whatever the queue still held, so each call starts from one press
  // and one release.
  auto press = [&] {
    App().Static<RawInputQueue>().keys = {{Key::Back, true}, {Key::Back, false}};
    device->Frame();
  };
  press();
  EXPECT_EQ(manager->TryGet<FirstDialog>(), nullptr);
  EXPECT_FALSE(dialog->Owner().ActiveSelf());
  press();
  EXPECT_EQ(manager->GetStack().size(), 2u) << "a screen and a panel do not take the key";
  EXPECT_EQ(manager->TryGet<MainScreen>(), screen);
  // The block is set with priority 5, and the attempt to lift it with priority 4 has no effect.
  // The last press therefore leaves the dialog open.
  manager->DisableBackButtonProcessing(true, 5);
  manager->DisableBackButtonProcessing(false, 4);  // a lower priority is refused
  manager->Show<FirstDialog>(DisplayMode::Dialog);
  press();
  EXPECT_NE(manager->TryGet<FirstDialog>(), nullptr);
}

TEST_F(GuiStack, APooledControllerIsVisibleAgainAfterAFadeOutOrAHiddenClose) {
  auto* popping = manager->Show<PoppingDialog>(DisplayMode::Dialog);
  manager->Close(*popping, true);
  // The popup animation needs time to close, and the object goes inactive only at its end, with
  // its alpha left at 0. The next show has to undo that, or the reused dialog would be invisible.
  device->PlayUntil([&] { return !popping->Owner().ActiveSelf(); });
  EXPECT_EQ(AlphaOf(*popping), 0.0f);
  EXPECT_EQ(manager->Show<PoppingDialog>(DisplayMode::Dialog), popping) << "the same pooled instance";
  EXPECT_EQ(AlphaOf(*popping), 1.0f);

  auto* screen = manager->Show<MainScreen>(DisplayMode::Screen);
  manager->Show<FirstDialog>(DisplayMode::DialogHideScreen);
  ASSERT_TRUE(screen->IsHidden());
  // Closes the screen while it is still hidden, that is, moved aside. The pool hands out this same
  // object again, so the show must clear both the hidden state and the offset of 5000.
  manager->Close(*screen, true);
  auto* again = manager->Show<MainScreen>(DisplayMode::Screen);
  EXPECT_EQ(again, screen);
  EXPECT_FALSE(again->IsHidden());
  EXPECT_EQ(again->ThisRectTransform().AnchoredPosition(), Vector2(0, 0));
}

TEST_F(GuiStack, InitRunsOnEveryShowAlsoForAnInstanceMadeOnDemand) {
  auto* fading = manager->Show<FadingDialog>(DisplayMode::Dialog);
  EXPECT_EQ(fading->inits, 1) << "the preloaded instance's creation ran none";
  manager->Close(*fading, true);  // still fading out: the pool has no free instance
  // The pool was preloaded with one copy, and that one is still busy fading, so this show has to
  // create a second instance.
  auto* second = manager->Show<FadingDialog>(DisplayMode::Dialog);
  ASSERT_NE(second, fading);
  EXPECT_EQ(second->inits, 1);
  // Half a second covers the rest of the first dialog's fade-out and the second one's fade-in, and
  // the next wait covers the second one's fade-out.
  device->Play(0.5);
  manager->Close(*second, true);
  device->Play(0.5);
  // Each of the two instances has run Init once by now, so the count is 2 whichever of them the
  // pool hands out.
  EXPECT_EQ(manager->Show<FadingDialog>(DisplayMode::Dialog)->inits, 2);
}

TEST_F(GuiStack, ImmediateCloseSwitchesAnimationOffUntilTheNextShowAndCloseImmediateDespawnsOnce) {
  auto* fading = manager->Show<FadingDialog>(DisplayMode::Dialog);
  auto* panel = manager->Show<Panel>(DisplayMode::Persistent);
  // Switches the animation off on every open controller, including the panel it keeps. The flag
  // lasts until a controller is shown again, which is why the dialog below fades in from 0 as
  // usual.
  manager->ImmediatelyCloseAllExcept({GuiType::Of<Panel>()});
  EXPECT_FALSE(fading->Owner().ActiveSelf()) << "closed without its fade";
  EXPECT_TRUE(panel->AnimationDisabled()) << "kept ones too";
  auto* again = manager->Show<FadingDialog>(DisplayMode::Dialog);
  EXPECT_EQ(again, fading);
  EXPECT_FALSE(again->AnimationDisabled());
  EXPECT_EQ(AlphaOf(*again), 0.0f) << "fading in again";

  // Old lines are cleared so that only CloseImmediate is judged. An error line here is taken as
  // the sign that the object was despawned a second time.
  Logger::SetRecording(true);
  Logger::ClearRecorded();
  again->CloseImmediate();
  EXPECT_FALSE(again->Owner().ActiveSelf());
  for (auto& line : Logger::Recorded()) EXPECT_NE(line.type, LogType::Error) << line.text;
}

TEST_F(GuiStack, ASecondFadeInStopsARunningFadeOutAndDropsItsDoneAction) {
  auto contract = Kestrine::Common::Modules::Modules::All().Resolve<CGUI>();
  auto* overlay = Canvases::StaticCanvas::Instance()->FadeCanvasGroup();
  // The overlay starts fully opaque, so the fade-out has the whole range from 1 to 0 to cover.
  overlay->SetAlpha(1);
  bool outDone = false, inDone = false;
  contract->DoFadeOut.Execute({1.0f, [&] { outDone = true; }});
  // Half of the one-second fade. The bounds of 0.2 and 0.8 leave room for the curve and the frame
  // steps and still prove that the fade is under way.
  device->Play(0.5);
  float midway = overlay->Alpha();
  EXPECT_GT(midway, 0.2f);
  EXPECT_LT(midway, 0.8f);
  // The fade-in must go on from the alpha reached so far. Restarting from 0 would fail the check
  // against the midway value one frame later.
  contract->DoFadeIn.Execute({1.0f, [&] { inDone = true; }});
  device->Frame();
  EXPECT_GE(overlay->Alpha(), midway);
  // Longer than the one-second fade-in and also past the moment when the fade-out would have
  // ended. An outDone that is still false therefore shows that its action was dropped and not
  // merely late.
  device->Play(1.1);
  EXPECT_FALSE(outDone);
  EXPECT_TRUE(inDone);
  EXPECT_EQ(overlay->Alpha(), 1.0f);
}

TEST_F(GuiStack, DialogCloseOthersClosesTheOpenDialogsAndSitsTwoAboveTheStaticCanvas) {
  auto* first = manager->Show<FirstDialog>(DisplayMode::Dialog);
  auto* second = manager->Show<SecondDialog>(DisplayMode::Dialog);
  auto* only = manager->Show<FadingDialog>(DisplayMode::DialogCloseOthers);
  EXPECT_EQ(manager->GetStack(), (std::vector<GuiControllerBase*>{only}));
  EXPECT_FALSE(first->Owner().ActiveSelf());
  EXPECT_FALSE(second->Owner().ActiveSelf());
  // The others must leave the stack before the order is computed: 10 + 2 = 12. Counted above the
  // two open dialogs it would be 10 + 6 = 16. The backdrop follows at 11.
  EXPECT_EQ(only->OwnCanvas()->SortingOrder(), 12) << "not above the dialogs it closed";
  ASSERT_NE(manager->ModalObject(), nullptr);
  EXPECT_EQ(manager->ModalObject()->GetComponent<Canvas>()->SortingOrder(), 11);
  EXPECT_EQ(manager->ModalObject()->GetComponent<Modal>()->Dialog(), only);
}

TEST_F(GuiStack, CloseAllExceptReportsEachClosedEntryAndOneTopWhileCloseAllReportsNothing) {
  auto* panel = manager->Show<Panel>(DisplayMode::Persistent);
  auto* screen = manager->Show<MainScreen>(DisplayMode::Screen);
  auto* dialog = manager->Show<FirstDialog>(DisplayMode::Dialog);
  std::vector<GuiControllerBase*> tops;
  std::vector<std::pair<GuiControllerBase*, bool>> changes;
  auto a = manager->TopChanged().Subscribe([&](GuiControllerBase* top) { tops.push_back(top); });
  auto b = manager->OnGuiStackChanged().Subscribe(
      [&](const GuiStackChange& change) { changes.emplace_back(change.Controller, change.Opened); });
  // FirstDialog is already open, so the requested mode DialogAddFront is not applied, and neither
  // event fires.
  EXPECT_EQ(manager->TryGetOrCreate<FirstDialog>(DisplayMode::DialogAddFront), dialog);
  EXPECT_TRUE(tops.empty() && changes.empty()) << "an open controller is returned as it is";

  // The stack is screen, panel, dialog from the bottom. The two closed entries are reported in
  // that order, and the new top, the panel, is reported once at the end and not after each close.
  manager->CloseAllExcept({GuiType::Of<Panel>()});
  EXPECT_EQ(changes, (std::vector<std::pair<GuiControllerBase*, bool>>{{screen, false}, {dialog, false}}));
  EXPECT_EQ(tops, std::vector<GuiControllerBase*>{panel});
  EXPECT_EQ(manager->GetStack(), std::vector<GuiControllerBase*>{panel});
  EXPECT_EQ(manager->ModalObject(), nullptr);

  manager->Show<MainScreen>(DisplayMode::Screen);
  // The show above reported its own opening, so the records are emptied before CloseAll is judged.
  tops.clear();
  changes.clear();
  // Empties the stack without notifying anyone, so a subscriber that tracks the stack by events
  // alone will not learn of it.
  manager->CloseAll();
  EXPECT_TRUE(manager->GetStack().empty());
  EXPECT_TRUE(tops.empty() && changes.empty());
  EXPECT_FALSE(panel->Owner().ActiveSelf());

  Logger::SetRecording(true);
  Logger::ClearRecorded();
  // The panel has already left the stack through CloseAll. Closing it again only logs a warning,
  // which names the registered type, "GuiTest.Panel".
  manager->Close(*panel, true);
  int warnings = 0;
  for (auto& line : Logger::Recorded())
    warnings +=
        line.type == LogType::Warning && line.text == "Cannot close screen GuiTest.Panel. It's not in the GUI stack";
  EXPECT_EQ(warnings, 1);
  Logger::SetRecording(false);
  a.Dispose();
  b.Dispose();
}

/// How a controller leaves the scene without being closed through the manager.
struct InPlace {
  // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores and
  // must be unique among the cases.
  const char* how;
  bool wholeObject;  // else the controller component alone
  // The close is requested first, and the destruction then interrupts its fade-out.
  bool whileFadingOut;
};

// Runs one scenario for several ways of losing a controller, since the manager must end in the
// same state whichever way it happens.
struct ControllerDestroyedInPlace : ::testing::TestWithParam<InPlace>, GuiFixture {
  ControllerDestroyedInPlace() { Start(); }
  // Destroying the owner takes the controller with it. Destroying the component alone leaves an
  // object in the scene without its controller.
  void DestroyInPlace(GuiControllerBase& controller) {
    if (GetParam().wholeObject)
      controller.Owner().Destroy();
    else
      controller.Owner().DestroyComponent(controller);
  }
  void PressBack() {
    App().Static<RawInputQueue>().keys = {{Key::Back, true}, {Key::Back, false}};
    device->Frames(2);  // down in one frame, up in the next
  }
};

TEST_P(ControllerDestroyedInPlace, LeavesTheStackAsIfItClosedAndTheStackGoesOn) {
  auto* screen = manager->Show<MainScreen>(DisplayMode::Screen);
  auto* panel = manager->Show<Panel>(DisplayMode::Persistent);
  auto* dialog = manager->Show<FadingDialog>(DisplayMode::DialogHideScreen);
  // Lets the dialog's fade-in finish, so that the later alpha check measures the fade-out alone.
  device->Play(0.5);
  ASSERT_TRUE(screen->IsHidden());
  if (GetParam().whileFadingOut) {
    manager->Close(*dialog, true);
    device->Play(0.1);
    ASSERT_GT(AlphaOf(*dialog), 0.0f) << "still fading out";
  }
  std::vector<GuiControllerBase*> tops;
  std::vector<std::pair<GuiControllerBase*, bool>> changes;
  // In the fading case the close was requested before these subscriptions, yet the same single
  // event is expected. The entry is thus reported when it really goes and not when its close
  // begins.
  auto a = manager->TopChanged().Subscribe([&](GuiControllerBase* top) { tops.push_back(top); });
  auto b = manager->OnGuiStackChanged().Subscribe(
      [&](const GuiStackChange& change) { changes.emplace_back(change.Controller, change.Opened); });

  // From here on the dialog pointer serves only as an address to compare with the recorded events.
  // It must not be dereferenced.
  DestroyInPlace(*dialog);
  device->Frame();
  EXPECT_EQ(manager->GetStack(), (std::vector<GuiControllerBase*>{screen, panel}));
  EXPECT_FALSE(screen->IsHidden()) << "the screen under it comes back";
  EXPECT_EQ(manager->ModalObject(), nullptr);
  EXPECT_EQ(tops, std::vector<GuiControllerBase*>{panel});
  EXPECT_EQ(changes, (std::vector<std::pair<GuiControllerBase*, bool>>{{dialog, false}}));

  // The panel, as the top bar might be; then every walk of the stack: the back key, sorting orders, the place of
  // a new screen under the persistent panels, a close.
  DestroyInPlace(*panel);
  device->Frame();
  EXPECT_EQ(manager->GetStack(), std::vector<GuiControllerBase*>{screen});
  // Only a screen is open, so this press has nothing to close. It shows that handling the key
  // copes with a stack that has just lost two entries.
  PressBack();
  auto* next = manager->Show<FirstDialog>(DisplayMode::Dialog);
  // The order starts again at 2. A leftover entry of the destroyed dialog would have pushed it to
  // 4.
  EXPECT_EQ(next->SortingOrder(), 2) << "nothing is left of the destroyed dialog's order";
  PressBack();
  EXPECT_EQ(manager->TryGet<FirstDialog>(), nullptr);
  auto* other = manager->Show<OtherScreen>(DisplayMode::Screen);
  EXPECT_EQ(manager->GetStack(), std::vector<GuiControllerBase*>{other});
  EXPECT_FALSE(screen->Owner().ActiveSelf());
  // The preloaded copy was destroyed or lost its controller, so the pool must not hand out that
  // remnant.
  EXPECT_NE(manager->Show<FadingDialog>(DisplayMode::Dialog), nullptr) << "the pool gives out a whole dialog";
  EXPECT_NE(manager->Show<Panel>(DisplayMode::Persistent), nullptr);
  a.Dispose();
  b.Dispose();
}

// Covers the whole object, the component alone, and the whole object during its fade-out. The last
// argument turns the text of each case into a readable test name.
INSTANTIATE_TEST_SUITE_P(GuiStack, ControllerDestroyedInPlace,
                         ::testing::Values(InPlace{"ItsObject", true, false},
                                           InPlace{"TheControllerAlone", false, false},
                                           InPlace{"ItsObjectWhileItFadesOut", true, true}),
                         [](const ::testing::TestParamInfo<InPlace>& info) { return std::string(info.param.how); });

TEST_F(GuiStack, AManagerRemovedFromItsCanvasLeavesItsControllersAndBackdropHarmless) {
  Tests::LogRecording log;
  auto* fading = manager->Show<FadingDialog>(DisplayMode::Dialog);
  auto* first = manager->Show<FirstDialog>(DisplayMode::Dialog);
  // Starts a fade-out whose end falls into the half second played after the manager has been
  // removed.
  manager->Close(*fading, true);  // its fade-out ends after the manager is gone
  // Fetched through the manager while it exists. Nothing after the removal goes through the
  // manager pointer.
  auto* backdrop = manager->ModalObject()->GetComponent<Modal>();
  ASSERT_EQ(backdrop->Dialog(), first);
  manager->Owner().DestroyComponent(*manager);
  device->Play(0.5);
  backdrop->OnClicked();
  // The request has no manager to carry it out, so the dialog stays active and the test destroys
  // its object directly.
  first->Close();
  EXPECT_TRUE(first->Owner().ActiveSelf()) << "nobody is left to close it";
  first->Owner().Destroy();
  fading->Owner().Destroy();  // a fault in its fade-out's end is reported when the fade is let go
  device->Frame();
  // The backdrop must let go of a destroyed dialog, since the click that follows would otherwise
  // reach a freed object.
  EXPECT_EQ(backdrop->Dialog(), nullptr);
  backdrop->OnClicked();
  EXPECT_EQ(log.Errors(), std::vector<std::string>{}) << "nothing reached the manager that is gone";
}
}  // namespace
}  // namespace GuiTest

namespace GuiTest {
namespace {

/// The stack with the game's own message panel in its pool.
struct GuiStackWithMessages : ::testing::Test, GuiFixture {
  // Copies the game's template and three images into the test's asset folder and adds the
  // template's name to the pool list. All of this comes before Start, which builds the scene from
  // that list and loads it.
  GuiStackWithMessages() {
    for (const char* file :
         {"gui/ScreenMessage.json", "art/ui/circle.svg", "art/ui/pill.svg", "art/ui/rounded-rect-outline.svg"}) {
      std::ifstream source(HeadlessDevice::GameAssets() / file);
      Write(file, std::string(std::istreambuf_iterator<char>(source), {}));
    }
    moreTemplates.push_back("ScreenMessage");
    Start();
  }
  // Collects the visible texts in child order. A destroyed line can still be among the children,
  // so it is skipped. The panel needs a child "Messages" whose lines each hold a "Label" with a
  // Text.
  std::vector<std::string> Lines(Zelmora::Gui::Controllers::ScreenMessage& panel) {
    std::vector<std::string> texts;
    for (auto& line : panel.Owner().Find("Messages")->Children())
      if (!line->IsDestroyed()) texts.push_back(line->Find("Label")->GetComponent<Text>()->GetText());
    return texts;
  }
};

TEST_F(GuiStackWithMessages, EveryKindOfMessageReachesOnePersistentPanel) {
  using Zelmora::Gui::Controllers::ScreenMessage;
  auto* screen = manager->Show<MainScreen>(DisplayMode::Screen);
  // No panel is open yet, so the message itself has to open one. It must be persistent, as the
  // screen below is expected to stay.
  manager->ShowMessage("saved");
  auto* panel = manager->TryGet<ScreenMessage>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(manager->GetStack(DisplayMode::Persistent), std::vector<GuiControllerBase*>{panel});
  EXPECT_EQ(manager->GetStack(DisplayMode::Screen), std::vector<GuiControllerBase*>{screen}) << "the screen stays";
  manager->ShowAlert("lost");
  manager->ShowConnection(true, "linking");
  manager->ShowWarning("slow", 1);  // after the banner's open fade, which would stop the wait
  EXPECT_EQ(manager->GetStack().size(), 2u) << "the panel already open takes the rest";
  // The warning is missing here because its delay of 1 has not run out. It appears only after the
  // 1.1 seconds played below.
  EXPECT_EQ(Lines(*panel), (std::vector<std::string>{"saved", "lost"}));
  EXPECT_EQ(panel->RetainCount(), 1);
  EXPECT_EQ(panel->Owner().Find("Connection/Label")->GetComponent<Text>()->GetText(), "linking");
  device->Play(1.1);
  EXPECT_EQ(Lines(*panel), (std::vector<std::string>{"saved", "lost", "slow"})) << "the warning after its delay";
}

TEST_F(GuiStack, TheHistoryKeepsTheTenNewestNamesNewestFirst) {
  manager->Show<Panel>(DisplayMode::Persistent);
  // Ten shows after the panel make eleven names, one more than the history holds. The last show
  // has index 9, which is odd, so OtherScreen is the newest.
  for (int show = 0; show < 10; ++show) {
    if (show % 2 == 0)
      manager->Show<MainScreen>(DisplayMode::Screen);
    else
      manager->Show<OtherScreen>(DisplayMode::Screen);
  }
  std::vector<std::string> expected;
  // Five pairs give the ten names. Repeated names are kept as separate entries and not merged.
  for (int i = 0; i < 5; ++i) expected.insert(expected.end(), {"OtherScreen", "MainScreen"});
  EXPECT_EQ(manager->OpenedGui(), expected) << "the panel, shown first, dropped out";
  EXPECT_EQ(manager->LastOpenedGui(), "OtherScreen");
}

TEST_F(GuiStack, ABackdropClickClosesItsDialogUnlessTheDialogIsModal) {
  auto* dialog = manager->Show<FirstDialog>(DisplayMode::Dialog);
  auto& backdrop = *manager->ModalObject()->GetComponent<Modal>();
  // With the flag set, a click on the backdrop is ignored. Clearing it makes the same backdrop
  // close the same dialog, so the flag is read at each click.
  dialog->SetIsModal(true);
  backdrop.OnClicked();
  EXPECT_EQ(manager->TryGet<FirstDialog>(), dialog);
  EXPECT_TRUE(dialog->Owner().ActiveSelf());
  dialog->SetIsModal(false);
  backdrop.OnClicked();
  EXPECT_EQ(manager->TryGet<FirstDialog>(), nullptr);
  EXPECT_FALSE(dialog->Owner().ActiveSelf());
}

TEST_F(GuiStack, WithoutAnOverlayTheFadesOnlyLogAnErrorAndNeverCallBack) {
  Tests::LogRecording log;
  Canvases::StaticCanvas::Instance()->SetFadeCanvasGroup(nullptr);
  auto contract = Kestrine::Common::Modules::Modules::All().Resolve<CGUI>();
  int done = 0;
  // With a duration of 0 a working fade would be done almost at once. A count still at 0 after
  // half a second therefore means that the action is dropped and not delayed.
  contract->DoFadeIn.Execute({0.0f, [&] { ++done; }});
  contract->DoFadeOut.Execute({0.0f, [&] { ++done; }});
  device->Play(0.5);
  // One error for each of the two commands: the fade-in and the fade-out both check for the
  // overlay.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"No fade canvas group attached", "No fade canvas group attached"}));
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace GuiTest
