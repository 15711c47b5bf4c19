// The UI toolkit's widgets on the headless device: toggles and their groups, scroll views with inertia and edges,
// page snapping, the one-line text entry, event triggers, the mouse wheel, and the layout groups.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/graphics/DrawListBuilder.h"
#include "engine/input/RawInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;

namespace {

/// A canvas of 1080 x 1920 design pixels on a screen of the same size, so screen and canvas units agree.
struct WidgetFixture : ::testing::Test {
  HeadlessDevice device;
  // A pointer, because the canvas is made in the constructor body, after the window size is set.
  SceneObject* canvas = nullptr;

  WidgetFixture() {
    device.App().Static<DrawListBuilder>().SetWindowSize({1080, 1920});
    canvas = &device.App().CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<CanvasScaler>().SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
  }
  /// A rectangle anchored at the bottom left of its parent, centred at `at`.
  RectTransform& Box(SceneObject& parent, const char* name, Vector2 at, Vector2 size) {
    auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return rect;
  }
  // The image is what a raycast can hit, so rectangles that must take taps or start drags are made
  // here and not with Box.
  Image& Panel(SceneObject& parent, const char* name, Vector2 at, Vector2 size) {
    return Box(parent, name, at, size).Owner().AddComponent<Image>();
  }
  /// A horizontal scroll view of three 800-wide pages, not yet snapped.
  struct PagedView {
    Image& view;
    RectTransform& content;
    ScrollRect& scroll;
  };
  // The content starts without a size and the pages at 10 by 10, because the layout is left to a
  // ScrollSnap added later. One frame after that the content measures 3 times 800, or 2400.
  PagedView ThreePages() {
    auto& view = Panel(*canvas, "View", {540, 960}, {800, 1000});
    auto& content = Box(view.Owner(), "Content", {0, 0}, {0, 0});
    for (int i = 0; i < 3; ++i) Panel(content.Owner(), "Page", {0, 0}, {10, 10});
    auto& scroll = view.Owner().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetVertical(false);
    return {view, content, scroll};
  }
  /// Moves, then holds the finger still before lifting it, so nothing is flung.
  void SlowDrag(Vector2 from, Vector2 to) {
    device.Press(from);
    device.Frame();
    for (int step = 1; step <= 5; ++step) {
      device.Move(from + (to - from) * (step / 5.0f));
      device.Frame();
    }
    // Forty frames of 1/60 s are two thirds of a second without movement, so the speed at the lift
    // is gone. Without this pause the release could count as a flick and turn a page.
    device.Frames(40);
    device.Release(to);
    device.PlayUntilLifted();
  }
  void Type(const std::string& text) {
    // One frame hands the queued text to the field that has the keyboard. Text typed while no
    // field has it is lost and does not turn up after a later click.
    device.App().Static<RawInputQueue>().text += text;
    device.Frame();
  }
  void Press(Key key) {
    auto& queue = device.App().Static<RawInputQueue>();
    // Both halves of the key stroke are queued together, so the key is not left held for the steps
    // that follow.
    queue.keys.push_back({key, true});
    queue.keys.push_back({key, false});
    device.Frames(2);
  }
};

TEST_F(WidgetFixture, TogglesFlipOnClickAndShowTheirCheckWhileOn) {
  Toggle* toggles[2];
  for (int i = 0; i < 2; ++i) {
    auto& background = Panel(*canvas, "Toggle", {200.0f + 300 * i, 500}, {200, 200});
    auto& check = Panel(background.Owner(), "Check", {100, 100}, {80, 80});
    // The check lies in the middle of the background, exactly where the taps land. As a non-target
    // it lets them through to the toggle's own image.
    check.SetRaycastTarget(false);
    toggles[i] = &background.Owner().AddComponent<Toggle>();
    toggles[i]->SetCheckGraphic(&check);
  }
  std::vector<bool> seen;
  // The lambda writes to a local by reference, while the toggle lives in the fixture's device,
  // which outlasts this function. That is why the subscription is disposed before the test ends.
  auto subscription = toggles[0]->OnValueChanged().Subscribe([&](bool on) { seen.push_back(on); });
  EXPECT_EQ(seen, std::vector<bool>{false}) << "the stream starts with the current value";

  device.Tap({200, 500});
  EXPECT_TRUE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[0]->CheckGraphic()->Enabled());
  device.Tap({500, 500});
  EXPECT_TRUE(toggles[0]->IsOn()) << "each toggle keeps its own value";
  EXPECT_TRUE(toggles[1]->IsOn());
  device.Tap({200, 500});
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_FALSE(toggles[0]->CheckGraphic()->Enabled());

