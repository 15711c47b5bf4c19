// Clips and animator controllers read from JSON through the asset database, and the engine fields of the newer
// kinds (named values, four-number vectors, rectangles, curves) on the components that use them.
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace {

// The scale rises from 0 to 1 over the whole 0.5 s, so its value shows how far the clip has
// played. The event sits exactly on the clip's end, which counts as inside the clip and has to
// fire on the frame that reaches it.
constexpr const char* OpenClip = R"({"name": "PopupOpen", "length": 0.5,
  "curves": [{"path": "Panel", "property": "localScale.x", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}],
  "events": [{"time": 0.5, "function": "Opened", "stringParameter": "popup"}]})";
// No name and no length: the file's name, and the last key's time.
constexpr const char* CloseClip = R"({"curves": [{"path": "Panel", "property": "localScale.x",
  "keys": [{"time": 0, "value": 1}, {"time": 0.25, "value": 0}]}]})";
// The two states name their clips in different ways, one by its path from the asset folder and one
// by its bare file name in the controller's own folder. Both have to resolve. The speed of 2 makes
// the 0.25 s closing clip last 0.125 s.
constexpr const char* Controller = R"({"layers": [{"name": "Base Layer", "defaultState": "Open", "states": [
  {"name": "Open", "clip": "animations/PopupOpen", "transitions": [{"trigger": "close", "to": "Close"}]},
  {"name": "Close", "clip": "PopupClose", "speed": 2}]}]})";

// The AssetFolder base is built before this constructor body runs, so the folder and the device
// exist by the time types are registered and files are written. Every test of the fixture starts
// with the same three files.
struct AnimationAssets : ::testing::Test, Tests::AssetFolder {
  AnimationAssets() {
    Engine::RegisterTypes(TypeRegistry::Current());
    Write("animations/PopupOpen.json", OpenClip);
    Write("animations/PopupClose.json", CloseClip);
    Write("animations/PopupController.json", Controller);
  }
  AssetDatabase& Assets() { return AssetDatabase::Current(); }
  // Splices the text between the brackets of a JSON list, so the argument is one or more component
  // objects separated by commas, without brackets of its own. The child is always called Panel
  // because the clips' curves look for that path. The database is destroyed on return while the
  // object lives on in the scene, so what its components loaded has to outlive it. Calling this
  // again overwrites Popup.json.
  SceneObject& Make(const std::string& components) {
    Write("Popup.json", R"({"name": "Popup", "components": [)" + components + R"(], "children": [{"name": "Panel"}]})");
    AssetDatabase fresh(TypeRegistry::Current(), folder);  // templates and configs are cached
    return fresh.Instantiate(*fresh.LoadTemplate("Popup"));
  }
  // The result of Find is used without a null check, so this takes only objects that have a Panel
  // child, as those from Make do.
  float PanelScale(SceneObject& popup) { return popup.Find("Panel")->GetTransform().LocalScale().x; }
};

