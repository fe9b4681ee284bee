// Reads a skeleton file: first lays it over the files it extends, then turns the merged document into a Skeleton.
#include <fmt/format.h>

#include "engine/animation/skeleton.h"
#include "engine/core/read_value.h"

namespace Engine {
namespace {

// Bounds the chains of both extends and like. The seventeenth step fails, which is what ends a
// circle.
constexpr int kLongestChain = 16;
constexpr std::string_view kRoot = "root";

struct Sections {
  DataNode extends;
  std::string sprites;
  DataNode parts;
  DataNode skins;
  DataNode animations;
  DataNode only;
  MORVATH_FIELDS(extends, sprites, parts, skins, animations, only)
};

// Maps are merged `depth` levels down; below that, what `over` says replaces what `base` says.
void Overlay(DataNode& base, const DataNode& over, int depth) {
  if (depth == 0 || !base.IsMap() || !over.IsMap()) {
    base = over;
    return;
  }
  // Keys that base already has keep their place and new ones go to the end, so inherited parts
  // stay ahead of added ones.
  for (const DataNode& entry : over.children) {
    DataNode* existing = base.Find(entry.key);
    existing ? Overlay(*existing, entry, depth - 1) : void(base.children.push_back(entry));
  }
}

// The depths follow the nesting. At 2, a part merges field by field: arm with sprite a and z 1,
// overlaid by arm with z 2, keeps sprite a and gets z 2. Skins have one level more, and at 1 an
// animation of the same name is replaced whole.
void Overlay(Sections& base, const Sections& over) {
  if (!over.sprites.empty()) base.sprites = over.sprites;
  if (!over.parts.IsNull()) Overlay(base.parts, over.parts, 2);
  if (!over.skins.IsNull()) Overlay(base.skins, over.skins, 3);
  if (!over.animations.IsNull()) Overlay(base.animations, over.animations, 1);
  if (!over.only.IsNull()) base.only = over.only;
}

// Turns `part: name` into `part: {sprite: name}`, so that it merges like any other.
void SpellOutSprites(DataNode& parts) {
  for (DataNode& part : parts.children) {
    if (!part.IsScalar()) continue;
    DataNode sprite = part;
    sprite.key = "sprite";
    part.kind = DataNode::Kind::Map;
    part.children.push_back(std::move(sprite));
  }
}

// A base listed later wins over an earlier one, and the file's own sections win over them all.
// Sprite names stay bare until the merge is done, so the final sprites prefix also applies to
// names that come from a base.
Sections Flatten(const DataNode& document, const Skeleton::FileSource& files, int depth) {
  auto own = ReadAs<Sections>(document);
  SpellOutSprites(own.parts);
  for (DataNode& skin : own.skins.children) SpellOutSprites(skin);

  Sections merged;
  for (const DataNode& name : own.extends.IsScalar() ? std::vector{own.extends} : own.extends.Items()) {
    if (depth == kLongestChain) name.Fail("these files extend one another in a circle");
    const std::optional<DataNode> base = files(name.Text());
    if (!base) name.Fail(fmt::format("there is no animation file '{}'", name.Text()));
    Overlay(merged, Flatten(*base, files, depth + 1));
  }
  Overlay(merged, own);
  return merged;
}

size_t IndexOfPart(const SkeletonParts& parts, std::string_view name, const DataNode& where) {
  const auto found = std::ranges::find(parts, name, &SkeletonPart::name);
  if (found == parts.end()) where.Fail(fmt::format("there is no part '{}'", name));
  return found - parts.begin();
}

class SkeletonReader {
 public:
  explicit SkeletonReader(Sections sections) : sections_(std::move(sections)) {}

  // Parts come first, because skins start as copies of them and animations are checked against
  // them. The result is moved out, so a reader serves for one call.
  Skeleton Read() {
    ReadParts();
    for (const DataNode& skin : sections_.skins.Entries()) skeleton_.skins[skin.key] = ReadSkin(skin);
    if (sections_.only.IsNull()) {
      for (const DataNode& animation : sections_.animations.Entries()) AddAnimation(animation);
    }
    // The animations take the order of this list. One left out of it can still be the source of a
    // like.
    for (const DataNode& name : sections_.only.Items()) AddAnimation(AnimationNamed(name));
    return std::move(skeleton_);
  }

 private:
  void CompleteAddress(std::string& sprite) const {
    // The prefix is joined as it stands: hero/ and arm give hero/arm, while fx/arm is left alone.
    // A skin's part passes through here again with the address it inherited, and the slash keeps
    // hero/arm from getting the prefix twice.
    if (!sprite.empty() && sprite.find('/') == std::string::npos) sprite = sections_.sprites + sprite;
  }

  void ReadPart(const DataNode& node, SkeletonPart& part) const {
    ReadValue(node, part);
    CompleteAddress(part.sprite);
  }

  void ReadParts() {
    SkeletonParts& parts = skeleton_.parts;
    parts.push_back({.name = std::string(kRoot)});
    for (const DataNode& node : sections_.parts.Entries()) {
      if (node.key == kRoot) {
        ReadPart(node, parts.front());
        continue;
      }
      SkeletonPart part{.name = node.key};
      ReadPart(node, part);
      // Only parts already read are in the list, so a parent's index is always lower than its
      // child's and no circle can form.
      if (!std::ranges::count(parts, part.parent, &SkeletonPart::name)) {
        node.Fail(fmt::format("the parent '{}' must be a part listed before this one", part.parent));
      }
      part.parentIndex = IndexOfPart(parts, part.parent, node);
      parts.push_back(std::move(part));
    }
  }

  SkeletonParts ReadSkin(const DataNode& skin) const {
    // A skin is a full copy in the same order, so a part has the same index in every skin.
    SkeletonParts parts = skeleton_.parts;
    for (const DataNode& node : skin.Entries()) {
      if (node.Find("parent")) node.Fail("a skin cannot give a part another parent");
      ReadPart(node, parts[IndexOfPart(parts, node.key, node)]);
    }
    return parts;
  }

  const DataNode& AnimationNamed(const DataNode& name) const {
    const DataNode* found = sections_.animations.Find(name.Text());
    if (!found) name.Fail(fmt::format("there is no animation '{}'", name.Text()));
    return *found;
  }

  DataNode WithLikeResolved(const DataNode& animation, int depth) const {
    const DataNode* like = animation.Find("like");
    if (!like) return animation;
    if (depth == kLongestChain) like->Fail("these animations are like one another in a circle");
    DataNode merged = WithLikeResolved(AnimationNamed(*like), depth + 1);
    // A field given for a part replaces that field alone; the part's other fields and the other
    // parts come from the source.
    Overlay(merged, animation, 2);
    // Merging two maps leaves the source's key in place, so the animation needs its own name back.
    merged.key = animation.key;
    return merged;
  }

  void AddAnimation(const DataNode& animation) {
    const DataNode node = WithLikeResolved(animation, 0);
    Clip clip = Clip::Read(node, {"like"});
    for (PartMotion& motion : clip.motions) {
      // Called only for its check: a motion of an unknown part fails at that part's entry.
      IndexOfPart(skeleton_.parts, motion.part, *node.Find(motion.part));
      for (auto& key : motion.sprite.keys) CompleteAddress(key.value);
    }
    skeleton_.animations.push_back(std::move(clip));
  }

  Sections sections_;
  Skeleton skeleton_;
};

}  // namespace

Skeleton Skeleton::Read(const DataNode& document, const FileSource& files) {
  return SkeletonReader(Flatten(document, files, 0)).Read();
}

}  // namespace Engine