  // The silent setter still updates the check graphic; what it leaves out is the stream, so the
  // list keeps its three entries.
  toggles[0]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggles[0]->CheckGraphic()->Enabled());
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false})) << "a change without notice is not seen";
  subscription.Dispose();
}

TEST_F(WidgetFixture, AScrollViewDragsCoastsAndStopsAtItsEdges) {
  auto& view = Panel(*canvas, "View", {540, 960}, {600, 600});
  auto& content = Box(view.Owner(), "Content", {300, 300}, {600, 1800});
  // With anchor and pivot at the top left, anchored y is the distance scrolled: 0 shows the top,
  // and 1200, the 1800 of content less the 600 of view, shows the bottom. The position given to
  // Box was meant for the old anchors and is therefore reset.
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({0, 1});
  content.SetPivot({0, 1});
  content.SetAnchoredPosition({0, 0});
  Panel(content.Owner(), "Rows", {300, 900}, {600, 1800});
  auto& scroll = view.Owner().AddComponent<ScrollRect>();
  scroll.SetContent(&content);
  scroll.SetHorizontal(false);
  scroll.SetMovement(MovementType::Clamped);
  auto& barRect = Box(*canvas, "Bar", {900, 960}, {40, 600});
  auto& bar = barRect.Owner().AddComponent<Scrollbar>();
  bar.SetDirection(ScrollbarDirection::BottomToTop);
  bar.SetHandleRect(&Box(barRect.Owner(), "Handle", {0, 0}, {0, 0}));
  scroll.SetVerticalScrollbar(&bar);
  // After this frame the bar knows the view's position and visible share, here 600 of 1800, or one
  // third.
  device.Frame();
  EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1) << "the top";
  EXPECT_NEAR(bar.Size(), 600.0f / 1800, 1e-4);

  device.Drag({540, 900}, {540, 1200}, 5);  // a quick flick up: the content follows and coasts on
  const float released = content.AnchoredPosition().y;
  EXPECT_GT(released, 200);
  device.Frames(20);
  EXPECT_GT(content.AnchoredPosition().y, released) << "inertia";
  // Five seconds are enough to come to rest. Whether the coasting dies out on the way or meets the
  // edge, y may not pass 1200.
  device.Play(5);
  EXPECT_EQ(scroll.Velocity(), Vector2(0, 0));
  EXPECT_LE(content.AnchoredPosition().y, 1200.01f) << "clamped at the bottom edge";

  device.Drag({540, 1200}, {540, 200}, 10);
  device.Play(2);
  EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.01f) << "back at the top, no further";
  EXPECT_EQ(content.AnchoredPosition().x, 0) << "horizontal dragging is off";

  scroll.SetMovement(MovementType::Elastic);
  // The view is already at the top, so this pull of 300 goes past the edge. The two seconds give
  // the spring time to bring the content back.
  device.Drag({540, 1200}, {540, 900}, 10);
  device.Play(2);
  EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.5f) << "an elastic edge springs back";

  // The bar runs from bottom to top, so 0 means the bottom. The view follows within the call, as
  // no frame is stepped before the checks.
  bar.SetValue(0);  // the bar drives the view
  EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 1e-4);
  EXPECT_NEAR(content.AnchoredPosition().y, 1200, 0.01f);

  auto& wheel = device.App().Static<RawWheelQueue>();
  wheel.position = {540, 960};
  wheel.delta = {0, 2};  // two notches away from the player: towards the top
  device.Frame();
  EXPECT_NEAR(content.AnchoredPosition().y, 1200 - 2 * scroll.ScrollSensitivity(), 0.01f);
}