TEST_F(AnimationAssets, AnAnimatorPlaysTheControllerItNamesAndTriggersMoveItsState) {
  auto& popup = Make(R"({"type": "Animator", "controller": "animations/PopupController"})");
  auto& animator = *popup.GetComponent<Animator>();
  // This stops the test on a wrong count, since the lines below index the list. The clips come in
  // the order of the states that use them.
  ASSERT_EQ(animator.Clips().size(), 2u);
  EXPECT_EQ(animator.Clips()[0]->Name(), "PopupOpen");
  EXPECT_FLOAT_EQ(animator.Clips()[0]->Length(), 0.5f);
  EXPECT_EQ(animator.Clips()[1]->Name(), "PopupClose");
  EXPECT_FLOAT_EQ(animator.Clips()[1]->Length(), 0.25f);
  EXPECT_EQ(animator.Controller()->name, "PopupController");
  EXPECT_EQ(animator.CurrentState().name, "Open");
  EXPECT_FLOAT_EQ(animator.CurrentState().length, 0.5f);

  std::vector<std::string> events;
  // Dropping the returned subscription does not end it: the event is still expected below. The
  // handler writes to a local, so no frame may run once the test body is over.
  animator.OnEvent("Opened", [&](const AnimationEvent& event) { events.push_back(event.stringParameter); });
  // A quarter second is half of the 0.5 s clip, and by symmetry the eased curve is at exactly 0.5
  // there.
  device->Frame(0.25);
  EXPECT_NEAR(PanelScale(popup), 0.5f, 1e-5);
  device->Frame(0.25);
  EXPECT_NEAR(PanelScale(popup), 1, 1e-5);
  EXPECT_EQ(events, std::vector<std::string>{"popup"});

  // The trigger only marks a request. The next frame takes the transition and spends its whole
  // 0.05 s in the new state, at speed 2, which gives 0.1 s of clip time.
  animator.SetTrigger("close");
  device->Frame(0.05);
  EXPECT_TRUE(animator.CurrentState().IsName("Close"));
  EXPECT_FLOAT_EQ(animator.CurrentState().speed, 2);
  // Keys without tangents are flat at both ends, so the curve eases instead of running straight.
  // At 0.1 of 0.25 s the fraction is 0.4, and 3 * 0.16 - 2 * 0.064 = 0.352 of the way down from 1
  // leaves 0.648. A straight line would give 0.6.
  EXPECT_NEAR(PanelScale(popup), 0.648f, 1e-4) << "0.1 s into the closing clip at twice the speed";
  EXPECT_FALSE(animator.IsTriggerSet("close"));

  // The source is in the Close state by now. The copy shares its controller data by pointer, while
  // the playing state is not carried over.
  auto& copy = Assets().Copy(popup);
  EXPECT_EQ(copy.GetComponent<Animator>()->Controller(), animator.Controller());
  EXPECT_EQ(copy.GetComponent<Animator>()->CurrentState().name, "Open") << "a copy starts in the default state";
}

TEST_F(AnimationAssets, AnAnimationComponentPosesItsChildFromClipFiles) {
  auto& popup = Make(R"({"type": "Engine.Animation", "clips": ["animations/PopupOpen", "animations/PopupClose"]})");
  auto& animation = *popup.GetComponent<Animation>();
  ASSERT_EQ(animation.StateCount(), 2);
  EXPECT_EQ(animation.StateAt(1)->Name(), "PopupClose");
  // A state is looked up by its clip's name, not by the path that the component lists.
  auto& open = *animation.State("PopupOpen");
  open.SetNormalizedTime(0.5f);
  // Sample leaves out disabled states, so the state is enabled first. No frame runs: Sample alone
  // writes the pose, here at 0.25 s of the 0.5 s clip. The weight is left as it starts, and the
  // full value is expected.
  open.SetEnabled(true);
  animation.Sample();
  EXPECT_NEAR(PanelScale(popup), 0.5f, 1e-5);

  EXPECT_EQ(Assets().LoadConfig<AnimationClip>("animations/PopupOpen"),
            Assets().LoadConfig<AnimationClip>("animations/PopupOpen"))
      << "read once and shared";
  EXPECT_EQ(Assets().LoadConfig<AnimationClip>("animations/PopupOpen")->events[0].function, "Opened");
  // Compares pointers: the copy's state refers to the same clip data, not to a duplicate of it.
  auto& copy = Assets().Copy(popup);
  EXPECT_EQ(copy.GetComponent<Animation>()->State("PopupOpen")->ClipData(), open.ClipData());
}

// One row of the table below. A null clip or controller means that no such file is written for the
// row, and the component is the text handed to Make.
struct Broken {
  const char* name;
  const char* clip;        // animations/Bad.json, if any
  const char* controller;  // animations/BadController.json, if any
  const char* component;
  // Only the start of the message is compared, so a row may stop before a long tail such as the
  // full list of properties.
  const char* error;
};

