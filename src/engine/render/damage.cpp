#include "engine/render/damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

namespace Engine {
namespace {

// Beyond this many quads added or taken away, a full redraw is found sooner than what changed.
constexpr int kMaxEdits = 1000;
constexpr size_t kMaxAreas = 8;
// Two areas closer than this are drawn as one: the pixels between cost less than another pass over the list.
constexpr int64_t kMergeSlack = 48 * 48;
// From this share of the target on, the clipping costs more than it saves.
constexpr int64_t kMostOfTargetPercent = 60;

// A quad where it is drawn: its texture and clip are part of what it shows.
struct Placed {
  const DrawQuad* quad = nullptr;
  const DrawBatch* batch = nullptr;
  uint64_t hash = 0;

  bool operator==(const Placed& other) const {
    return hash == other.hash && batch->texture == other.batch->texture && batch->clip == other.batch->clip &&
           *quad == *other.quad;
  }
};

uint64_t Mix(uint64_t hash, uint64_t value) {
  return (hash ^ value) * 0x100000001B3ULL;
}

uint64_t HashOf(const DrawQuad& quad, const DrawBatch& batch) {
  uint64_t hash = Mix(0xCBF29CE484222325ULL, std::bit_cast<uintptr_t>(batch.texture));
  for (const int value : {batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height}) hash = Mix(hash, value);
  for (const DrawVertex& corner : quad.corners) {
    for (const float value : {corner.x, corner.y, corner.u, corner.v}) hash = Mix(hash, std::bit_cast<uint32_t>(value));
    hash = Mix(hash, std::bit_cast<uint32_t>(corner.color));
  }
  return Mix(hash, quad.isUpright | quad.isPlain << 1 | quad.isOpaque << 2);
}

std::vector<Placed> PlacedQuads(const DrawList& list) {
  std::vector<Placed> placed;
  placed.reserve(list.quads.size());
  auto quad = list.quads.begin();
  for (const DrawBatch& batch : list.batches) {
    for (int i = 0; i < batch.quadCount; ++i, ++quad) placed.push_back({&*quad, &batch, HashOf(*quad, batch)});
  }
  return placed;
}

// Marks what a shortest way from `a` to `b` takes away from `a` and adds from `b`, by the greedy search for the
// fewest edits. False when that takes more than kMaxEdits.
bool MarkEdits(std::span<const Placed> a, std::span<const Placed> b, std::vector<bool>& removed,
               std::vector<bool>& added) {
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  const int limit = std::min(n + m, kMaxEdits);
  // For each diagonal k = x - y, how far along `a` a path of d edits reaches; at index k + offset.
  const int offset = limit + 1;
  std::vector<int> reach(2 * static_cast<size_t>(limit) + 3, 0);
  // After d edits, the reach of diagonals -d to d.
  std::vector<std::vector<int>> trace;
  int edits = -1;
  for (int d = 0; d <= limit && edits < 0; ++d) {
    for (int k = -d; k <= d; k += 2) {
      const bool fromAbove = k == -d || (k != d && reach[offset + k - 1] < reach[offset + k + 1]);
      int x = fromAbove ? reach[offset + k + 1] : reach[offset + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && a[x] == b[y]) ++x, ++y;
      reach[offset + k] = x;
      if (x >= n && y >= m) {
        edits = d;
        break;
      }
    }
    trace.emplace_back(reach.begin() + offset - d, reach.begin() + offset + d + 1);
  }
  if (edits < 0) return false;

  for (int d = edits, x = n, y = m; d > 0; --d) {
    const std::vector<int>& before = trace[d - 1];
    const auto reached = [&](int k) { return before[k + d - 1]; };
    const int k = x - y;
    const bool fromAbove = k == -d || (k != d && reached(k - 1) < reached(k + 1));
    const int previousK = fromAbove ? k + 1 : k - 1;
    x = reached(previousK);
    y = x - previousK;
    fromAbove ? added[y] = true : removed[x] = true;
  }
  return true;
}

int64_t Waste(const PixelRect& a, const PixelRect& b) {
  return Area(Union(a, b)) - Area(a) - Area(b);
}

// Joins the areas that overlap or lie close, then those that waste least until few are left.
void Merge(std::vector<PixelRect>& areas) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size();) {
        if (Waste(areas[i], areas[j]) > kMergeSlack) {
          ++j;
          continue;
        }
        areas[i] = Union(areas[i], areas[j]);
        areas.erase(areas.begin() + static_cast<ptrdiff_t>(j));
        joined = true;
      }
    }
  }
  while (areas.size() > kMaxAreas) {
    std::pair<size_t, size_t> best{0, 1};
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        if (Waste(areas[i], areas[j]) < Waste(areas[best.first], areas[best.second])) best = {i, j};
      }
    }
    areas[best.first] = Union(areas[best.first], areas[best.second]);
    areas.erase(areas.begin() + static_cast<ptrdiff_t>(best.second));
  }
}

}  // namespace

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const int x = std::max(a.x, b.x);
  const int y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return IsEmpty(inner) || Intersect(outer, inner) == inner;
}

