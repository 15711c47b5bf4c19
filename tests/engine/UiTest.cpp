// The UI toolkit on the headless device: rectangles, raycasts and their blocking, clicks and drags, text layout
// with the game's font, and the canvas passes of the draw list.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/graphics/DrawListBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;

namespace {

struct UiFixture : ::testing::Test {
  HeadlessDevice device;
  UiFixture() { device.App().Static<DrawListBuilder>().SetWindowSize({540, 960}); }  // half the design screen

  // The raycaster belongs to the set because elements on a canvas without one get no hits. With
  // the scaler at half size, elements are placed in design pixels while taps and raycasts use
  // screen pixels.
  SceneObject& MakeCanvas(const char* name, int order = 0) {
    auto& object = device.App().CreateObject(name);
    object.AddComponent<RectTransform>();
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    object.AddComponent<Canvas>().SetSortingOrder(order);
    object.AddComponent<GraphicRaycaster>();
    return object;
  }
  /// A child rectangle centred at `at` (design pixels from the bottom left) of `size`.
  template <class G = Image>
  G& Element(SceneObject& parent, const char* name, Vector2 at, Vector2 size = {200, 200}) {
    auto& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<RectTransform>();
    // With both anchors on the parent's bottom left corner, the anchored position counts from that
    // corner and the size delta is the plain size, whatever the parent measures.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return object.AddComponent<G>();
  }
  // Takes screen pixels, so a design point has to be halved first. A miss gives "none", which lets
  // a case expect it like a name.
  std::string HitAt(Vector2 screen) {
    auto* graphic = EventSystem::Current().Raycast(screen);
    return graphic ? graphic->Owner().Name() : "none";
  }
};

TEST_F(UiFixture, RectanglesFollowAnchorsPivotAndTheScaler) {
  auto& canvas = MakeCanvas("Canvas");
  EXPECT_FLOAT_EQ(canvas.GetComponent<Canvas>()->ScaleFactor(), 0.5f);
  EXPECT_EQ(canvas.GetComponent<Canvas>()->Size(), Vector2(1080, 1920));
  auto& panel = canvas.CreateChild("Panel").AddComponent<RectTransform>();
  panel.SetAnchorMin({0, 1});  // a top bar, 200 high, inset 20 at the sides
  panel.SetAnchorMax({1, 1});
  panel.SetPivot({0.5f, 1});
  // The anchors span the whole top edge, so the delta is added to 1080: the panel is 1040 wide,
  // with 20 free at either side. With the pivot on the top edge, the height of 200 hangs down from
  // 1920 to 1720.
  panel.SetSizeDelta({-40, 200});
  auto corners = panel.CanvasCorners();
  EXPECT_EQ(corners[0], Vector2(20, 1720));
  EXPECT_EQ(corners[2], Vector2(1060, 1920));
  EXPECT_EQ(panel.OffsetMin(), Vector2(20, -200));
  EXPECT_EQ(panel.OffsetMax(), Vector2(-20, 0));
  // Only the top right corner moves; the left edge stays at 20. The panel is then 1060 wide with
  // its middle at 550.
  panel.SetOffsetMax({0, 0});
  EXPECT_EQ(panel.CanvasCorners()[2], Vector2(1080, 1920));
  // Halved about that middle, the half width drops from 530 to 265, which puts the right edge at
  // 815. The top edge holds the pivot and stays where it is.
  panel.Owner().GetTransform().SetLocalScale({0.5f, 0.5f, 1});  // about the pivot, the top middle
  EXPECT_EQ(panel.CanvasCorners()[2], Vector2(550 + 265, 1920));
}

TEST_F(UiFixture, DeeplyNestedRectanglesEachInsetFromTheOneAbove) {
  // Forty levels: a rectangle that asked the one above twice would take 2^40 steps here.
  auto* parent = &MakeCanvas("Canvas");
  RectTransform* inner = nullptr;
  for (int level = 0; level < 40; ++level) {
    parent = &parent->CreateChild("Level" + std::to_string(level));
    inner = &parent->AddComponent<RectTransform>();
    inner->SetAnchorMin({0, 0});
    inner->SetAnchorMax({1, 1});
    // A delta of -20 takes 10 off either side. Over forty levels that makes 400 a side, so x = 390
    // lies just outside the innermost rectangle.
    inner->SetSizeDelta({-20, -20});
  }
  const auto corners = inner->CanvasCorners();
  EXPECT_EQ(corners[0], Vector2(400, 400));
  EXPECT_EQ(corners[2], Vector2(1080 - 400, 1920 - 400));
  EXPECT_TRUE(inner->ContainsCanvasPoint({540, 960}));
  EXPECT_FALSE(inner->ContainsCanvasPoint({390, 960}));
}

TEST_F(UiFixture, RaycastsTakeTheFrontmostAndHonourBlocking) {
  auto& back = MakeCanvas("Back", 0);
  auto& front = MakeCanvas("Front", 5);
  Element(back, "Floor", {540, 960}, {1080, 1920});
  Element(back, "Card", {300, 300});
  Element(front, "Popup", {300, 300}, {100, 100});
  auto& label = Element(back, "Label", {800, 300});
  struct Case {
    const char* name;
    Vector2 designPoint;
    std::function<void()> change;
    std::string expected;
  };
  // Popup covers 250 to 350 in both directions and Card 200 to 400, so (350, 370) misses Popup and
  // lands on Card. Floor lies there too, but it was created before Card and is behind it.
  const Case cases[] = {
      {"the higher sorting order", {300, 300}, [] {}, "Popup"},
      {"later siblings are in front", {350, 370}, [] {}, "Card"},
      {"a non-target lets touches through", {800, 300}, [&] { label.SetRaycastTarget(false); }, "Floor"},
      {"a group that does not block",
       {300, 300},
       [&] { front.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
       "Card"},
      {"no raycaster, no hits",
       {300, 300},
       [&] { back.DestroyComponent(*back.GetComponent<GraphicRaycaster>()); },
       "none"},
  };
  // The scene is built once and the changes pile up, so the order of the cases matters. In the
  // last one Popup already lets touches through, and once Back loses its raycaster nothing is left
  // to hit.
  for (auto& test : cases) {
    SCOPED_TRACE(test.name);
    test.change();
    device.Frame();
    EXPECT_EQ(HitAt(test.designPoint * 0.5f), test.expected);
  }
}

TEST_F(UiFixture, ClicksNeedPressAndReleaseOnTheButtonWithinTheDragThreshold) {
  auto& canvas = MakeCanvas("Canvas");
  auto& button = Element<Button>(canvas, "Play", {540, 1500}, {300, 120});
  // The image gives the raycast a graphic to hit; the button on the same object then gets the
  // click.
  button.Owner().AddComponent<Image>();
  int clicks = 0;
  button.OnClick.Subscribe([&] { ++clicks; });
  const Vector2 play = Vector2(540, 1500) * 0.5f;
  device.Tap(play);
  EXPECT_EQ(clicks, 1);
  // On screen the button is 150 by 60. Moving 30 sideways stays on it and 200 upwards leaves it,
  // so what decides here is where the finger lifts, not how far it went.
  device.Drag(play, play + Vector2(30, 0), 3);  // within the button, ends on it: still a click
  EXPECT_EQ(clicks, 2);
  device.Drag(play, play + Vector2(0, 200), 3);  // ends elsewhere
  EXPECT_EQ(clicks, 2);
  button.SetInteractable(false);
  device.Tap(play);
  EXPECT_EQ(clicks, 2);
  button.SetInteractable(true);
  // The button's own flag is true again, so the missing click comes from the group on the canvas
  // above it.
  canvas.AddComponent<CanvasGroup>().SetInteractable(false);
  device.Tap(play);
  EXPECT_EQ(clicks, 2);
}

struct Dragger : Behaviour, BeginDragHandler, DragHandler, EndDragHandler, PointerClickHandler {
  std::vector<std::string> log;
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  void OnDrag(PointerEventData&) override { log.push_back("drag"); }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
  void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
};

TEST_F(UiFixture, DragsBeginPastTheThreshold) {
  auto& canvas = MakeCanvas("Canvas");
  // The handlers sit on the canvas while the finger lands on Area, its child, so the events have
  // to travel up to the parent to be logged.
  auto& dragger = canvas.AddComponent<Dragger>();
  Element(canvas, "Area", {540, 960}, {1080, 1920});
  device.Drag({100, 100}, {108, 100}, 3);  // within the 10 screen pixels
  EXPECT_EQ(dragger.log, (std::vector<std::string>{"click"}));
  dragger.log.clear();
  device.Drag({100, 100}, {115, 100}, 3);
  // Order matters here: the click comes before the end of the drag. Passing the threshold does not
  // suppress the click, because the finger lifts on the same area.
  EXPECT_EQ(dragger.log, (std::vector<std::string>{"begin", "drag", "drag", "click", "end"}));
}

TEST_F(UiFixture, PointerOverUiHoldsInTheLiftFrameAndDestroyedElementsGetNothing) {
  auto& canvas = MakeCanvas("Canvas");
  auto& button = Element<Button>(canvas, "Ok", {540, 960});
  button.Owner().AddComponent<Image>();
  int clicks = 0;
  button.OnClick.Subscribe([&] { ++clicks; });
  auto& events = EventSystem::Current();
  const Vector2 ok(270, 480);
  device.Tap(ok);
  // Tap returns while the touch is in its last frame. The pointer still counts as over the UI
  // then, so code that acts on a lifted finger can tell that the touch belonged to the UI.
  ASSERT_EQ(Input::Current().FindTouch(0)->phase, TouchPhase::Ended);
  EXPECT_TRUE(events.IsPointerOverUI(0));
  device.Frame();
  EXPECT_FALSE(events.IsPointerOverUI(0));

  device.Press(ok);
  device.Frame();
  EXPECT_TRUE(events.IsPointerOverUI(0));
  button.Owner().Destroy();  // between press and release
  // The button reference must not be used from here on. The lift happens where the pressed element
  // used to be, and the count staying at 1 shows that no late click was sent.
  device.Release(ok);
  device.PlayUntilLifted();
  device.Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(events.IsPointerOverUI(0));
}

TEST_F(UiFixture, TextWrapsShrinksAndMeasuresCyrillic) {
  ASSERT_NE(device.App().Find<Font>(), nullptr) << "TARNWICK_FONT names the game's font";
  auto& canvas = MakeCanvas("Canvas");
  auto& text = Element<Text>(canvas, "Label", {540, 960}, {300, 400});
  text.SetFontSize(40);
  text.SetText("Press the call button");
  auto wrapped = text.Layout();
  EXPECT_GT(wrapped.lineWidths.size(), 1u);
  for (float width : wrapped.lineWidths) EXPECT_LE(width, 300);
  EXPECT_TRUE(wrapped.fits);

  text.SetText("ЖДИТЕ ЛИФТ");
  text.SetWrap(false);
  // Both strings have ten characters, so a difference in width comes from the glyphs and not from
  // the count.
  const float cyrillic = text.PreferredSize().x;
  text.SetText("WAIT LIFT!");
  EXPECT_GT(cyrillic, 0);
  EXPECT_NE(cyrillic, text.PreferredSize().x);

  text.SetText("НЕВЕРОЯТНО ДЛИННОЕ СЛОВО");
  // Wrapping is still off, so only a smaller font can bring this line into the 300 wide box, even
  // though the range allows sizes up to 80.
  text.SetBestFit(true, 10, 80);
  auto shrunk = text.Layout();
  EXPECT_LT(shrunk.fontSize, 40);
  EXPECT_GE(shrunk.fontSize, 10);
  EXPECT_TRUE(shrunk.fits);
  text.SetAlignment(TextAnchor::MiddleCenter);
  auto centred = text.Layout();
  EXPECT_NEAR(centred.glyphs.front().pen.x + centred.lineWidths.front() / 2, 0, 0.5f);  // the rect is pivot-centred
}

TEST_F(UiFixture, ANumberStaysOnOneLineAndBestFitShrinksIt) {
  ASSERT_NE(device.App().Find<Font>(), nullptr) << "TARNWICK_FONT names the game's font";
  auto& canvas = MakeCanvas("Canvas");
  auto& text = Element<Text>(canvas, "Label", {540, 960}, {120, 60});
  text.SetFontSize(40);
  auto lines = [&] {  // the text of each line, split where the baseline drops
    const TextLayout layout = text.Layout();
    std::vector<std::u32string> found;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
      // The split relies on the glyphs of a line sharing exactly the same baseline value, so no
      // tolerance is used.
      if (i == 0 || layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) found.emplace_back();
      found.back() += layout.glyphs[i].codepoint;
    }
    return found;
  };

  text.SetText("2147483647");
  EXPECT_EQ(lines(), std::vector<std::u32string>{U"2147483647"}) << "runs past the side rather than split";
  EXPECT_FALSE(text.Layout().fits);
  text.SetText("+12,500 coins");
  // The first line holds the whole amount, so the break falls at the space and not at the sign or
  // the comma.
  EXPECT_EQ(lines().front(), U"+12,500");

  text.SetText("2147483647");
  text.SetBestFit(true, 10, 40);
  const auto shrunk = text.Layout();
  EXPECT_EQ(shrunk.lineWidths.size(), 1u);
  EXPECT_TRUE(shrunk.fits);
  EXPECT_LT(shrunk.fontSize, 40);

  text.SetBestFit(false);
  text.SetText("ПРОДОЛЖИТЬИГРУ");
  EXPECT_GT(lines().size(), 1u) << "a word of letters still breaks between them";
  EXPECT_FALSE(text.Layout().fits);
}

TEST_F(UiFixture, CanvasesBecomePassesInSortingOrderWithClips) {
  // Top is created first but has the higher order, so the passes below must come from sorting and
  // not from creation.
  auto& top = MakeCanvas("Top", 10);
  auto& game = MakeCanvas("Game", 0);
  auto& icon = Element(top, "Icon", {100, 100});
  icon.SetSprite({"art/gui/icon.svg"});
  icon.SetArtPixels({64, 64});
  auto& window = Element(game, "Window", {540, 960}, {400, 400});
  window.Owner().AddComponent<Mask>();
  window.Material().SetFloat("_Desaturate", 1);
  // Its centre is the window's bottom left corner, so part of it lies outside the mask. At 200 by
  // 100 it is larger than two borders of 16 in both directions, which leaves an area for all nine
  // pieces of the sliced image.
  auto& frame = Element(window.Owner(), "Frame", {0, 0}, {200, 100});
  frame.SetType(ImageType::Sliced);
  frame.SetBorder({16, 16, 16, 16});
  frame.SetArtPixels({64, 64});
  game.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  device.Frame();
  const DrawList& list = device.App().Static<DrawListBuilder>().Build();
  ASSERT_EQ(list.passes.size(), 2u);
  auto& first = list.passes[0];
  ASSERT_EQ(first.items.size(), 1u + 9u);
  EXPECT_EQ(first.items[0].source, "Window");
  EXPECT_EQ(first.items[0].desaturate, 1);
  EXPECT_FLOAT_EQ(first.items[0].color.a, 0.5f);
  EXPECT_EQ(first.items[0].textureSize, glm::ivec2(200, 200));  // 400 design pixels on a half-size screen
  EXPECT_EQ(first.items[0].clip, -1);
  ASSERT_EQ(first.clips.size(), 1u);
  // The window is centred at (270, 480) on screen and measures 200 by 200, so its clip starts at
  // (170, 380). The mask does not clip the window itself, which has index -1, but what is inside
  // it, which refers to clip 0.
  EXPECT_EQ(first.clips[0], (Rect{170, 380, 200, 200}));
  EXPECT_EQ(first.items[1].clip, 0);
  // At half scale the 64 art pixels need a texture of 32, and the border of 16 becomes the 8 by 8
  // corner checked below.
  EXPECT_EQ(first.items[1].textureSize, glm::ivec2(32, 32));
  EXPECT_EQ(first.items[1].corners[2] - first.items[1].corners[0], Vector3(8, 8, 0));  // a corner keeps its size
  EXPECT_EQ(list.passes[1].items[0].source, "Icon");
}

}  // namespace
