/*
 * Turns a parsed SVG into bakery products: a PNG for each sprite, plus a small .layout text when
 * scale or border is declared. AddDrawing passes a plain drawing to AddSprite whole; from a sheet
 * it first cuts each sprite out into a document of its own. Rendering happens later: AddSprite
 * only registers a closure, which the bakery calls from a worker thread. Bad input throws while
 * products are still being added.
 */
#include "art.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "refilter.h"

namespace Bake {
namespace {

// A nested svg without an id is no sprite; CutOut then treats it as shared content.
bool IsSprite(pugi::xml_node node) {
  return std::string_view(node.name()) == "svg" && node.attribute("id");
}

// A name becomes one step of a path in the data folder.
fs::path PlainName(pugi::xml_attribute attribute, std::string_view what) {
  const fs::path name = attribute.value();
  // A missing attribute reads as an empty string, so it is refused here too. "a/b" and "/a" fail
  // because they have a parent path.
  if (name.empty() || name.has_parent_path() || name == "..") {
    throw std::runtime_error(fmt::format("'{}' cannot name {}", name.string(), what));
  }
  return name;
}

pugi::xml_document Parse(const fs::path& source) {
  const std::string text = ReadFile(source);
  pugi::xml_document document;
  if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
    const auto line = 1 + std::count(text.begin(), text.begin() + std::min<size_t>(result.offset, text.size()), '\n');
    throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
  }
  return document;
}

// Left, top, right and bottom, from one number (all), two (sides, then top and bottom) or four.
std::string Border(const char* declared) {
  std::istringstream words(declared);
  std::vector<float> edges;
  for (float edge = 0; words >> edge;) edges.push_back(edge);
  // Reading stops at the end of the text or at the first word that is no number, and only the
  // former sets eof.
  if (!words.eof() || edges.empty() || edges.size() == 3 || edges.size() > 4) {
    throw std::runtime_error(fmt::format("data-border=\"{}\" needs 1, 2 or 4 numbers", declared));
  }
  const size_t count = edges.size();
  // The index wraps around: "8" becomes "8 8 8 8", and "8 4" becomes "8 4 8 4".
  return fmt::format("{} {} {} {}", edges[0], edges[1 % count], edges[2 % count], edges[3 % count]);
}

void AddSprite(Bakery& bakery, const fs::path& source, const fs::path& name, const pugi::xml_document& drawing) {
  const pugi::xml_node root = drawing.document_element();
  if (!root.attribute("viewBox") && !(root.attribute("width") && root.attribute("height"))) {
    throw std::runtime_error(name.filename().string() + " needs a width and a height, or a viewBox");
  }
  const float scale = root.attribute("data-scale").as_float(1);
  if (scale != 1 || root.attribute("data-border")) {
    // A scale of 2 without a border is written as "2 0 0 0 0".
    const std::string border = Border(root.attribute("data-border").as_string("0"));
    bakery.AddText(name.string() + ".layout", source, fmt::format("{} {}\n", scale, border));
  }

  std::ostringstream stream;
  drawing.save(stream, "", pugi::format_raw);
  const std::string svg = std::move(stream).str();
  // Captures by value, since the document is gone when the bakery calls this. The scratch file
  // serves twice: as the converter's input, then as the place for the rewritten PNG.
  const auto render = [svg, scale](const fs::path& output, const fs::path& scratch) {
    WriteFile(scratch, svg);
    Run({"rsvg-convert", fmt::format("--zoom={}", scale), "--output", output, scratch});
    RefilterPng(output, scratch);
  };
  // The recipe names the rewriting, so that a picture made before it is made again.
  bakery.Add(name.string() + ".png", {source, svg + "<!-- rows filtered by the row above -->", render});
}

// One sprite as a drawing of its own, with the definitions, styles and presentation attributes of its sheet.
pugi::xml_document CutOut(pugi::xml_node sheet, pugi::xml_node sprite) {
  constexpr std::string_view kPlacement[] = {"id", "x", "y", "width", "height", "viewBox"};
  pugi::xml_document drawing;
  pugi::xml_node root = drawing.append_copy(sprite);
  root.remove_attribute("x");
  root.remove_attribute("y");
  for (const pugi::xml_attribute attribute : sheet.attributes()) {
    // The sprite's own attribute wins over the sheet's.
    if (!root.attribute(attribute.name()) && !std::ranges::count(kPlacement, attribute.name())) {
      root.append_copy(attribute);
    }
  }
  // Inside defs the shared elements can be referenced without being drawn themselves.
  pugi::xml_node shared = root.prepend_child("defs");
  for (const pugi::xml_node child : sheet.children()) {
    if (!IsSprite(child)) shared.append_copy(child);
  }
  return drawing;
}

}  // namespace

void AddDrawing(Bakery& bakery, const fs::path& source, const fs::path& atlas) {
  const pugi::xml_document document = Parse(source);
  const pugi::xml_node root = document.document_element();
  if (!root.find_child(IsSprite)) return AddSprite(bakery, source, atlas / source.stem(), document);

  for (const pugi::xml_node child : root.children()) {
    if (!IsSprite(child)) continue;
    const pugi::xml_attribute other = child.attribute("data-atlas");
    // The other atlas is a sibling folder: from art/ui, data-atlas="icons" leads to art/icons.
    const fs::path home = other ? atlas.parent_path() / PlainName(other, "an atlas") : atlas;
    AddSprite(bakery, source, home / PlainName(child.attribute("id"), "a sprite"), CutOut(root, child));
  }
}

}  // namespace Bake
