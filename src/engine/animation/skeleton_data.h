// A file of assets/animations as an asset.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace Engine {

struct Skeleton;

class SkeletonData : public Object {
 public:
  SkeletonData(std::string name, std::shared_ptr<const Skeleton> skeleton)
      : name_(std::move(name)), skeleton_(std::move(skeleton)) {}

  static Handle<SkeletonData> LoadAsset(std::string_view address);
  // The one shared asset of that address, at once; null when there is none.
  static Handle<SkeletonData> FromAddress(std::string_view address);

  const std::string& Name() const { return name_; }
  // Whoever plays it keeps a share, so the asset may be released while it is on screen.
  const std::shared_ptr<const Skeleton>& GetSkeleton() const { return skeleton_; }

 private:
  std::string name_;
  std::shared_ptr<const Skeleton> skeleton_;
};

}  // namespace Engine