TEST_F(AnimationAssets, BadClipsAndControllersGiveOneErrorNamingTheFileAndThePlace) {
  constexpr const char* WithClip = R"({"type": "Animation", "clips": ["animations/Bad"]})";
  constexpr const char* WithController = R"({"type": "Animator", "controller": "animations/BadController"})";
  // A different file that gives itself the name of the fixture's opening clip, so two paths lead
  // to one clip name. The last row needs it.
  Write("animations/Same.json", R"({"name": "PopupOpen", "length": 1})");
  // Each message gives the file, then the place in it as a path of keys and zero-based indices:
  // /curves/0/keys/0/time is the time of the first key of the first curve. A bad value inside a
  // clip or controller is reported in that file, and a path that leads to no asset in the file
  // that holds the path. A clip broken behind a controller is reported with both places, first the
  // component's field and then the clip's own.
  const Broken cases[] = {
      {"unknown property", R"({"curves": [{"property": "localScale.w", "keys": []}]})", nullptr, WithClip,
       R"(assets/animations/Bad.json: /curves/0/property: expected one of localPosition.x, localPosition.y)"},
      {"curve without keys", R"({"curves": [{"path": "Panel", "property": "alpha"}]})", nullptr, WithClip,
       R"(assets/animations/Bad.json: /curves/0: missing "keys")"},
      {"bad key", R"({"curves": [{"property": "alpha", "keys": [{"time": "soon", "value": 1}]}]})", nullptr, WithClip,
       R"(assets/animations/Bad.json: /curves/0/keys/0/time: expected a number, got "soon")"},
      {"negative length", R"({"length": -1})", nullptr, WithClip,
       "assets/animations/Bad.json: /length: a clip cannot be shorter than 0 seconds"},
      {"event after the end", R"({"length": 1, "events": [{"time": 1.5, "function": "Done"}]})", nullptr, WithClip,
       "assets/animations/Bad.json: /events/0/time: outside the clip, which is 1 seconds long"},
      {"event without a function", R"({"length": 1, "events": [{"time": 1}]})", nullptr, WithClip,
       R"(assets/animations/Bad.json: /events/0: missing "function")"},
      {"clip list not a list", nullptr, nullptr, R"({"type": "Animation", "clips": "animations/PopupOpen"})",
       R"(assets/Popup.json: /components/0/clips: expected a list, got "animations/PopupOpen")"},
      {"missing controller", nullptr, nullptr, R"({"type": "Animator", "controller": "animations/None"})",
       R"(assets/Popup.json: /components/0/controller: no asset "animations/None")"},
      {"transition to nowhere", nullptr,
       R"({"layers": [{"states": [{"name": "Open", "transitions": [{"trigger": "close", "to": "Gone"}]}]}]})",
       WithController,
       R"(assets/animations/BadController.json: /layers/0/states/0/transitions/0/to: no state "Gone" in this layer)"},
      {"any-state transition to nowhere", nullptr,
       R"({"layers": [{"states": [{"name": "Open"}], "anyStateTransitions": [{"to": "Gone"}]}]})", WithController,
       R"(assets/animations/BadController.json: /layers/0/anyStateTransitions/0/to: no state "Gone")"},
      {"missing default state", nullptr, R"({"layers": [{"defaultState": "Nope", "states": [{"name": "Open"}]}]})",
       WithController,
       R"(assets/animations/BadController.json: /layers/0/defaultState: no state "Nope" in this layer)"},
      {"state without a name", nullptr, R"({"layers": [{"states": [{"clip": "PopupOpen"}]}]})", WithController,
       R"(assets/animations/BadController.json: /layers/0/states/0: missing "name")"},
      {"two states of one name", nullptr, R"({"layers": [{"states": [{"name": "Open"}, {"name": "Open"}]}]})",
       WithController, R"(assets/animations/BadController.json: /layers/0/states/1/name: a second state named "Open")"},
      {"unknown state field", nullptr, R"({"layers": [{"states": [{"name": "Open", "clips": "PopupOpen"}]}]})",
       WithController,
       "assets/animations/BadController.json: /layers/0/states/0/clips: unknown field of AnimatorState"},
      {"missing clip", nullptr, R"({"layers": [{"states": [{"name": "Open", "clip": "animations/None"}]}]})",
       WithController, R"(assets/animations/BadController.json: /layers/0/states/0/clip: no asset "animations/None")"},
      {"broken clip of a state", R"({"length": "long"})",
       R"({"layers": [{"states": [{"name": "Open", "clip": "Bad"}]}]})", WithController,
       R"(assets/Popup.json: /components/0/controller: assets/animations/Bad.json: /length: expected a number)"},
      {"two clips of one name", nullptr,
       R"({"layers": [{"states": [{"name": "A", "clip": "PopupOpen"}, {"name": "B", "clip": "Same"}]}]})",
       WithController,
       R"(assets/animations/BadController.json: /layers/0/states/1/clip: another clip of this controller is also )"
       R"(named "PopupOpen")"},
  };
  for (auto& broken : cases) {
    // The folder is shared by all rows, so the files of the row before must go, or a row that sets
    // none would still find them. Removing a file that is not there is no error.
    std::filesystem::remove(folder / "animations/Bad.json");
    std::filesystem::remove(folder / "animations/BadController.json");
    if (broken.clip) Write("animations/Bad.json", broken.clip);
    if (broken.controller) Write("animations/BadController.json", broken.controller);
    // Stays in place when nothing is thrown, so a row that loads without complaint fails with a
    // readable message.
    std::string error = "no error";
    try {
      Make(broken.component);
    } catch (const AssetError& thrown) {
      error = thrown.what();
    }
    EXPECT_TRUE(error.starts_with(broken.error)) << broken.name << ":\n  " << error;
  }
}

