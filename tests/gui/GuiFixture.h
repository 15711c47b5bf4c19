#pragma once
// A headless device with a GUI scene: the pool "GuiPool" holding one preloaded copy of each test controller and
// the backdrop, and the static canvas (sorting order 10) with its fade overlay and the GUI manager.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../engine/AssetFolder.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/Container.h"
#include "gui/RegisterTypes.h"
#include "gui/canvases/StaticCanvas.h"
#include "gui/controllers/GuiController.h"
#include "gui/manager/GuiManager.h"
#include "gui/manager/Modal.h"

namespace GuiTest {

using namespace Engine;
using namespace Zelmora::Gui;

/// A controller that counts its Init calls and its open and close notifications.
class Probe : public GuiController {
 public:
  int inits = 0;
  Task<> Init() override {
    ++inits;
    co_return;
  }
};
class Panel final : public Probe {};
class MainScreen final : public Probe {};
class OtherScreen final : public Probe {};
class FirstDialog final : public Probe {};
/// An interface that a controller implements beside its class chain.
class IPage {
 public:
  virtual ~IPage() = default;
  virtual int Number() const = 0;
};
class SecondDialog final : public Probe, public IPage {
 public:
  int Number() const override { return 2; }
};
class FadingDialog final : public Probe {};
class PoppingDialog final : public Probe {};
class AnimatedDialog final : public Probe {};
class BareDialog final : public Probe {};  // a cross-fade without a canvas group

inline void RegisterTestTypes(TypeRegistry& registry) {
  if (!registry.Find<RectTransform>()) Engine::RegisterTypes(registry);
  Zelmora::Gui::RegisterTypes(registry);
  registry.Add<Probe>("GuiTest.Probe").Base<GuiController>();
  registry.Add<Panel>("GuiTest.Panel").Base<Probe>();
  registry.Add<MainScreen>("GuiTest.MainScreen").Base<Probe>();
  registry.Add<OtherScreen>("GuiTest.OtherScreen").Base<Probe>();
  registry.Add<FirstDialog>("GuiTest.FirstDialog").Base<Probe>();
  registry.Add<SecondDialog>("GuiTest.SecondDialog").Base<Probe>();
  registry.Add<FadingDialog>("GuiTest.FadingDialog").Base<Probe>();
  registry.Add<PoppingDialog>("GuiTest.PoppingDialog").Base<Probe>();
  registry.Add<AnimatedDialog>("GuiTest.AnimatedDialog").Base<Probe>();
  registry.Add<BareDialog>("GuiTest.BareDialog").Base<Probe>();
}

struct GuiFixture : Tests::AssetFolder {
  GuiManager* manager = nullptr;
  /// Templates that a test writes itself, pooled beside the fixture's own.
  std::vector<std::string> moreTemplates;

  explicit GuiFixture(ApplicationSettings settings = {}) : AssetFolder(std::move(settings)) {
    RegisterTestTypes(App().Static<TypeRegistry>());
  }

  /// A controller template: a rectangle, a canvas group and the controller with its animation type.
  void WriteController(const std::string& name, const std::string& animation, const std::string& extra = "") {
    Write("gui/" + name + ".json", R"({"name": ")" + name + R"(", "components": [
      {"type": "RectTransform"}, {"type": "CanvasGroup"},
      {"type": ")" + name + R"(", "m_CanvasGroup": "", "_animationType": ")" +
                                       animation + "\"" + extra + "}]}");
  }

  /// Loads the scene and runs its first frame, in which the manager starts; `alter` may change the templates first.
  void Start(const std::function<void()>& alter = {}) {
    WriteController("Panel", "None");
    WriteController("MainScreen", "None");
    WriteController("OtherScreen", "None");
    WriteController("FirstDialog", "None");
    WriteController("SecondDialog", "None");
    WriteController("FadingDialog", "CrossFade");
    WriteController("PoppingDialog", "PopupTweener");
    WriteController("AnimatedDialog", "Animator");
    Write("gui/BareDialog.json", R"({"name": "BareDialog", "components": [{"type": "RectTransform"},
      {"type": "BareDialog", "_animationType": "CrossFade"}]})");
    Write("gui/Modal.json", R"({"name": "Modal", "components": [{"type": "RectTransform"}, {"type": "Modal"}]})");
    std::string templates;
    std::vector<std::string> names{"Panel",        "MainScreen",    "OtherScreen",    "FirstDialog", "SecondDialog",
                                   "FadingDialog", "PoppingDialog", "AnimatedDialog", "BareDialog",  "Modal"};
    names.insert(names.end(), moreTemplates.begin(), moreTemplates.end());
    for (auto& name : names)
      templates += std::string(templates.empty() ? "" : ", ") + R"({"template": "gui/)" + name + R"(", "preload": 1})";
    if (alter) alter();
    Write("scenes/Main.json", R"({"children": [
      {"name": "Pool", "components": [{"type": "SpawnPool", "poolName": "GuiPool", "templates": [)" +
                                  templates + R"(]}]},
      {"name": "StaticCanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"},
        {"type": "CanvasGroup"}, {"type": "StaticCanvas", "fadeCanvasGroup": "StaticCanvas/Fade"},
        {"type": "GuiManager", "_staticCanvas": "StaticCanvas"}],
       "children": [{"name": "Fade", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
        {"type": "Image"}]}]}]})");
    AssetDatabase::Current().UseForScenes(App());
    App().LoadScene("Main");
    Canvases::StaticCanvas::Instance()->CanvasObject()->SetSortingOrder(10);
    device->Frame();
    auto contract = Kestrine::Common::Modules::Modules::All().Resolve<CGUI>();
    manager = contract ? dynamic_cast<GuiManager*>(contract->GuiManager.Value()) : nullptr;
  }

  float AlphaOf(GuiControllerBase& controller) { return controller.GetComponent<CanvasGroup>()->Alpha(); }
};

}  // namespace GuiTest
