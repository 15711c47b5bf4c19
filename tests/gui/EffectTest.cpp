// The UI effects from templates on the stepped clock: the reward flight, the pop-ins, the lookup tables, the stacked
// graphic effects and the outline.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gui/effects/ColorsMap.h"
#include "gui/effects/CustomOutline.h"
#include "gui/effects/GuiEffect.h"
#include "gui/effects/GuiEffectState.h"
#include "gui/effects/RewardAnimator.h"
#include "gui/effects/RewardFX.h"
#include "gui/effects/SpritesMap.h"
#include "gui/effects/UIWindowPopupFx.h"
#include "gui/effects/UiSpace.h"

using namespace Engine;
using Kestrine::Common::UI::RewardAnimator;
using Kestrine::Common::UI::RewardFX;
namespace Fx = Zelmora::Utils::GuiEffect;

namespace {

struct Effects : ::testing::Test, WidgetFixture {
  std::vector<std::string> logged;
  // The handler writes to the list above, which is declared first and so exists before the first
  // message can arrive.
  int listener = Logger::AddListener([this](const LogMessage& message) { logged.push_back(message.text); });
  // The logger outlives the test, so the handler has to go before the fixture it points to.
  ~Effects() override { Logger::RemoveListener(listener); }
};

// Three flights share one pool: one of three icons, one of two that overlaps it, and one of five
// that starts when all are at rest.
TEST_F(Effects, ARewardFlightPopsFliesAndKeepsItsIconsOnSchedule) {
  Write("gui/Coin.json", R"({"name": "Coin", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]},
                                                           {"type": "Image"}]})");
  Write("gui/Reward.json", R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "RewardAnimator", "rewardNumber": 3, "rewardTemplate": "gui/Coin", "rewardParent": "Icons",
       "target": "Wallet", "spawnRadius": 30, "scaleEasing": "OutQuad"}],
    "children": [{"name": "Icons", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}]},
                 {"name": "Wallet", "components": [{"type": "RectTransform", "anchoredPosition": [400, 800]}]}]})");
  auto& canvas = Spawn("gui/Reward");
  auto& animator = *canvas.GetComponent<RewardAnimator>();
  // Negative means not raised yet. Only the first event's time is kept, because later spawns may
  // raise the events again.
  double started = -1, completed = -1;
  int hits = 0;
  auto& time = device->App().GetTime();
  animator.OnMoveAnimationStarted.Subscribe([&] {
    if (started < 0) started = time.GameTime();
  });
  animator.OnComplete.Subscribe([&] {
    if (completed < 0) completed = time.GameTime();
  });
  animator.OnTargetHit.Subscribe([&](Unit) { ++hits; });
  const double start = time.GameTime();
  animator.SpawnReward();
  ASSERT_EQ(animator.Pool().size(), 3u);
  device->Play(0.1);
  for (auto& icon : animator.Pool()) EXPECT_TRUE(icon->isActive);
  // A second spawn while three fly uses only new icons: five in all.
  animator.SpawnReward(2, std::nullopt);
  EXPECT_EQ(animator.Pool().size(), 5u);
  device->Play(3);
  EXPECT_NEAR(started - start, 1.3, 0.03);
  EXPECT_EQ(hits, 5);
  for (auto& icon : animator.Pool()) {
    EXPECT_FALSE(icon->isActive);
    // At rest an icon is invisible by its alpha and still stands on the wallet, so its place can
    // be compared after the flight.
    EXPECT_EQ(icon->canvasGroup->Alpha(), 0);
    const Vector2 at = Zelmora::Gui::Effects::CanvasPivot(*icon->rectTransform);
    EXPECT_NEAR(
        glm::distance(at, Zelmora::Gui::Effects::CanvasPivot(*canvas.Find("Wallet")->GetComponent<RectTransform>())), 0,
        0.01f);
  }
  // The next spawn reuses them: the pool grows only to the largest flight.
  animator.SpawnReward(5, std::nullopt);
  EXPECT_EQ(animator.Pool().size(), 5u);
  const auto& pool = animator.Pool();
  device->Frames(2);
  EXPECT_GT(pool[0]->Owner().GetTransform().LocalScale().x, 0) << "the first pops in at once";
  EXPECT_EQ(pool[4]->Owner().GetTransform().LocalScale().x, 0) << "the fifth waits 0.8 s";
  // The fifth icon's wait of four steps of 0.2 s, the 0.3 s pop and a small margin.
  device->Play(0.8 + 0.3 + 0.05);
  EXPECT_NEAR(pool[4]->Owner().GetTransform().LocalScale().x, 1.4f, 1e-4) << "1.8 less four steps of 0.1";
  EXPECT_GT(completed, 0);
  EXPECT_NEAR(completed - start, 2.4, 0.03);
}

