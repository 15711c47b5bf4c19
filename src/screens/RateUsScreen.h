#pragma once
#include <string>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "gui/controllers/GuiController.h"

namespace Zelmora::Tarnwick::Gui {

/// Asks for a rating and sends the player to the game's page in the platform's store.
class RateUsScreen final : public ::Zelmora::Gui::GuiController {
 public:
  static void Describe(Engine::TypeBuilder<RateUsScreen>& type) {
    type.Base<::Zelmora::Gui::GuiController>()
        .Field("backButton", &RateUsScreen::backButton)
        .Field("rateUsButton", &RateUsScreen::rateUsButton)
        .Field("_storePageAddress", &RateUsScreen::_storePageAddress);
  }

  Engine::Task<> Init() override;

  /// The store's details page of the game: the platform's address followed by the application identifier.
  std::string StorePage() const;

 private:
  Engine::Ref<Engine::Button> backButton;
  Engine::Ref<Engine::Button> rateUsButton;
  std::string _storePageAddress;
};

}  // namespace Zelmora::Tarnwick::Gui
