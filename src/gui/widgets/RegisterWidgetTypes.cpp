/*
 * Gives the widget, effect and message classes, and two enums, the names under which data can
 * refer to them. One function makes all the calls in a straight line and keeps no state, so what
 * it adds lives in the registry that the caller passes in. Enums go in as pairs of a name and a
 * value, classes as a template argument with a dotted name that follows their C++ namespaces.
 */
#include "gui/widgets/RegisterWidgetTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "gui/effects/ColorsMap.h"
#include "gui/effects/CustomOutline.h"
#include "gui/effects/GuiEffect.h"
#include "gui/effects/GuiEffectState.h"
#include "gui/effects/LabelPopupFx.h"
#include "gui/effects/RewardAnimator.h"
#include "gui/effects/RewardFX.h"
#include "gui/effects/SkipDesaturate.h"
#include "gui/effects/SpritesMap.h"
#include "gui/effects/UIWindowPopupFx.h"
#include "gui/messages/ConnectingIcon.h"
#include "gui/messages/ConnectionElement.h"
#include "gui/messages/MessageElement.h"
#include "gui/messages/ScreenMessage.h"
#include "gui/widgets/CarouselChatScroller.h"
#include "gui/widgets/CarouselHorizontalScroller.h"
#include "gui/widgets/CustomHorizontalScroller.h"
#include "gui/widgets/DialogTab.h"
#include "gui/widgets/DialogTabsManager.h"

namespace Zelmora::Gui {

// The using directive shortens only the C++ side: the carousel types are written unqualified
// below, but their registered names still spell out the Carousel part.
void RegisterWidgetTypes(Engine::TypeRegistry& registry) {
  using namespace Carousel;
  // The pairs are all that this call offers. Bounce, for example, has its Out form alone, so a
  // further curve needs a pair of its own here.
  registry.Enum<Engine::Ease>({{"Linear", Engine::Ease::Linear},
                               {"InSine", Engine::Ease::InSine},
                               {"OutSine", Engine::Ease::OutSine},
                               {"InOutSine", Engine::Ease::InOutSine},
                               {"InQuad", Engine::Ease::InQuad},
                               {"OutQuad", Engine::Ease::OutQuad},
                               {"InOutQuad", Engine::Ease::InOutQuad},
                               {"InCubic", Engine::Ease::InCubic},
                               {"OutCubic", Engine::Ease::OutCubic},
                               {"InOutCubic", Engine::Ease::InOutCubic},
                               {"InBack", Engine::Ease::InBack},
                               {"OutBack", Engine::Ease::OutBack},
                               {"InOutBack", Engine::Ease::InOutBack},
                               {"InElastic", Engine::Ease::InElastic},
                               {"OutElastic", Engine::Ease::OutElastic},
                               {"InOutElastic", Engine::Ease::InOutElastic},
                               {"OutBounce", Engine::Ease::OutBounce}});
  // The names are string literals, independent of the C++ identifiers. Renaming or moving a class
  // leaves its string as it was, and data that uses the string matches only while it stays
  // unchanged.
  registry.Add<Kestrine::Common::UI::RewardFX>("Kestrine.Common.UI.RewardFX");
  registry.Add<Kestrine::Common::UI::RewardAnimator>("Kestrine.Common.UI.RewardAnimator");
  registry.Add<Kestrine::Common::Modules::UI::LabelPopupFx>("Kestrine.Common.Modules.UI.LabelPopupFx");
  registry.Add<Kestrine::Common::Modules::UI::UIWindowPopupFx>("Kestrine.Common.Modules.UI.UIWindowPopupFx");
  registry.Add<UI::ColorData>("Zelmora.UI.ColorData");
  registry.Add<UI::ColorsMap>("Zelmora.UI.ColorsMap");
  registry.Add<UI::SpriteData>("Zelmora.UI.SpriteData");
  registry.Add<UI::SpritesMap>("Zelmora.UI.SpritesMap");
  registry.Add<Utils::Desaturate::SkipDesaturate>("Zelmora.Utils.Desaturate.SkipDesaturate");

  // The enum is nested in CarouselScroller, and the pairs use its enumerators rather than numbers,
  // so reordering the enum does not disturb the names.
  registry.Enum<CarouselScroller::MovementType>({{"Unrestricted", CarouselScroller::MovementType::Unrestricted},
                                                 {"Elastic", CarouselScroller::MovementType::Elastic},
                                                 {"Clamped", CarouselScroller::MovementType::Clamped}});
  // No include above is named after ConditionalFloat, CarouselScroller or
  // CarouselVerticalScroller. Their definitions arrive through the other headers, so removing an
  // include that looks unrelated can break these lines.
  registry.Add<ConditionalFloat>("Zelmora.Gui.Carousel.ConditionalFloat");
  registry.Add<CarouselScroller>("Zelmora.Gui.Carousel.CarouselScroller");
  registry.Add<CarouselHorizontalScroller>("Zelmora.Gui.Carousel.CarouselHorizontalScroller");
  registry.Add<CarouselVerticalScroller>("Zelmora.Gui.Carousel.CarouselVerticalScroller");
  registry.Add<CarouselChatScroller>("Zelmora.Gui.Carousel.CarouselChatScroller");
  registry.Add<CustomHorizontalScroller>("Zelmora.Gui.CustomHorizontalScroller");

  // TabCallbackEntry describes a field of type ActionEntry and a reference to a DialogTab, so both
  // of those are registered along with it.
  registry.Add<Data::ActionEntry>("Zelmora.Gui.Data.ActionEntry");
  registry.Add<Data::TabCallbackEntry>("Zelmora.Gui.Data.TabCallbackEntry");
  registry.Add<Controllers::Elements::DialogTab>("Zelmora.Gui.Controllers.Elements.DialogTab");
  registry.Add<DialogTabsManager>("Zelmora.Gui.DialogTabsManager");
  // GuiEffect is a namespace as well as a class inside it, which is why the word appears twice in
  // the type and in the string.
  registry.Add<Utils::GuiEffect::GuiEffect>("Zelmora.Utils.GuiEffect.GuiEffect");
  registry.Add<Utils::GuiEffect::GuiEffectState>("Zelmora.Utils.GuiEffect.GuiEffectState");
  registry.Add<Kestrine::Common::Modules::UI::CustomOutline>("Kestrine.Common.Modules.UI.CustomOutline");

  registry.Add<Controllers::ScreenMessage>("Zelmora.Gui.Controllers.ScreenMessage");
  registry.Add<Controllers::Elements::MessageElement>("Zelmora.Gui.Controllers.Elements.MessageElement");
  registry.Add<Controllers::Elements::ConnectionElement>("Zelmora.Gui.Controllers.Elements.ConnectionElement");
  registry.Add<Controllers::Elements::ConnectingIcon>("Zelmora.Gui.Controllers.Elements.ConnectingIcon");
}

}  // namespace Zelmora::Gui
