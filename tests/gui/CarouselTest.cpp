// The recycling carousel from a template, dragged with the toolkit's own pointer events on the stepped clock.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "WidgetFixture.h"
#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gui/effects/UiSpace.h"
#include "gui/widgets/Carousel.h"
#include "gui/widgets/ChatCarousel.h"

using namespace Engine;
using Zelmora::Gui::ICarouselFactory;
using Zelmora::Gui::ICarouselItem;
using namespace Zelmora::Gui::Carousel;

namespace {

/// A view that shows an integer; its object is named after it.
class NumberView final : public ICarouselItem<int> {
 public:
  NumberView(RectTransform& parent, Vector2 size) {
    auto& object = parent.Owner().CreateChild("view");
    _rect = &object.AddComponent<RectTransform>();
    _rect->SetSizeDelta(size);
    _object = &object;
  }
  const int& Data() const override { return _data; }
  void SetData(const int& data) override { _data = data; }
  RectTransform& Rect() override { return *_rect; }
  // Renames the object to its number. Watch reads the entry back from the name, so a view has to
  // be initialised before a frame is checked.
  void Init(const int& data) override {
    _data = data;
    _object->SetName(std::to_string(data));
  }
  // The word marks a view that is out of use. Watch skips it by this name, as std::stoi would
  // throw on it.
  void Clear() override { _object->SetName("cleared"); }
  void Dispose() override {}

