/*
 * Builds the fetter texts for the screens. Both public functions hand JoinFetters a lambda that
 * describes one row, and it looks up the rows and joins the results. They differ in whether the
 * state of the life decides the colours.
 */
#include "game/items/fetters/fetter_text.h"

#include <fmt/ranges.h>

#include "framework/extension/string_extension.h"
#include "game/items/fetters/fetter_system.h"
#include "ui/components/color_string.h"

namespace Game {
namespace {

using StringExtension::Coloring;

constexpr char kActiveColor[] = "#FFFFFF";

// Puts a blank line between fetters. Ids without a row drop out, so the result is empty if none
// has one.
template <class Describe>
std::string JoinFetters(std::span<const int> fetterIds, Describe describe) {
  const FetterSystem& fetters = GetSystem<FetterSystem>();
  std::vector<std::string> texts;
  for (const cfg::FettersCfg* row : fetters.getFettersCfgList(fetterIds)) texts.push_back(describe(fetters, *row));
  return fmt::to_string(fmt::join(texts, "\n\n"));
}

}  // namespace

// With one of three members held, that name is coloured, the other two are grey and so is the
// effect, which turns white only when the set is complete. With none held, the row's DescFetter in
// grey replaces the names.
std::string FetterStateText(std::span<const int> fetterIds) {
  return JoinFetters(fetterIds, [](const FetterSystem& fetters, const cfg::FettersCfg& row) {
    const bool hasMembers = !GetModel<FetterModel>().getCurListByFetterId(row.ID).empty();
    return fmt::format("{}: {}\n套装效果: {}", row.Name,
                       hasMembers ? fetters.getStrByFetterId(row.ID, row.Fetters, false)
                                  : Coloring(row.DescFetter, ColorString::grayColor),
                       Coloring(row.DescEffect, fetters.IsComplete(row) ? kActiveColor : ColorString::grayColor));
  });
}

std::string FetterCatalogText(std::span<const int> fetterIds) {
  return JoinFetters(fetterIds, [](const FetterSystem& fetters, const cfg::FettersCfg& row) {
    return fmt::format("{}:{}\n羁绊效果: {}", row.Name, fetters.getStrByFetterId(row.ID, row.Fetters, true),
                       row.DescEffect);
  });
}

}  // namespace Game
