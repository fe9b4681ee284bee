// The resource manager's sprite cache.

#include "ui/resources/res_tables.h"

namespace Tavix::ResManager {

// The names are taken by value because the coroutine's frame must still own them after the
// co_await, when the caller's strings may be gone. A cached sprite is returned before any atlas is
// loaded.
Task<Handle<Sprite>> LoadSpriteAsync(std::string atlasName, std::string spriteName) {
  if (const Handle<Sprite> cached = GetSprite(atlasName, spriteName)) co_return cached;
  const Handle<SpriteAtlas> atlas = co_await LoadSpriteAtlasAsync(atlasName);
  const Handle<Sprite> sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
  // A name that the atlas lacks is not cached, so asking again goes back to the atlas.
  if (sprite) CacheSprite(atlasName, spriteName, sprite);
  co_return sprite;
}

void LoadSpriteAsync(std::string atlasName, std::string spriteName, Action<Handle<Sprite>> callback) {
  CallBackWith(LoadSpriteAsync(std::move(atlasName), std::move(spriteName)), std::move(callback));
}

Task<Handle<SpriteAtlas>> LoadSpriteAtlasAsync(std::string atlasName) {
  return LoadAssetAsync<SpriteAtlas>(std::move(atlasName));
}

void LoadSpriteAtlasAsync(std::string atlasName, Action<Handle<SpriteAtlas>> callback) {
  LoadAssetAsync<SpriteAtlas>(std::move(atlasName), std::move(callback));
}

Handle<Sprite> GetSprite(const std::string& atlasName, std::string_view spriteName) {
  // Without this check the operator[] below would insert an empty list for an unknown atlas, and
  // IsSpriteAtlas would then answer true for it.
  if (!IsSpriteAtlas(atlasName)) return nullptr;
  const std::vector<SpriteInfo>& sprites = ResTables::Get().atlasSprites[atlasName];
  const auto found = std::ranges::find(sprites, spriteName, &SpriteInfo::name);
  return found == sprites.end() ? nullptr : found->sprite;
}

void CacheSprite(const std::string& atlasName, std::string spriteName, Handle<Sprite> sprite) {
  ResTables::Get().atlasSprites[atlasName].push_back({std::move(spriteName), sprite});
}

void DestroyAllSprite(const std::string& atlasName) {
  // Taking the entry out of the map first means that GetSprite finds none of these sprites while
  // they are being destroyed.
  const auto entry = ResTables::Get().atlasSprites.extract(atlasName);
  if (!entry) return;
  for (const SpriteInfo& info : entry.mapped() | std::views::reverse) Destroy(info.sprite);
}

bool IsSpriteAtlas(const AssetKey& key) {
  return ResTables::Get().atlasSprites.contains(key.text);
}

}  // namespace Tavix::ResManager
