#include "engine/templates/template_outline.h"

#include "engine/templates/template_builder.h"
#include "engine/templates/template_expander.h"

namespace Engine {
namespace {

class Outliner {
 public:
  explicit Outliner(const PartLibrary& library) : library_(library) {}

  NameTree Outline(const DataNode& node, std::string name) {
    if (++depth_ > TemplateBuilder::kDeepest) node.Fail("the template holds itself without end");
    NameTree tree{.name = std::move(name)};
    if (const DataNode* children = node.Find("children")) {
      for (const DataNode& child : children->Items())
        tree.children.push_back(Outline(child, TemplateBuilder::NameOf(child)));
    }
    for (const DataNode& entry : node.Entries()) {
      const bool hasFields = entry.key == "controller" || TemplateBuilder::IsComponentKey(entry.key);
      if (!hasFields || !entry.IsMap()) continue;
      const std::size_t first = tree.children.size();
      for (const DataNode& field : entry.Entries()) AddPrototypes(field, tree);
      // A list that numbers its cells names them after its own field, whatever its prototype is called.
      const DataNode* names = entry.Find(kNumberedCells);
      if (!names || !names->IsScalar() || names->scalar.empty()) continue;
      for (std::size_t i = first; i < tree.children.size(); ++i) {
        tree.children[i].name = names->scalar;
        tree.children[i].numbered = true;
      }
    }
    --depth_;
    return tree;
  }

 private:
  // The builder makes a hidden child of a reference that names a part or holds a node; which fields are references
  // only the components know, so every field that reads as one is taken.
  void AddPrototypes(const DataNode& value, NameTree& tree) {
    if (value.IsList()) {
      for (const DataNode& item : value.Items()) AddPrototypes(item, tree);
      return;
    }
    DataNode node = value;
    if (value.IsScalar()) {
      if (!library_.FindPart(value.scalar)) return;
      node = {.kind = DataNode::Kind::Map, .file = value.file, .line = value.line};
      node.Set("use", value);
    } else if (!value.IsMap() || !(value.Find("use") || value.Find("children") || value.Find("name"))) {
      return;
    }
    DataNode expanded;
    try {
      expanded = TemplateExpander(library_).Expand(node);
    } catch (const DataError&) {
      // Not a node after all: a field of some other kind.
      return;
    }
    tree.children.push_back(Outline(expanded, TemplateBuilder::NameOf(expanded)));
  }

  const PartLibrary& library_;
  int depth_ = 0;
};

}  // namespace

NameTree OutlineTemplate(DataNode document, std::string name, const PartLibrary& theme) {
  PartLibrary library(&theme);
  library.TakeDeclarations(document);
  const DataNode root = TemplateExpander(library).Expand(document);
  return Outliner(library).Outline(root, std::move(name));
}

}  // namespace Engine
