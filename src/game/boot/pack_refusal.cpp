#include "game/boot/pack_refusal.h"

#include <fmt/format.h>

#include <ranges>

#include "config/encoding/config_format_error.h"
#include "config/pack/playable.h"

namespace Game {
namespace {

constexpr std::string_view kWithOwnTables = "不带 --pack 启动，游戏就会用自带的数据。";

// "Item 10008" names a row, "CardMall" a whole table.
std::string PlaceOf(const cfg::pack::Problem& problem) {
  const auto space = problem.row.find(' ');
  std::string place = space == std::string::npos ? fmt::format("{} 表", problem.row)
                                                 : fmt::format("{} 表中 {} 的一行", problem.row.substr(0, space),
                                                               problem.row.substr(space + 1));
  if (!problem.field.empty()) place += fmt::format("，字段 {}", problem.field);
  return place;
}

std::string DescribeErrors(const std::filesystem::path& file, const cfg::pack::UnplayablePackError& error) {
  const auto count = std::ssize(error.errors);
  std::string text = count == 1 ? fmt::format("数据包 {} 无法游玩，有一处错误：\n", file.string())
                     : count <= kRefusalErrorsShown
                         ? fmt::format("数据包 {} 无法游玩，有 {} 处错误：\n", file.string(), count)
                         : fmt::format("数据包 {} 无法游玩，有 {} 处错误，前 {} 处如下：\n", file.string(), count,
                                       kRefusalErrorsShown);
  for (const cfg::pack::Problem& problem : error.errors | std::views::take(kRefusalErrorsShown)) {
    text += fmt::format("· {}\n  {}\n", PlaceOf(problem), problem.ToString());
  }
  return text;
}

}  // namespace

std::string DescribeRefusedPack(const std::filesystem::path& file, const std::exception& error) {
  std::string text;
  if (const auto* unplayable = dynamic_cast<const cfg::pack::UnplayablePackError*>(&error)) {
    text = DescribeErrors(file, *unplayable);
  } else if (dynamic_cast<const Tavix::NotAPackError*>(&error)) {
    text = fmt::format("文件 {} 不是本游戏的数据包，无法游玩。\n  {}\n", file.string(), error.what());
  } else if (dynamic_cast<const Tavix::ConfigFormatError*>(&error)) {
    text = fmt::format("数据包 {} 已损坏，无法游玩。\n  {}\n", file.string(), error.what());
  } else {
    text = fmt::format("数据包 {} 无法读取，无法游玩。\n  {}\n", file.string(), error.what());
  }
  return text + std::string(kWithOwnTables);
}

}  // namespace Game