TEST_F(WidgetFixture, APageSnapViewTurnsOnePageAtATime) {
  auto [view, content, scroll] = ThreePages();
  auto& snap = view.Owner().AddComponent<ScrollSnap>();
  std::vector<int> changes;
  auto subscription = snap.OnPageChanged.Subscribe([&](int page) { changes.push_back(page); });
  device.Frame();
  EXPECT_EQ(snap.PageCount(), 3);
  EXPECT_EQ(content.SizeDelta().x, 2400);

  SlowDrag({700, 960}, {500, 960});  // short of half a page: back to the first
  device.Play(2);
  EXPECT_EQ(snap.CurrentPage(), 0);
  EXPECT_NEAR(content.AnchoredPosition().x, 0, 0.01f);
  // This covers 150 pixels, less than the 200 of the slow drag that fell back, so it is the speed
  // that turns the page.
  device.Drag({800, 960}, {650, 960}, 3);  // a quick swipe turns the page
  device.Play(2);
  EXPECT_EQ(snap.CurrentPage(), 1);
  EXPECT_NEAR(content.AnchoredPosition().x, -800, 0.01f);
  device.Drag({900, 960}, {100, 960}, 10);  // past half a page
  device.Play(2);
  EXPECT_EQ(snap.CurrentPage(), 2);

  // The jump is immediate, with no frame before the check. An index past the end, such as 7 below,
  // goes to the last page, 2.
  snap.GoToPage(0);
  EXPECT_NEAR(content.AnchoredPosition().x, 0, 0.01f);
  snap.GoToPage(7);
  EXPECT_EQ(snap.CurrentPage(), 2) << "clamped";
  // The slow drag that fell back to page 0 added no entry, since the page did not change.
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 0, 2}));

  scroll.SetHorizontal(false);
  device.Drag({900, 960}, {100, 960}, 10);
  device.Play(2);
  EXPECT_EQ(snap.CurrentPage(), 2) << "horizontal dragging switched off";
  subscription.Dispose();
}

TEST_F(WidgetFixture, APageSnapViewTurnsOnAFlickWhetherOrNotItsScrollAreaCoasts) {
  struct Case {
    const char* name;
    bool inertia;
    MovementType movement;
  };
  // The second setup switches inertia off, so the page turn cannot depend on the scroll view
  // coasting; the flick has to be recognised without it.
  for (const Case& setup :
       {Case{"coasting, elastic", true, MovementType::Elastic},
        Case{"no coasting, unrestricted, as the collection has it", false, MovementType::Unrestricted}}) {
    SCOPED_TRACE(setup.name);
    auto [view, content, scroll] = ThreePages();
    scroll.SetInertia(setup.inertia);
    scroll.SetMovement(setup.movement);
    auto& snap = view.Owner().AddComponent<ScrollSnap>();
    device.Frame();

    SlowDrag({700, 960}, {550, 960});  // a fifth of a page, then held: back
    device.Play(2);
    EXPECT_EQ(snap.CurrentPage(), 0);
    device.Drag({700, 960}, {550, 960}, 3);  // the same distance, flicked: the next page
    device.Play(2);
    EXPECT_EQ(snap.CurrentPage(), 1);
    EXPECT_NEAR(content.AnchoredPosition().x, -800, 0.01f);
    device.Drag({400, 960}, {550, 960}, 3);  // flicked back
    device.Play(2);
    EXPECT_EQ(snap.CurrentPage(), 0);
    // The next setup puts its view in the same place, so the old one has to go before it is built.
    // The references into this view are dead after the frame below.
    view.Owner().Destroy();
    device.Frame();
  }
}

