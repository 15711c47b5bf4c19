// Templates: every fault of a file is one error naming the file and the place; includes, references and the order
// of hooks at instantiation.
#include <gtest/gtest.h>

#include "AssetTestTypes.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using namespace AssetTest;

namespace {

// Adds to the shared fixture a way to turn a failed load into text that the tables can compare.
struct Templates : ::testing::Test, AssetFixture {
  // Loading and instantiating both happen inside the try, so a fault is caught whichever step
  // raises it. Only AssetError becomes text; another exception would leave this method and fail
  // the test.
  std::string ErrorOf(const std::string& path) {
    AssetDatabase assets(TypeRegistry::Current(), folder);  // a fresh one: templates are cached
    try {
      assets.Instantiate(*assets.LoadTemplate(path));
    } catch (const AssetError& error) {
      return error.what();
    }
    return "no error";
  }
};

// A row of the table below. The JSON is a std::string because some rows are put together at run
// time, such as the one with 20000 brackets, and a plain pointer to such a temporary would dangle.
struct Broken {
  const char* name;
  std::string json;
  // The expected start of the message; what follows it is not compared.
  const char* error;
};

TEST_F(Templates, EachBrokenAssetGivesOneErrorNamingTheFileAndThePlace) {
  // These two include each other. The row that includes Room walks from 3 to Room to Loop and back
  // to Room, so the error names Loop.json, the file whose include closes the circle.
  Write("Levels/Room.json", R"({"name": "Room", "include": "Levels/Loop"})");
  Write("Levels/Loop.json", R"({"name": "Loop", "include": "Room"})");
  // Faults of content are placed by keys and zero-based indices, faults of syntax by line and
  // column. In the deepest row the outer brace is level 1 and the list's bracket at column 27 is
  // level 2, so level 65, the first one too many, opens at column 90. Numbers fail at different
  // points: 1e300 parses as a double and is refused by the float or integer field, while 1e999
  // does not fit a double and is refused as bad JSON.
  const Broken cases[] = {
      {"wrong value", R"({"name": "L", "children": [{"name": "a"}, {"name": "b"},
         {"name": "c", "components": [{"type": "CDial", "_speed": "fast"}]}]})",
       R"(assets/Levels/3.json: /children/2/components/0/_speed: expected a number, got "fast")"},
      {"unknown type", R"({"name": "L", "components": [{"type": "CNothing"}]})",
       R"(assets/Levels/3.json: /components/0/type: unknown type "CNothing")"},
      {"unknown field", R"({"name": "L", "components": [{"type": "CDial", "_sped": 1}]})",
       "assets/Levels/3.json: /components/0/_sped: unknown field of CDial"},
      {"unknown key", R"({"name": "L", "colour": 1})", "assets/Levels/3.json: /colour: unknown key"},
      {"include too long to look up", R"({"name": "L", "include": ")" + std::string(5000, 'w') + R"("})",
       "assets/Levels/3.json: /include: no asset \"wwww"},
      {"dangling reference", R"({"name": "L", "components": [{"type": "Probe", "_target": "Door"}]})",
       R"(assets/Levels/3.json: /components/0/_target: dangling reference: no object at "Door")"},
      {"missing component", R"({"name": "L", "children": [{"name": "Door"}],
         "components": [{"type": "CDial", "_peer": "Door"}]})",
       R"(assets/Levels/3.json: /components/0/_peer: no component Probe on the object at "Door")"},
      {"bad enum", R"({"name": "L", "components": [{"type": "CDial", "_mode": "Quick"}]})",
       R"(assets/Levels/3.json: /components/0/_mode: expected one of Slow, Fast, got "Quick")"},
      {"bad list item", R"({"name": "L", "components": [{"type": "CDial", "_stops": [1, 2.5]}]})",
       "assets/Levels/3.json: /components/0/_stops/1: expected an integer, got 2.5"},
      {"integer beyond any range", R"({"name": "L", "components": [{"type": "CDial", "_stops": [1e300]}]})",
       "assets/Levels/3.json: /components/0/_stops/0: expected an integer"},
      {"unsigned beyond the range", R"({"name": "L", "components": [{"type": "CDial",
         "_stops": [18446744073709551615]}]})",
       "assets/Levels/3.json: /components/0/_stops/0: expected an integer"},
      {"number past a float", R"({"name": "L", "components": [{"type": "CDial", "_speed": 1e300}]})",
       "assets/Levels/3.json: /components/0/_speed: out of range: 1e+300 is more than a float holds"},
      {"vector component past a float", R"({"name": "L", "position": [0, -1e39, 0]})",
       "assets/Levels/3.json: /position/1: out of range"},
      {"rect member past a float", R"({"name": "L", "components": [{"type": "CDial", "_view": {"width": 4e38}}]})",
       "assets/Levels/3.json: /components/0/_view/width: out of range"},
      {"bad record", R"({"name": "L", "components": [{"type": "CDial", "_records": [{"name": "a", "valu": 1}]}]})",
       "assets/Levels/3.json: /components/0/_records/0/valu: unknown field of Record"},
      {"bad colour", R"({"name": "L", "components": [{"type": "CDial", "_tint": "red"}]})",
       R"(assets/Levels/3.json: /components/0/_tint: expected a colour)"},
      {"bad vector", R"({"name": "L", "position": [1, 2]})", "assets/Levels/3.json: /position: expected [x, y, z]"},
      {"named values not an object", R"({"name": "L", "components": [{"type": "CDial", "_weights": [1]}]})",
       "assets/Levels/3.json: /components/0/_weights: expected an object of named values, got [1]"},
      {"bad named value", R"({"name": "L", "components": [{"type": "CDial", "_weights": {"_Glow": "x"}}]})",
       R"(assets/Levels/3.json: /components/0/_weights/_Glow: expected a number, got "x")"},
      {"short vector4", R"({"name": "L", "components": [{"type": "CDial", "_border": [1, 2, 3]}]})",
       "assets/Levels/3.json: /components/0/_border: expected [x, y, z, w]"},
      {"short rect", R"({"name": "L", "components": [{"type": "CDial", "_view": [0, 0, 1]}]})",
       "assets/Levels/3.json: /components/0/_view: expected [x, y, width, height]"},
      {"rect key", R"({"name": "L", "components": [{"type": "CDial", "_view": {"x": 0, "w": "wide"}}]})",
       "assets/Levels/3.json: /components/0/_view/w: unknown key of a rectangle"},
      {"rect not a rect", R"({"name": "L", "components": [{"type": "CDial", "_view": "full"}]})",
       "assets/Levels/3.json: /components/0/_view: expected a rectangle"},
      {"curve not a list", R"({"name": "L", "components": [{"type": "CDial", "_ease": {"time": 0}}]})",
       "assets/Levels/3.json: /components/0/_ease: expected a list of keys"},
      {"key without a value", R"({"name": "L", "components": [{"type": "CDial",
         "_ease": [{"time": 0, "value": 0}, {"time": 1}]}]})",
       R"(assets/Levels/3.json: /components/0/_ease/1: missing "value")"},
      {"key with a bad member", R"({"name": "L", "components": [{"type": "CDial",
         "_ease": [{"time": 0, "value": 0, "tangent": 1}]}]})",
       "assets/Levels/3.json: /components/0/_ease/0/tangent: unknown key of a keyframe"},
      {"unknown layer", R"({"name": "L", "layer": "Sky"})", R"(assets/Levels/3.json: /layer: unknown layer "Sky")"},
      {"missing art", R"({"name": "L", "components": [{"type": "CDial", "_face": "art/Dials/None"}]})",
       R"(assets/Levels/3.json: /components/0/_face: no art "art/Dials/None" in the asset folder)"},
      {"art outside art/", R"({"name": "L", "components": [{"type": "CDial", "_face": "Levels/3.json"}]})",
       R"(assets/Levels/3.json: /components/0/_face: art must be a path under art/)"},
      {"art out of the folder", R"({"name": "L", "components": [{"type": "CDial", "_face": "art/../Levels/3.json"}]})",
       R"(assets/Levels/3.json: /components/0/_face: art must be a path under art/)"},
      {"missing asset", R"({"name": "L", "components": [{"type": "CDial", "_spawns": "items/None"}]})",
       R"(assets/Levels/3.json: /components/0/_spawns: no asset "items/None")"},
      {"path out of the folder", R"({"name": "L", "include": "../secret"})",
       R"(assets/Levels/3.json: /include: "../secret" is not a path inside the asset folder)"},
      {"missing include", R"({"name": "L", "include": "Nowhere"})", R"(assets/Levels/3.json: /include: no asset)"},
      {"includes itself", R"({"name": "L", "include": "Levels/3"})",
       "assets/Levels/3.json: /include: the template includes itself: Levels/3 -> Levels/3"},
      {"include cycle", R"({"name": "L", "include": "Room"})",
       "assets/Levels/Loop.json: /include: the template includes itself: Levels/3 -> Levels/Room -> Levels/Loop -> "
       "Levels/Room"},
      {"bad JSON", "{\"name\": \"L\",\n  \"children\": [}", "assets/Levels/3.json: line 2, column 16: bad JSON"},
      {"not an object", "[1]", "assets/Levels/3.json: /: expected a template object, got [1]"},
      {"number past a double", "{\"name\": \"L\",\n \"position\": [1e999, 0, 0]}",
       "assets/Levels/3.json: line 2, column 15: bad JSON: number overflow parsing '1e999'"},
      {"nested too deep",
       "{\"name\": \"L\", \"children\": [" + std::string(20000, '[') + std::string(20000, ']') + "]}",
       "assets/Levels/3.json: line 1, column 90: nested more than 64 levels deep"},
  };
  for (auto& broken : cases) {
    // Each row overwrites the same file, so no cleanup is needed between rows, and Room and Loop
    // stay in place throughout.
    Write("Levels/3.json", broken.json);
    auto error = ErrorOf("Levels/3");
    EXPECT_TRUE(error.starts_with(broken.error)) << broken.name << ":\n  " << error;
  }
  // One frame passes before the count, so anything left for the next frame to do would show up as
  // well. The two checks cover all the rows together.
  device->Frame();
  EXPECT_EQ(App().ActiveScene().Roots().size(), 0u) << "a failed instantiation leaves nothing behind";
  EXPECT_TRUE(hooks.empty()) << "and runs no hook";
}