PixelRect Reach(const DrawQuad& quad, const PixelRect& clip) {
  const auto [left, right] = std::ranges::minmax(quad.corners, {}, &DrawVertex::x);
  const auto [top, bottom] = std::ranges::minmax(quad.corners, {}, &DrawVertex::y);
  const int x = static_cast<int>(std::floor(left.x)) - 1;
  const int y = static_cast<int>(std::floor(top.y)) - 1;
  const PixelRect around{x, y, static_cast<int>(std::ceil(right.x)) + 2 - x,
                         static_cast<int>(std::ceil(bottom.y)) + 2 - y};
  return Intersect(around, clip);
}

std::vector<PixelRect> FindDamage(const DrawList& before, const DrawList& after, const PixelRect& bounds) {
  const std::vector<Placed> was = PlacedQuads(before);
  const std::vector<Placed> is = PlacedQuads(after);
  // What stayed at either end needs no search.
  const auto [wasEnd, isEnd] = std::ranges::mismatch(was, is);
  const size_t same = wasEnd - was.begin();
  size_t sameAtEnd = 0;
  while (sameAtEnd < was.size() - same && sameAtEnd < is.size() - same &&
         was[was.size() - 1 - sameAtEnd] == is[is.size() - 1 - sameAtEnd]) {
    ++sameAtEnd;
  }
  const std::span<const Placed> wasChanged = std::span(was).subspan(same, was.size() - same - sameAtEnd);
  const std::span<const Placed> isChanged = std::span(is).subspan(same, is.size() - same - sameAtEnd);
  std::vector<bool> removed(wasChanged.size());
  std::vector<bool> added(isChanged.size());
  if (!MarkEdits(wasChanged, isChanged, removed, added)) return {bounds};

  DamageAreas areas(bounds);
  const auto addReach = [&](std::span<const Placed> side, const std::vector<bool>& marks) {
    for (size_t i = 0; i < side.size(); ++i) {
      if (marks[i]) areas.Add(*side[i].quad, side[i].batch->clip);
    }
  };
  addReach(wasChanged, removed);
  addReach(isChanged, added);
  return areas.Take();
}

void DamageAreas::Add(const DrawQuad& quad, const PixelRect& clip) {
  const PixelRect area = Intersect(Reach(quad, clip), bounds_);
  if (IsEmpty(area)) return;
  // Quads in a row mostly lie side by side, as the glyphs of a line do.
  if (!areas_.empty() && Waste(areas_.back(), area) <= kMergeSlack) {
    areas_.back() = Union(areas_.back(), area);
  } else {
    areas_.push_back(area);
  }
}

std::vector<PixelRect> DamageAreas::Take() {
  std::vector<PixelRect> areas = std::move(areas_);
  areas_.clear();
  Merge(areas);
  int64_t damaged = 0;
  for (const PixelRect& area : areas) damaged += Area(area);
  if (damaged * 100 >= Area(bounds_) * kMostOfTargetPercent) return {bounds_};
  return areas;
}

}  // namespace Engine
