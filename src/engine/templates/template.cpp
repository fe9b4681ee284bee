/*
 * Reads a document once into an expanded node tree, and builds scene objects from that tree as
 * often as asked.
 */
#include "engine/templates/template.h"

#include "engine/assets/assets.h"
#include "engine/templates/engine_components.h"
#include "engine/templates/template_builder.h"
#include "engine/templates/template_expander.h"

namespace Engine {

Handle<Template> Template::LoadAsset(std::string_view address) {
  const AssetFile* file = Assets::Index().Find(kFolders, address);
  if (!file) return nullptr;
  return MakeObject<Template>(Assets::Index().ReadData(*file), std::string(file->BaseName()));
}

Handle<Template> Template::FromAddress(std::string_view address) {
  return Assets::Get<Template>(address);
}

Handle<Template> Template::Parse(std::string_view yaml, std::string name) {
  DataNode document = DataNode::Parse(yaml, name + ".yaml");
  return MakeObject<Template>(std::move(document), std::move(name));
}

Template::Template(DataNode document, std::string name) : name_(std::move(name)), library_(&PartLibrary::Theme()) {
  RegisterEngineComponents();
  // Takes the declarations out first, because the expander needs them and the rest of the document
  // is the tree itself.
  library_.TakeDeclarations(document);
  root_ = TemplateExpander(library_).Expand(document);
}

Handle<SceneObject> Template::Instantiate(Handle<SceneObject> parent) const {
  // Built without a parent, so a failing build never touches `parent`. The components are created
  // last, once the object stands in its final place.
  const Handle<SceneObject> object = TemplateBuilder(library_).Build(root_, name_);
  object->SetParent(parent);
  object->CreateComponents();
  return object;
}

}  // namespace Engine
