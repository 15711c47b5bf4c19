/*
 * Draws the advertisement state of the base class and feeds the player's actions back into it.
 * Refresh builds the canvas on first use and then copies the state onto it. Two hooks run each
 * frame: a delivered callback that queues itself again and takes input, and an Animate handler
 * that counts the rewarded video down. Both end an ad through EndCovering, which comes back to
 * Refresh before the listeners are told.
 */
#include "engine/services/AdvertisementOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Screen.h"
#include "engine/input/RawInput.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

const Color Ink = Color::FromHex("#23284A");
const Color MutedCream = Color::FromHex("#FFF6E5").WithAlpha(0.55f);

/// A child rectangle between two anchors, inset by the offsets.
RectTransform& Area(SceneObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 offsetMin = {0, 0}, Vector2 offsetMax = {0, 0}) {
  auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetOffsetMin(offsetMin);
  rect.SetOffsetMax(offsetMax);
  return rect;
}

Text& Label(SceneObject& parent, const char* name, const char* text, float size, Color color) {
  auto& label = Area(parent, name, {0, 0}, {1, 1}).Owner().AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetAlignment(TextAnchor::MiddleCenter);
  label.SetColor(color);
  // OnCross compares the object hit with the cross itself, so the mark lying over the cross must
  // not catch the ray.
  label.SetRaycastTarget(false);
  return label;
}

/// How far the safe area stays from each edge of the screen, in design pixels: left, bottom, right, top.
Vector4 SafeMargins(const Canvas& canvas) {
  const Rect safe = Screen::SafeArea();
  const auto screen = Screen::Size();
  // On a screen 2400 high with a safe area from y = 60 and 2240 high, the top margin is 2400 - 60
  // - 2240 = 100 pixels, or 50 design pixels at scale 2. Negative margins become 0.
  const Vector4 margins{safe.x, safe.y, screen.x - safe.x - safe.width, screen.y - safe.y - safe.height};
  return glm::max(margins, Vector4(0)) / canvas.ScaleFactor();
}

}  // namespace

AdvertisementOverlay::AdvertisementOverlay() {
  _stage = Application::Current().OnStage(FrameStage::Animate, [this] { Tick(); });
  DeliverNextFrame();
}

AdvertisementOverlay::~AdvertisementOverlay() {
  // The language callback captures this, so its subscription must end with the overlay.
  _language.Dispose();
  if (Application::Exists()) Application::Current().RemoveStage(_stage);
}

void AdvertisementOverlay::DeliverNextFrame() {
  Application::Current().Deliver([this, alive = Alive()] {
    if (alive.expired()) return;
    // Each delivery queues the next; the chain stops once the token has expired.
    DeliverNextFrame();
    TakeInput();
  });
}

void AdvertisementOverlay::Build() {
  // Refresh calls this every time, so an existing canvas must be left as it is.
  if (_root) return;
  auto& root = Application::Current().PersistentScene().CreateObject("Advertisements");
  root.AddComponent<RectTransform>();
  auto& scaler = root.AddComponent<CanvasScaler>();
  scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({1080, 1920});
  auto& canvas = root.AddComponent<Canvas>();
  canvas.SetSortingOrder(SortingOrder);
  root.AddComponent<GraphicRaycaster>();
  _root = Ref<SceneObject>(&root);

  auto& banner = Area(root, "Banner", {0, 0}, {1, 0}, {0, 0}, {0, BannerHeight}).Owner();
  banner.AddComponent<Image>().SetColor(Ink);
  _labels.emplace_back(&Label(banner, "Label", "", 40, MutedCream));
  banner.SetActive(false);
  _bannerBar = Ref<SceneObject>(&banner);

  auto& view = Area(root, "BannerView", {0, 1}, {1, 1}).Owner();
  view.AddComponent<Image>().SetColor(Ink);
  _labels.emplace_back(&Label(view, "Label", "", 40, MutedCream));
  view.SetActive(false);
  _bannerView = Ref<SceneObject>(&view);

  auto& cover = Area(root, "Cover", {0, 0}, {1, 1}).Owner();
  cover.AddComponent<Image>().SetColor(Ink);
  _labels.emplace_back(&Label(cover, "Label", "", 64, MutedCream));
  // A box 300 wide and 180 high whose top edge lies 120 below the middle of the cover.
  auto& countdownArea = Area(cover, "Countdown", {0.5f, 0.5f}, {0.5f, 0.5f}, {-150, -300}, {150, -120});
  _countdown = Ref<Text>(&Label(countdownArea.Owner(), "Seconds", "", 120, MutedCream));
  // A square of 140, set 50 in from the top right corner before the safe margins are added.
  auto& cross = Area(cover, "Cross", {1, 1}, {1, 1}, {-190, -190}, {-50, -50}).Owner();
  cross.AddComponent<Image>().SetColor(MutedCream.WithAlpha(0.25f));
  Label(cross, "Mark", "X", 80, MutedCream);
  _cross = Ref<SceneObject>(&cross);
  cover.SetActive(false);
  _cover = Ref<SceneObject>(&cover);

  // Subscribed last, when every label that Translate fills is in the list.
  _language = Localization::Current().Language.Subscribe([this](const std::string&) { Translate(); });
}