 private:
  Ref<SceneObject> _object;
  RectTransform* _rect;
  int _data = -1;
};

struct NumberFactory final : ICarouselFactory<int> {
  Vector2 size;
  int made = 0;
  explicit NumberFactory(Vector2 cell) : size(cell) {}
  std::shared_ptr<ICarouselItem<int>> Create(RectTransform& parent) override {
    ++made;
    return std::make_shared<NumberView>(parent, size);
  }
};

// The layout is one whole component object, pasted in after the content's RectTransform. The view
// carries an Image and the canvas a raycaster, which give the pointer's strokes something to hit.
std::string CarouselTemplate(const std::string& scroller, bool looped, const std::string& layout) {
  return R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
   "children": [{"name": "View", "components": [
       {"type": "RectTransform", "sizeDelta": [1000, 1000]},
       {"type": "Image", "color": [0.2, 0.2, 0.3, 1]},
       {"type": ")" +
         scroller + R"(", "_content": "View/Content", "_looped": )" + (looped ? "true" : "false") +
         R"(, "_inertia": {"Condition": false, "Value": 0.135}}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [1000, 1000]},
       )" +
         layout + R"(]}]}]})";
}

struct Variant {
  const char* name;
  bool horizontal;
  bool looped;
};

struct Carousels : ::testing::TestWithParam<Variant>, WidgetFixture {};

/// Per frame: the views in sibling order show consecutive entries, nothing seen twice moves differently from the
/// rest, and the views never grow in number.
struct Watch {
  RectTransform* content = nullptr;
  RectTransform* view = nullptr;
  int entries = 0;
  bool looped = false;
  int axis = 0;
  std::map<int, Vector2> last;
  // Entries whose pivot has been inside the view since the set was last cleared; a pass ends when
  // it holds them all.
  std::set<int> seen;
  // Zero means not counted yet: the first check takes the count that later frames may not exceed.
  std::size_t children = 0;
  // Counts each failure, though only the first five are reported; the stroke loops stop as soon as
  // it is not zero.
  int failures = 0;

  void Check() {
    std::vector<std::pair<int, Vector2>> shown;
    for (auto& child : content->Owner().Children())
      if (child->ActiveSelf() && child->Name() != "cleared")
        shown.emplace_back(std::stoi(child->Name()),
                           Zelmora::Gui::Effects::CanvasPivot(*child->GetComponent<RectTransform>()));
    if (children == 0) children = content->Owner().ChildCount();
    auto fail = [&](const std::string& what) {
      if (++failures <= 5) ADD_FAILURE() << what;
    };
    if (static_cast<std::size_t>(content->Owner().ChildCount()) > children) fail("the views grew");
    for (std::size_t i = 1; i < shown.size(); ++i) {
      // In a looped list of 10000, entry 9999 is followed by (9999 + 1) % 10000 = 0. In a plain
      // list it would need 10000, which is no entry, so nothing may follow it.
      const int expected = looped ? (shown[i - 1].first + 1) % entries : shown[i - 1].first + 1;
      if (shown[i].first != expected)
        fail("views out of order: " + std::to_string(shown[i - 1].first) + " then " + std::to_string(shown[i].first));
    }
    std::optional<Vector2> moved;
    const auto corners = view->CanvasCorners();
    for (auto& [data, at] : shown) {
      // An entry without a position from the previous frame has just come in, so it has nothing to
      // be compared with.
      if (auto found = last.find(data); found != last.end()) {
        const Vector2 delta = at - found->second;
        // The first entry present in both frames sets the step; the others must match it within
        // 0.01 units, whatever the finger did.
        if (!moved) moved = delta;
        if (glm::length(delta - *moved) > 0.01f) fail("entry " + std::to_string(data) + " jumped");
      }
      if (at[axis] >= corners[0][axis] && at[axis] <= corners[2][axis]) seen.insert(data);
    }
    // Rebuilt rather than added to, so an entry that left and comes back later is not measured
    // against an old place.
    last.clear();
    for (auto& [data, at] : shown) last[data] = at;
  }
};

TEST_P(Carousels, TenThousandEntriesComeByInOrderToTheEndAndBack) {
  const Variant variant = GetParam();
  const std::string layout =
      variant.horizontal ? R"({"type": "HorizontalLayoutGroup", "spacing": 10, "padding": {"left": 20, "right": 30},
               "childForceExpandWidth": false, "childForceExpandHeight": false})"
                         : R"({"type": "GridLayoutGroup", "cellSize": [300, 100], "spacing": [10, 10],
               "constraint": "FixedColumnCount", "constraintCount": 3})";
  Write("gui/Carousel.json",
        CarouselTemplate(variant.horizontal ? "CarouselHorizontalScroller" : "CarouselVerticalScroller", variant.looped,
                         layout));
  auto& canvas = Spawn("gui/Carousel");
  auto& viewObject = *canvas.Find("View");
  auto& scroller = *viewObject.GetComponent<CarouselScroller>();
  const Vector2 cell = variant.horizontal ? Vector2(100, 1000) : Vector2(300, 100);
  auto factory = std::make_shared<NumberFactory>(cell);
  Carousel<int> carousel(scroller, factory, nullptr);
  EXPECT_EQ(carousel.RowMultiplier(), variant.horizontal ? 1 : 3);
  const int entries = 10000;
  auto data = std::make_shared<std::vector<int>>();
  for (int i = 0; i < entries; ++i) data->push_back(i);
  carousel.Init(data, false, nullptr, std::nullopt);
  device->Frames(3);

  Watch watch{scroller.Content(), viewObject.GetComponent<RectTransform>(), entries, variant.looped,
              variant.horizontal ? 0 : 1};
  const int id = device->App().OnStage(FrameStage::Draw, [&] { watch.Check(); });
  // One finger stroke after another across the view, 95 units a frame: less than a view, so one swap a frame keeps up.
  const int axis = variant.horizontal ? 0 : 1;
  // A stroke runs from 450 before (540, 960) to 450 beyond it on the tested axis. Forward in the
  // horizontal case goes from x 990 to x 90.
  auto stroke = [&](float direction) {
    Vector2 from(540, 960), to(540, 960);
    from[axis] -= direction * 450;
    to[axis] += direction * 450;
    device->Drag(from, to, 10);
  };
  // Forward is towards later entries: content moves left (horizontal) or up (vertical).
  const float forward = variant.horizontal ? -1.0f : 1.0f;
  int strokes = 0;
  auto allSeen = [&] { return watch.seen.size() == static_cast<std::size_t>(entries); };
  // In the line case the list is about 10000 * 110 = 1.1 million units long and a stroke covers
  // 900, so the limit of 20000 only ends a run that has got stuck. A failure ends it too.
  while (!allSeen() && strokes < 20000 && watch.failures == 0) {
    stroke(forward);
    ++strokes;
  }
  EXPECT_TRUE(allSeen()) << watch.seen.size() << " entries came by in " << strokes << " strokes";
  watch.seen.clear();
  while (!allSeen() && strokes < 40000 && watch.failures == 0) {
    stroke(-forward);
    ++strokes;
  }
  EXPECT_TRUE(allSeen()) << "every entry came by on the way back";
  // Counts the views created over both passes. With 1000 units of view and 110 for each column or
  // row, about ten stand in it at once; the grid's 36 are twelve rows of three.
  EXPECT_LE(factory->made, variant.horizontal ? 13 : 36) << "a view's worth and spares, no more";
  // The stage handler refers to the local watch, and the device outlives this test body, so the
  // handler has to be removed here.
  device->App().RemoveStage(id);
}

// The last argument names each case after its variant, so a test ends in "/LoopedGrid" and not in
// a number. The names have to differ from each other.
INSTANTIATE_TEST_SUITE_P(LineAndGrid, Carousels,
                         ::testing::Values(Variant{"Line", true, false}, Variant{"LoopedLine", true, true},
                                           Variant{"Grid", false, false}, Variant{"LoopedGrid", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
