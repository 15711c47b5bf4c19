// A test scene in a real window on the desktop device, driven by the X server's own input tools: a button press, typing
// into an input field, dragging a collider into a trigger and turning a page; the picture read back for
// sprite order, a mask, text, light, fog and desaturation; and a still scene that draws nothing until the window is
// uncovered or resized. Screenshots go to /tmp/window-shots/.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/Window.h"

// Starts one DesktopDevice for the suite, builds the scene once and lets the tests act on it in
// turn through xdotool. A request to the X server comes back as window events that device->Frame()
// picks up, so a test sends input, runs frames, and then looks at components, at the frame counter
// or at a captured picture. The scene, the window and RenderSettings are shared, so what one test
// leaves changed the next one sees; tests that switch the light, the fog or the window size put
// them back. Without a display or xdotool the tests are skipped.
extern char** environ;

namespace Engine {
namespace {

namespace fs = std::filesystem;
constexpr glm::ivec2 Phone{270, 480};  // a quarter of the design screen: 4 design pixels to a screen pixel

/// Runs one of the X tools and waits for it; no shell is involved.
bool Xdo(std::vector<std::string> arguments) {
  // The program's name goes in as argv[0] before the pointers are collected, because an insert
  // moves the strings and would leave earlier pointers dangling.
  arguments.insert(arguments.begin(), "xdotool");
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  // Sends the child's standard output to /dev/null, so that replies such as the version text stay
  // out of the test log; its standard error still shows.
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "xdotool", &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  // A nonzero result means that no child was started, so there is nothing to wait for.
  if (spawned != 0) return false;
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal has no exit code, so WIFEXITED has to be asked first.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// An unset or empty DISPLAY answers no without starting a process; otherwise running "xdotool
// version" shows whether the tool can be found and run.
bool HasXTools() {
  const char* display = std::getenv("DISPLAY");
  return display && *display && Xdo({"version"});
}

/// Moves the finger where the item is when the press began on it.
struct Follower : Behaviour {
  // Set or cleared when a press begins and kept until it ends, so a finger that went down
  // elsewhere does not pick the item up while passing over it.
  bool held = false;
  void EveryFrame() override {
    const Touch* touch = Input::Current().FindTouch(0);
    if (!touch) return;
    // The 10 is the distance from the camera at which the sprites stand, so the finger's point
    // lands on the item's own plane.
    const Vector3 world = Camera::Main()->ScreenToWorldPoint({touch->position, 10});
    if (touch->phase == TouchPhase::Began)
      held = glm::distance(Vector2(world), Vector2(GetTransform().Position())) < 0.6f;
    // Runs before the release is handled, so the item still takes the finger's position in the
    // frame in which the touch ends.
    if (held) GetTransform().SetPosition(world);
    if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) held = false;
  }
};

/// Each frame's touch phases of finger 0, with the frame's number.
struct PhaseLog : Behaviour {
  std::vector<std::pair<int, TouchPhase>> phases;
  // Counts on from the start of the scene and is not reset when a test clears the phases, so
  // compare frame numbers with one another and not with fixed values.
  int frame = 0;
  void EveryFrame() override {
    ++frame;
    if (const Touch* touch = Input::Current().FindTouch(0);
        touch && touch->phase != TouchPhase::Stationary && touch->phase != TouchPhase::Moved)
      phases.emplace_back(frame, touch->phase);
  }
};

// Both anchors sit at the parent's bottom left corner, so the centre is counted from there in
// design pixels and the size delta is the full size. The field's text, centred at (200, 75) and
// 380 by 130 in a field of 400 by 150, leaves a margin of 10 on each side.
RectTransform& Box(SceneObject& parent, const char* name, Vector2 centre, Vector2 size) {
  auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  rect.SetAnchoredPosition(centre);
  rect.SetSizeDelta(size);
  return rect;
}

Image& Panel(SceneObject& parent, const char* name, Vector2 centre, Vector2 size, Color color) {
  auto& image = Box(parent, name, centre, size).Owner().AddComponent<Image>();
  image.SetColor(color);
  return image;
}

// World objects are placed in units around the middle of the screen and canvas objects in design
// pixels from the bottom left. The tests have the resulting pixels written in: world (2, -3) is
// 135 + 2 * 40 = 215 across and 240 - 3 * 40 = 120 up. Moving or resizing an object here means
// working out those points again.
void BuildTestScene(Scene& scene) {
  auto& view = scene.CreateObject("Camera");
  auto& camera = view.AddComponent<Camera>();
  camera.SetMain(true);
  camera.SetClear(ClearFlags::SolidColor);
  camera.SetBackgroundColor(Color::FromHex("#23284A"));
  camera.SetOrthographicSize(6);  // 40 screen pixels to a world unit
  view.AddComponent<PhaseLog>();
  auto& sun = scene.CreateObject("Light");
  sun.GetTransform().SetLocalEulerAngles({30, -20, 0});
  sun.AddComponent<Light>().SetIntensity(0.8f);
  RenderSettings::Current().ambientColor = {0.3f, 0.3f, 0.3f, 1};

  // An empty art reference with a colour gives a plain rectangle, whose pixels can be compared
  // with that colour. The scale of 1.5 makes it 60 screen pixels wide.
  const auto sprite = [&](const char* name, Vector3 at, Color color, int order) -> SceneObject& {
    auto& object = scene.CreateObject(name);
    object.GetTransform().SetLocalPosition(at);
    object.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    object.AddComponent<SpriteRenderer>(ArtReference{}, color).SetSortingOrder(order);
    return object;
  };
  sprite("Front", {-1.5f, -3, 10}, {1, 0, 0, 1}, 1);  // drawn over the one behind although it is farther in the list
  sprite("Back", {-2, -3, 10}, {0, 0, 1, 1}, 0);
  auto& lit = scene.CreateObject("Lit");
  lit.GetTransform().SetLocalPosition({2, -3, 10});
  lit.GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
  lit.AddComponent<MeshRenderer>(MeshShape::Box, Color{1, 1, 1, 1});

  auto& item = sprite("Item", {0, -1, 10}, {1, 0.8f, 0.2f, 1}, 2);
  item.GetTransform().SetLocalScale({1, 1, 1});
  item.AddComponent<BoxCollider>();
  item.AddComponent<Follower>();
  auto& slot = sprite("Slot", {2, -1, 10}, {0.2f, 0.8f, 0.2f, 1}, 0);
  slot.GetTransform().SetLocalScale({1, 1, 1});
  // The item's collider is left solid and the slot's is the trigger, which is why the drag test
  // listens on the slot.
  slot.AddComponent<BoxCollider>().SetIsTrigger(true);

  auto& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<CanvasScaler>().SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<GraphicRaycaster>();
  auto& button = Panel(canvas, "Button", {270, 1750}, {400, 200}, Color::FromHex("#22B8A6")).Owner();
  button.AddComponent<Button>();
  auto& field = Panel(canvas, "Field", {810, 1750}, {400, 150}, Color::FromHex("#FFF6E5")).Owner();
  auto& typed = Box(field, "Text", {200, 75}, {380, 130}).Owner().AddComponent<Text>();
  typed.SetFontSize(56);
  typed.SetColor(Color::FromHex("#23284A"));
  field.AddComponent<InputField>().SetTextComponent(&typed);
  auto& label = Box(canvas, "Label", {540, 1500}, {1000, 160}).Owner().AddComponent<Text>();
  label.SetText("Tarnwick");
  label.SetFontSize(120);
  label.SetAlignment(TextAnchor::MiddleCenter);
  label.SetColor({1, 1, 1, 1});
  auto& mask = Panel(canvas, "Mask", {200, 1250}, {200, 200}, {0, 0.6f, 0, 1}).Owner();
  mask.AddComponent<Mask>();
  // The child is 600 wide in a mask of 200. It would reach from -100 to 500 across the canvas,
  // while the mask covers 100 to 300, so a point at 450 tells whether the cut works.
  Panel(mask, "Overflow", {100, 100}, {600, 100}, {1, 1, 0, 1});
  Panel(canvas, "Grey", {880, 1250}, {200, 200}, {1, 0, 0, 1}).Material().SetFloat("_Desaturate", 1);

  auto& pages = Panel(canvas, "Pages", {540, 1100}, {800, 300}, {0.1f, 0.1f, 0.2f, 1}).Owner();
  pages.AddComponent<Mask>();
  auto& content = Box(pages, "Content", {0, 0}, {0, 0});
  // The pages start at the same place with the same small size, so their order as children is what
  // tells them apart here; the red share of 0.3, 0.5 and 0.7 shows in a screenshot which one is in
  // view.
  for (int i = 0; i < 3; ++i) Panel(content.Owner(), "Page", {0, 0}, {10, 10}, {0.3f + 0.2f * i, 0.3f, 0.6f, 1});
  auto& scroll = pages.AddComponent<ScrollRect>();
  scroll.SetContent(&content);
  scroll.SetVertical(false);
  pages.AddComponent<ScrollSnap>();
}

// Holds the device as static state for the whole suite, since opening a window for every test
// would be slow. A null device is the sign that the tools are missing, and SetUp turns it into a
// skip.
struct WindowScene : ::testing::Test {
  static inline std::unique_ptr<DesktopDevice> device;
  static inline fs::path data;
  static inline std::string windowId;

