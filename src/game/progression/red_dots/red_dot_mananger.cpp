/*
 * Finds or builds nodes by path and carries changes up the tree. A changed node marks its parent
 * dirty, and OnUpdate sums the marked parents, which may mark their own parents for the following
 * frame. Removal passes through Forget, which clears the raw pointers held here before the node is
 * destroyed.
 */
#include "game/progression/red_dots/red_dot_mananger.h"

#include <stdexcept>

namespace Game {

RedDotTreeNode& RedDotMananger::GetTreeNode(std::string_view path) {
  if (const auto known = allNodes_.find(path); known != allNodes_.end()) return *known->second;
  if (path.empty()) throw std::invalid_argument("路径不合法，不能为空");

  RedDotTreeNode* node = &root_;
  std::string_view rest = path;
  // Each turn takes one segment: "a/b/c" steps through a and b, and leaves c as the rest for the
  // last line.
  for (size_t end; (end = rest.find(Separator)) != rest.npos; rest.remove_prefix(end + 1)) {
    if (end + 1 == rest.size()) throw std::invalid_argument(fmt::format("路径不合法，不能以路径分隔符结尾：{}", path));
    if (end == 0) {
      throw std::invalid_argument(fmt::format("路径不合法，不能存在连续的路径分隔符或以路径分隔符开头：{}", path));
    }
    node = &node->GetOrAddChild(rest.substr(0, end));
  }
  // Only the requested node is entered by path; those created on the way are not.
  return *allNodes_.emplace(path, &node->GetOrAddChild(rest)).first->second;
}

RedDotTreeNode* RedDotMananger::AddListener(std::string_view path, Action<int> callback) {
  if (!callback) return nullptr;
  RedDotTreeNode& node = GetTreeNode(path);
  node.AddListener(std::move(callback));
  return &node;
}

bool RedDotMananger::RemoveTreeNode(std::string_view path) {
  const auto known = allNodes_.find(path);
  // The root is never in allNodes_, so a known node has a parent.
  return known != allNodes_.end() && known->second->Parent()->RemoveChild(known->second->Name());
}

void RedDotMananger::MarkDirtyNode(RedDotTreeNode* node) {
  if (node && node != &root_ && std::ranges::count(dirtyNodes_, node) == 0) dirtyNodes_.push_back(node);
}

void RedDotMananger::OnUpdate() {
  // Reversed so that pop_back takes the nodes in the order they were marked. Parents marked during
  // the loop go to the emptied dirtyNodes_ and wait for the next frame.
  summing_.assign(dirtyNodes_.rbegin(), dirtyNodes_.rend());
  dirtyNodes_.clear();
  while (!summing_.empty()) {
    RedDotTreeNode* node = summing_.back();
    // Taken off before the call, since a listener may remove nodes and Forget then edits this
    // list.
    summing_.pop_back();
    node->ChangeValue();
  }
}

void RedDotMananger::Forget(const RedDotTreeNode& node) {
  // Descendants go first, while the parents that FullPath climbs through are still there.
  for (const auto& [name, child] : node.ChildNodes()) Forget(*child);
  allNodes_.erase(node.FullPath());
  std::erase(dirtyNodes_, &node);
  std::erase(summing_, &node);
}

}  // namespace Game
