/*
 * Expands a node in two passes: Substitute first puts arguments and constants in place of "$"
 * names, then ExpandNode decides conditions and merges in the parts that are used. ExpandPart
 * returns a part's finished tree, over which the node's own entries are laid, and the node's
 * children go to the place that the part marked with slot. Expand strips the marks that are left
 * at the end. Both passes charge their work to spent_, which adds up over the expander's life, so
 * a circle ends in an error.
 */
#include "engine/templates/template_expander.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

// Parts that use each other in a circle, or that multiply at every level, end at these bounds.
constexpr int kDeepest = 100;
constexpr size_t kMostWork = 500'000;

size_t Weight(const DataNode& node) {
  // Text counts by length, one unit for eight bytes: a 20-byte text weighs 1 + 2 = 3. Lookup
  // charges this before it copies a value, so copies of long texts also reach kMostWork.
  size_t weight = 1 + node.scalar.size() / 8;
  for (const DataNode& child : node.children) weight += Weight(child);
  return weight;
}

bool IsSet(const std::optional<DataNode>& value) {
  // Missing, null, empty and "false" all count as not set; other text, even "0", counts as set.
  return value && (value->IsScalar() ? !value->scalar.empty() && value->scalar != "false" : !value->children.empty());
}

DataNode& ListAt(DataNode& node, std::string_view key) {
  if (!node.Find(key)) node.Set(key, {.kind = DataNode::Kind::List, .file = node.file, .line = node.line});
  return *node.Find(key);
}

// Takes the slot marks off a tree, and answers the first node that had one.
DataNode* TakeSlot(DataNode& node) {
  DataNode* slot = IsSet(node.Take("slot")) ? &node : nullptr;
  if (DataNode* children = node.Find("children")) {
    for (DataNode& child : children->children) {
      DataNode* inner = TakeSlot(child);
      // The walk goes on after the first find, since later marks must come off too.
      if (!slot) slot = inner;
    }
  }
  return slot;
}

bool HasSlot(const DataNode& node) {
  const DataNode* children = node.Find("children");
  return node.Find("slot") || (children && std::ranges::any_of(children->children, HasSlot));
}

void Append(DataNode& list, DataNode value) {
  // Nested lists are flattened and nulls dropped: [a, [b, null]] adds a and b. A list passed as an
  // argument can thus stand among single children.
  if (value.IsList()) {
    for (DataNode& item : value.children) Append(list, std::move(item));
  } else if (!value.IsNull()) {
    list.children.push_back(std::move(value));
  }
}

// A component's fields are merged one by one, bindings add up, and anything else is replaced.
void Override(DataNode& base, DataNode entry) {
  const std::string key = entry.key;
  DataNode* existing = base.Find(key);
  if (key == "bind") {
    Append(ListAt(base, key), std::move(entry));
  } else if (existing && existing->IsMap() && (entry.IsMap() || entry.IsNull())) {
    // An entry without fields leaves the part's component as it is. The merge is one level deep: a
    // field that is itself a map is replaced whole.
    for (const DataNode& field : entry.children) existing->Set(field.key, field);
  } else {
    base.Set(key, std::move(entry));
  }
}

}  // namespace

DataNode TemplateExpander::Expand(const DataNode& node) {
  std::optional<DataNode> expanded = ExpandNode(Substitute(node, {}, 0), 0, false);
  if (!expanded) node.Fail("this node cannot be left out");
  TakeSlot(*expanded);
  return std::move(*expanded);
}

std::optional<DataNode> TemplateExpander::ExpandNode(DataNode node, int depth, bool isPartRoot) {
  Spend(node, depth, 1);
  if (!node.IsMap()) node.Fail("a node is a map such as {use: panel}");
  // Conditions come before the part is looked up, so a part may use itself below a condition that
  // turns false. An "if" that is present but null also leaves the node out.
  if (node.Find("if") && !IsSet(node.Take("if"))) return std::nullopt;
  if (IsSet(node.Take("unless"))) return std::nullopt;

  const std::optional<DataNode> use = node.Take("use");
  DataNode result = use ? ExpandPart(*use, node, depth) : DataNode{.kind = node.kind};
  result.file = node.file;
  result.line = node.line;
  std::vector<DataNode> children = ExpandChildren(node.Take("children").value_or(DataNode{}), depth);

  // A part built on another keeps the other's slot unless it marks one of its own.
  const bool keepsSlot = IsSet(node.Take("slot")) || (isPartRoot && std::ranges::none_of(children, HasSlot));
  for (DataNode& entry : node.children) Override(result, std::move(entry));
  // Looked up after the overrides, which can add entries to the tree that this pointer points
  // into. If a panel marks its body, {use: panel, children: [x]} puts x behind what the body
  // already holds.
  DataNode* slot = TakeSlot(result);
  if (!slot) slot = &result;
  // The mark now serves the next user up. A part that marks no place of its own gets its root
  // marked here.
  if (keepsSlot) slot->Set("slot", {.kind = DataNode::Kind::Scalar, .scalar = "true"});
  std::ranges::move(children, std::back_inserter(ListAt(*slot, "children").children));
  return result;
}

