/*
 * Loads an animation file into a constant Skeleton that its players share, and reports the sprites
 * it names that cannot be found. ReadDocument serves twice: for the file itself and, passed to
 * Skeleton::Read, for the files it extends.
 */
#include "engine/animation/skeleton_data.h"

#include <set>

#include "engine/animation/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

std::optional<DataNode> ReadDocument(std::string_view address) {
  const AssetFile* file = Assets::FindFile({"animations"}, address);
  return file ? std::optional(Assets::Index().ReadData(*file)) : std::nullopt;
}

// Gathers names from the parts, the skins and the sprite keys of the clips; the set has each name
// looked up and reported once.
std::set<std::string> SpritesOf(const Skeleton& skeleton) {
  std::set<std::string> sprites;
  for (const SkeletonPart& part : skeleton.parts) sprites.insert(part.sprite);
  for (const auto& [name, parts] : skeleton.skins) {
    for (const SkeletonPart& part : parts) sprites.insert(part.sprite);
  }
  for (const Clip& clip : skeleton.animations) {
    for (const PartMotion& motion : clip.motions) {
      for (const auto& key : motion.sprite.keys) sprites.insert(key.value);
    }
  }
  // A part without a sprite is a bare joint, not a missing picture.
  sprites.erase("");
  return sprites;
}

}  // namespace

Handle<SkeletonData> SkeletonData::LoadAsset(std::string_view address) {
  const std::optional<DataNode> document = ReadDocument(address);
  // Null stands for a missing file only; bad contents throw from Skeleton::Read.
  if (!document) return nullptr;
  auto skeleton = std::make_shared<const Skeleton>(Skeleton::Read(*document, ReadDocument));
  // A missing picture is reported and the rest still plays, because the game waits for an animation's events.
  for (const std::string& sprite : SpritesOf(*skeleton)) {
    if (!Sprite::FromAddress(sprite)) Log::Error("{}: there is no sprite '{}'", document->Where(), sprite);
  }
  return MakeObject<SkeletonData>(std::string(address), std::move(skeleton));
}

Handle<SkeletonData> SkeletonData::FromAddress(std::string_view address) {
  return Assets::Get<SkeletonData>(address);
}

}  // namespace Engine