// The flight's end is worked out in the units of the icons' parent, which is scaled by 2, and
// compared here in canvas units.
TEST_F(Effects, TheSecondSpawnFormAddsItsTargetOffsetInTheScaledParentsUnits) {
  Write("gui/Coin.json", R"({"name": "Coin", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]},
                                                           {"type": "Image"}]})");
  Write("gui/Reward.json", R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "RewardAnimator", "rewardTemplate": "gui/Coin", "rewardParent": "Icons", "spawnRadius": 0,
       "targetOffset": [10, -5, 0]}],
    "children": [{"name": "Icons", "scale": [2, 2, 1],
                  "components": [{"type": "RectTransform", "sizeDelta": [540, 960]}]},
                 {"name": "Wallet", "components": [{"type": "RectTransform", "anchoredPosition": [300, 700]}]}]})");
  auto& canvas = Spawn("gui/Reward");
  auto& animator = *canvas.GetComponent<RewardAnimator>();
  // This form names the target object in the call, as the template sets none; the offset still
  // comes from the template.
  animator.SpawnReward(1, Vector3(0, 0, 0), *canvas.Find("Wallet"));
  device->Play(3);
  ASSERT_EQ(animator.Pool().size(), 1u);
  const Vector2 wallet = Zelmora::Gui::Effects::CanvasPivot(*canvas.Find("Wallet")->GetComponent<RectTransform>());
  const Vector2 at = Zelmora::Gui::Effects::CanvasPivot(*animator.Pool()[0]->rectTransform);
  // The parent doubles its units: the offset of (10, -5) lands 20 and -10 canvas units from the wallet.
  EXPECT_NEAR(at.x - wallet.x, 20, 0.01f);
  EXPECT_NEAR(at.y - wallet.y, -10, 0.01f);
}