std::vector<DataNode> TemplateExpander::ExpandChildren(const DataNode& list, int depth) {
  DataNode flat;
  for (const DataNode& item : list.Items()) Append(flat, item);
  std::vector<DataNode> children;
  for (DataNode& child : flat.children) {
    if (auto expanded = ExpandNode(std::move(child), depth + 1, false)) children.push_back(std::move(*expanded));
  }
  return children;
}

// Takes the part's arguments out of `site`; what stays there overrides the part.
DataNode TemplateExpander::ExpandPart(const DataNode& use, DataNode& site, int depth) {
  const DataNode* part = library_.FindPart(use.Text());
  if (!part) use.Fail(fmt::format("unknown part '{}'", use.Text()));
  DataNode body = *part;
  const DataNode parameters = body.Take("params").value_or(DataNode{});

  DataNode arguments{.kind = DataNode::Kind::Map};
  for (const DataNode& parameter : parameters.Entries()) {
    // Defaults see the parameters listed before them: with {w: 10, h: $w} and a site that gives w
    // as 20, h becomes 20. A given value was already substituted at the site, so it is stored
    // untouched.
    std::optional<DataNode> given = site.Take(parameter.key);
    arguments.Set(parameter.key, given ? std::move(*given) : Substitute(parameter, arguments, depth + 1));
  }
  body = Substitute(body, arguments, depth + 1);
  // Follows the substitution, because the values moved into the body come from the site and are
  // already resolved.
  PassInheritedArguments(site, body, depth);
  std::optional<DataNode> expanded = ExpandNode(std::move(body), depth + 1, true);
  if (!expanded) part->Fail("a part's own root cannot be left out");
  expanded->Set("part", use);
  return std::move(*expanded);
}

// A part built on another also takes the other's parameters.
void TemplateExpander::PassInheritedArguments(DataNode& site, DataNode& body, int depth) {
  for (const DataNode* use = body.Find("use"); use;) {
    Spend(*use, ++depth, 1);
    const DataNode* base = library_.FindPart(use->Text());
    if (!base) return;
    if (const DataNode* parameters = base->Find("params")) {
      for (const DataNode& parameter : parameters->Entries()) {
        // The site wins over what the part passes to its base: if button is {use: panel, color:
        // red} and the site gives blue, panel gets blue. Values for a base further down wait in
        // the body until the next ExpandPart hands them on.
        if (std::optional<DataNode> given = site.Take(parameter.key)) body.Set(parameter.key, std::move(*given));
      }
    }
    use = base->Find("use");
  }
}

DataNode TemplateExpander::Substitute(const DataNode& node, const DataNode& arguments, int depth) {
  Spend(node, depth, 1);
  if (node.IsScalar()) return SubstituteText(node, arguments, depth);
  DataNode result{.kind = node.kind, .key = node.key, .file = node.file, .line = node.line};
  for (const DataNode& child : node.children) {
    DataNode value = Substitute(child, arguments, depth + 1);
    // A looked-up value can carry the key of its parameter, so the key of its new place is
    // restored.
    value.key = child.key;
    // A parameter without a value takes its key along, so that the default behind it holds.
    if (value.IsNull() && !child.IsNull() && child.key != "if") continue;
    result.children.push_back(std::move(value));
  }
  return result;
}

// "$name" stands for a whole value of any kind, and "${name}" for a piece of a text.
DataNode TemplateExpander::SubstituteText(const DataNode& node, const DataNode& arguments, int depth) {
  std::string_view rest = node.scalar;
  if (rest.starts_with('$') && !rest.starts_with("${")) return Lookup(node, rest.substr(1), arguments, depth);

  DataNode result = node;
  result.scalar.clear();
  // With n = 3, "Lv ${n}!" is joined from "Lv ", "3" and "!". The inserted text is not scanned
  // again.
  for (size_t start = 0; (start = rest.find("${")) != std::string_view::npos;) {
    const size_t end = rest.find('}', start);
    if (end == std::string_view::npos) node.Fail("a '${' is not closed");
    result.scalar += rest.substr(0, start);
    result.scalar += Lookup(node, rest.substr(start + 2, end - start - 2), arguments, depth).Text();
    rest.remove_prefix(end + 1);
  }
  result.scalar += rest;
  return result;
}

DataNode TemplateExpander::Lookup(const DataNode& at, std::string_view name, const DataNode& arguments, int depth) {
  if (const DataNode* argument = arguments.Find(name)) {
    Spend(at, depth, Weight(*argument));
    return *argument;
  }
  const DataNode* constant = library_.FindConstant(name);
  if (!constant) at.Fail(fmt::format("unknown parameter or constant '${}'", name));
  Spend(at, depth, Weight(*constant));
  // A constant may name other constants but sees no arguments. The added depth stops constants
  // that name each other in a circle.
  return Substitute(*constant, {}, depth + 1);
}

void TemplateExpander::Spend(const DataNode& at, int depth, size_t amount) {
  spent_ += amount;
  if (depth > kDeepest || spent_ > kMostWork) at.Fail("parts or constants use each other without end");
}

}  // namespace Engine
