/*
 * Fills the type registry in three stages: the enums with a string for each listed value, the
 * components with their names, and finally the widgets through RegisterWidgetTypes.
 */
#include "gui/RegisterTypes.h"

#include "gui/widgets/RegisterWidgetTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "gui/animation/GentleAnimation.h"
#include "gui/canvases/DynamicCanvas.h"
#include "gui/canvases/StaticCanvas.h"
#include "gui/common/LocInit.h"
#include "gui/common/SafeArea.h"
#include "gui/common/SafeAreaFitter.h"
#include "gui/common/SaturatedSprite.h"
#include "gui/controllers/GuiController.h"
#include "gui/controllers/GuiPopupTweener.h"
#include "gui/manager/BackButtonListener.h"
#include "gui/manager/GuiManager.h"
#include "gui/manager/Modal.h"
#include "gui/pool/PoolComponent.h"

namespace Zelmora::Gui {

void RegisterTypes(Engine::TypeRegistry& registry) {
  using Controller = GuiController;
  // MGame shows its round and lobby screens as Screen, and MRateUs its dialog as DialogHideScreen;
  // these strings name the same modes to the registry.
  registry.Enum<DisplayMode>({{"Persistent", DisplayMode::Persistent},
                              {"Screen", DisplayMode::Screen},
                              {"DialogAddFront", DisplayMode::DialogAddFront},
                              {"DialogCloseOthers", DisplayMode::DialogCloseOthers},
                              {"DialogHideScreen", DisplayMode::DialogHideScreen},
                              {"Dialog", DisplayMode::Dialog}});
  // These strings name enum values and are registered apart from the components: GentleAnimation
  // here is a value of AnimationType, while the component of that name goes in below as
  // Zelmora.Utils.GentleAnimation.
  registry.Enum<Controller::AnimationType>({{"None", Controller::AnimationType::None},
                                            {"Animator", Controller::AnimationType::Animator},
                                            {"GentleAnimation", Controller::AnimationType::GentleAnimation},
                                            {"CrossFade", Controller::AnimationType::CrossFade},
                                            {"PopupTweener", Controller::AnimationType::PopupTweener}});
  registry.Enum<SafeAreaFitter::TargetPlatforms>({{"All", SafeAreaFitter::TargetPlatforms::All},
                                                  {"Android", SafeAreaFitter::TargetPlatforms::Android},
                                                  {"IOS", SafeAreaFitter::TargetPlatforms::IOS}});

  // The controller chain goes in from the root down. Base links each of the two lower types to its
  // parent, and both parents are already registered when they are named; keep that order when
  // adding a type to the chain.
  registry.Add<UI::UICanvasGroupBase>("Zelmora.UI.UICanvasGroupBase");
  registry.Add<GuiControllerBase>("Zelmora.Gui.GuiControllerBase").Base<UI::UICanvasGroupBase>();
  registry.Add<GuiController>("Zelmora.Gui.GuiController").Base<GuiControllerBase>();
  registry.Add<GuiPopupTweener>("Zelmora.Gui.GuiPopupTweener");
  registry.Add<GuiManager>("Zelmora.Gui.GuiManager");
  registry.Add<Modal>("Zelmora.Gui.Modal");
  registry.Add<BackButtonListener>("Zelmora.Gui.BackButtonListener");
  registry.Add<Canvases::StaticCanvas>("Zelmora.Gui.Canvases.StaticCanvas");
  registry.Add<Canvases::DynamicCanvas>("Zelmora.Gui.Canvases.DynamicCanvas");
  registry.Add<Utils::GentleAnimation>("Zelmora.Utils.GentleAnimation");
  registry.Add<GuiPool::PoolComponent>("Zelmora.Gui.GuiPool.PoolComponent");
  // Registered names follow no single pattern: this one has its own longer prefix, and
  // SafeAreaFitter, SaturatedSprite and LocInit below have no namespace at all. Copy a name from
  // here rather than building it from the C++ type.
  registry.Add<Kestrine::Common::Modules::UI::SafeArea>("Kestrine.Common.Modules.UI.SafeArea");
  registry.Add<SafeAreaFitter>("SafeAreaFitter");
  registry.Add<SaturatedSprite>("SaturatedSprite");
  registry.Add<LocInit>("LocInit");
  RegisterWidgetTypes(registry);
}

}  // namespace Zelmora::Gui