TEST_F(Effects, IconsFlyingUnderAnotherParentOutliveTheirAnimatorQuietly) {
  Write("gui/Coin.json", R"({"name": "Coin", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]},
                                                           {"type": "Image"}]})");
  // The icons' parent lies beside the animator's object and not under it, so the icons survive
  // when that object is destroyed.
  Write("gui/Reward.json", R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
    "children": [{"name": "Icons", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}]},
                 {"name": "Wallet", "components": [{"type": "RectTransform", "anchoredPosition": [400, 800]}]},
                 {"name": "Shop", "components": [{"type": "RectTransform"},
                   {"type": "RewardAnimator", "rewardNumber": 3, "rewardTemplate": "gui/Coin",
                    "rewardParent": "Icons", "target": "Wallet"}]}]})");
  // Gone while the icons wait to pop in, while they rise, and while they fly: the icons stay with their parent and
  // nothing the animator left behind runs.
  for (const bool wholeObject : {true, false})
    for (const double gone : {0.1, 0.5, 1.5}) {
      // Each of the six passes, two ways of removal at three moments, has a canvas of its own.
      auto& canvas = Spawn("gui/Reward");
      auto& shop = *canvas.Find("Shop");
      auto& animator = *shop.GetComponent<RewardAnimator>();
      int events = 0;
      animator.OnTargetHit.Subscribe([&](Unit) { ++events; });
      animator.OnComplete.Subscribe([&] { ++events; });
      animator.SpawnReward();
      device->Play(gone);
      // Events raised before the removal are allowed; the count just may not grow after it.
      const int before = events;
      if (wholeObject)
        shop.Destroy();
      else
        shop.DestroyComponent(animator);
      device->Play(3);
      EXPECT_EQ(events, before) << gone;
      EXPECT_EQ(canvas.Find("Icons")->ChildCount(), 3) << gone;
      canvas.Destroy();
      // The frame lets the destruction take effect before the next pass spawns its canvas.
      device->Frame();
    }
  // The message is streamed only when the check fails, so front() is not reached on an empty list.
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(Effects, AWindowPopupStartedTwiceEndsAtTheScalesItHad) {
  Write("gui/Window.json", R"({"name": "Window", "components": [{"type": "RectTransform"},
      {"type": "UIWindowPopupFx", "elements": ["A", "B", "C"]}],
    "children": [{"name": "A", "scale": [2, 2, 1]}, {"name": "B"}, {"name": "C", "active": false}]})");
  auto& window = Spawn("gui/Window");
  auto& popup = *window.GetComponent<Kestrine::Common::Modules::UI::UIWindowPopupFx>();
  int ended = 0;
  popup.EffectEnded.Subscribe([&](Unit) { ++ended; });
  popup.StartFx();
  // Five frames leave both pop-ins under way. A second start that took these part-way scales as
  // its targets would leave A short of 2.
  device->Frames(5);
  popup.StartFx();  // the first pop-ins end at their targets and raise their events
  EXPECT_EQ(ended, 2);
  // Counted from the second start, 0.65 s is past A's 0.5 s but short of B's 0.7 s; the next 0.2 s
  // make it 0.85 s.
  device->Play(0.65);
  EXPECT_EQ(ended, 3) << "A's tween lasts 0.5 s";
  device->Play(0.2);
  EXPECT_EQ(ended, 4) << "B's lasts 0.7 s; C is inactive";
  EXPECT_EQ(window.Find("A")->GetTransform().LocalScale(), Vector3(2, 2, 1));
  EXPECT_EQ(window.Find("B")->GetTransform().LocalScale(), Vector3(1, 1, 1));
}

TEST_F(Effects, ALabelPopsInStaysAndPutsItselfAwayEachTimeItIsShown) {
  Write("gui/Label.json", R"({"name": "Label", "components": [{"type": "RectTransform"}, {"type": "LabelPopupFx"}]})");
  auto& label = Spawn("gui/Label");
  auto scale = [&] { return label.GetTransform().LocalScale().x; };
  // The second pass shows that showing the label again starts the whole course anew, from 0.3.
  for (int shown = 0; shown < 2; ++shown) {
    EXPECT_FLOAT_EQ(scale(), 0.3f) << shown;
    device->Play(0.55);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "popped in and staying";
    // 0.55 + 0.9 = 1.45 s since it was shown; it has to put itself away within one second more.
    device->Play(0.9);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "still staying";
    EXPECT_TRUE(device->PlayUntil([&] { return !label.ActiveSelf(); }, 1)) << "puts itself away";
    label.SetActive(true);  // shown again: from the start
  }
}

TEST_F(Effects, TablesReportUnknownKeys) {
  Zelmora::UI::ColorsMap colors;
  colors.Entries().push_back({"gold", Color(1, 0.8f, 0, 1)});
  colors.Entries().push_back({"gold", Color(0, 0, 0, 1)});
  EXPECT_EQ(colors["gold"], Color(1, 0.8f, 0, 1)) << "the first entry wins";
  // An unknown key gives white here, while GetColor below gives the caller's fallback; both log
  // the miss.
  EXPECT_EQ(colors["silver"], Color(1, 1, 1, 1));
  EXPECT_EQ(colors.GetColor("silver", Color(0, 0, 1, 1)), Color(0, 0, 1, 1));
  Zelmora::UI::SpritesMap sprites;
  sprites.Entries().push_back({"coin", {"Icons/Coin.svg"}});
  EXPECT_EQ(sprites["coin"]->path, "Icons/Coin.svg");
  EXPECT_FALSE(sprites["gem"]);
  // Two colour misses and one sprite miss; the lookups that found their keys logged nothing.
  ASSERT_EQ(logged.size(), 3u);
  EXPECT_EQ(logged[0], "No color with key: silver");
  EXPECT_EQ(logged[2], "No sprite with key: gem");
}

