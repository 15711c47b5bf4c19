/*
 * Registers a producer with the draw list builder for as long as the renderer lives. When run, the
 * producer collects the UI passes and has each graphic append its items to a matching draw pass,
 * in window pixels.
 */
#include "engine/ui/UiRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/DrawListBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPass.h"

namespace Engine {
namespace {

void Produce(DrawList& list) {
  const glm::ivec2 window = Application::Current().Static<DrawListBuilder>().WindowSize();
  for (auto& source : CollectUiPasses()) {
    DrawPass pass;
    pass.targetSize = window;
    pass.viewport = {0, 0, window.x, window.y};
    // Maps window pixels directly, with the origin at the bottom left and y up.
    pass.viewProjection =
        glm::ortho(0.0f, static_cast<float>(window.x), 0.0f, static_cast<float>(window.y), -1.0f, 1.0f);
    // The list is copied whole and in order, so the collected clip indices stay valid.
    pass.clips = source.clips;
    const float scale = source.canvas->ScaleFactor();
    for (std::size_t i = 0; i < source.graphics.size(); ++i) {
      auto* graphic = source.graphics[i];
      UiDrawContext context;
      // The rightmost matrix applies first: a canvas point (10, 20) at scale 2 lands on pixel (20,
      // 40).
      context.toWindow = glm::scale(Matrix4(1.0f), Vector3(scale, scale, 1)) * graphic->Rect().ToCanvas();
      context.pixelScale = scale * graphic->GetTransform().LossyScale().x;
      context.groupAlpha = CanvasGroup::AlphaAt(graphic->Owner());
      const std::size_t first = pass.items.size();
      graphic->Draw(pass.items, context);
      // A graphic may append several items or none, so the clip goes to everything added since the
      // count was taken.
      for (std::size_t k = first; k < pass.items.size(); ++k) pass.items[k].clip = source.clipOf[i];
    }
    list.passes.push_back(std::move(pass));
  }
}

}  // namespace

UiRenderer::UiRenderer() {
  _producer = Application::Current().Static<DrawListBuilder>().AddProducer(DrawOrder, Produce);
}

UiRenderer::~UiRenderer() {
  // The application may already be gone at this point, and then there is no builder to ask.
  if (Application::Exists()) Application::Current().Static<DrawListBuilder>().RemoveProducer(_producer);
}

UiRenderer& UiRenderer::Current() { return Application::Current().Static<UiRenderer>(); }

}  // namespace Engine
