/*
 * Checks that YAML templates build the expected object trees and that faulty ones are refused with
 * a message that says where. Make parses a text and instantiates it in one call, so a case may
 * fail in either stage. The three small components exist to be named in the texts and to receive
 * bindings.
 */
#include "engine/templates/template.h"

#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "engine/scene/component_registry.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

struct Caption : Component {
  std::string text;
  int size = 30;
  MORVATH_COMPONENT(Component, text, size)
};

struct Row : Component {
  Handle<Caption> label;
  OptionalHandle<SceneObject> cell;
  MORVATH_COMPONENT(Component, label, cell)
};

struct ShopController : Component {
  float delay = 5;
  Handle<Caption> label;
  std::vector<Handle<Row>> rows;
  MORVATH_COMPONENT(Component, delay, label, rows)
};

class TemplateTest : public EngineTest {
 protected:
  // Templates name components by string, so these types have to be registered before Make runs; an
  // unregistered name such as Captoin is refused.
  TemplateTest() { ComponentRegistry::Register<Caption, Row, ShopController>(); }

  static Handle<SceneObject> Make(std::string_view yaml, std::string name = "Test") {
    return Template::Parse(yaml, std::move(name))->Instantiate();
  }
};

TEST_F(TemplateTest, PartsComposeWithParametersSlotsAndBindings) {
  const auto root = Make(R"(
    constants: {big: 50}
    parts:
      caption: {params: {text: , points: }, Caption: {text: $text, size: $points}}
      frame:
        params: {title: , note: }
        children:
          - {use: caption, name: Title, text: "[${title}]", points: $big}
          - {use: caption, name: Note, if: $note}
          - {name: Body, slot: true}
      dialog: {use: frame, title: 坊市, children: [{name: Close}]}
      row: {Row: {cell: caption}, children: [{use: caption, bind: label, text: inner}]}
    use: dialog
    controller: {delay: 0}
    children:
      - {use: row, bind: rows, name: First}
      - {use: row, bind: [rows, label], name: Second}
  )",
                         "Shop");
  const auto title = root->Find("Title")->GetComponent<Caption>();
  // The title passes from dialog to frame's parameter and from there into the caption, while
  // points takes 50 from the constant big.
  EXPECT_EQ(title->text, "[坊市]");
  EXPECT_EQ(title->size, 50);
  // The parameter note is given no value, so its if leaves this caption out. Close lands in Body
  // because that child is the slot.
  EXPECT_FALSE(root->Find("Note"));
  EXPECT_TRUE(root->Find("Body/Close"));

  const auto shop = root->GetComponent<ShopController>();
  EXPECT_EQ(shop->delay, 0);
  ASSERT_EQ(shop->rows.size(), 2);
  EXPECT_EQ(shop->rows[0]->label->GetObject().Path(), "Shop/Body/First/label");
  EXPECT_EQ(shop->rows[0]->label->size, 30);
  EXPECT_FALSE(shop->rows[0]->cell->IsActiveSelf());
  // A row has no Caption of its own, so binding it to label as well has to reach the Caption
  // inside it.
  EXPECT_EQ(shop->label, shop->rows[1]->label);
}

TEST_F(TemplateTest, PlacesRectangles) {
  // The parent spans -100 to 100 by -50 to 50. Insets run left, top, right, bottom. In the last
  // case the width is the parent's less 10 on both sides, height replaces the 999, and pos lifts
  // the lower edge from -50 to -45.
  const std::pair<std::string, Rect> cases[] = {
      {"{}", {{-100, -50}, {100, 50}}},
      {"{size: [20, 10], pos: [5, 0]}", {{-5, -5}, {15, 5}}},
      {"{anchor: top_right, size: 10, pos: [-5, -5]}", {{85, 35}, {95, 45}}},
      {"{inset: [1, 2, 3, 4]}", {{-99, -46}, {97, 48}}},
      {"{anchor: bottom_fill, size: 999, height: 30, inset: 10, pos: [0, 5]}", {{-90, -45}, {90, -15}}},
  };
  for (const auto& [node, bounds] : cases) {
    EXPECT_EQ(Make("{size: [200, 100], children: [" + node + "]}")->Child(0)->Transform().WorldBounds(), bounds)
        << node;
  }
}

TEST_F(TemplateTest, AFaultNamesItsLineAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"children:\n  - {use: nothing}", "Test.yaml:2: unknown part 'nothing'"},
      {"size: 1\ncolour: red", "Test.yaml:2: unknown key 'colour'"},
      {"Caption:\n  txet: a", "Test.yaml:2: unknown key 'txet' (known: text, size)"},
      {"Captoin: {}", "Test.yaml:1: unknown component 'Captoin'"},
      {"children:\n  - bind: label", "Test.yaml:2: unknown binding 'label'"},
      {"Row:\nchildren:\n  - bind: label", "Test.yaml:3: 'label' holds no widget"},
      {"children:\n  - Row:", "Test.yaml:2: nothing is bound to Row.label"},
      {"name: $nobody", "Test.yaml:1: unknown parameter or constant '$nobody'"},
      {"parts: {a: {children: [{use: a}]}}\nuse: a", "without end"},
      {"parts: {a: {Row: {cell: a}}}\nuse: a", "without end"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Make(fault.first); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(fault.second)));
    // A refused template must leave no half-built root, and no frame runs here that could tidy one
    // up.
    EXPECT_TRUE(SceneObject::Roots().empty());
  }
}

}  // namespace
}  // namespace Engine