TEST_F(Templates, FieldsOfEveryKindAreReadAndReferencesPointIntoTheNewInstance) {
  // The field below names this file without its extension.
  Write("art/Dials/Face.svg", "<svg/>");
  Write("items/Key.json", R"({"name": "Key"})");
  Write("config/Game.json", R"({"type": "GameConfig", "lives": 5, "records": [{"name": "a", "value": 2}]})");
  // Reference paths start at the template's root, not at the object that holds the component:
  // Needle, two levels down, reaches its parent as "Face", and an empty path means the root
  // itself. The keys of _ease are out of order, and _view leaves out two members, both on purpose
  // of the checks below.
  Write("Levels/Dial.json", R"({"name": "Dial", "layer": "Button", "position": [1, 2, 3], "rotation": [0, 0, 90],
    "components": [{"type": "Zelmora.Tarnwick.Mechanics.CDial", "_speed": 2.5, "_mode": "Fast", "_offset": [1, 0, 0],
      "_turn": [0, 90, 0], "_tint": "#FF000080", "_peer": "Face/Needle", "_target": "", "_stops": [1, 2, 3],
      "_records": [{"name": "x", "value": 7}], "_spawns": "items/Key", "_config": "config/Game",
      "_face": "art/Dials/Face", "_weights": {"_Desaturate": 1, "_Glow": 0.5}, "_border": [1, 2, 3, 4],
      "_view": {"x": 0.5, "width": 0.5}, "_ease": [{"time": 1, "value": 1}, {"time": 0, "value": 0, "outTangent": 2}]}],
    "children": [{"name": "Face", "active": false, "children": [{"name": "Needle",
      "components": [{"type": "Probe", "_target": "Face", "_label": "needle"}]}]}]})");
  auto asset = Assets().LoadTemplate("Levels/Dial");
  auto& first = Assets().Instantiate(*asset);
  // Two instances of one template, so the checks can tell a reference into the own instance from
  // one into the other.
  auto& second = Assets().Instantiate(*asset);
  auto* dial = second.GetComponent<CDial>();
  // This stops the test here, since every check below goes through the pointer.
  ASSERT_NE(dial, nullptr);
  EXPECT_EQ(dial->TypeName(), "CDial");
  // The file gives the layer by name, and Button is number 8.
  EXPECT_EQ(second.Layer(), 8);
  EXPECT_FLOAT_EQ(second.GetTransform().LocalEulerAngles().z, 90);
  EXPECT_FLOAT_EQ(dial->_speed, 2.5f);
  EXPECT_EQ(dial->_mode, Mode::Fast);
  // A turn of 90 degrees about y takes the x axis to minus z, so the sign shows the direction of
  // the turn as well as its size.
  auto turned = dial->_turn * Vector3(1, 0, 0);
  EXPECT_NEAR(turned.z, -1, 1e-5) << "a quarter turn about y";
  // The last two hex digits are alpha: 80 is 128, so the alpha is 128 / 255.
  EXPECT_EQ(dial->_tint, Color(1, 0, 0, 128 / 255.0f));
  EXPECT_EQ(dial->_stops, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(dial->_records.size(), 1u);
  EXPECT_EQ(dial->_records[0].value, 7);
  EXPECT_EQ(dial->_spawns->Name(), "Key");
  EXPECT_EQ(dial->_config->lives, 5);
  // Compares pointers, so a second load of the same config has to give the very same object.
  EXPECT_EQ(dial->_config.Shared(), Assets().LoadConfig<GameConfig>("config/Game")) << "loaded once, shared";
  EXPECT_EQ(dial->_face.path, "art/Dials/Face");
  EXPECT_EQ(dial->_weights, (std::map<std::string, float>{{"_Desaturate", 1}, {"_Glow", 0.5f}}));
  EXPECT_EQ(dial->_border, Vector4(1, 2, 3, 4));
  // The file sets only x and width to 0.5, so y 0 and height 1 are the values the field had before
  // reading.
  EXPECT_EQ(dial->_view, (Rect{0.5f, 0, 0.5f, 1})) << "what the object leaves out keeps its value";
  // Halfway between the keys the values alone give 0.5. The first key's out tangent of 2 adds
  // 0.125 * 2 = 0.25, and the second key's in tangent, not given, is 0. Together that is 0.75.
  // Without the tangent from the file the result would be 0.5.
  EXPECT_FLOAT_EQ(dial->_ease.Evaluate(0.5f), 0.75f) << "keys in any order, tangents from the file";
  EXPECT_EQ(dial->Target().TryGet(), &second);
  EXPECT_EQ(dial->_peer.TryGet(), second.Find("Face/Needle")->GetComponent<Probe>());
  // The same path in the first instance leads to another component, which this reference must not
  // reach.
  EXPECT_NE(dial->_peer.TryGet(), first.Find("Face/Needle")->GetComponent<Probe>());
  // Find still returns the object although it is inactive.
  EXPECT_FALSE(second.Find("Face")->ActiveSelf());
  EXPECT_TRUE(TypeRegistry::Current().Invoke(*dial, "Poke")) << "methods are inherited from the base";
}

