// Coloured triangles in an object's own space.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace Engine {

struct Vertex {
  Vec2 position;
  Color32 color;
};

struct Mesh {
  // Answers its index.
  int AddVertex(Vec2 position, Color color) {
    vertices.push_back({position, color.ToBytes()});
    return static_cast<int>(vertices.size()) - 1;
  }

  void AddTriangle(int first, int second, int third) { indices.insert(indices.end(), {first, second, third}); }

  // The corners go round it.
  void AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) {
    const int first = AddVertex(a, color);
    for (const Vec2 corner : {b, c, d}) AddVertex(corner, color);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
  }

  std::vector<Vertex> vertices;
  std::vector<int> indices;  // three for each triangle
};

}  // namespace Engine
