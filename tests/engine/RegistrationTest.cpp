// The engine's registered types: a template that uses every kind of engine component loads with its fields, lays out,
// reacts and draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "AssetFolder.h"
#include "LogRecording.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawListBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace Engine;

namespace {

// Object references such as Canvas/Panel/Sound/Check are paths that start below the root. The
// scroll view names the scrollbar Bar, which comes later in the text, so references can only be
// resolved once the whole tree exists. The camera's type carries the Engine prefix and the others
// do not, which covers both spellings.
constexpr const char* Everything = R"({"name": "Everything", "children": [
  {"name": "Camera", "position": [0, 0, -10], "components": [
    {"type": "Engine.Camera", "main": true, "orthographicSize": 5, "clearFlags": "SolidColor",
     "backgroundColor": "#23284A"}]},
  {"name": "Sun", "components": [{"type": "Light", "intensity": 0.5, "shadows": "Hard"}]},
  {"name": "Door", "layer": "UI", "components": [
    {"type": "SpriteRenderer", "sprite": "art/door.svg", "color": "#FFFFFFCC", "sortingOrder": 2},
    {"type": "BoxCollider", "size": [2, 3], "isTrigger": true},
    {"type": "AudioSource", "clip": "sounds/creak.wav", "volume": 0.25}]},
  {"name": "Wall", "components": [
    {"type": "MeshRenderer", "shape": "Box", "castShadows": false,
     "materials": [{"name": "Paint", "color": "#63C7C0", "emission": [0.1, 0, 0, 1]}]},
    {"type": "CircleCollider", "radius": 2}]},
  {"name": "Sparks", "components": [{"type": "ParticleEffect", "settings": {"burst": 5, "loop": false,
     "startColor": "#FFD000", "blend": "Additive"}}]},
  {"name": "Canvas", "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "sortingOrder": 3},
    {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920]},
    {"type": "GraphicRaycaster"},
    {"type": "CanvasGroup", "alpha": 0.9}], "children": [
    {"name": "Panel", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image", "color": "#221F2B", "imageType": "Simple"},
      {"type": "Mask", "showMaskGraphic": true},
      {"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": "UpperCenter", "childForceExpandHeight": false,
       "padding": {"left": 20, "right": 20, "top": 30, "bottom": 0}}], "children": [
      {"name": "Title", "components": [
        {"type": "RectTransform", "sizeDelta": [600, 80]},
        {"type": "Text", "text": "Настройки", "color": "#F3E4C8", "settings": {"fontSize": 48, "alignment": "MiddleCenter"}},
        {"type": "Shadow", "effectDistance": [2, -2]},
        {"type": "LayoutElement", "preferredHeight": 80}]},
      {"name": "Play", "components": [
        {"type": "RectTransform", "sizeDelta": [400, 120]},
        {"type": "Image", "color": "#E3A93C"},
        {"type": "Button", "colors": {"pressedColor": "#AAAAAA", "fadeDuration": 0}},
        {"type": "EventTrigger"}]},
      {"name": "Sound", "components": [
        {"type": "RectTransform", "sizeDelta": [120, 120]},
        {"type": "Image"},
        {"type": "Toggle", "isOn": true, "graphic": "Canvas/Panel/Sound/Check"}], "children": [
        {"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]}]},
      {"name": "Coins", "components": [
        {"type": "RectTransform", "sizeDelta": [600, 100]},
        {"type": "Image"},
        {"type": "InputField", "text": "12", "characterLimit": 6, "textComponent": "Canvas/Panel/Coins/Label"}],
       "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
      {"name": "Pages", "components": [
        {"type": "RectTransform", "sizeDelta": [800, 600]},
        {"type": "Image"},
        {"type": "ScrollRect", "content": "Canvas/Panel/Pages/Content", "vertical": false, "movementType": "Clamped",
         "horizontalScrollbar": "Canvas/Panel/Bar"},
        {"type": "ScrollSnap", "startingPage": 1}], "children": [
        {"name": "Content", "components": [{"type": "RectTransform"},
          {"type": "HorizontalLayoutGroup", "childControlWidth": false}], "children": [
          {"name": "Page1", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "ignoreLayout": true},
            {"type": "GridLayoutGroup", "cellSize": [100, 100], "constraint": "FixedColumnCount", "constraintCount": 3,
             "startCorner": "UpperLeft", "startAxis": "Horizontal"}]},
          {"name": "Page2", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "ignoreLayout": true}]}]}]},
      {"name": "Bar", "components": [
        {"type": "RectTransform", "sizeDelta": [800, 20]},
        {"type": "Image"},
        {"type": "Scrollbar", "direction": "LeftToRight", "handleRect": "Canvas/Panel/Bar/Handle"}], "children": [
        {"name": "Handle", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]}]}]})";

