/*
 * Holds a counter's value and passes its changes on. Setting a leaf and summing a parent both end
 * in InternalChangeValue, which marks the parent in the manager and tells the listeners. A parent
 * is therefore not summed at once but when the manager's update reaches it. Each node owns its
 * children, and RemoveChild has the manager drop its pointers first.
 */
#include "game/progression/red_dots/red_dot_tree_node.h"

#include <stdexcept>

#include "game/progression/red_dots/red_dot_mananger.h"

namespace Game {

RedDotTreeNode::RedDotTreeNode(RedDotMananger& tree, std::string name, RedDotTreeNode* parent)
    : tree_(tree), name_(std::move(name)), parent_(parent) {}

std::string RedDotTreeNode::FullPath() const {
  // The root has no parent, so a node directly below it returns its bare name and the root's name
  // stays out.
  return parent_ && parent_->parent_ ? parent_->FullPath() + RedDotMananger::Separator + name_ : name_;
}

int RedDotTreeNode::ChildCount() const {
  int count = 0;
  for (const auto& [name, child] : children_) count += 1 + child->ChildCount();
  return count;
}

void RedDotTreeNode::ChangeValue(int newValue) {
  // The next summing would overwrite a value set by hand on a parent.
  if (!children_.empty()) throw std::logic_error("不允许直接改变非叶子节点的值：" + FullPath());
  InternalChangeValue(newValue);
}

void RedDotTreeNode::ChangeValue() {
  int sum = 0;
  // Reads the children's stored values without descending, so deeper changes must have been summed
  // before.
  for (const auto& [name, child] : children_) sum += child->value_;
  InternalChangeValue(sum);
}

void RedDotTreeNode::InternalChangeValue(int newValue) {
  // An equal value stops the climb and spares the listeners a call.
  if (newValue == value_) return;
  // The value is stored and the parent marked before the callbacks run, so a listener already
  // reads the new value.
  value_ = newValue;
  tree_.MarkDirtyNode(parent_);
  onChanged_.InvokeGuarded(newValue);
}

RedDotTreeNode* RedDotTreeNode::GetChild(std::string_view key) const {
  const auto child = children_.find(key);
  return child == children_.end() ? nullptr : child->second.get();
}

RedDotTreeNode& RedDotTreeNode::AddChild(std::string_view key) {
  if (GetChild(key)) throw std::logic_error("子节点添加失败，不允许重复添加：" + FullPath());
  return *children_.emplace(key, std::make_unique<RedDotTreeNode>(tree_, std::string(key), this)).first->second;
}

RedDotTreeNode& RedDotTreeNode::GetOrAddChild(std::string_view key) {
  RedDotTreeNode* child = GetChild(key);
  return child ? *child : AddChild(key);
}

bool RedDotTreeNode::RemoveChild(std::string_view key) {
  const auto child = children_.find(key);
  if (child == children_.end()) return false;
  // Has to come before the erase: Forget reads the child's path and its descendants.
  tree_.Forget(*child->second);
  children_.erase(child);
  // Lets the sum drop the removed child's share; after the last child it becomes 0.
  tree_.MarkDirtyNode(this);
  return true;
}

void RedDotTreeNode::RemoveAllChild() {
  while (!children_.empty()) RemoveChild(children_.begin()->first);
}

}  // namespace Game
