// A spider chart: rings and spokes in the line colour, and a polygon of values in the graphic's own.
#pragma once

#include <vector>

#include "engine/canvas/mesh_graphic.h"
#include "framework/namespace.h"

namespace Tavix {

class RadarChart : public MeshGraphic {
 public:
  // The unit vector a quarter turn clockwise from `direction`.
  static Vec2 GetHorizontalDir(Vec2 direction);

  int SideCount() const { return sideCount_; }
  void SetSideCount(int count);
  int SplitCount() const { return splitCount_; }
  void SetSplitCount(int count) { Set(splitCount_, count); }
  float Radius() const { return radius_; }
  void SetRadius(float radius) { Set(radius_, radius); }
  Color LineColor() const { return lineColor_; }
  void SetLineColor(Color color) { Set(lineColor_, color); }
  // Half the thickness of rings and spokes.
  float LineWidth() const { return lineWidth_; }
  void SetLineWidth(float width) { Set(lineWidth_, width); }

  // One value for each side, clockwise from the top. They are not clamped.
  const std::vector<float>& Values() const { return values_; }
  void SetData(std::vector<float> values, bool useAnim = false);

  MORVATH_COMPONENT(MeshGraphic, sideCount_, splitCount_, radius_, lineColor_, lineWidth_, minValue_, maxValue_)

 private:
  template <class T>
  void Set(T& field, T value) {
    field = std::move(value);
    SetVerticesDirty();
  }

  void OnCreated() override { SetSideCount(sideCount_); }
  void OnPopulateMesh(Mesh& mesh) override;
  void AddRing(Mesh& mesh, std::span<const Vec2> corners, float share) const;
  void AddSpokes(Mesh& mesh, std::span<const Vec2> corners) const;
  void AddValues(Mesh& mesh, std::span<const Vec2> corners) const;
  Routine Animate(std::vector<float> start, std::vector<float> end);

  int sideCount_ = 6;
  int splitCount_ = 3;
  float radius_ = 50;
  Color lineColor_{1, 0, 0, 1};
  float lineWidth_ = 1;
  float minValue_ = -0.33333F;  // drawn at the centre
  float maxValue_ = 1;          // drawn on the outer ring
  std::vector<float> values_;
};

}  // namespace Tavix