TEST_F(WidgetFixture, AnInputFieldTakesTypedTextWhileItHasTheKeyboard) {
  auto& box = Panel(*canvas, "Field", {540, 960}, {600, 100});
  auto& label = Box(box.Owner(), "Text", {300, 50}, {580, 80}).Owner().AddComponent<Text>();
  label.SetFontSize(40);
  auto& field = box.Owner().AddComponent<InputField>();
  field.SetTextComponent(&label);
  field.SetCharacterLimit(12);
  std::vector<std::string> ended, submitted;
  auto a = field.OnEndEdit.Subscribe([&](const std::string& text) { ended.push_back(text); });
  auto b = field.OnSubmit.Subscribe([&](const std::string& text) { submitted.push_back(text); });

  Type("ignored");
  EXPECT_EQ(field.GetText(), "") << "no keyboard before a click";
  device.Tap({540, 960});
  EXPECT_TRUE(field.IsFocused());
  Type("Добавить 5");
  EXPECT_EQ(label.GetText(), "Добавить 5");
  // The caret counts characters, not bytes: this text has 10 characters but takes 18 bytes in
  // UTF-8.
  EXPECT_EQ(field.CaretPosition(), 10);
  Press(Key::Backspace);
  // Backspace took the 5 away, and the two zeros replace it. The newline is dropped and does not
  // submit; that is left to the Return key further down.
  Type("00\n");
  EXPECT_EQ(field.GetText(), "Добавить 00") << "control characters stay out";
  // Home and Delete remove the capital at the front, leaving 10 characters. The two letters typed
  // next go in at the caret, not at the end, and bring the text to the limit of 12.
  Press(Key::Home);
  Press(Key::Delete);
  Type("дд");
  EXPECT_EQ(field.GetText(), "ддобавить 00");
  Type("123");
  EXPECT_EQ(field.GetText(), "ддобавить 00") << "at the character limit";
  Press(Key::Return);
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(submitted, std::vector<std::string>{"ддобавить 00"});
  // Submitting also ends the edit, so both lists hold the same single entry.
  EXPECT_EQ(ended, submitted);

  device.Tap({540, 960});
  device.Tap({100, 100});  // a press elsewhere takes the keyboard away
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(ended.size(), 2u);
  Type("x");
  EXPECT_EQ(field.GetText(), "ддобавить 00");
  a.Dispose();
  b.Dispose();
}

TEST_F(WidgetFixture, AnEventTriggerStreamsPointerEvents) {
  auto& panel = Panel(*canvas, "Panel", {540, 960}, {400, 400});
  auto& trigger = panel.Owner().AddComponent<EventTrigger>();
  std::vector<std::string> seen;
  CompositeDisposable bag;
  const std::pair<EventTriggerType, const char*> names[] = {
      {EventTriggerType::PointerDown, "down"},   {EventTriggerType::PointerUp, "up"},
      {EventTriggerType::PointerClick, "click"}, {EventTriggerType::BeginDrag, "begin"},
      {EventTriggerType::EndDrag, "end"},        {EventTriggerType::Scroll, "scroll"}};
  // Each handler keeps its own copy of the name as a string, so nothing refers back to the loop
  // variables once the loop is over.
  for (auto [type, name] : names)
    trigger.Entry(type).Subscribe([&seen, name = std::string(name)] { seen.push_back(name); }).AddTo(bag);
  // Drag events are counted apart from the log, so the exact lists below do not depend on how many
  // moves a drag is made of.
  int drags = 0;
  trigger.OnDragAsObservable().Subscribe([&] { ++drags; }).AddTo(bag);
  device.Tap({540, 960});
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
  seen.clear();
  device.Drag({540, 960}, {640, 960}, 5);
  // The finger lifts at x = 640, still on the panel, which ends at 740, so a click follows even
  // after a drag, and it comes before the end.
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "up", "click", "end"}));
  EXPECT_GT(drags, 0);
  auto& wheel = device.App().Static<RawWheelQueue>();
  // The panel spans x from 340 to 740, so this turn of the wheel must add nothing. The next one,
  // on the panel, is the single scroll counted below.
  wheel = {{0, -1}, {100, 100}};  // outside: nothing
  device.Frame();
  wheel = {{0, -1}, {540, 960}};
  device.Frame();
  EXPECT_EQ(seen.back(), "scroll");
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "scroll"), 1);
}