// Prepares the art and the template on disk, then the window and the types. The fixture's base
// supplies the device and the asset folder.
struct Registration : ::testing::Test, Tests::AssetFolder {
  Registration() {
    Write("art/door.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="128">)"
                          R"(<rect width="64" height="128" fill="#D5DEEA"/></svg>)");
    Write("Everything.json", Everything);
    // Exactly half the canvas's reference resolution of 1080 by 1920, so the shape matches and the
    // canvas stays 1920 units high, the figure the title's position is checked against.
    App().Static<DrawListBuilder>().SetWindowSize({540, 960});
    // Must come before any template is loaded, since loading looks up the type names written in
    // the JSON.
    Engine::RegisterTypes(TypeRegistry::Current());
  }
  // Walks down one name at a time. For Canvas/Panel, the first round takes characters 0 to 6 and
  // moves start to 7; the second finds no slash, takes the rest up to 12, and start = 13 ends the
  // loop. An empty path gives the root itself.
  SceneObject& At(SceneObject& root, const std::string& path) {
    SceneObject* at = &root;
    std::size_t start = 0;
    while (start < path.size()) {
      // With no slash left, find returns npos, the largest size value, and min turns it into the
      // end of the path.
      const auto end = std::min(path.find('/', start), path.size());
      const auto name = path.substr(start, end - start);
      SceneObject* next = nullptr;
      // Does not stop at the first match, so among siblings of the same name the last one is
      // taken.
      for (auto& child : at->Children())
        if (child->Name() == name) next = child.get();
      // Throwing names the whole path in the test's output, where a null result would only crash
      // later.
      if (!next) throw std::runtime_error("no object " + path);
      at = next;
      start = end + 1;
    }
    return *at;
  }
};

TEST_F(Registration, ATemplateOfEveryEngineComponentLoadsAndDraws) {
  auto& root = AssetDatabase::Current().Instantiate(*AssetDatabase::Current().LoadTemplate("Everything"));
  // Layout, the starting page and the draw list are worked out while frames run, so the checks
  // below need these first.
  device->Frames(2);
  auto& registry = TypeRegistry::Current();
  // Lists the components in the order the template gives them; the comparison is exact, so a
  // missing, extra or reordered one fails.
  const std::pair<const char*, std::vector<const char*>> expected[] = {
      {"Camera", {"Camera"}},
      {"Sun", {"Light"}},
      {"Door", {"SpriteRenderer", "BoxCollider", "AudioSource"}},
      {"Wall", {"MeshRenderer", "CircleCollider"}},
      {"Sparks", {"ParticleEffect"}},
      {"Canvas", {"RectTransform", "Canvas", "CanvasScaler", "GraphicRaycaster", "CanvasGroup"}},
      {"Canvas/Panel", {"RectTransform", "Image", "Mask", "VerticalLayoutGroup"}},
      {"Canvas/Panel/Title", {"RectTransform", "Text", "Shadow", "LayoutElement"}},
      {"Canvas/Panel/Play", {"RectTransform", "Image", "Button", "EventTrigger"}},
      {"Canvas/Panel/Sound", {"RectTransform", "Image", "Toggle"}},
      {"Canvas/Panel/Coins", {"RectTransform", "Image", "InputField"}},
      {"Canvas/Panel/Pages", {"RectTransform", "Image", "ScrollRect", "ScrollSnap"}},
      {"Canvas/Panel/Pages/Content", {"RectTransform", "HorizontalLayoutGroup"}},
      {"Canvas/Panel/Pages/Content/Page1", {"RectTransform", "LayoutElement", "GridLayoutGroup"}},
      {"Canvas/Panel/Bar", {"RectTransform", "Image", "Scrollbar"}},
  };
  for (auto& [path, types] : expected) {
    auto& object = At(root, path);
    std::vector<std::string> found;
    for (auto* component : object.GetComponents<Component>())
      if (auto* type = registry.TypeOf(*component)) found.push_back(type->fullName);
    std::vector<std::string> wanted;
    for (auto* type : types) wanted.push_back(std::string("Engine.") + type);
    EXPECT_EQ(found, wanted) << path;
  }

  // Fields reached their components.
  EXPECT_TRUE(At(root, "Camera").GetComponent<Camera>()->IsMain());
  // The template gives the layer by name, UI, and the object stores its number.
  EXPECT_EQ(At(root, "Door").Layer(), 5);
  EXPECT_EQ(At(root, "Wall").GetComponent<MeshRenderer>()->GetMaterial().GetColor(), Color::FromHex("#63C7C0"));
  EXPECT_EQ(At(root, "Sparks").GetComponent<ParticleEffect>()->Settings().burst, 5);
  EXPECT_EQ(At(root, "Canvas").GetComponent<Canvas>()->SortingOrder(), 3);
  auto& toggle = *At(root, "Canvas/Panel/Sound").GetComponent<Toggle>();
  EXPECT_TRUE(toggle.IsOn());
  // The graphic was given as a path, so this shows that the path led to the Check image and that a
  // toggle loaded as on leaves it visible.
  EXPECT_TRUE(toggle.CheckGraphic()->Enabled());
  // The text was written on the input field, not on the label, so the field must have found its
  // label and passed the text on.
  EXPECT_EQ(At(root, "Canvas/Panel/Coins").GetComponent<InputField>()->TextComponent()->GetText(), "12");
  EXPECT_EQ(At(root, "Canvas/Panel/Pages").GetComponent<ScrollSnap>()->CurrentPage(), 1);
  // Pages count from 0 and each is as wide as the 800-unit view, so starting on page 1 shifts the
  // content left by 800.
  EXPECT_EQ(At(root, "Canvas/Panel/Pages/Content").GetComponent<RectTransform>()->AnchoredPosition().x, -800);
  // The column put the title at the top, inside the padding.
  EXPECT_NEAR(At(root, "Canvas/Panel/Title").GetComponent<RectTransform>()->CanvasCorners()[2].y, 1920 - 30, 0.01f);

  // And it all draws: the world pass and the canvas pass.
  const DrawList& list = device->App().Static<DrawListBuilder>().Last();
  std::vector<std::string> sources;
  for (auto& pass : list.passes)
    for (auto& item : pass.items) sources.push_back(item.source);
  // Only the end of each source is compared, so the check does not depend on what stands before
  // the object's name. Label appears because the input field gave it text, and Check because the
  // toggle is on.
  for (const char* drawn : {"Door", "Wall", "Panel", "Title", "Play", "Check", "Label", "Handle"})
    EXPECT_TRUE(std::any_of(sources.begin(), sources.end(), [&](auto& source) { return source.ends_with(drawn); }))
        << drawn;
}

TEST_F(Registration, EveryFieldThatNamesArtIsCheckedAgainstTheArtFolderWhenItLoads) {
  struct Case {
    const char* components;
    const char* error;  // "" loads
  };
  // A path may leave out the extension, and an empty one means no art. A bare file name and a path
  // with a leading slash are both refused, even though a door.svg exists under art.
  const Case cases[] = {
      {R"({"type": "SpriteRenderer", "sprite": "art/door.svg"})", ""},
      {R"({"type": "RectTransform"}, {"type": "Image", "sprite": "art/door"})", ""},
      {R"({"type": "SpriteRenderer", "sprite": ""})", ""},
      {R"({"type": "SpriteRenderer", "sprite": "door.svg"})",
       R"(assets/Broken.json: /children/0/components/0/sprite: art must be a path under art/, as in)"},
      {R"({"type": "RectTransform"}, {"type": "Image", "sprite": "art/window.svg"})",
       R"(assets/Broken.json: /children/0/components/1/sprite: no art "art/window.svg" in the asset folder)"},
      {R"({"type": "RectTransform"}, {"type": "Image", "sprite": "/art/door.svg"})",
       R"(assets/Broken.json: /children/0/components/1/sprite: art must be a path under art/)"},
  };
  for (auto& broken : cases) {
    // The case's text may hold one component or several, as it is pasted between the brackets of
    // the list.
    Write("Broken.json", std::string(R"({"name": "Broken", "children": [{"name": "Picture", "components": [)") +
                             broken.components + "]}]}");
    AssetDatabase assets(TypeRegistry::Current(), folder);  // a fresh one: templates are cached
    std::string error;
    try {
      // Loading and instantiating are both inside the try, so the case passes whichever of the two
      // throws. A copy that did load is destroyed at once.
      assets.Instantiate(*assets.LoadTemplate("Broken")).Destroy();
    } catch (const AssetError& thrown) {
      error = thrown.what();
    }
    // An expected text whose first character is the terminator is empty, and then no error at all
    // may appear. Otherwise the expected text has to occur in the message, which may go on after
    // it.
    EXPECT_TRUE(*broken.error ? error.find(broken.error) != std::string::npos : error.empty())
        << broken.components << ":\n  " << error;
  }
}

TEST_F(Registration, ABestFitSizeThatNoIntHoldsIsAnErrorNamingThePlace) {
  struct Case {
    const char* settings;
    const char* error;  // "" loads
  };
  // An int ends at 2147483647, so 1e10 is too large, and -3e9 lies below -2147483648. Converting
  // such a double to int is undefined behaviour in C++, so the range has to be checked first. The
  // last case compares only the place, as the full wording is covered by the one before it.
  const Case cases[] = {
      {R"({"bestFit": true, "minSize": 12, "maxSize": 60})", ""},
      {R"({"bestFit": true, "maxSize": 1e10})",
       "assets/Broken.json: /children/0/components/1/settings/maxSize: out of range: 10000000000.0 is not within "
       "-2147483648..2147483647"},
      {R"({"bestFit": true, "minSize": -3e9})", "assets/Broken.json: /children/0/components/1/settings/minSize: "},
  };
  for (auto& broken : cases) {
    Write("Broken.json", std::string(R"({"name": "Broken", "children": [{"name": "Label", "components": [)") +
                             R"({"type": "RectTransform"}, {"type": "Text", "text": "Play", "settings": )" +
                             broken.settings + "}]}]}");
    // A new database for each case, because the file keeps its name while its contents change and
    // a cached template would hide that.
    AssetDatabase assets(TypeRegistry::Current(), folder);
    std::string error;
    try {
      assets.Instantiate(*assets.LoadTemplate("Broken")).Destroy();
    } catch (const AssetError& thrown) {
      error = thrown.what();
    }
    // Stricter than a search: the message has to open with the file and the place inside it.
    EXPECT_TRUE(*broken.error ? error.starts_with(broken.error) : error.empty()) << broken.settings << ":\n  " << error;
  }
}

TEST_F(Registration, ArtThatTheWindowCouldNotReadIsAnErrorWithoutAWindowToo) {
  // This picture is valid XML but gives neither a width and height nor a viewBox, so its size is
  // unknown. The next file is not XML at all. Both exist under art, so loading the template
  // accepts them and the trouble shows only when they are read.
  Write("art/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="4" height="4"/></svg>)");
  Write("art/text.svg", "a note, not a picture");
  Write("Pictures.json", R"({"name": "Pictures", "children": [{"name": "Canvas", "components": [
    {"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Door", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "art/door.svg"}]},
    {"name": "Sizeless", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "art/sizeless.svg"}]},
    {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "art/text.svg"}]}]}]})");
  // Has to stand before the template is instantiated, so that no error is missed.
  Tests::LogRecording log;
  AssetDatabase::Current().Instantiate(*AssetDatabase::Current().LoadTemplate("Pictures"));
  // More than one frame, so that an error repeated on each draw would push the count above two.
  device->Frames(3);
  auto errors = log.Errors();
  // The order in which the pictures are read does not matter to the test; sorting puts sizeless
  // before text. The readable door adds no error.
  std::sort(errors.begin(), errors.end());
  ASSERT_EQ(errors.size(), 2u) << "each picture that cannot be read, once";
  EXPECT_TRUE(errors[0].starts_with("cannot read the art " + (folder / "art/sizeless.svg").string())) << errors[0];
  EXPECT_TRUE(errors[1].starts_with("cannot read the art " + (folder / "art/text.svg").string())) << errors[1];
}

}  // namespace