void AdvertisementOverlay::Translate() {
  const std::string label = Localization::Current().Get(LabelKey);
  for (auto& text : _labels)
    if (text) text->SetText(label);
}

void AdvertisementOverlay::KeepClearOfTheScreenEdges() {
  // The banner stands on the home bar, its ink running down to the screen's edge, and the cross stays off the notch.
  const float scale = _root->GetComponent<Canvas>()->ScaleFactor();
  const Vector4 margins = SafeMargins(*_root->GetComponent<Canvas>());
  _bannerBar->GetComponent<RectTransform>()->SetOffsetMax({0, margins.y + BannerHeight});
  // The label is the bar's first child, as Build made it. With a bottom margin of 60 the bar is
  // 190 high and the label fills 60 to 190, clear of the home bar.
  _bannerBar->Children().front()->GetComponent<RectTransform>()->SetOffsetMin({0, margins.y});
  auto* cross = _cross->GetComponent<RectTransform>();
  // Both corners move by the right and top margins, so the cross keeps its size: a top margin of
  // 100 puts it from -290 to -150.
  cross->SetOffsetMin({-190 - margins.z, -190 - margins.w});
  cross->SetOffsetMax({-50 - margins.z, -50 - margins.w});
  // The banner view's top is where the game asked, in screen pixels from the top.
  const float top = static_cast<float>(BannerViewTop()) / scale;
  auto* view = _bannerView->GetComponent<RectTransform>();
  // Asked for 200 pixels at scale 2, the view runs from 100 to 230 design pixels below the top.
  view->SetOffsetMin({0, -top - BannerHeight});
  view->SetOffsetMax({0, -top});
}

void AdvertisementOverlay::Refresh() {
  Build();
  // Tick refreshes every frame while a video plays, so the countdown may restart only when the
  // covering ad changes.
  if (CoveringNow() != _drawn) {
    // A new ad came up, or the one showing closed.
    _drawn = CoveringNow();
    _pressedCross = false;
    _justCovered = IsShowing();
    _secondsLeft = _drawn == Covering::Rewarded ? RewardedSeconds : 0;
  }
  KeepClearOfTheScreenEdges();
  _bannerBar->SetActive(BottomBannerShown());
  _bannerView->SetActive(BannerViewShown());
  _cover->SetActive(IsShowing());
  _countdown->Owner().SetActive(_drawn == Covering::Rewarded);
  // Rounded up, so 4.2 seconds left reads 5 and the count does not show 0 while the video still
  // runs.
  if (_drawn == Covering::Rewarded) _countdown->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
}

bool AdvertisementOverlay::OnCross(Vector2 screenPoint) const {
  auto* hit = EventSystem::Current().Raycast(screenPoint);
  return hit && _cross && &hit->Owner() == _cross.TryGet();
}

Vector2 AdvertisementOverlay::CrossPosition() const {
  if (!_cross) return {0, 0};
  const auto corners = _cross->GetComponent<RectTransform>()->CanvasCorners();
  const float scale = _root->GetComponent<Canvas>()->ScaleFactor();
  // Averaging opposite corners gives the middle in canvas units. Without margins on a 1080 by 1920
  // canvas that is (960, 1800), which at scale 0.5 is pixel (480, 900).
  return (corners[0] + corners[2]) * 0.5f * scale;
}

void AdvertisementOverlay::TakeInput() {
  // With nothing covering, the queues stay untouched for the game.
  if (!IsShowing()) return;
  auto& app = Application::Current();
  auto& raw = app.Static<RawInputQueue>();
  bool close = false;
  for (const auto& event : raw.pointers) {
    // Other fingers cannot close the ad, yet their events are dropped below with the rest.
    if (event.finger != 0) continue;
    if (event.kind == RawPointerKind::Down) _pressedCross = OnCross(event.position);
    if (event.kind == RawPointerKind::Cancel) _pressedCross = false;
    if (event.kind == RawPointerKind::Up) {
      // Several touches can arrive in one frame; a close already earned is kept when a later
      // release misses the cross.
      close = close || (_pressedCross && OnCross(event.position));
      _pressedCross = false;
    }
  }
  // The game lets go of whatever it held when the ad came up, as when the window loses focus.
  const bool letGo = std::exchange(_justCovered, false) || raw.focusLost;
  // Everything queued is dropped and only the focus loss is put back, so the game releases its
  // input once as the ad appears and again if the window really loses focus.
  raw = RawInputQueue{};
  raw.focusLost = letGo;
  app.Static<RawWheelQueue>().delta = {0, 0};
  // Done after the queues are emptied, so the touch that closed the ad does not reach the game.
  // False means a rewarded video ends without its reward.
  if (close) EndCovering(false);
}

void AdvertisementOverlay::Tick() {
  if (CoveringNow() != Covering::Rewarded) return;
  // Unscaled time keeps the video running while the game's clock is slowed or paused.
  _secondsLeft -= Application::Current().GetTime().UnscaledDeltaTime();
  if (_secondsLeft <= 0) {
    EndCovering(true);
    // EndCovering has already refreshed, and its listener may have started another ad.
    return;
  }
  Refresh();
}

}  // namespace Engine
