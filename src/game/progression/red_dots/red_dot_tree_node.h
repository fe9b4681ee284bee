// One counter of the red-dot tree. A leaf is set from outside; any other node is the sum of its children.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "game/namespace.h"

namespace Game {

class RedDotMananger;

class RedDotTreeNode {
 public:
  using Children = std::map<std::string, std::unique_ptr<RedDotTreeNode>, std::less<>>;

  RedDotTreeNode(RedDotMananger& tree, std::string name, RedDotTreeNode* parent = nullptr);
  RedDotTreeNode(const RedDotTreeNode&) = delete;
  RedDotTreeNode& operator=(const RedDotTreeNode&) = delete;

  const std::string& Name() const { return name_; }
  // Without the root's name.
  std::string FullPath() const;
  int Value() const { return value_; }
  RedDotTreeNode* Parent() const { return parent_; }
  const Children& ChildNodes() const { return children_; }
  // All descendants.
  int ChildCount() const;

  void AddListener(Action<int> callback) { onChanged_.Add(std::move(callback)); }
  void RemoveListener(const Action<int>& callback) { onChanged_.Remove(callback); }
  void RemoveAllListener() { onChanged_.Clear(); }

  // Throws on a node that has children.
  void ChangeValue(int newValue);
  // Sums the children.
  void ChangeValue();

  // Null when there is none.
  RedDotTreeNode* GetChild(std::string_view key) const;
  // Throws when there is one already.
  RedDotTreeNode& AddChild(std::string_view key);
  RedDotTreeNode& GetOrAddChild(std::string_view key);
  bool RemoveChild(std::string_view key);
  void RemoveAllChild();

 private:
  void InternalChangeValue(int newValue);

  RedDotMananger& tree_;
  std::string name_;
  RedDotTreeNode* parent_;
  int value_ = 0;
  Children children_;
  Event<int> onChanged_;
};

}  // namespace Game
