/*
 * Gives asset tests a family of described types and a fixture that registers them. Each type lists
 * its fields by name in a static Describe, and RegisterTypes enters the types in a registry under
 * string names. Probes append to the shared list `hooks` as they are created, enabled or poked, so
 * a test can compare the order of events afterwards.
 */
#pragma once
// Components and an asset folder for the asset tests.
#include <map>
#include <string>
#include <vector>

#include "AssetFolder.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/RegisterAssetTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Behaviour.h"

namespace AssetTest {

using namespace Engine;

inline std::vector<std::string> hooks;  // what the probes saw, in order

enum class Mode { Slow, Fast };

struct Record {
  std::string name;
  int value = 0;
  static void Describe(TypeBuilder<Record>& type) { type.Field("name", &Record::name).Field("value", &Record::value); }
};

struct GameConfig {
  int lives = 3;
  std::vector<Record> records;
  static void Describe(TypeBuilder<GameConfig>& type) {
    type.Field("lives", &GameConfig::lives).Field("records", &GameConfig::records);
  }
};

class Probe : public Behaviour {
 public:
  static void Describe(TypeBuilder<Probe>& type) {
    type.Field("_target", &Probe::_target).Field("_label", &Probe::_label).Method("Poke", &Probe::Poke);
  }
  // Seen() is read at creation, so the entry shows whether _target was already set by then:
  // "created A -> B" with a target, "created A" without.
  void WhenCreated() override { hooks.push_back("created " + Name() + Seen()); }
  void WhenEnabled() override { hooks.push_back("enabled " + Name()); }
  void Poke() { hooks.push_back("poked " + Name()); }
  Ref<SceneObject> Target() const { return _target; }
  const std::string& Label() const { return _label; }

 private:
  // The check keeps Name() from being called through an empty or dead reference.
  std::string Seen() const { return _target ? " -> " + _target->Name() : ""; }
  Ref<SceneObject> _target;
  std::string _label;
};

class CDial final : public Probe {
 public:
  // Only the fields CDial adds are listed; _target, _label and Poke are described by Probe, which
  // RegisterTypes names as the base.
  static void Describe(TypeBuilder<CDial>& type) {
    type.Field("_speed", &CDial::_speed)
        .Field("_mode", &CDial::_mode)
        .Field("_offset", &CDial::_offset)
        .Field("_turn", &CDial::_turn)
        .Field("_tint", &CDial::_tint)
        .Field("_peer", &CDial::_peer)
        .Field("_stops", &CDial::_stops)
        .Field("_records", &CDial::_records)
        .Field("_spawns", &CDial::_spawns)
        .Field("_config", &CDial::_config)
        .Field("_face", &CDial::_face)
        .Field("_weights", &CDial::_weights)
        .Field("_border", &CDial::_border)
        .Field("_view", &CDial::_view)
        .Field("_ease", &CDial::_ease);
  }
  float _speed = 1;
  Mode _mode = Mode::Slow;
  Vector3 _offset{0, 0, 0};
  Quaternion _turn{1, 0, 0, 0};
  Color _tint;
  Ref<Probe> _peer;
  std::vector<int> _stops;
  std::vector<Record> _records;
  AssetReference<Template> _spawns;
  AssetReference<GameConfig> _config;
  ArtReference _face;
  std::map<std::string, float> _weights;
  Vector4 _border{0, 0, 0, 0};
  Rect _view{0, 0, 1, 1};
  Curve _ease;
};

inline void RegisterTypes(TypeRegistry& registry) {
  RegisterAssetTypes(registry);
  registry.Enum<Mode>({{"Slow", Mode::Slow}, {"Fast", Mode::Fast}});
  registry.AddLayer("Button", 8);
  registry.Add<Record>("Test.Record");
  registry.Add<GameConfig>("Test.Config.GameConfig");
  registry.Add<Probe>("Test.Probe");
  // The registered name is independent of the C++ namespace, so renaming the class here does not
  // change it.
  registry.Add<CDial>("Zelmora.Tarnwick.Mechanics.CDial").Base<Probe>();
}

/// The asset folder with the engine's types and the test components registered.
struct AssetFixture : Tests::AssetFolder {
  // `hooks` is one list for the whole program, so entries of an earlier test would remain without
  // the clear.
  AssetFixture() {
    RegisterTypes(App().Static<TypeRegistry>());
    hooks.clear();
  }
  AssetDatabase& Assets() { return AssetDatabase::Current(); }
};

}  // namespace AssetTest
