/*
 * Turns an expanded node tree into scene objects with components attached but not yet created.
 * Fill handles one node and recurses through AddChild: it attaches components, builds the
 * children, sets fields and then applies bindings. enclosing_ is a stack of the components on the
 * nodes being built, outermost first. Bind searches it from the innermost end, so a widget deep in
 * the tree can fill a field of the root's controller. A failure is thrown, and Build destroys the
 * partial tree.
 */
#include "engine/templates/template_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/scene/component_registry.h"
#include "engine/templates/template_expander.h"
#include "engine/templates/template_placement.h"

namespace Engine {
namespace {

// A prototype that holds itself ends at these bounds.
constexpr int kMostObjects = 20'000;

// These keys are read by name elsewhere. Fill must skip them, or it would reject them as unknown.
constexpr std::string_view kNodeKeys[] = {"name", "part", "bind", "active", "children", "controller"};

const std::vector<DataNode>& ItemsAt(const DataNode& node, std::string_view key) {
  // Static, because the returned reference must outlive the call when the key is missing.
  static const DataNode kNothing;
  const DataNode* list = node.Find(key);
  return (list ? *list : kNothing).Items();
}

SceneObject& FindBelow(SceneObject& object, const DataNode& path) {
  // "." becomes the empty path, which SceneObject::Find answers with the object itself.
  const Handle<SceneObject> found = object.Find(path.Text() == "." ? "" : path.Text());
  if (!found) path.Fail(fmt::format("there is no '{}' below '{}'", path.Text(), object.Name()));
  return *found;
}

void BindField(const Field& field, const DataNode& at, SceneObject& target) {
  if (!field.type->bind(field.address, target)) {
    at.Fail(fmt::format("'{}' holds no widget of the kind that '{}' needs", target.Name(), field.name));
  }
}

const Field& FindField(const FieldList& fields, const DataNode& entry) {
  std::string known;
  for (const Field& field : fields) {
    // A field that can be neither read nor bound is left out of the match and of the known keys
    // named in the error.
    if (!field.type->read && !field.type->bind) continue;
    if (field.name == entry.key) return field;
    known.append(known.empty() ? "" : ", ").append(field.name);
  }
  Detail::FailUnknown(entry, "key", entry.key, known);
}

}  // namespace

bool TemplateBuilder::IsComponentKey(std::string_view key) {
  // The cast is needed because std::isupper is undefined for the negative values that a plain char
  // may hold in non-ASCII text.
  return !key.empty() && std::isupper(static_cast<unsigned char>(key.front())) != 0;
}

// Without a name of its own a node is named after its last binding, its part or its first component.
std::string TemplateBuilder::NameOf(const DataNode& node) {
  if (const DataNode* name = node.Find("name")) return name->Text();
  const auto& bindings = ItemsAt(node, "bind");
  if (!bindings.empty() && bindings.back().IsScalar()) return bindings.back().scalar;
  if (const DataNode* part = node.Find("part")) return part->Text();
  const auto component = std::ranges::find_if(node.children, IsComponentKey, &DataNode::key);
  return component == node.children.end() ? "Node" : component->key;
}

Handle<SceneObject> TemplateBuilder::Build(const DataNode& root, const std::string& name) {
  // For the name "Shop" this looks for "ShopController". Finding none is an error only if the root
  // has settings for it.
  const ComponentType* controller = ComponentRegistry::Find(name + "Controller");
  if (const DataNode* settings = root.Find("controller"); settings && !controller) {
    settings->Fail(fmt::format("no component '{}Controller' is registered", name));
  }
  const Handle<SceneObject> object = SceneObject::Create(name);
  try {
    Fill(root, *object, controller);
  } catch (...) {
    DestroyImmediate(object);
    throw;
  }
  return object;
}

void TemplateBuilder::Fill(const DataNode& node, SceneObject& object, const ComponentType* controller) {
  // depth_ falls again when a node is done but objects_ does not, so a tree that grows wide is
  // bounded as well as a deep one.
  if (++depth_ > kDeepest || ++objects_ > kMostObjects) node.Fail("the template holds itself without end");
  object.Transform().SetPlacement(ReadPlacement(node));
  if (const DataNode* active = node.Find("active")) object.SetActive(ReadAs<bool>(*active));

  const size_t firstOwn = enclosing_.size();
  // Attached keeps a pointer to this local, which holds because the entry is popped before Fill
  // returns.
  const DataNode noSettings{.file = node.file, .line = node.line};
  const DataNode* settings = node.Find("controller");
  if (settings && !controller) settings->Fail("only the root of a template has a controller");
  // Attached before the node's other components, so Bind, which searches backwards, tries the
  // controller after them.
  if (controller) Attach(*controller, settings ? *settings : noSettings, object);
  for (const DataNode& entry : node.Entries()) {
    if (IsPlacementKey(entry.key) || std::ranges::find(kNodeKeys, entry.key) != std::end(kNodeKeys)) continue;
    const ComponentType* type = ComponentRegistry::Find(entry.key);
    if (!type) entry.Fail(fmt::format("unknown {} '{}'", IsComponentKey(entry.key) ? "component" : "key", entry.key));
    if (entry.scalar != "false") Attach(*type, entry, object);
  }

  // Children are built before fields and bindings are applied, since both may name objects below
  // by path.
  for (const DataNode& child : ItemsAt(node, "children")) AddChild(child, object);
  for (size_t i = firstOwn; i < enclosing_.size(); ++i) SetFields(enclosing_[i]);
  for (const DataNode& binding : ItemsAt(node, "bind")) {
    if (binding.IsScalar()) Bind(binding, binding.scalar, object);
    // An entry `icon: a/b` binds the object at a/b to the field icon, while a plain `icon` binds
    // this object.
    for (const DataNode& entry : binding.children) Bind(entry, entry.key, FindBelow(object, entry));
  }

  // Required fields are checked only now, after the children, the node's own fields and its
  // bindings have had their turn to fill them.
  for (; enclosing_.size() > firstOwn; enclosing_.pop_back()) {
    const Attached& attached = enclosing_.back();
    for (const Field& field : attached.fields) {
      if (!field.type->isRequired || field.type->isBound(field.address)) continue;
      node.Fail(fmt::format("nothing is bound to {}.{}", attached.component->Type().id.Name(), field.name));
    }
  }
  --depth_;
}

Handle<SceneObject> TemplateBuilder::AddChild(const DataNode& node, SceneObject& parent) {
  const Handle<SceneObject> child = SceneObject::Create(NameOf(node), &parent);
  Fill(node, *child, nullptr);
  return child;
}

void TemplateBuilder::Attach(const ComponentType& type, const DataNode& source, SceneObject& object) {
  Attached& attached = enclosing_.emplace_back(Attached{object.AttachComponent(type), &source});
  attached.component->ListFields(attached.fields);
}

void TemplateBuilder::SetFields(const Attached& attached) {
  if (attached.source->scalar == "true") return;
  for (const DataNode& entry : attached.source->Entries()) {
    if (entry.key == "enabled") {
      attached.component->SetEnabled(ReadAs<bool>(entry));
    } else if (const Field& field = FindField(attached.fields, entry); field.type->bind) {
      SetReference(field, entry, attached.component->GetObject());
    } else {
      field.type->read(entry, field.address);
    }
  }
}

// A reference is a path below the object, or else a part or a node that becomes a hidden child to be copied from.
void TemplateBuilder::SetReference(const Field& field, const DataNode& value, SceneObject& object) {
  if (value.IsNull()) return;
  if (value.IsList() && field.type->isList) {
    for (const DataNode& item : value.children) SetReference(field, item, object);
    return;
  }
  // An object found by path wins over a part of the same name. A name that is neither also goes to
  // FindBelow, which reports it.
  if (value.IsScalar() && (object.Find(value.scalar) || !library_.FindPart(value.scalar))) {
    return BindField(field, value, FindBelow(object, value));
  }
  DataNode node = value;
  // A bare part name is wrapped in a map under the key "use", so that the expander gets a node in
  // this case too.
  if (value.IsScalar()) {
    node = {.kind = DataNode::Kind::Map, .file = value.file, .line = value.line};
    node.Set("use", value);
  }
  // The entries that AddChild pushes point into the expanded node and are popped before it
  // returns, so the node need not outlive this statement.
  const Handle<SceneObject> prototype = AddChild(TemplateExpander(library_).Expand(node), object);
  // Comes after the build, so it overrides an "active" key in the node.
  prototype->SetActive(false);
  BindField(field, value, *prototype);
}

// A field that is already bound is passed over, so a part's own widgets never catch a binding meant for the screen.
void TemplateBuilder::Bind(const DataNode& at, std::string_view name, SceneObject& target) {
  for (auto attached = enclosing_.rbegin(); attached != enclosing_.rend(); ++attached) {
    for (const Field& field : attached->fields) {
      if (field.name != name || !field.type->bind) continue;
      // A list field takes any number of bindings. A single field takes one, and the next binding
      // of that name goes on to the components further out.
      if (field.type->isList || !field.type->isBound(field.address)) return BindField(field, at, target);
    }
  }
  at.Fail(fmt::format("unknown binding '{}': no enclosing component has such a widget still unbound", name));
}

}  // namespace Engine
