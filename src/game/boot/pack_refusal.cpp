#include "game/boot/pack_refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <regex>
#include <vector>

#include "config/encoding/config_format_error.h"
#include "config/pack/playable.h"

namespace Game {
namespace {

constexpr std::string_view kWithOwnTables = "不带 --pack 启动，游戏就会用自带的数据。";

// "Item 10008" names a row, "CardMall" a whole table. The game's constants are the one row of Vertical, which has no
// number worth telling.
std::string PlaceOf(const cfg::pack::Problem& problem) {
  const auto space = problem.row.find(' ');
  std::string place =
      space == std::string::npos ? fmt::format("{} 表", problem.row)
      : problem.row.starts_with("Vertical ")
          ? std::string("常量表 Vertical")
          : fmt::format("{} 表中 {} 的一行", problem.row.substr(0, space), problem.row.substr(space + 1));
  if (!problem.field.empty()) place += fmt::format("，字段 {}", problem.field);
  return place;
}

// The check's most common lines in the player's words. `$1` and on stand for what the line names.
struct Reason {
  std::regex english;
  const char* chinese;
};

const std::vector<Reason>& Reasons() {
  static const std::vector<Reason> kReasons = [] {
    const std::pair<const char*, const char*> pairs[] = {
        {"(.+) names no row of (.+)", "$1 在 $2 表中没有这一行"},
        {"(.+) names no plot", "没有 ID 为 $1 的剧情"},
        {"(.+) is not a finite number", "$1 不是有效的数值"},
        {"(.+) is no member of its enum", "$1 不是此字段可取的值"},
        {"scales a reward, so it must be above 0", "这是奖励的倍数，必须大于 0"},
        {"scales a reward, so it must not be below 0", "这是奖励的加成，不能小于 0"},
        {"must be above 0", "必须大于 0"},
        {"is empty", "不能为空"},
        {"has a negative count", "数量不能为负"},
        {"is the same as in an earlier row", "与前面某一行重复"},
        {"must rise from row to row", "必须逐行递增"},
        {"needs a row (.+)", "缺少键为 $1 的行"},
        {"needs exactly one condition", "需要恰好一个解锁条件"},
        {"leads to its own row", "事件指回了这一行自身"},
        {"its events go round without an exit", "剧情绕成一圈，没有出口，人生会困在这一年"},
        {"its events go round, and their exits can never be taken",
         "剧情绕成一圈，出口的条件永远不会满足，人生会困在这一年"},
        {"the game cannot play this event", "游戏无法演出这种事件"},
        {"its event needs (\\d+) target\\(s\\)", "这种事件需要 $1 个去向"},
        {"needs one entry for each target", "每个去向都需要一项"},
        {"the last target must lead to death", "最后一个去向必须通向死亡"},
        {"every path must come to the last bout", "每条路都必须走到最后一回合"},
        {"a stage must give something.*", "每个阶段都必须给出奖励"},
        {"no difficulty can ever be opened", "没有任何难度能够开启"},
        {"opens only with a plot of its own difficulty", "要先通过本难度自己的剧情才能开启，永远无法开启"},
        {"opens only with a plot of a difficulty that is never opened", "所需的剧情在一个永远无法开启的难度中"},
        {"a life can reach a year that has no unconditional plot: (.+)", "人生会走到没有无条件剧情的年份：$1"},
    };
    std::vector<Reason> reasons;
    for (const auto& [english, chinese] : pairs) reasons.push_back({std::regex(english), chinese});
    return reasons;
  }();
  return kReasons;
}

// The player's words for the problem, and which of the reasons it is: the same line counts as one reason.
std::pair<std::string, std::string> ReasonOf(const cfg::pack::Problem& problem) {
  for (const Reason& reason : Reasons()) {
    std::smatch match;
    if (std::regex_match(problem.message, match, reason.english)) return {match.format(reason.chinese), reason.chinese};
  }
  return {"", problem.message};
}

std::string DescribeErrors(const std::filesystem::path& file, const cfg::pack::UnplayablePackError& error) {
  // The reasons that most rows share come first, each told once with its first row.
  struct Kind {
    const cfg::pack::Problem* first;
    std::string words;
    int count = 0;
  };
  std::vector<Kind> kinds;
  std::map<std::string, std::size_t> kindOf;
  for (const cfg::pack::Problem& problem : error.errors) {
    auto [words, kind] = ReasonOf(problem);
    const auto [found, isNew] = kindOf.try_emplace(kind, kinds.size());
    if (isNew) kinds.push_back({&problem, std::move(words)});
    ++kinds[found->second].count;
  }
  std::ranges::stable_sort(kinds, std::greater{}, &Kind::count);

  const auto count = std::ssize(error.errors);
  std::string text = count == 1 ? fmt::format("数据包 {} 无法游玩，有一处错误：\n", file.string())
                                : fmt::format("数据包 {} 无法游玩，有 {} 处错误", file.string(), count);
  if (count > 1) {
    text += std::ssize(kinds) <= kRefusalErrorsShown ? "：\n"
                                                     : fmt::format("，最常见的 {} 种原因如下：\n", kRefusalErrorsShown);
  }
  for (const Kind& kind : kinds | std::views::take(kRefusalErrorsShown)) {
    text += "· " + PlaceOf(*kind.first);
    if (!kind.words.empty()) text += "：" + kind.words;
    if (kind.count > 1) text += fmt::format("（共 {} 处）", kind.count);
    text += fmt::format("\n  {}\n", kind.first->ToString());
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
