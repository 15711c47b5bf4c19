// Dialog tabs from a template, selected through their buttons with the toolkit's own taps.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "WidgetFixture.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "gui/widgets/DialogTab.h"
#include "gui/widgets/DialogTabsManager.h"

using namespace Engine;
using Zelmora::Gui::DialogTabsManager;
using Zelmora::Gui::Controllers::Elements::DialogTab;

namespace {

/// What the tabs' callbacks call, as a screen's methods would be.
struct TabPages final : Behaviour {
  // Holds one entry per callback run, in order, so a test can check which page ran last and also
  // how many runs there were.
  std::vector<std::string> shown;
  void ShowShop() { shown.push_back("shop"); }
  void ShowSkins() { shown.push_back("skins"); }
  // The templates' "_method" fields are matched against the names given here. ShowGift is left
  // out, and the last test counts on that to get a binding that fails.
  static void Describe(TypeBuilder<TabPages>& type) {
    type.Method("ShowShop", &TabPages::ShowShop).Method("ShowSkins", &TabPages::ShowSkins);
  }
};

// Builds the JSON of one tab, 300 by 150 and shifted x from its anchor. The name serves as object
// name, as "_id" and inside each path, so Tab("Shop", -200) points at "Tabs/Shop", "Tabs/Shop/On"
// and "Tabs/Shop/Off". The result therefore has to be placed under an object called "Tabs". The
// name is inserted without escaping.
std::string Tab(const char* name, float x) {
  return std::string(R"({"name": ")") + name + R"(", "components": [
      {"type": "RectTransform", "anchoredPosition": [)" +
         std::to_string(x) + R"(, 0], "sizeDelta": [300, 150]},
      {"type": "Image"}, {"type": "Button"},
      {"type": "DialogTab", "_id": ")" +
         name + R"(", "_button": "Tabs/)" + name + R"(",
       "_selectedView": "Tabs/)" +
         name + R"(/On", "_deselectedView": "Tabs/)" + name + R"(/Off"}],
    "children": [{"name": "On", "components": [{"type": "RectTransform"}]},
                 {"name": "Off", "components": [{"type": "RectTransform"},
                                                {"type": "Image", "color": [0, 0.5, 1, 1]}]}]})";
}

// Spawns a canvas with two tabs for each test. The two pointers refer to components of that canvas
// and do not own them.
struct Tabs : ::testing::Test, WidgetFixture {
  DialogTabsManager* group = nullptr;
  TabPages* pages = nullptr;
  Tabs() {
    // The template names TabPages as a component, so the type has to be registered before Spawn
    // loads it.
    device->App().Static<TypeRegistry>().Add<TabPages>("Tests.TabPages");
    // The callbacks stand in the same order as the child tabs: index 0 is Shop and index 1 is
    // Skins. At -200 and 200 the 300 wide tabs cover -350 to -50 and 50 to 350, so a tap on one
    // centre cannot hit the other.
    Write("gui/Tabs.json", R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "GraphicRaycaster"}, {"type": "GuiEffect"}, {"type": "TabPages"}],
      "children": [{"name": "Tabs", "components": [{"type": "RectTransform"},
          {"type": "DialogTabsManager", "_tabCallbacks": [
             {"Tab": "Tabs/Shop", "_callback": {"_target": "", "_method": "ShowShop"}},
             {"Tab": "Tabs/Skins", "_callback": {"_target": "", "_method": "ShowSkins"}}]}],
        "children": [)" + Tab("Shop", -200) +
                               ", " + Tab("Skins", 200) + "]}]}");
    auto& canvas = Spawn("gui/Tabs");
    group = canvas.Find("Tabs")->GetComponent<DialogTabsManager>();
    pages = canvas.GetComponent<TabPages>();
  }
  DialogTab& TabAt(int i) { return *group->Tabs().at(i); }
};

