/*
 * Keeps the last draw list together with each element's share of it, and builds the next one by
 * copying the shares whose sources are unchanged and painting the rest. Update swaps the new list
 * in and works out which pixels differ; Draw passes that on to the renderer. The scene's revision,
 * the target's bounds and the atlas's count of reuses decide how much of the last list may still
 * be relied on.
 */
#include "engine/canvas/canvas_renderer.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "engine/canvas/display_order.h"
#include "engine/core/log.h"
#include "engine/render/damage.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace Engine {

bool CanvasRenderer::Draw() {
  const Damage damage = Update();
  if (damage.isWhole) {
    renderer_.Draw(shown_);
  } else if (!damage.areas.empty()) {
    renderer_.Redraw(shown_, damage.areas);
  }
  return !damage.IsNone();
}

void CanvasRenderer::Invalidate() {
  // Without this record the next Update neither returns early nor keeps quads, and reports the
  // whole target as damaged.
  drawn_.reset();
  painted_.clear();
}

CanvasRenderer::Damage CanvasRenderer::Update() {
  const PixelRect bounds = renderer_.Bounds();
  // Read before painting, so that a change noted while the list is built differs from the stored
  // number and brings another update.
  const uint64_t sceneRevision = SceneObject::VisibleRevision();
  // Comes before the test of the revision, because new bounds call for a new list even when the
  // scene has not changed.
  if (drawn_ && drawn_->bounds != bounds) Invalidate();
  if (drawn_ && drawn_->sceneRevision == sceneRevision) return {};

  TextureAtlas& atlas = renderer_.Atlas();
  atlas.BeginFrame();
  // Quads name areas of the atlas, which hold the same pictures only while it hands none out again.
  const bool canKeep = drawn_ && drawn_->atlasGeneration == atlas.Reuses();
  DamageAreas moved(bounds);
  const bool isSameOrder = BuildList(canKeep, moved);
  // Read again, as painting may itself have made the atlas hand out areas anew. The whole target
  // is then drawn, even if quads could be kept when the build began.
  const uint64_t generation = atlas.Reuses();
  // The pixels on the target are those of the last list, unless the atlas gave some of its areas other pictures since.
  const bool isOnTarget = drawn_ && drawn_->atlasGeneration == generation;
  drawn_ = {sceneRevision, generation, bounds};
  // After the swaps `next_` holds the previous list, which is why it goes first into FindDamage.
  // The old vectors are cleared and filled again by the next build.
  std::swap(shown_, next_);
  std::swap(painted_, nextPainted_);
  std::swap(quads_, nextQuads_);
  std::swap(pictures_, nextPictures_);
  if (!isOnTarget) return {.isWhole = true};
  // Where the same elements painted in the same order, only the quads that moved can have changed a pixel. Otherwise
  // the two lists are compared; much that changes is out of sight, such as an animation on a covered screen.
  std::vector<PixelRect> areas = isSameOrder ? moved.Take() : FindDamage(next_, shown_, bounds);
  if (areas.size() == 1 && areas.front() == bounds) return {.isWhole = true};
  return {.areas = std::move(areas)};
}

std::vector<CanvasRenderer::Source> CanvasRenderer::Sources() const {
  std::vector<Source> sources;
  const DisplayOrder order;
  for (const DisplayOrder::Entry& entry : order.Entries()) {
    if (!entry.element || entry.state.alpha <= 0 || entry.state.clip.IsEmpty()) continue;
    sources.push_back({entry.element, entry.LocalToScreen(), entry.state.alpha, entry.state.clip,
                       entry.element->Transform().LocalRect(), entry.element->PaintRevision()});
  }
  return sources;
}

// The cursor follows the last list and moves past each match. If that was A B C D and now A C D
// paint, C misses at B, is found by the search, and leaves the cursor at D. An element that is not
// found leaves the cursor where it was.
const CanvasRenderer::Painted* CanvasRenderer::LastPaintOf(const Handle<CanvasElement>& element, size_t& cursor) const {
  // Elements mostly come in the order of the last list.
  if (cursor < painted_.size() && painted_[cursor].source.element == element) return &painted_[cursor++];
  const auto found =
      std::ranges::find(painted_, element, [](const Painted& painted) { return painted.source.element; });
  if (found == painted_.end()) return nullptr;
  cursor = found - painted_.begin() + 1;
  return &*found;
}

