/*
 * Judges a view as it stands on the screen, and returns each fault as a line that begins with the
 * object's path. Inspection does all its work in its constructor, going through the texts and then
 * the display order. CountRows and FindDoubledRows belong together: the rows are counted at two
 * openings and then compared.
 */
#include "drive/screen_checks.h"

#include <regex>

#include "engine/canvas/screen.h"
#include "engine/harness/screen_query.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/core/views.h"

namespace Game {
namespace {

// Drops what lies above the view: for a top at "Root/Shop", the object "Root/Shop/List/Row"
// becomes "Shop/List/Row". The prefix is cut by its length alone, so the object must not lie
// outside `top`.
std::string PathBelow(const SceneObject& top, const SceneObject& object) {
  return top.Name() + object.Path().substr(top.Path().size());
}

class Inspection {
 public:
  explicit Inspection(const UIView& view) : root_(view.ViewObject()) {
    // A dialog that the view opened may cover it with good reason.
    const Handle<UIView> top = GetTopView();
    // Being covered only switches off the button check; texts and images are inspected all the
    // same.
    const bool isCovered = top && !top->ViewObject()->IsChildOf(root_) && !view.Controller()->ignoreThisView;

    for (const Handle<Text> text : screen_.Texts()) {
      if (text->GetObject().IsChildOf(root_)) CheckText(*text);
    }
    for (const DisplayOrder::Entry& entry : screen_.Order().Entries()) {
      if (entry.state.alpha <= 0 || !entry.element->GetObject().IsChildOf(root_)) continue;
      if (const auto image = entry.element.As<Image>()) CheckImage(*image);
      if (const auto button = entry.element.As<Button>(); button && !isCovered) CheckButton(button, entry);
    }
  }

  Faults faults;

 private:
  void CheckText(const Text& text) {
    // Finds what formatting should have consumed: "<b>", "<color=", "{0}", "{0:N2}", "[speed=", or
    // a backslash followed by an n. Plain text such as "a < b" does not match.
    static const std::regex kMarkup(R"(</?[a-zA-Z]+[=>]|\{\d*(:[^}]*)?\}|\[speed=|\\n)");
    const std::string shown = text.PlainText();
    if (text.Overflows()) Report(text, fmt::format("\"{}\" overflows its box", shown));
    if (!text.MissingGlyphs().empty()) Report(text, fmt::format("the font lacks \"{}\"", text.MissingGlyphs()));
    if (std::regex_search(shown, kMarkup)) Report(text, fmt::format("\"{}\" shows a tag", shown));
  }

  void CheckImage(const Image& image) {
    // A tinted image without a sprite passes as a plain block of colour; only an untinted one is
    // reported.
    const bool isBlank = image.SpriteName().empty() && image.GetColor() == Color::White();
    if (isBlank && image.IsEnabled() && !image.Transform().LocalRect().IsEmpty()) Report(image, "has no sprite");
  }

  void CheckButton(Handle<Button> button, const DisplayOrder::Entry& entry) {
    const Rect bounds = entry.LocalToScreen().Bounds(button->Transform().LocalRect());
    // Only a clip narrower than the screen can excuse a button. One that lies off the screen
    // without such a clip is still reported.
    const bool isScrolledAway = entry.state.clip != Screen::kRect && !entry.state.clip.Contains(bounds.Center());
    if (button->CanClick() && !isScrolledAway && !screen_.CanTap(button)) Report(*button, "cannot be hit");
  }

  void Report(const Component& widget, std::string_view fault) {
    faults.push_back(fmt::format("{}: {}", PathBelow(*root_, widget.GetObject()), fault));
  }

  Handle<SceneObject> root_;
  ScreenQuery screen_;
};

// Counts under the parent's path, so three active rows in Shop/List give that path 3. Siblings of
// the same name share a path and their children are added up. An object without active children
// gets no entry.
void CountBelow(const SceneObject& object, const std::string& path, RowCounts& counts) {
  for (const Handle<SceneObject> child : object.Children()) {
    if (!child->IsActiveSelf()) continue;
    ++counts[path];
    CountBelow(*child, path + "/" + child->Name(), counts);
  }
}

}  // namespace

Faults InspectView(const UIView& view) {
  return Inspection(view).faults;
}

RowCounts CountRows(const UIView& view) {
  RowCounts counts;
  CountBelow(*view.ViewObject(), view.Name(), counts);
  return counts;
}

Faults FindDoubledRows(const RowCounts& before, const RowCounts& after) {
  Faults faults;
  std::string reported;
  for (const auto& [path, count] : after) {
    const auto earlier = before.find(path);
    // From 3 rows to 6 is reported, from 3 to 5 is not, and neither is a path that had no rows
    // before.
    if (earlier == before.end() || count < 2 * earlier->second) continue;
    // What lies inside doubled rows has doubled with them.
    if (!reported.empty() && path.starts_with(reported)) continue;
    faults.push_back(fmt::format("{}: {} rows became {} on reopening", path, earlier->second, count));
    // The slash keeps a fault in "Shop/List" from hiding one in "Shop/List2".
    reported = path + "/";
  }
  return faults;
}

}  // namespace Game