TEST_F(Tabs, SelectingRunsTheCallbackOnceAndInitAlways) {
  group->Init(0);
  // Selecting tab 0 a second time through Init runs its callback again, which is why "shop" is
  // expected twice.
  group->Init(0);
  EXPECT_EQ(pages->shown, (std::vector<std::string>{"shop", "shop"}));
  EXPECT_TRUE(TabAt(0).Selected());
  EXPECT_FALSE(TabAt(0).Button()->Interactable());
  // The canvas centre is at (540, 960), so a tab's anchored x is added to 540: this tap lands at
  // 340, the middle of Shop.
  device->Tap({540 - 200, 960});  // the selected tab: nothing
  EXPECT_EQ(pages->shown.size(), 2u);
  device->Tap({540 + 200, 960});
  EXPECT_EQ(pages->shown.back(), "skins");
  EXPECT_EQ(group->SelectedTab(), 1);
  EXPECT_FALSE(TabAt(0).Selected());
  EXPECT_TRUE(TabAt(0).Button()->Interactable());
  // The two views are switched as a pair: On is active while the tab is selected, Off while it is
  // not.
  EXPECT_TRUE(TabAt(1).Owner().Find("On")->ActiveSelf());
  EXPECT_FALSE(TabAt(1).Owner().Find("Off")->ActiveSelf());
  // Something that is none of the tabs leaves the selection and the buttons, and runs nothing.
  group->OnTabSelected(&group->Owner());
  group->OnTabSelected(nullptr);
  EXPECT_EQ(group->SelectedTab(), 1);
  EXPECT_TRUE(TabAt(1).Selected());
  EXPECT_FALSE(TabAt(1).Button()->Interactable()) << "the selected tab's button stays off";
  device->Tap({540 + 200, 960});
  // Still three runs: two from Init and one from the first tap on Skins.
  EXPECT_EQ(pages->shown.size(), 3u);
}

TEST_F(Tabs, ADisabledTabIsDeselectedGreyedAndComesBackExactly) {
  // Init leaves one entry in the list, the baseline for the count after the tap on the disabled
  // tab.
  group->Init(1);
  // Off is inactive at this point because its tab is selected, yet Find still has to return it.
  // Its colour in the template is (0, 0.5, 1, 1), which the end of the test compares with.
  auto& off = *TabAt(1).Owner().Find("Off")->GetComponent<Image>();
  TabAt(1).SetEnabled(false);
  EXPECT_FALSE(TabAt(1).Selected());
  EXPECT_TRUE(off.Owner().ActiveSelf());
  // The greying is read from a material value, 1 while the tab is disabled and 0 once it is
  // enabled again, separately from the image's own colour.
  EXPECT_EQ(off.Material().Float("_Desaturate"), 1);
  EXPECT_FALSE(TabAt(1).Button()->Interactable());
  device->Tap({540 + 200, 960});
  EXPECT_EQ(pages->shown.size(), 1u) << "a disabled tab's button does nothing";
  TabAt(1).SetEnabled(true);
  EXPECT_EQ(off.Material().Float("_Desaturate"), 0);
  EXPECT_EQ(off.GetColor(), Color(0, 0.5f, 1, 1));
  // An enabled tab that is not selected has a button that can be pressed, unlike the selected tab
  // in the test above.
  EXPECT_TRUE(TabAt(1).Button()->Interactable());
}

TEST(TabsWithAMissingMethod, AreRefusedAtCreationAndTheEntriesAfterStayUnbound) {
  WidgetFixture fixture;
  fixture.device->App().Static<TypeRegistry>().Add<TabPages>("Tests.TabPages");
  // The faulty entry sits in the middle, so index 0 is bound before the failure and index 2 comes
  // after it. No GraphicRaycaster is needed because this test selects through Init and never taps.
  fixture.Write("gui/Tabs.json", R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "GuiEffect"}, {"type": "TabPages"}],
    "children": [{"name": "Tabs", "components": [{"type": "RectTransform"},
        {"type": "DialogTabsManager", "_tabCallbacks": [
           {"Tab": "Tabs/Shop", "_callback": {"_target": "", "_method": "ShowShop"}},
           {"Tab": "Tabs/Gift", "_callback": {"_target": "", "_method": "ShowGift"}},
           {"Tab": "Tabs/Skins", "_callback": {"_target": "", "_method": "ShowSkins"}}]}],
      "children": [)" + Tab("Shop", -300) +
                                     ", " + Tab("Gift", 0) + ", " + Tab("Skins", 300) + "]}]}");
  // Recording has to begin before Spawn, since the binding error is logged while the canvas is
  // being created.
  Tests::LogRecording log;
  auto& canvas = fixture.Spawn("gui/Tabs");
  // The whole list is compared, so the skipped Skins entry must not add an error of its own.
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{"Cannot bind the tab callback \"ShowGift\": its target has no such method"});
  auto& group = *canvas.Find("Tabs")->GetComponent<DialogTabsManager>();
  auto& pages = *canvas.GetComponent<TabPages>();
  group.Init(0);
  group.Init(2);
  EXPECT_EQ(group.SelectedTab(), 2) << "the tab is selected all the same";
  EXPECT_EQ(pages.shown, std::vector<std::string>{"shop"}) << "the bound entry before runs, the one after does not";
}

}  // namespace
