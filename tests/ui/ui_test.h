// A run with the real theme and the common dialogs, played through the harness.
#pragma once

#include <gmock/gmock.h>

#include "engine/harness/harness.h"
#include "engine/templates/template.h"
#include "support/asset_test.h"
#include "ui/common_views.h"
#include "ui/core/ui_manager.h"
#include "ui/screen.h"

namespace Tavix {

class UiTest : public AssetTest {
 protected:
  UiTest() { RegisterCommonViews(); }

  // Steps until the view takes taps.
  template <class T>
  Handle<T> Open(std::any param = {}) {
    return Finish(OpenView<T>(std::move(param))).template As<T>();
  }

  // Puts a node on the screen, outside any view.
  Handle<SceneObject> Build(std::string_view yaml) {
    const Handle<SceneObject> object =
        Template::Parse(yaml, "Subject")->Instantiate(UIManager::Instance()->SafeAreaRT());
    Step();
    return object;
  }

  Harness player;
};

}  // namespace Tavix