TEST_F(AnimationAssets, EngineComponentsReadNamedValuesBordersViewportsAndCurves) {
  // Five component objects in one string, which Make puts into a single list. The material values
  // use names that start with an underscore, and these are read back below by the same names.
  auto& object = Make(R"(
    {"type": "Camera", "viewport": [0, 0.5, 1, 0.5]},
    {"type": "RectTransform"},
    {"type": "Image", "border": [8, 4, 8, 4], "material": {"name": "Grey", "floats": {"_Desaturate": 1}}},
    {"type": "MeshRenderer", "materials": [{"floats": {"_Glossiness": 0.25}, "colors": {"_RimColor": "#FF0000"}}]},
    {"type": "ParticleEffect", "settings": {"sizeOverLife": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}})");
  EXPECT_EQ(object.GetComponent<Camera>()->Viewport(), (Rect{0, 0.5f, 1, 0.5f}));
  auto& image = *object.GetComponent<Image>();
  EXPECT_EQ(image.Border(), Vector4(8, 4, 8, 4));
  EXPECT_EQ(image.Material().name, "Grey");
  EXPECT_FLOAT_EQ(image.Material().Float("_Desaturate"), 1);
  auto& material = object.GetComponent<MeshRenderer>()->GetMaterial();
  EXPECT_FLOAT_EQ(material.GetFloat("_Glossiness"), 0.25f);
  // The file gives six hex digits and no alpha, and the colour comes out opaque.
  EXPECT_EQ(material.GetNamedColor("_RimColor"), Color(1, 0, 0, 1));
  auto& sizes = object.GetComponent<ParticleEffect>()->Settings().sizeOverLife;
  // Checks only the two keys, where the result does not depend on how the curve eases between
  // them.
  EXPECT_FLOAT_EQ(sizes.Evaluate(0), 1);
  EXPECT_FLOAT_EQ(sizes.Evaluate(1), 0);
}

}  // namespace