TEST_F(Templates, IncludedTemplatesComeFirstAndKeepTheirOwnPaths) {
  Write("Levels/Room.json", R"({"name": "Room", "children": [{"name": "Door"}],
    "components": [{"type": "Probe", "_target": "Door"}]})");
  // The included room's children and components land on this template's own root, which takes the
  // name given here. Dial can therefore refer to Door, an object that only the included file
  // defines.
  Write("Levels/1.json", R"({"include": "Room", "name": "Level1", "children": [{"name": "Dial",
    "components": [{"type": "Probe", "_target": "Door"}]}]})");
  auto& level = Assets().Instantiate(*Assets().LoadTemplate("Levels/1"));
  EXPECT_EQ(level.Name(), "Level1");
  ASSERT_EQ(level.ChildCount(), 2);
  // The included child comes before the template's own, so Door is child 0 and Dial child 1.
  EXPECT_EQ(level.Child(0).Name(), "Door");
  EXPECT_EQ(level.GetComponent<Probe>()->Target().TryGet(), &level.Child(0));
  // Each entry shows the target as the hook saw it. The room's component runs first, under the
  // name Level1, and its path "Door" still leads to the room's door.
  EXPECT_EQ(hooks, (std::vector<std::string>{"created Level1 -> Door", "enabled Level1", "created Dial -> Door",
                                             "enabled Dial"}));
}

