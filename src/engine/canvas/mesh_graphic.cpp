/*
 * Keeps the built mesh between paints and has the derived class fill it again when dirty.
 */
#include "engine/canvas/mesh_graphic.h"

#include "engine/render/painter.h"

namespace Engine {

const Mesh& MeshGraphic::GetMesh() {
  if (TakeVerticesDirty()) {
    mesh_ = {};
    OnPopulateMesh(mesh_);
  }
  return mesh_;
}

void MeshGraphic::Paint(Painter& painter) {
  painter.FillMesh(GetMesh());
}

}  // namespace Engine
