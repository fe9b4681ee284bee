// The base of a graphic made of coloured triangles, such as a chart.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/mesh.h"

namespace Engine {

class MeshGraphic : public Graphic {
 public:
  // Built anew when it was marked dirty or its rectangle changed.
  const Mesh& GetMesh();

  void Paint(Painter& painter) override;

 protected:
  // `mesh` is empty.
  virtual void OnPopulateMesh(Mesh& mesh) = 0;

 private:
  Mesh mesh_;
};

}  // namespace Engine