// Each effect is recorded with its owner, and what a graphic shows follows from the records left.
// The order matters: desaturation goes on first and grey second, so that withdrawing the first has
// something to uncover.
TEST_F(Effects, GraphicEffectsStackByOwnerAndTypeAndComeOffWithTheLast) {
  Write("gui/Panel.json", R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "GuiEffect", "desaturateMaterial": "Grey", "grayColor": [0.4, 0.4, 0.4, 1]}],
    "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [1, 0, 0, 1]}],
                  "children": [{"name": "Label", "components": [{"type": "RectTransform"},
                                 {"type": "Text", "color": [0.8, 0.4, 0.2, 0.5]}]},
                               {"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                 {"type": "SkipDesaturate"}]}]}]})");
  auto& canvas = Spawn("gui/Panel");
  auto& icon = *canvas.Find("Icon")->GetComponent<Image>();
  auto& label = *canvas.Find("Icon/Label")->GetComponent<Text>();
  auto& badge = *canvas.Find("Icon/Badge")->GetComponent<Image>();
  // Only the addresses matter: they tell the two owners apart.
  int a = 0, b = 0;
  // Reaches the icon's children as well: the label is darkened through its colour, and the marked
  // badge is left out.
  Fx::GuiEffect::Desaturate(icon.Owner(), &a, true);
  EXPECT_EQ(icon.Material().Float("_Desaturate"), 1);
  EXPECT_EQ(icon.Material().name, "Grey");
  EXPECT_EQ(label.Material().Float("_Desaturate"), 0) << "text keeps its material";
  EXPECT_EQ(label.GetColor(), Color(0.2f, 0.1f, 0.05f, 0.5f)) << "a quarter of its brightness, alpha unchanged";
  EXPECT_EQ(badge.Owner().GetComponent<Fx::GuiEffectState>(), nullptr) << "the marker keeps it out";
  Fx::GuiEffect::GrayEffect(icon.Owner(), &b);
  EXPECT_EQ(icon.Material().Float("_Desaturate"), 1) << "grey is recorded, not shown over desaturation";
  // Withdraws only the first owner's desaturation; the second owner's grey, recorded underneath,
  // then shows.
  Fx::GuiEffect::Reset(icon.Owner(), &a);
  EXPECT_EQ(icon.GetColor(), Color(0.4f, 0.4f, 0.4f, 1));
  EXPECT_EQ(icon.Material().Float("_Desaturate"), 0);
  EXPECT_EQ(badge.GetColor(), Color(0.4f, 0.4f, 0.4f, 1)) << "grey reaches the marked object";
  Fx::GuiEffect::Reset(icon.Owner(), &b);
  EXPECT_EQ(icon.GetColor(), Color(1, 0, 0, 1));
  EXPECT_EQ(label.GetColor(), Color(0.8f, 0.4f, 0.2f, 0.5f));
  EXPECT_EQ(icon.Owner().GetComponent<Fx::GuiEffectState>(), nullptr) << "the last withdrawal removes the state";
  // A fresh state records the colour as it is now.
  icon.SetColor(Color(0, 1, 0, 1));
  // Two owners put on the same effect here, so the first reset has to leave it in place and only
  // the second may take it off.
  Fx::GuiEffect::GrayEffect(icon.Owner(), &a);
  Fx::GuiEffect::GrayEffect(icon.Owner(), &b);
  Fx::GuiEffect::Reset(icon.Owner(), &a);
  EXPECT_EQ(icon.GetColor(), Color(0.4f, 0.4f, 0.4f, 1)) << "the second owner's grey stays";
  Fx::GuiEffect::Reset(icon.Owner(), &b);
  // Back to green, the colour at the time the new state was made, and not to the template's red.
  EXPECT_EQ(icon.GetColor(), Color(0, 1, 0, 1));
}

