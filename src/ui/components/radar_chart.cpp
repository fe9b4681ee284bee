/*
 * Draws the chart as one mesh of triangles: first the rings, then the spokes, then the polygon of
 * values on top. SetData fixes the side count and either stores the values or starts a coroutine
 * that moves them there, marking the mesh dirty at each step. OnPopulateMesh works out the corners
 * once and hands them to the three drawing methods, which rely on values_ having one entry for
 * each side.
 */
#include "ui/components/radar_chart.h"

#include "engine/core/wait.h"

namespace Tavix {

namespace {

constexpr int kAnimationSteps = 50;
constexpr double kStepSeconds = 0.01;

Vec2 UnitOf(Vec2 vector) {
  // Anything shorter counts as having no direction and gives the zero vector, which avoids a
  // division by zero.
  constexpr float kShortest = 1e-5F;
  return vector.Length() > kShortest ? vector / vector.Length() : Vec2{};
}

}  // namespace

Vec2 RadarChart::GetHorizontalDir(Vec2 direction) {
  return UnitOf({direction.y, -direction.x});
}

void RadarChart::SetSideCount(int count) {
  Set(sideCount_, std::max(count, 0));
  // Values of sides that remain are kept, and new sides start at 0.
  values_.resize(sideCount_);
}

void RadarChart::SetData(std::vector<float> values, bool useAnim) {
  // A mismatch is only logged; the chart then takes its side count from the data.
  if (std::ssize(values) != sideCount_) Log::Error("数据应尽量和雷达图边数保持一致");
  SetSideCount(static_cast<int>(values.size()));
  // An earlier animation would go on writing its own values over the new ones.
  StopAllCoroutines();
  if (useAnim) {
    // The start is a copy of what is shown now, already resized, so start and end have the same
    // length.
    StartCoroutine(Animate(values_, std::move(values)));
  } else {
    values_ = std::move(values);
  }
}

Routine RadarChart::Animate(std::vector<float> start, std::vector<float> end) {
  for (int step = 1; step <= kAnimationSteps; ++step) {
    co_await WaitForSeconds(kStepSeconds);
    const float progress = static_cast<float>(step) / kAnimationSteps;
    // The side count may change while the animation waits, hence the smaller of the two sizes. The
    // last step has progress 1 and so lands on the end values.
    for (size_t i = 0; i < std::min(values_.size(), end.size()); ++i) values_[i] = Lerp(start[i], end[i], progress);
    SetVerticesDirty();
  }
}

void RadarChart::OnPopulateMesh(Mesh& mesh) {
  std::vector<Vec2> corners;
  for (int i = 0; i < sideCount_; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> / sideCount_ * i;
    // Sine for x and cosine for y put the first corner at the top and go clockwise: four sides
    // give top, right, bottom, left.
    corners.push_back(Vec2{std::sin(angle), std::cos(angle)} * radius_);
  }
  for (int ring = 1; ring <= splitCount_; ++ring) AddRing(mesh, corners, static_cast<float>(ring) / splitCount_);
  AddSpokes(mesh, corners);
  // Equal limits would make AddValues divide by zero.
  if (maxValue_ != minValue_) AddValues(mesh, corners);
}

void RadarChart::AddRing(Mesh& mesh, std::span<const Vec2> corners, float share) const {
  const int first = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < sideCount_; ++i) {
    const Vec2 point = corners[i] * share;
    mesh.AddVertex(point - UnitOf(point) * lineWidth_, lineColor_);
    mesh.AddVertex(point + UnitOf(point) * lineWidth_, lineColor_);
    const int own = first + 2 * i;
    // The remainder joins the last corner to the first: with three sides, corner 2 links back to
    // corner 0. Indices may point to vertices that a later pass adds.
    const int next = first + 2 * ((i + 1) % sideCount_);
    mesh.AddTriangle(own, own + 1, next);
    mesh.AddTriangle(next, own + 1, next + 1);
  }
}

void RadarChart::AddSpokes(Mesh& mesh, std::span<const Vec2> corners) const {
  const int first = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < sideCount_; ++i) {
    const Vec2 previous = corners[(i + sideCount_ - 1) % sideCount_];
    const Vec2 sideways = GetHorizontalDir(corners[i]) * lineWidth_;
    // The inner point lies between this spoke and the previous one. A spoke is drawn from its own
    // inner point, its two outer points and the next spoke's inner point, so neighbours meet
    // around the centre without overlapping.
    mesh.AddVertex(UnitOf(corners[i] + previous) * lineWidth_, lineColor_);
    mesh.AddVertex(corners[i] - sideways, lineColor_);
    mesh.AddVertex(corners[i] + sideways, lineColor_);
    const int own = first + 3 * i;
    mesh.AddTriangle(own, own + 1, own + 2);
    mesh.AddTriangle(own, own + 2, first + 3 * ((i + 1) % sideCount_));
  }
}

void RadarChart::AddValues(Mesh& mesh, std::span<const Vec2> corners) const {
  const int centre = static_cast<int>(mesh.vertices.size());
  mesh.AddVertex({}, GetColor());
  for (int i = 0; i < sideCount_; ++i) {
    // With the default limits a value of 0 lies a quarter of the way out, 0.33333 / 1.33333, and 1
    // lies on the outer ring. Larger values reach past it.
    mesh.AddVertex(corners[i] * ((values_[i] - minValue_) / (maxValue_ - minValue_)), GetColor());
    mesh.AddTriangle(centre, centre + 1 + i, centre + 1 + (i + 1) % sideCount_);
  }
}

}  // namespace Tavix
