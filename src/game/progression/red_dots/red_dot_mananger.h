// The tree of red-dot counters, addressed by paths such as "主场景/抽卡/免费". A path exists from its first use on.
// A change climbs one level in each frame, so an entry lights up without knowing what lies behind it.
#pragma once

#include <unordered_map>

#include "framework/singleton/component_singleton.h"
#include "game/progression/red_dots/red_dot_tree_node.h"

namespace Game {

class RedDotMananger : public ComponentSingleton<RedDotMananger> {
 public:
  static constexpr char Separator = '/';

  // Throws when the path has an empty segment.
  RedDotTreeNode& GetTreeNode(std::string_view path);

  // The callback first runs at the next change. Null when there is no callback.
  RedDotTreeNode* AddListener(std::string_view path, Action<int> callback);
  void RemoveListener(std::string_view path, const Action<int>& callback) {
    GetTreeNode(path).RemoveListener(callback);
  }
  void RemoveAllListener(std::string_view path) { GetTreeNode(path).RemoveAllListener(); }

  void ChangeValue(std::string_view path, int newValue) { GetTreeNode(path).ChangeValue(newValue); }
  int GetValue(std::string_view path) { return GetTreeNode(path).Value(); }

  // False for a node that was only passed on the way to another.
  bool RemoveTreeNode(std::string_view path);
  void RemoveAllTreeNode() { root_.RemoveAllChild(); }

  // Has the node summed in the next frame. The root never is.
  void MarkDirtyNode(RedDotTreeNode* node);
  const RedDotTreeNode& Root() const { return root_; }

 private:
  friend class RedDotTreeNode;

  // Lets a path be looked up without copying it.
  struct PathHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  void OnUpdate() override;
  // The node and its descendants are about to be destroyed.
  void Forget(const RedDotTreeNode& node);

  RedDotTreeNode root_{*this, "Root"};
  std::unordered_map<std::string, RedDotTreeNode*, PathHash, std::equal_to<>> allNodes_;
  std::vector<RedDotTreeNode*> dirtyNodes_;
  std::vector<RedDotTreeNode*> summing_;  // what is left of this frame's dirty nodes
};

}  // namespace Game
