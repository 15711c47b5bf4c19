/*
 * Both buttons close the screen; the rating button first opens the store page, and if the
 * application has no UrlOpener it simply closes.
 */
#include "screens/RateUsScreen.h"

#include "engine/core/Application.h"
#include "engine/services/UrlOpener.h"

namespace Zelmora::Tarnwick::Gui {

std::string RateUsScreen::StorePage() const {
  return _storePageAddress + Engine::Application::Current().Settings().identifier;
}

Engine::Task<> RateUsScreen::Init() {
  co_await GuiController::Init();
  backButton->OnClick.Subscribe([this] { Close(); }).AddTo(ButtonBindings());
  rateUsButton->OnClick
      .Subscribe([this] {
        if (auto* opener = Engine::Application::Current().Find<Engine::UrlOpener>()) opener->Open(StorePage());
        Close();
      })
      .AddTo(ButtonBindings());
}

}  // namespace Zelmora::Tarnwick::Gui