TEST_F(Templates, HooksRunAfterEveryFieldIsFilledInFileOrder) {
  // The first two components refer to Last, which stands at the end of the file. A hook that ran
  // while objects were still being built would see no target. First also carries a disabled
  // component without a target.
  Write("gui/Panel.json", R"({"name": "Panel", "components": [{"type": "Probe", "_target": "Last"}],
    "children": [{"name": "First", "components": [{"type": "Probe", "_target": "Last"},
                                                  {"type": "Probe", "enabled": false}]},
                 {"name": "Last", "components": [{"type": "Probe", "_target": ""}]}]})");
  auto& parent = App().CreateObject("Canvas");
  // Moves the parent away from the origin, so the position check can tell world from local: the
  // panel has to stand at x 1 in the world, which is -9 relative to this parent.
  parent.GetTransform().SetPosition({10, 0, 0});
  auto& panel =
      Assets().Instantiate(*Assets().LoadTemplate("gui/Panel"), Vector3(1, 2, 0), Quaternion(1, 0, 0, 0), &parent);
  EXPECT_EQ(panel.Parent(), &parent);
  EXPECT_EQ(panel.GetTransform().Position(), Vector3(1, 2, 0));
  // A component is created and enabled before the next one is created, and parents come before
  // children. The disabled one gives "created First" with no target and no enabled entry after it.
  EXPECT_EQ(hooks,
            (std::vector<std::string>{"created Panel -> Last", "enabled Panel", "created First -> Last",
                                      "enabled First", "created First", "created Last -> Panel", "enabled Last"}));
}