TEST_F(Effects, WithoutAGuiEffectInTheSceneGreyAndDesaturationLogAnErrorAndRecordNothing) {
  Write("gui/Bare.json", R"({"name": "Icon", "components": [{"type": "RectTransform"},
                                                           {"type": "Image", "color": [1, 0, 0, 1]}]})");
  auto& icon = Spawn("gui/Bare");
  int owner = 0;
  Fx::GuiEffect::Desaturate(icon, &owner, true);
  Fx::GuiEffect::GrayEffect(icon, &owner);
  int errors = 0;
  for (auto& text : logged) errors += text.find("No GuiEffect in the scene") != std::string::npos;
  EXPECT_EQ(errors, 2);
  // No state and no colour change: the two calls leave the icon as the template made it.
  EXPECT_EQ(icon.GetComponent<Fx::GuiEffectState>(), nullptr);
  EXPECT_EQ(icon.GetComponent<Image>()->GetColor(), Color(1, 0, 0, 1));
  // A material of the caller's own needs no scene settings.
  const UiMaterial own{"Own", {{"_Desaturate", 1}}};
  // The last argument passes the material to use, so the scene's settings are not needed.
  Fx::GuiEffect::Desaturate(icon, &owner, false, &own);
  EXPECT_EQ(icon.GetComponent<Image>()->Material(), own);
}

TEST_F(Effects, AnOutlineDrawsEightCopiesUnderTheGlyphsAndAGlintBand) {
  using Kestrine::Common::Modules::UI::CustomOutline;
  // The string reads like a std::bitset, highest vertex first: "000100" is vertex 2 alone.
  struct Case {
    int vertex, width;
    const char* lit;  // vertices 5..0
  };
  // The band runs its width to either side of the given vertex and wraps round six: vertex 0 with
  // width 1 lights 5, 0 and 1, and vertex -1 is 5. A negative width lights none.
  for (const Case c : {Case{2, 0, "000100"}, Case{0, 1, "100011"}, Case{3, -1, "000000"}, Case{-1, 0, "100000"}})
    EXPECT_EQ(CustomOutline::GlintVertices(c.vertex, c.width).to_string(), c.lit) << c.vertex << " " << c.width;
  CustomOutline outline;
  outline.SetEffectColor(Color(0, 0, 0, 1));
  outline.SetSize(2);
  // Three glyphs become nine passes of three, eight outline copies and the glyphs themselves: 9 *
  // 3 = 27.
  std::vector<DrawItem> items(3);
  for (auto& item : items) item.color = Color(1, 1, 1, 0.5f);
  outline.ModifyMesh(items, 1.5f);
  ASSERT_EQ(items.size(), 27u);
  // The size of 2 times the pixel factor of 1.5 gives 3. The items' corners start at the origin,
  // so the corner shows the pass's offset directly.
  EXPECT_EQ(items[0].corners[0], Vector3(3, 3, 0)) << "the first pass goes up and right by the size in pixels";
  // Pass n, counted from 0, starts at item 3 * n, so item 12 opens the fifth. Its offset is 3 *
  // 1.5 = 4.5.
  EXPECT_EQ(items[12].corners[0], Vector3(0, 4.5f, 0)) << "the fifth goes straight up, half again as far";
  EXPECT_EQ(items[0].color, Color(0, 0, 0, 0.5f)) << "the effect colour takes the graphic's alpha";
  EXPECT_EQ(items[26].color, Color(1, 1, 1, 0.5f)) << "the glyphs last, unchanged";
}

}  // namespace
