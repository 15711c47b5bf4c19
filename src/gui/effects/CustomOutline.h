#pragma once
// An outline for UI graphics, text above all: eight copies in the effect colour around the glyphs (four diagonal,
// four straight and half again as far), and an optional glint that colours a band of corners of every glyph.
#include <bitset>

#include "engine/ui/Shadow.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Kestrine::Common::Modules::UI {

class CustomOutline final : public Engine::Shadow {
 public:
  static void Describe(Engine::TypeBuilder<CustomOutline>& type);

  void ModifyMesh(std::vector<Engine::DrawItem>& items, float pixelScale) const override;

  /// Which of a quad's six triangle-list vertices take the glint colour: those at glintVertex ± glintWidth,
  /// counted round the six.
  static std::bitset<6> GlintVertices(int glintVertex, int glintWidth);

  float Size() const { return m_size; }
  void SetSize(float size) { m_size = size; }
  void SetGlint(bool on, int vertex, int width, Engine::Color color) {
    glintEffect = on;
    glintVertex = vertex;
    glintWidth = width;
    glintColor = color;
  }

 private:
  float m_size = 3;
  bool glintEffect = false;
  int glintVertex = 0;
  int glintWidth = 0;
  Engine::Color glintColor{1, 1, 1, 1};
};

}  // namespace Kestrine::Common::Modules::UI
