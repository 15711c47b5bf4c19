// The carousel scroller's requests and controls: scrolling to an item, the wheel, clamped edges, the scrollbar, the
// saved position and clearing; and the swipe control's step to the next card.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "gui/pool/ObjectPoolRegistry.h"
#include "gui/pool/Pool.h"
#include "gui/widgets/CarouselHorizontalScroller.h"
#include "gui/widgets/CustomHorizontalScroller.h"

using namespace Engine;
using Zelmora::Gui::CustomHorizontalScroller;
using Zelmora::Gui::Carousel::CarouselHorizontalScroller;

namespace {

/// A view 1000 wide over a content of two items 1500 wide each, with two scrollbars beside it; the content's rest
/// positions run from 0 (its start) to -2000 (its end).
struct ScrollerControls : ::testing::Test, WidgetFixture {
  // Set by Make and null before it. A test that calls Make again works with the newest scroller
  // only.
  CarouselHorizontalScroller* scroller = nullptr;
  SceneObject* canvas = nullptr;

  int made = 0;

  /// A fresh template each time: a loaded one is kept by its path.
  void Make(const std::string& fields = "") {
    // The number keeps each path unique, so a second call with other fields does not get the first
    // template back.
    const std::string path = "gui/Strip" + std::to_string(made++);
    Write(path + ".json", R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "GraphicRaycaster"}],
      "children": [
        {"name": "View", "components": [{"type": "RectTransform", "sizeDelta": [1000, 400]},
          {"type": "Image"}, {"type": "CarouselHorizontalScroller", "_content": "View/Content",
           "_horizontalScrollbar": "Bar", "_inertia": {"Condition": false, "Value": 0.135})" +
                              fields + R"(}],
         "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [100, 400]},
             {"type": "HorizontalLayoutGroup", "childForceExpandWidth": false, "childForceExpandHeight": false}],
           "children": [{"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [1500, 400]}]},
                        {"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [1500, 400]}]}]}]},
        {"name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [1000, 20]}, {"type": "Scrollbar"}]},
        {"name": "OtherBar", "components": [{"type": "RectTransform", "sizeDelta": [1000, 20]},
          {"type": "Scrollbar"}]}]})");
    canvas = &Spawn(path);
    scroller = canvas->Find("View")->GetComponent<CarouselHorizontalScroller>();
    // Lets the layout settle, so the content has its full width of 3000 before a test reads or
    // moves it.
    device->Frames(3);
  }
  float X() const { return scroller->ContentPosition().x; }
  RectTransform& Item(const char* name) {
    return *canvas->Find(std::string("View/Content/") + name)->GetComponent<RectTransform>();
  }
  // Calls the handler directly and runs no frame, so the position read afterwards is the wheel's
  // own effect, before any spring or coasting.
  void Wheel(Vector2 notches) {
    PointerEventData event;
    event.scrollDelta = notches;
    scroller->OnScroll(event);
  }
  Scrollbar& Bar(const char* name) { return *canvas->Find(name)->GetComponent<Scrollbar>(); }
};

TEST_F(ScrollerControls, AScrollToRunsOnlyTheLastCallbackAndNothingOnAScrollerSwitchedOff) {
  Make();
  int first = 0, second = 0, switchedOff = 0;
  // The second request comes in the same frame and replaces this one, so its callback must never
  // run, although both aim at the same item.
  scroller->ScrollTo(&Item("B"), [&] { ++first; });
  scroller->ScrollTo(&Item("B"), [&] { ++second; });
  EXPECT_EQ(second, 0) << "at the end of the frame";
  device->Frame();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // Item A is 1500 wide, so B starts at 1500 and the content moves to -1500, which lies within the
  // range down to -2000.
  EXPECT_FLOAT_EQ(X(), -1500) << "the item's left edge at the start of the view";
  scroller->Owner().SetActive(false);
  // A request made while the object is inactive is dropped, not kept for later: switching it on
  // again and running frames neither moves the content nor calls back.
  scroller->ScrollTo(&Item("A"), [&] { ++switchedOff; });
  scroller->Owner().SetActive(true);
  device->Frames(3);
  EXPECT_EQ(switchedOff, 0);
  EXPECT_FLOAT_EQ(X(), -1500);
}

struct WheelCase {
  const char* fields;
  Vector2 notches;
  float x;  // the content's position right after the turn, from 0
};

TEST_F(ScrollerControls, TheWheelMovesAlongTheLargerTurnAndStopsAtAClampedEdge) {
  // With a sensitivity of 2, a turn of 50 moves 100. For {-30, 10} the sideways turn is the
  // larger, so the result is -30 * 2 = -60 and the 10 is ignored. Clamped at the start, a positive
  // turn gives 0, while -50 still gives -100. A locked scroller does not move.
  for (const WheelCase& c :
       {WheelCase{"", {0, 50}, 100},  // past an elastic edge, for the spring to bring back
        WheelCase{"", {-30, 10}, -60}, WheelCase{R"(, "_movement": "Clamped")", {0, 50}, 0},
        WheelCase{R"(, "_movement": "Clamped")", {0, -50}, -100}, WheelCase{R"(, "Locked": true)", {0, -50}, 0}}) {
    Make(std::string(c.fields) + R"(, "_scrollSensitivity": 2)");
    Wheel(c.notches);
    EXPECT_FLOAT_EQ(X(), c.x) << c.fields << " " << c.notches.x << ", " << c.notches.y;
  }
}

TEST_F(ScrollerControls, AClampedScrollerNeverLeavesItsContentAndComesToRestAtTheEdge) {
  Make(R"(, "_movement": "Clamped", "_inertia": {"Condition": true, "Value": 0.135})");
  // The finger goes 400 to the right while the content already stands at its start.
  device->Drag({300, 960}, {700, 960}, 6);
  EXPECT_FLOAT_EQ(X(), 0) << "a drag past the start gives nothing";
  float lowest = 0;
  for (int fling = 0; fling < 3; ++fling) {
    // Each fling covers 900 pixels, so three of them ask for more than the 2000 the content can
    // travel.
    device->Drag({1000, 960}, {100, 960}, 3);
    for (int frame = 0; frame < 120; ++frame) {
      device->Frame();
      // Sampled every frame, so an overshoot that was corrected later would show as well.
      lowest = std::min(lowest, X());
    }
  }
  EXPECT_FLOAT_EQ(lowest, -2000) << "the flings coast up to the end and never past it";
  EXPECT_FLOAT_EQ(X(), -2000);
}

TEST_F(ScrollerControls, TheScrollbarFollowsTheContentAndMovesItUntilAnotherTakesItsPlace) {
  Make();
  auto& bar = Bar("Bar");
  // The handle's share is the view's width over the content's, 1000 of 3000.
  EXPECT_NEAR(bar.Size(), 1000.0f / 3000, 1e-4);
  EXPECT_EQ(bar.Value(), 0);
  // The bar's value maps onto the whole range: 0 is the start, 1 is -2000, and a value between
  // them gives -2000 times itself.
  bar.SetValue(1);
  EXPECT_FLOAT_EQ(X(), -2000);
  // A turn of 1000 brings -2000 to -1000, half of the range, which the bar shows after the next
  // frame.
  Wheel({0, 1000});  // back to the middle
  device->Frame();
  EXPECT_NEAR(bar.Value(), 0.5f, 1e-4);
  auto& other = Bar("OtherBar");
  scroller->SetScrollbar(&other);
  // If the old bar were still connected, this would send the content to 0.
  bar.SetValue(0);
  EXPECT_FLOAT_EQ(X(), -1000) << "the old bar lets go";
  other.SetValue(0.25f);
  EXPECT_FLOAT_EQ(X(), -500);
  scroller->SetEnabled(false);
  other.SetValue(1);
  EXPECT_FLOAT_EQ(X(), -500) << "a disabled scroller follows no bar";
}

TEST_F(ScrollerControls, ASavedPositionComesBackUntilClearedOrDroppedByADrag) {
  Make();
  // The argument tells whether a drag drops the saved position; here it does not. What is saved is
  // the start, 0.
  scroller->SavePosition(false);
  Wheel({0, -100});
  // For a restore the argument tells whether the saved position is cleared afterwards. With false
  // it can be used again.
  scroller->RestorePosition(false);
  EXPECT_FLOAT_EQ(X(), 0);
  Wheel({0, -100});
  scroller->RestorePosition(true);
  EXPECT_FLOAT_EQ(X(), 0) << "kept for a second restore";
  Wheel({0, -100});
  scroller->RestorePosition(false);
  EXPECT_FLOAT_EQ(X(), -100) << "cleared by the last";

  // Saved anew at -100, where the last wheel turn left the content.
  scroller->SavePosition(false);
  device->Drag({700, 960}, {600, 960}, 4);
  const float dragged = X();
  // Less than the full 100 is asked for, because a drag begins only past its threshold: the
  // content must get below -150 from -100.
  EXPECT_LT(dragged, -150);
  scroller->RestorePosition(false);
  EXPECT_FLOAT_EQ(X(), -100) << "a drag keeps a position saved without the reset";
  // The position is again -100, since the restore just brought it back, but this time a drag is to
  // drop it.
  scroller->SavePosition(true);
  device->Drag({700, 960}, {600, 960}, 4);
  const float again = X();
  scroller->RestorePosition(false);
  EXPECT_FLOAT_EQ(X(), again) << "and drops one saved with it";
}

TEST_F(ScrollerControls, ClearingSendsPooledItemsBackAndDestroysTheRest) {
  Make();
  auto& prefab = device->App().CreateObject("Row");
  prefab.AddComponent<RectTransform>();
  auto pool = Zelmora::Gui::GuiPool::ObjectPoolRegistry::GetPool(prefab);
  // A weak handle, so the test can ask after the clearing whether the object still exists.
  Ref<SceneObject> pooled(&pool->Spawn());
  // Placed among the content's own items, so the clearing meets a pooled child next to plain ones.
  pooled->SetParent(&scroller->Content()->Owner());
  Ref<SceneObject> plain(&Item("A").Owner());
  scroller->Clear();
  // The checks come after a frame, when the destroyed items are gone.
  device->Frame();
  EXPECT_FALSE(plain.TryGet());
  ASSERT_TRUE(pooled.TryGet());
  EXPECT_FALSE(pooled->ActiveSelf());
  EXPECT_EQ(pool->FreeCount(), 1);
  // The pooled item has left the content too, not just been switched off there.
  EXPECT_EQ(scroller->Content()->Owner().ChildCount(), 0);
}

// One gesture at a steady speed, with the steps that the control should announce for it; an empty
// list means none.
struct SwipeCase {
  const char* what;
  float pixelsPerFrame;
  int frames;
  std::vector<float> steps;
};

// The handlers are called as the toolkit calls them when the finger lifts while it moves, without the stationary
// frame that the engine's input puts before a lift.
TEST(SwipeToNext, AShortSlowSwipeStepsToTheNextCardAgainstItsDirection) {
  // Ten pixels over four frames is a short, slow swipe of 40 in all and gives one step. One pixel
  // over 40 frames is slow as well but takes too long, and 300 a frame is too fast, so neither
  // steps.
  for (const SwipeCase& c : {SwipeCase{"right", 10, 4, {-1}}, SwipeCase{"left", -10, 4, {1}},
                             SwipeCase{"longer than half a second", 1, 40, {}}, SwipeCase{"a fling", 300, 3, {}}}) {
    WidgetFixture fixture;
    fixture.Write("gui/Swipe.json", R"({"name": "Cards", "components": [{"type": "RectTransform"},
        {"type": "CustomHorizontalScroller", "_inertia": 0.5, "_sensitivity": 1, "_highVelocityThreshold": 0.5,
         "_dragForce": 1}]})");
    auto& swipe = *fixture.Spawn("gui/Swipe").GetComponent<CustomHorizontalScroller>();
    std::vector<float> steps;
    // Subscribed before the gesture begins, so no step can be missed.
    swipe.ScrollToNext.Subscribe([&](float direction) { steps.push_back(direction); });
    PointerEventData finger;
    finger.position = {500, 900};
    swipe.OnPointerDown(finger);
    for (int frame = 0; frame < c.frames; ++frame) {
      // Both the delta and the position are kept up to date, since the handlers receive the whole
      // event.
      finger.delta = {c.pixelsPerFrame, 0};
      finger.position += finger.delta;
      swipe.OnDrag(finger);
      fixture.device->Frame();
    }
    EXPECT_EQ(swipe.Velocity() < 0, c.pixelsPerFrame > 0) << c.what << ": a drag to the right moves the value back";
    // No frame runs between the last drag and the lift, so the control still has the speed of the
    // moving finger when it decides.
    swipe.OnPointerUp(finger);
    swipe.OnEndDrag(finger);
    EXPECT_EQ(steps, c.steps) << c.what;
  }
}

}  // namespace