  static void SetUpTestSuite() {
    if (!HasXTools()) return;
    // The window system's input method gives letters outside Latin-1 only in a UTF-8 locale.
    setenv("LC_ALL", "C.UTF-8", 1);
    // The process id in the name keeps the data of two runs at the same time apart.
    data = fs::temp_directory_path() / ("tarnwick-window-" + std::to_string(::getpid()));
    CommandLine options;
    options.screen = Phone;
    options.dataDir = data;
    device = std::make_unique<DesktopDevice>(options);
    // The source ignores the scene's name, so "Test" below could be any other name.
    device->App().SetSceneSource([](const std::string&) { return BuildTestScene; });
    device->App().Start("Test");
    windowId = std::to_string(device->GetWindow().NativeId());
    // Key presses go to the focused window, so typing would miss the field without this; --sync
    // waits until the focus has really moved.
    Xdo({"windowfocus", "--sync", windowId});
    Frames(30);
    fs::create_directories("/tmp/window-shots");
  }
  static void TearDownTestSuite() {
    // The device goes first, so that its data folder is still there while it shuts down.
    device.reset();
    fs::remove_all(data);
  }
  void SetUp() override {
    if (!device) GTEST_SKIP() << "needs a display and xdotool";
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) device->Frame();
  }
  /// Frames until the condition holds, for at most three seconds.
  template <class Condition>
  static bool FramesUntil(Condition condition) {
    // The limit is in real time and not in frames, because the X server delivers events at its own
    // pace, however fast the frames run.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!condition() && std::chrono::steady_clock::now() < end) device->Frame();
    // Asks once more after the loop, so a condition met by the last frame counts even when the
    // time has run out. The condition is therefore called several times and must not change
    // anything.
    return condition();
  }
  /// A phone pixel (from the bottom left) as a point of the window, for the X tools.
  static std::vector<std::string> At(Vector2 phone) {
    // PhoneToWindow turns the vertical axis over, and the casts drop fractions. Design (270, 1750)
    // is phone (67.5, 437.5), which in a window 480 high becomes 67 across and 42 down.
    const Vector2 point = device->GetWindow().PhoneToWindow(phone);
    return {std::to_string(static_cast<int>(point.x)), std::to_string(static_cast<int>(point.y))};
  }
  static void MoveTo(Vector2 phone) {
    auto where = At(phone);
    Xdo({"mousemove", "--window", windowId, where[0], where[1]});
  }
  /// A design pixel of the 1080 x 1920 canvas as a phone pixel.
  static Vector2 Design(float x, float y) { return {x / 4, y / 4}; }
  // Tries the loaded scenes first and then the rect transforms below the canvases, returning the
  // first match; of the three objects named "Page" only one can be reached this way. It throws on
  // an unknown name, so callers need no null check.
  static SceneObject& Find(const char* name) {
    for (auto* scene : device->App().LoadedScenes())
      if (auto* found = scene->Find(name)) return *found;
    for (auto* canvas : device->App().FindComponents<Canvas>())
      for (auto* rect : canvas->Owner().GetComponentsInChildren<RectTransform>())
        if (rect->Owner().Name() == name) return rect->Owner();
    throw std::runtime_error(std::string("no ") + name);
  }
  struct Rgb {
    int r, g, b;
  };
  static Rgb Pixel(const CapturedImage& image, Vector2 phone) {
    // Picture rows count from the top and phone pixels from the bottom: in a picture 480 high, y =
    // 120 is row 480 - 1 - 120 = 359.
    const auto* p = image.Pixel(static_cast<int>(phone.x), image.height - 1 - static_cast<int>(phone.y));
    return {p[0], p[1], p[2]};
  }
  static CapturedImage Shot(const char* name) {
    // Lets a change made just before the call reach the screen before the picture is read back.
    Frames(2);
    CapturedImage image = device->Capture();
    image.SavePng(fs::path("/tmp/window-shots") / (std::string(name) + ".png"));
    return image;
  }
};

TEST_F(WindowScene, AClickPressesTheButtonInTwoPhasesOverTwoFrames) {
  int clicks = 0;
  auto subscription = Find("Button").GetComponent<Button>()->OnClick.Subscribe([&] { ++clicks; });
  auto& log = *Find("Camera").GetComponent<PhaseLog>();
  // Drops phases left by earlier input, since the test expects exactly two entries.
  log.phases.clear();
  MoveTo(Design(270, 1750));
  // xdotool sends press and release back to back, so both may be waiting when a frame begins; the
  // test requires that they still reach the scene in separate frames.
  Xdo({"click", "1"});
  ASSERT_TRUE(FramesUntil([&] { return clicks == 1; })) << log.phases.size() << " phase changes";
  ASSERT_EQ(log.phases.size(), 2u);
  EXPECT_EQ(log.phases[0].second, TouchPhase::Began);
  EXPECT_EQ(log.phases[1].second, TouchPhase::Ended);
  EXPECT_GT(log.phases[1].first, log.phases[0].first) << "press and release in different frames";
  // The handler holds a reference to the local counter, so it has to be gone before the test
  // returns, while the button lives on.
  subscription.Dispose();
}

TEST_F(WindowScene, TypedTextArrivesInTheInputField) {
  auto& field = *Find("Field").GetComponent<InputField>();
  MoveTo(Design(810, 1750));
  Xdo({"click", "1"});
  // Typing waits for the focus, as letters sent earlier would have no field to go to.
  ASSERT_TRUE(FramesUntil([&] { return field.IsFocused(); }));
  // Letters outside the keyboard's layout do not arrive through xdotool's momentary remapping of a key here; the
  // headless UI tests type Cyrillic.
  Xdo({"type", "--delay", "30", "Lift 3"});
  EXPECT_TRUE(FramesUntil([&] { return field.GetText() == "Lift 3"; })) << field.GetText();
  Shot("typed");
  // Takes the focus away again, so that later tests do not start with a field being edited.
  field.DeactivateInputField();
  Frames(5);
}

TEST_F(WindowScene, DraggingTheItemIntoTheSlotEntersTheTrigger) {
  // Latched by the handler below: once the item has entered, a later event from another collider
  // cannot set it back.
  bool entered = false;
  auto subscription = Find("Slot").GetComponent<BoxCollider>()->OnTriggerEnter.Subscribe(
      [&](Ref<Collider> other) { entered = entered || other->Owner().Name() == "Item"; });
  const Vector2 from{135, 200}, to{215, 200};  // world (0, -1) to (2, -1)
  MoveTo(from);
  Xdo({"mousedown", "1"});
  // Gives the press time to arrive while the pointer is still on the item; Follower decides at the
  // start of the touch whether it holds the item.
  Frames(3);
  for (int step = 1; step <= 8; ++step) {
    // Eight steps of 10 pixels, a quarter of a world unit each, so the item passes through places
    // in between instead of jumping into the slot.
    MoveTo(from + (to - from) * (step / 8.0f));
    Frames(2);
  }
  Xdo({"mouseup", "1"});
  EXPECT_TRUE(FramesUntil([&] { return entered; }));
  EXPECT_NEAR(Find("Item").GetTransform().Position().x, 2, 0.2f);
  subscription.Dispose();
}

TEST_F(WindowScene, ASwipeTurnsThePage) {
  auto& snap = *Find("Pages").GetComponent<ScrollSnap>();
  ASSERT_EQ(snap.PageCount(), 3);
  // The finger goes left by 600 design pixels, 150 on the phone, within a viewport 800 wide; both
  // ends lie inside the panel, which spans 140 to 940.
  const Vector2 from = Design(900, 1100), to = Design(300, 1100);
  MoveTo(from);
  Xdo({"mousedown", "1"});
  Frames(2);
  for (int step = 1; step <= 5; ++step) {
    MoveTo(from + (to - from) * (step / 5.0f));
    Frames(1);
  }
  Xdo({"mouseup", "1"});
  EXPECT_TRUE(FramesUntil([&] { return snap.CurrentPage() == 1; })) << snap.CurrentPage();
  // The page number can change before the content has come to rest, so the screenshot waits
  // another 60 frames.
  Frames(60);
  Shot("page-turned");
}

TEST_F(WindowScene, ThePictureShowsOrderMaskTextLightFogAndGrey) {
  const auto image = Shot("scene");
  // Pixel 65 is world x = (65 - 135) / 40 = -1.75, inside both Front (-2.25 to -0.75) and Back
  // (-2.75 to -1.25). Pixel 40, used below, is -2.375, which Back alone covers.
  const Rgb overlap = Pixel(image, {65, 120});  // where the two sprites overlap
  EXPECT_GT(overlap.r, 200) << "the higher sorting order is in front";
  EXPECT_LT(overlap.b, 50);
  EXPECT_GT(Pixel(image, {40, 120}).b, 200) << "the sprite behind shows beside it";

  const Rgb inMask = Pixel(image, Design(200, 1250)), pastMask = Pixel(image, Design(450, 1250));
  // The child's yellow adds up to about 510 and the mask's own green to about 153, so 400 tells
  // the child from the bare mask.
  EXPECT_GT(inMask.r + inMask.g, 400) << "the overflowing child inside its mask";
  EXPECT_LT(pastMask.r, 100) << "and cut off outside it";

  int bright = 0;  // the white label over the dark background
  for (int x = 20; x < 250; ++x)
    for (int y = 360; y < 390; ++y) bright += Pixel(image, {static_cast<float>(x), static_cast<float>(y)}).r > 200;
  EXPECT_GT(bright, 100) << "the label's glyphs are drawn";

  const Rgb grey = Pixel(image, Design(880, 1250));
  EXPECT_NEAR(grey.r, grey.g, 3) << "the desaturated red is grey";
  EXPECT_NEAR(grey.g, grey.b, 3);
  // Equal channels would also be true of black, so this makes sure that something was drawn.
  EXPECT_GT(grey.r, 20);

  const Vector2 box{215, 120};
  const Rgb lit = Pixel(image, box);
  auto& light = *Find("Light").GetComponent<Light>();
  // The lit value was read from the first picture, before the switch; with the light off, the
  // ambient 0.3 is what remains on the box.
  light.SetEnabled(false);
  const Rgb unlit = Pixel(Shot("unlit"), box);
  light.SetEnabled(true);
  EXPECT_GT(lit.r, unlit.r + 20) << "the light brightens the box";

  auto& settings = RenderSettings::Current();
  settings.fog = true;
  settings.fogMode = FogMode::Linear;
  settings.fogColor = {0.9f, 0.5f, 0.1f, 1};
  settings.fogStart = 0;
  settings.fogEnd = 5;  // everything at depth 10 is lost in it
  const Rgb fogged = Pixel(Shot("fog"), box);
  settings.fog = false;
  // With the fog complete the box takes the fog's colour: 0.9, 0.5 and 0.1 of 255 are about 230,
  // 128 and 26.
  EXPECT_NEAR(fogged.r, 230, 12);
  EXPECT_NEAR(fogged.g, 128, 12);
  EXPECT_NEAR(fogged.b, 26, 12);
}

TEST_F(WindowScene, AStillSceneDrawsNothingUntilTheWindowIsUncoveredOrResized) {
  // Lets changes left by the test before be drawn first, so that they do not count against the
  // still scene.
  Frames(10);
  const int drawn = device->DrawnFrames();
  Frames(30);
  EXPECT_EQ(device->DrawnFrames(), drawn) << "nothing changed, so nothing was drawn";

  Xdo({"windowunmap", "--sync", windowId});
  Xdo({"windowmap", "--sync", windowId});
  EXPECT_TRUE(FramesUntil([&] { return device->DrawnFrames() > drawn; })) << "uncovered";
  Frames(10);
  // Counted afresh after the window has settled, so the next increase comes from the resize and
  // not from the uncovering.
  const int shown = device->DrawnFrames();
  // Wider than the phone's 270 by 480 shape, so the picture cannot fill the window and the
  // screenshot shows the bars.
  Xdo({"windowsize", "--sync", windowId, "360", "480"});
  EXPECT_TRUE(FramesUntil([&] { return device->DrawnFrames() > shown; })) << "resized";
  Frames(10);
  Shot("resized-letterboxed");
  // The other tests rely on this size and on the focus, and they share the window, so both are
  // restored in case tests run in another order or are repeated.
  Xdo({"windowsize", "--sync", windowId, std::to_string(Phone.x), std::to_string(Phone.y)});
  Frames(10);
  Xdo({"windowfocus", "--sync", windowId});
}

}  // namespace
}  // namespace Engine
