// The carousel scrollers' edges and coasting, and the swipe control, through the toolkit's pointer events.
#include <gtest/gtest.h>

#include <cmath>

#include "WidgetFixture.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "gui/widgets/CarouselHorizontalScroller.h"
#include "gui/widgets/CustomHorizontalScroller.h"

using namespace Engine;
using Zelmora::Gui::CustomHorizontalScroller;
using Zelmora::Gui::Carousel::CarouselScroller;

namespace {

// These tests send pointer gestures to the carousel scroller and the swipe control and check how
// they move, settle and lay out. Most scroller tests build a view 1000 wide over 3000 of content
// through the helper, which runs three frames so the layout is ready. Movement is then read at
// chosen moments: while the finger is down, just after the lift, and after enough time to come to
// rest. Frames of no time are mixed in, since speeds worked out per elapsed time must stay finite.
struct Scrollers : ::testing::Test, WidgetFixture {
  CarouselScroller* Make(const std::string& fields) {
    Write("gui/Strip.json", R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "GraphicRaycaster"}],
      "children": [{"name": "View", "components": [{"type": "RectTransform", "sizeDelta": [1000, 400]},
          {"type": "Image"}, {"type": "CarouselHorizontalScroller", "_content": "View/Content")" +
                                fields + R"(}],
        "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [100, 400]},
            {"type": "HorizontalLayoutGroup", "childForceExpandWidth": false, "childForceExpandHeight": false}],
          "children": [{"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [1500, 400]}]},
                       {"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [1500, 400]}]}]}]}]})");
    auto* scroller = Spawn("gui/Strip").Find("View")->GetComponent<CarouselScroller>();
    device->Frames(3);
    return scroller;
  }
  bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
};

TEST_F(Scrollers, AnElasticEdgeGivesOnlyPartOfADragPastItAndSpringsBack) {
  // Inertia is off, so after the lift only the edge's spring moves the content.
  auto* scroller = Make(R"(, "_inertia": {"Condition": false, "Value": 0.135})");
  EXPECT_EQ(scroller->ContentPosition(), Vector2(0, 0));
  EXPECT_EQ(scroller->horizontalNormalizedPosition(), 0);
  // Past the left edge by the view's width: the content follows by (1 - 1/1.55) of it. The drag begins where the
  // finger crosses the drag threshold.
  device->Press({60, 960});
  device->Frame();
  device->Move({80, 960});
  device->Frame();
  // Ten moves of 100 take the finger from 80 to 1080, exactly the view's width.
  for (int step = 1; step <= 10; ++step) {
    device->Move({80 + 100.0f * step, 960});
    device->Frame();
  }
  // Read before the lift, because the spring starts to pull the content back once the finger is
  // gone.
  const float followed = scroller->ContentPosition().x;
  device->Release({1080, 960});
  device->PlayUntilLifted();
  // 1000 * (1 - 1 / 1.55) is about 355, so the content follows by roughly a third of the drag. The
  // margin of 12 leaves room for the drag threshold.
  EXPECT_NEAR(followed, 1000 * (1 - 1 / 1.55f), 12);
  device->Play(1);
  EXPECT_NEAR(scroller->ContentPosition().x, 0, 0.5f) << "back at the edge";
}

TEST_F(Scrollers, AFlingCoastsUntilSlowAndAFrameOfNoTimeChangesNothing) {
  auto* scroller = Make("");
  device->Drag({900, 960}, {300, 960}, 6);
  const float released = scroller->ContentPosition().x;
  device->Frame();
  EXPECT_LT(scroller->ContentPosition().x, released) << "inertia carries it on";
  // A first frame of no time runs before the position is noted, so the comparison is between two
  // such frames.
  device->Frame(0);
  const Vector2 before = scroller->ContentPosition();
  device->Frame(0);
  EXPECT_EQ(scroller->ContentPosition(), before);
  // A division by the zero frame time would leave an infinite or undefined speed here.
  EXPECT_TRUE(Finite(scroller->Velocity()));
  device->Play(8);
  // The speed must be exactly zero, not just small: the coasting is cut off once it is slow
  // enough, so the content truly stops.
  EXPECT_EQ(scroller->Velocity(), Vector2(0, 0));
  const float rest = scroller->ContentPosition().x;
  device->Play(0.5);
  EXPECT_EQ(scroller->ContentPosition().x, rest);
  EXPECT_TRUE(Finite(scroller->ContentPosition()));
}

TEST_F(Scrollers, AShortListAlignedToTheCentreStandsInTheMiddleOfTheView) {
  // Two items of 200 with a gap of 20 take 420, less than the view's 1000, so there is room left
  // to centre them in.
  Write("gui/Centred.json", R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [{"name": "View", "components": [{"type": "RectTransform", "sizeDelta": [1000, 400]},
          {"type": "CarouselHorizontalScroller", "_content": "View/Content", "_alignToCenter": true}],
        "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5],
            "anchorMax": [0, 0.5], "sizeDelta": [100, 400]}, {"type": "LayoutElement"},
            {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter",
             "childForceExpandWidth": false, "childForceExpandHeight": false}],
          "children": [{"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [200, 400]}]},
                       {"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [200, 400]}]}]}]}]})");
  auto& view = *Spawn("gui/Centred").Find("View");
  device->Frames(3);
  auto& content = *view.Find("Content")->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(content.LocalRect().width, 1000) << "the layout element's minimum is the view's width";
  const auto viewCorners = view.GetComponent<RectTransform>()->CanvasCorners();
  const auto a = view.Find("Content/A")->GetComponent<RectTransform>()->CanvasCorners();
  const auto b = view.Find("Content/B")->GetComponent<RectTransform>()->CanvasCorners();
  // Corner 0 is on the left side and corner 2 on the right, so the two checks measure the free
  // space at both ends.
  EXPECT_NEAR(a[0].x - viewCorners[0].x, 290, 0.01f) << "(1000 - 420) / 2 on the left";
  EXPECT_NEAR(viewCorners[2].x - b[2].x, 290, 0.01f) << "and as much on the right";
}

TEST_F(Scrollers, AScrollerMeasuresAtPostLayoutOnlyAndIsNotCalledOnceDisabled) {
  auto* scroller = Make("");
  // Disabling also clears the mark of a finished layout, which gives the stages below a clean
  // start.
  scroller->SetEnabled(false);
  EXPECT_FALSE(scroller->HasRebuiltLayout());
  // The two earlier stages must leave the mark unset, because the sizes are not final until the
  // layout has run.
  for (auto stage : {CanvasUpdate::Prelayout, CanvasUpdate::Layout}) {
    scroller->Rebuild(stage);
    EXPECT_FALSE(scroller->HasRebuiltLayout());
  }
  scroller->Rebuild(CanvasUpdate::PostLayout);
  EXPECT_TRUE(scroller->HasRebuiltLayout());
  // Enabled it registers for the next layout; disabled again before that, it takes the registration back.
  scroller->SetEnabled(true);
  scroller->SetEnabled(false);
  // A registration left behind would be carried out in this frame and set the mark on a disabled
  // scroller.
  device->Frame();
  EXPECT_FALSE(scroller->HasRebuiltLayout());
  scroller->SetEnabled(true);
  device->Frame();
  EXPECT_TRUE(scroller->HasRebuiltLayout());
}

TEST_F(Scrollers, AScrollerAtRestLaysNothingOutAndFitsItsContentAgainWhenAViewComes) {
  auto* scroller = Make("");
  auto& content = *scroller->Content();
  auto& group = *content.Owner().GetComponent<LayoutGroup>();
  EXPECT_FLOAT_EQ(content.LocalRect().width, 3000);
  // Counted once the strip has settled, so any later increase means that a resting scroller caused
  // a layout.
  const int laidOut = group.LayoutCount();
  device->Play(1);
  EXPECT_EQ(group.LayoutCount(), laidOut) << "a resting carousel measures its bounds and nothing more";
  // The new item of 500 is added to the 3000 already there, and the content grows without a call
  // to the scroller.
  content.Owner().CreateChild("C").AddComponent<RectTransform>().SetSizeDelta({500, 400});
  device->Frames(2);
  EXPECT_FLOAT_EQ(content.LocalRect().width, 3500);
  // Dragged and let go, it coasts and settles, then rests again.
  device->Drag({900, 960}, {300, 960}, 6);
  device->Play(8);
  // The count may rise during the drag and the coasting; it is taken again only after eight
  // seconds, when both are over.
  const int settled = group.LayoutCount();
  device->Play(1);
  EXPECT_EQ(group.LayoutCount(), settled);
}

TEST_F(Scrollers, TheSwipeValueWrapsAndTheMagnetPullsTheShortWay) {
  Write("gui/Swipe.json", R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "GraphicRaycaster"}],
      "children": [{"name": "Cards", "components": [{"type": "RectTransform", "sizeDelta": [1080, 800]},
          {"type": "Image"}, {"type": "CustomHorizontalScroller", "_inertia": 0.5, "_sensitivity": 1,
           "_highVelocityThreshold": 0.05, "_decelerationRate": 4, "_clickThreshold": 400, "_clickTime": 0.3}]}]})");
  auto& swipe = *Spawn("gui/Swipe").Find("Cards")->GetComponent<CustomHorizontalScroller>();
  std::vector<Vector3> clicks;
  swipe.Click.Subscribe([&](Vector3 at) { clicks.push_back(at); });
  // Down and up at one place, within the click's limits of distance and time, so it counts as a
  // click and not as a swipe.
  device->Tap({500, 900});
  // Stops the test here if no click came, since the next line reads the first entry.
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], Vector3(500, 900, 0));
  // Dragging to the right moves the value back, wrapping below 0.
  swipe.NormalizedValue = 0.01f;
  device->Drag({300, 900}, {700, 900}, 8);
  // A value just below 0 continues from 1. Going back by 0.1 from 0.01, for example, gives 0.91,
  // so a large value shows the wrap.
  EXPECT_GT(swipe.NormalizedValue, 0.5f) << swipe.NormalizedValue;
  // Without this wait the leftover speed would mix with the magnet's pull.
  device->Play(4);  // the swipe's coasting dies down
  swipe.NormalizedValue = 0.1f;
  // From 0.1 to 0.9 it is 0.8 forwards but only 0.2 backwards through 0, so the magnet must pull
  // backwards.
  swipe.SetMagnetPosition(0.9f);
  // Only a few frames, so the value has begun to fall but has not yet passed 0, where it would
  // jump to nearly 1.
  device->Frames(5);
  EXPECT_LT(swipe.NormalizedValue, 0.1f) << "pulled backwards towards 0";
  device->Play(6);
  EXPECT_NEAR(swipe.NormalizedValue, 0.9f, 0.02f);
  // An unknown density counts as 160 and a frame of no time moves nothing.
  Screen::Set(Screen::Size(), 0, Screen::SafeArea());
  device->Drag({300, 900}, {400, 900}, 4);
  // No density and no elapsed time are the two possible zero divisors, and the drag above leaves a
  // movement to be worked out with them.
  device->Frame(0);
  EXPECT_TRUE(std::isfinite(swipe.NormalizedValue));
  EXPECT_TRUE(std::isfinite(swipe.Velocity()));
}

}  // namespace