TEST_F(WidgetFixture, LayoutGroupsPlaceTheirChildren) {
  struct Case {
    const char* name;
    std::function<void(SceneObject& group)> setUp;
    std::vector<Vector2> centres;  // of the children, in the group's space from its top-left corner, y down
    std::vector<Vector2> sizes;
  };
  // Centres and sizes follow the child order A, B, C. In the first case A is 100 wide and starts
  // after 10 of padding, centre 60; B starts at 10 + 100 + 5 = 115, centre 215; C has no width and
  // sits at 115 + 200 + 5 = 320. The top padding of 20 puts the centres at 20 + 50 = 70 for A and
  // 20 + 25 = 45 for the others.
  const Case cases[] = {
      {"a row keeps sizes, packed left with padding and spacing",
       [](SceneObject& g) {
         auto& row = g.AddComponent<HorizontalLayoutGroup>();
         row.SetChildForceExpandWidth(false);
         row.SetChildForceExpandHeight(false);
         row.SetPadding({10, 0, 20, 0});
         row.SetSpacing(5);
       },
       {{60, 70}, {215, 45}, {320, 45}},
       {{100, 100}, {200, 50}, {0, 50}}},
      {"a column that controls widths, centred",
       [](SceneObject& g) {
         // The heights add up to 200 of 400, so a centred column starts at 100 and A has its
         // centre at 150. A has no flexible width and keeps its minimum of 60, while B and C are
         // flexible and fill the 480.
         auto& column = g.AddComponent<VerticalLayoutGroup>();
         column.SetChildControlWidth(true);
         column.SetChildForceExpandWidth(false);
         column.SetChildForceExpandHeight(false);
         column.SetChildAlignment(TextAnchor::MiddleCenter);
       },
       {{240, 150}, {240, 225}, {240, 275}},
       {{60, 100}, {480, 50}, {480, 50}}},
      {"flexible widths share the rest of a row",
       [](SceneObject& g) {
         // A takes its minimum of 60 and leaves 420, shared 3 to 1: 315 for B and 105 for C.
         auto& row = g.AddComponent<HorizontalLayoutGroup>();
         row.SetChildControlWidth(true);
         row.SetChildForceExpandWidth(false);
         row.SetChildForceExpandHeight(false);
       },
       {{30, 50}, {217.5f, 25}, {427.5f, 25}},
       {{60, 100}, {315, 50}, {105, 50}}},
      {"a grid of two columns fills rows of cells from the top left",
       [](SceneObject& g) {
         auto& grid = g.AddComponent<GridLayoutGroup>();
         grid.SetCellSize({150, 80});
         // With the gap, cells repeat every 160 across and 90 down, so the second column is
         // centred at 160 + 75 = 235 and the second row at 90 + 40 = 130.
         grid.SetSpacing({10, 10});
         grid.SetConstraint(GridConstraint::FixedColumnCount);
         grid.SetConstraintCount(2);
       },
       {{75, 40}, {235, 40}, {75, 130}},
       {{150, 80}, {150, 80}, {150, 80}}},
      {"a grid of cells far smaller than a pixel fits more of them in a row than an int counts, so all go in one row",
       [](SceneObject& g) {
         // 480 / 1e-7 is about 4.8 billion cells, more than a 32-bit int holds, and converting
         // such a float to int is undefined in C++, so the count has to be limited first. The
         // three cells lie far less than the 0.01 tolerance apart, hence the equal centres.
         g.AddComponent<GridLayoutGroup>().SetCellSize({1e-7f, 80});
       },
       {{0, 40}, {0, 40}, {0, 40}},
       {{0, 80}, {0, 80}, {0, 80}}},
  };
  for (auto& test : cases) {
    SCOPED_TRACE(test.name);
    auto& group = Box(*canvas, "Group", {300, 300}, {480, 400});
    // Changing the pivot puts the group's top left corner at (300, 300) on the canvas, and the
    // conversion to fromTopLeft below depends on that.
    group.SetPivot({0, 1});
    Box(group.Owner(), "A", {0, 0}, {100, 100}).Owner().AddComponent<LayoutElement>().SetMinWidth(60);
    auto& b = Box(group.Owner(), "B", {0, 0}, {200, 50}).Owner().AddComponent<LayoutElement>();
    b.SetFlexibleWidth(3);
    // A preferred width of 0 leaves B with its flexible share alone where the row controls widths;
    // otherwise its 200 stands.
    b.SetPreferredWidth(0);
    auto& c = Box(group.Owner(), "C", {0, 0}, {0, 50}).Owner().AddComponent<LayoutElement>();
    c.SetFlexibleWidth(1);
    test.setUp(group.Owner());
    device.Frame();
    for (std::size_t i = 0; i < test.centres.size(); ++i) {
      auto& child = *group.Owner().Children()[i]->GetComponent<RectTransform>();
      auto corners = child.CanvasCorners();
      const Vector2 centre = (corners[0] + corners[2]) / 2.0f;
      // Canvas y runs upwards while the expected centres run downwards, so y is taken from 300
      // instead of the other way round.
      const Vector2 fromTopLeft{centre.x - 300, 300 - centre.y};
      EXPECT_NEAR(fromTopLeft.x, test.centres[i].x, 0.01f) << i;
      EXPECT_NEAR(fromTopLeft.y, test.centres[i].y, 0.01f) << i;
      EXPECT_NEAR(corners[2].x - corners[0].x, test.sizes[i].x, 0.01f) << i;
      EXPECT_NEAR(corners[2].y - corners[0].y, test.sizes[i].y, 0.01f) << i;
    }
    group.Owner().Destroy();
    device.Frame();
  }
}

