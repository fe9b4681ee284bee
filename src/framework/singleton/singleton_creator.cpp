/*
 * Makes, finds and destroys the scene objects that host component singletons. The unit-test switch
 * decides whether they may be made outside a run, whether new roots survive scene loads and
 * whether destruction is immediate.
 */
#include "framework/singleton/singleton_creator.h"

#include "engine/core/global.h"
#include "engine/core/runtime.h"
#include "engine/format/text.h"

namespace Tavix {
namespace {

struct UnitTestMode {
  bool on = false;
};

}  // namespace

bool SingletonCreator::IsUnitTestMode() {
  return Global<UnitTestMode>().on;
}

void SingletonCreator::SetUnitTestMode(bool on) {
  Global<UnitTestMode>().on = on;
}

void SingletonCreator::DestroyHost(Handle<Component> singleton) {
  // Quitting or disposing passes null when no instance was ever made.
  if (!singleton) return;
  if (IsUnitTestMode()) {
    DestroyImmediate(&singleton->GetObject());
  } else {
    Destroy(&singleton->GetObject());
  }
}

bool SingletonCreator::MayCreate() {
  return Application::IsRunning() || IsUnitTestMode();
}

Handle<SceneObject> SingletonCreator::CreateRoot(std::string name) {
  const auto root = SceneObject::Create(std::move(name));
  root->survivesSceneLoads = !IsUnitTestMode();
  return root;
}

Handle<SceneObject> SingletonCreator::FindOrBuild(std::string_view path) {
  Handle<SceneObject> parent;
  // For Managers/Audio this looks for Managers among the active objects, then for Audio under it,
  // and makes whichever is missing. A root that already exists keeps its own survival setting.
  for (const std::string& name : Split(path, '/')) {
    Handle<SceneObject> object = parent ? parent->Find(name) : SceneObject::FindActive(name);
    if (!object) object = parent ? SceneObject::Create(name, parent) : CreateRoot(name);
    parent = object;
  }
  return parent;
}

// Reached when T has a public default constructor, through which other code could make a second
// instance.
void SingletonCreator::ThrowPublicConstructor(TypeId type) {
  throw std::logic_error(fmt::format("{}中不存在私有的无参构造函数", type.FullName()));
}

}  // namespace Tavix