TEST_F(Templates, ACopyOfALiveObjectPointsIntoItself) {
  Write("Levels/Pair.json", R"({"name": "Pair", "children": [{"name": "A",
    "components": [{"type": "CDial", "_peer": "B", "_speed": 4, "_records": [{"name": "r", "value": 1}]}]},
    {"name": "B", "components": [{"type": "Probe", "_target": "A"}]}]})");
  auto& original = Assets().Instantiate(*Assets().LoadTemplate("Levels/Pair"));
  // Changed after loading, so the value 6 in the copy can come only from the live object and not
  // from the file, which says 4.
  original.Child(0).GetComponent<CDial>()->_speed = 6;
  auto& copy = Assets().Copy(original, Vector3(0, 5, 0), Quaternion(1, 0, 0, 0));
  auto* dial = copy.Child(0).GetComponent<CDial>();
  EXPECT_FLOAT_EQ(dial->_speed, 6);
  EXPECT_EQ(dial->_records[0].name, "r");
  // Both references ran between the two children of the original. In the copy they have to run
  // between the copy's children, or a change to one pair would reach the other.
  EXPECT_EQ(dial->_peer.TryGet(), copy.Child(1).GetComponent<Probe>());
  EXPECT_EQ(copy.Child(1).GetComponent<Probe>()->Target().TryGet(), &copy.Child(0));
  // The position passed to Copy applies to the copied root, as it does for Instantiate.
  EXPECT_EQ(copy.GetTransform().Position(), Vector3(0, 5, 0));
}

TEST_F(Templates, ASceneFileBuildsTheSceneAndAsyncLoadsFinishOnALaterFrame) {
  // A scene file has no object of its own: its children become the roots of the scene, and a
  // reference path may lead from one root to another.
  Write("scenes/GameProd.json", R"({"children": [{"name": "Camera"},
    {"name": "Canvas", "components": [{"type": "Probe", "_target": "Camera"}]}]})");
  Write("Levels/3.json", R"({"name": "Level3"})");
  // This has to come before LoadScene, which then finds the scene by its bare name under scenes/.
  Assets().UseForScenes(App());
  auto& scene = App().LoadScene("GameProd");
  ASSERT_EQ(scene.Roots().size(), 2u);
  EXPECT_EQ(scene.Find("Canvas")->GetComponent<Probe>()->Target().TryGet(), scene.Find("Camera"));

  auto loading = Assets().LoadAsync<Template>("Levels/3");
  // A missing asset does not throw here. The error is kept, the load still completes on the next
  // frame, and Result throws it.
  auto broken = Assets().LoadAsync<Template>("Levels/None");
  EXPECT_FALSE(loading.IsCompleted());
  device->Frame();
  // This stops the test if the load is not done, since Result is read next.
  ASSERT_TRUE(loading.IsCompleted());
  EXPECT_EQ(loading.Result()->Name(), "Level3");
  ASSERT_TRUE(broken.IsCompleted());
  EXPECT_THROW(broken.Result(), AssetError);
}

TEST_F(Templates, TheRegistryKnowsNamesAndFields) {
  auto& registry = TypeRegistry::Current();
  auto* dial = registry.Find("CDial");
  ASSERT_NE(dial, nullptr);
  // The short and the full name lead to the same entry, and so does the C++ type.
  EXPECT_EQ(dial, registry.Find("Zelmora.Tarnwick.Mechanics.CDial"));
  EXPECT_EQ(dial, registry.Find<CDial>());
  EXPECT_EQ(registry.Fields(*dial).front()->name, "_target") << "the base's fields first";
  EXPECT_EQ(registry.Create("CDial")->TypeName(), "CDial");
  // A type that is already registered cannot be added again under another name.
  EXPECT_THROW(registry.Add<Record>("Other.Record"), std::logic_error);
  // Registering a second type whose name ends in Probe succeeds, and only the lookup by the short
  // name fails. This stays at the end of the test, because the short name is of no use from here
  // on.
  registry.Add<int>("Other.Probe");
  EXPECT_THROW(registry.Find("Probe"), std::logic_error) << "an ambiguous short name";
}

}  // namespace