TEST_F(WidgetFixture, ALayoutFollowsNewChildrenByItself) {
  auto& group = Box(*canvas, "Column", {300, 300}, {200, 1000});
  group.SetPivot({0, 1});
  auto& column = group.Owner().AddComponent<VerticalLayoutGroup>();
  // Force expanding would hand the spare height of the 1000 high column to the children, and the
  // second would not start right under the first.
  column.SetChildForceExpandHeight(false);
  Box(group.Owner(), "First", {0, 0}, {100, 100});
  device.Frame();
  auto& second = Box(group.Owner(), "Second", {0, 0}, {100, 100});
  // No rebuild is asked for: stepping a frame is enough for the group to take in the new child,
  // and later to close the gap of the deactivated one.
  device.Frame();
  EXPECT_NEAR(second.CanvasCorners()[2].y, 300 - 100, 0.01f) << "under the first";
  group.Owner().Children()[0]->SetActive(false);
  device.Frame();
  EXPECT_NEAR(second.CanvasCorners()[2].y, 300, 0.01f) << "moved up in its place";
  // The flag goes on before the position is set and the frame is stepped; otherwise the column
  // would place this child itself and overwrite the position.
  second.Owner().AddComponent<LayoutElement>().SetIgnoreLayout(true);
  second.SetAnchoredPosition({50, -500});
  device.Frame();
  EXPECT_EQ(second.AnchoredPosition(), Vector2(50, -500)) << "ignored by the layout";
}

}  // namespace