bool CanvasRenderer::BuildList(bool canKeep, DamageAreas& moved) {
  const PixelRect bounds = renderer_.Bounds();
  TextureAtlas& atlas = renderer_.Atlas();
  next_.Clear();
  nextPainted_.clear();
  nextQuads_.clear();
  nextPictures_.clear();
  Painter painter(scratch_, atlas, Viewport::Fit(bounds.width, bounds.height));
  bool isSameOrder = canKeep;
  size_t cursor = 0;
  const std::vector<Source> sources = Sources();
  for (size_t index = 0; index < sources.size(); ++index) {
    const Source& source = sources[index];
    const Painted* last = canKeep ? LastPaintOf(source.element, cursor) : nullptr;
    // Once false it stays false for the rest of the list, and it starts false when nothing can be
    // kept.
    isSameOrder = isSameOrder && index < painted_.size() && painted_[index].source.element == source.element;
    // Runs are held as indices, since the vectors may move their contents as they grow. The counts
    // are filled in once the element's quads and pictures are there.
    Painted& now = nextPainted_.emplace_back(
        Painted{.source = source, .firstQuad = nextQuads_.size(), .firstPicture = nextPictures_.size()});
    const std::span<const PlacedQuad> lastQuads =
        last ? std::span(quads_).subspan(last->firstQuad, last->quadCount) : std::span<const PlacedQuad>();
    // Equal sources are not enough: an element that follows another object, or whose last paint
    // failed, is painted again each time.
    const bool isReused = last && last->isKept && last->source == source;
    if (isReused) {
      now.isKept = true;
      now.isFromBefore = true;
      nextQuads_.insert(nextQuads_.end(), lastQuads.begin(), lastQuads.end());
      const auto pictures = std::span(pictures_).subspan(last->firstPicture, last->pictureCount);
      nextPictures_.insert(nextPictures_.end(), pictures.begin(), pictures.end());
      // So that the atlas keeps the large pictures that these quads show.
      for (const AtlasKey& key : pictures) atlas.Find(key);
    } else {
      scratch_.Clear();
      // Keys noted while this element paints land at the end of `nextPictures_`, which makes them
      // its run.
      atlas.NoteLargePictures(&nextPictures_);
      painter.Begin(source.localToScreen, source.alpha, source.clip);
      const bool isWhole = Guard([&] { source.element->Paint(painter); });
      atlas.NoteLargePictures(nullptr);
      // One that failed part way paints again, and fails as visibly, in the next list.
      now.isKept = isWhole && source.element->PaintsFromItself();
      std::span<const DrawQuad> painted = scratch_.quads;
      // Batches hold only the lengths of consecutive runs. With five quads in batches of 3 and 2,
      // the first takes quads 0 to 2 and the second 3 and 4.
      for (const DrawBatch& batch : scratch_.batches) {
        for (const DrawQuad& quad : painted.first(batch.quadCount))
          nextQuads_.push_back({quad, batch.texture, batch.clip});
        painted = painted.subspan(batch.quadCount);
      }
    }
    now.quadCount = nextQuads_.size() - now.firstQuad;
    now.pictureCount = nextPictures_.size() - now.firstPicture;
    const auto quads = std::span(nextQuads_).subspan(now.firstQuad, now.quadCount);
    // Both the old and the new quads count as damage: the old place must show what lies behind it,
    // and the new one the element. A repaint that gave equal quads adds nothing.
    if (!isReused && !std::ranges::equal(lastQuads, quads)) {
      for (const PlacedQuad& placed : lastQuads) moved.Add(placed.quad, placed.clip);
      for (const PlacedQuad& placed : quads) moved.Add(placed.quad, placed.clip);
    }
    for (const PlacedQuad& placed : quads) next_.Add(placed.quad, placed.texture, placed.clip);
  }
  // The counts are compared too, because an element lost from the end passes every test of
  // position: A B against A B C matches twice, but 2 is not 3.
  return isSameOrder && sources.size() == painted_.size();
}

// Paints again only the elements whose quads were copied from an earlier list, as the others were
// painted for this one. The kept quads go through DrawList::Add first, so that two lists of the
// same kind are compared.
std::optional<std::string> CanvasRenderer::StaleElement() {
  const PixelRect bounds = renderer_.Bounds();
  DrawList fresh;
  Painter painter(fresh, renderer_.Atlas(), Viewport::Fit(bounds.width, bounds.height));
  for (const Painted& painted : painted_) {
    if (!painted.isFromBefore) continue;
    const Source& source = painted.source;
    fresh.Clear();
    painter.Begin(source.localToScreen, source.alpha, source.clip);
    source.element->Paint(painter);
    DrawList kept;
    for (const PlacedQuad& placed : std::span(quads_).subspan(painted.firstQuad, painted.quadCount)) {
      kept.Add(placed.quad, placed.texture, placed.clip);
    }
    if (kept != fresh) return source.element->GetObject().Path();
  }
  return std::nullopt;
}

}  // namespace Engine
