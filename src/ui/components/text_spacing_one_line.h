// Lays the letters of its object's text out on one line, a fixed gap apart.
#pragma once

#include "engine/widgets/text.h"
#include "framework/namespace.h"

namespace Tavix {

class TextSpacingOneLine : public Component, public TextMeshModifier {
 public:
  void SetTextSpacing(float spacing);
  void ModifyMesh(std::span<Vertex> vertices) override;

  MORVATH_COMPONENT(Component, textSpacing_)

 private:
  float textSpacing_ = 0;
};

}  // namespace Tavix
