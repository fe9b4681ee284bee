/*
 * Turns the exception that refused a table pack into the text shown to the player. The exception's
 * type picks the wording. A pack that decoded but broke the rules gets a longer report: each
 * problem's English line is matched to a Chinese reason, problems with the same reason are
 * gathered, and the most common reasons are printed with the places where they occur. The text
 * keeps pointers into the exception's list only while it is being built.
 */
#include "game/boot/pack_refusal.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <regex>
#include <vector>

#include "config/encoding/config_format_error.h"
#include "config/pack/playable.h"

namespace Game {
namespace {

// Closes each refusal, whatever its cause.
constexpr std::string_view kWithOwnTables = "不带 --pack 启动，游戏就会用自带的数据。";

// The rows of one table that share a field and a reason, told together.
struct Place {
  std::string table;
  std::vector<std::string> keys;  // none for the whole table
  std::string field;
};

// Rows after this many are counted, not named.
constexpr std::size_t kKeysNamed = 10;

// "Item 10008" names a row, "CardMall" a whole table. The game's constants are the one row of Vertical, which has no
// number worth telling.
std::string Describe(const Place& place) {
  std::string text;
  if (place.keys.empty()) {
    text = fmt::format("{} 表", place.table);
  } else if (place.table == "Vertical") {
    text = "常量表 Vertical";
  } else {
    // The cap also keeps the join inside the vector. With 12 keys the first ten are listed and the
    // total, 12, follows; with exactly ten there is no total, as none is left out.
    const std::size_t named = std::min(place.keys.size(), kKeysNamed);
    std::string keys = fmt::format("{}", fmt::join(place.keys.begin(), place.keys.begin() + named, "、"));
    if (named < place.keys.size()) keys += fmt::format(" 等 {} 行", place.keys.size());
    text = fmt::format("{} 表中 {} 的{}", place.table, keys, place.keys.size() == 1 ? "一行" : "行");
  }
  if (!place.field.empty()) text += fmt::format("，字段 {}", place.field);
  return text;
}

// Where the problems lie, each row named once, in the order first found.
std::string PlacesOf(const std::vector<const cfg::pack::Problem*>& problems) {
  std::vector<Place> places;
  for (const cfg::pack::Problem* problem : problems) {
    // "Item 10008" splits at its first space into table Item and key 10008. "CardMall" has no
    // space, so find gives npos, substr takes the whole text as the table, and no key is added
    // below.
    const auto space = problem->row.find(' ');
    const std::string table = problem->row.substr(0, space);
    // A linear search over a vector, not a map, so that places stay in the order first found.
    // Problems in one table but in different fields make separate places.
    auto place = std::ranges::find_if(
        places, [&](const Place& other) { return other.table == table && other.field == problem->field; });
    // insert may move the vector's storage, so the iterator it returns replaces the old one before
    // the place is used.
    if (place == places.end()) place = places.insert(places.end(), {table, {}, problem->field});
    if (space == std::string::npos) continue;
    const std::string key = problem->row.substr(space + 1);
    // One row can have the same field at fault more than once, as when two entries of a list are
    // bad; its key is still named once.
    if (std::ranges::find(place->keys, key) == place->keys.end()) place->keys.push_back(key);
  }
  std::vector<std::string> texts;
  for (const Place& place : places) texts.push_back(Describe(place));
  return fmt::format("{}", fmt::join(texts, "；"));
}

// The check's most common lines in the player's words. `$1` and on stand for what the line names.
struct Reason {
  std::regex english;
  const char* chinese;
};

// Compiled on the first call and kept, since building this many regexes for each problem would be
// slow. The texts on both sides are a contract: a check whose English wording changes no longer
// matches here, and its line is then told without Chinese words.
const std::vector<Reason>& Reasons() {
  static const std::vector<Reason> kReasons = [] {
    const std::pair<const char*, const char*> pairs[] = {
        {"(.+) names no row of (.+)", "$1 在 $2 表中没有这一行"},
        {"(.+) names no plot", "没有 ID 为 $1 的剧情"},
        {"(.+) is not a finite number", "$1 不是有效的数值"},
        {"(.+) is no member of its enum", "$1 不是此字段可取的值"},
        {"scales a reward, so it must be above 0", "这是奖励的倍数，必须大于 0"},
        {"scales a reward, so it must not be below 0", "这是奖励的加成，不能小于 0"},
        {"(.+) gives, costs or counts something, so it must not be below 0", "$1 不能为负：这是给予、花费或计数的数量"},
        {"(.+) is a share of a draw, so it must not be below 0", "$1 不能为负：这是抽取的权重"},
        {"(.+) scales something, so it must be above 0", "$1 必须大于 0：这是一个倍数"},
        {"(.+) is a length of time or of a cycle, so it must be above 0", "$1 必须大于 0：这是时长或周期"},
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
        {"its events go round, and a way out that comes one time in (\\d+) needs (\\d+) rounds to be sure of, more "
         "than "
         "one year holds",
         "剧情绕成一圈，出口 $1 次里才有一次，要绕 $2 圈才能确保走出，一年容不下这么多"},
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
  // The first match wins, and regex_match must cover the whole line. So "must be above 0" does not
  // catch "scales a reward, so it must be above 0", which has its own entry.
  for (const Reason& reason : Reasons()) {
    std::smatch match;
    // The second value is the template with `$1` left unfilled. "5 names no plot" and "6 names no
    // plot" therefore give different words but the same kind, and are counted together.
    if (std::regex_match(problem.message, match, reason.english)) return {match.format(reason.chinese), reason.chinese};
  }
  // For a line without a translation the message itself is the kind, so only identical lines are
  // gathered, and the empty words tell DescribeErrors to leave the reason out.
  return {"", problem.message};
}

// Expects the problems in the order the check found them, since that order decides which one
// stands first for its reason.
std::string DescribeErrors(const std::filesystem::path& file, const cfg::pack::UnplayablePackError& error) {
  // The reasons that most rows share come first, each told once with its first row.
  struct Kind {
    std::vector<const cfg::pack::Problem*> problems;
    std::string words;
  };
  std::vector<Kind> kinds;
  // Maps a kind to its index in `kinds`. Sorting breaks these indexes, so the map must not be used
  // after the sort.
  std::map<std::string, std::size_t> kindOf;
  for (const cfg::pack::Problem& problem : error.errors) {
    auto [words, kind] = ReasonOf(problem);
    // kinds.size() is the index that a new kind is about to take; for a known kind try_emplace
    // changes nothing and gives back the old index.
    const auto [found, isNew] = kindOf.try_emplace(kind, kinds.size());
    if (isNew) kinds.push_back({{}, std::move(words)});
    kinds[found->second].problems.push_back(&problem);
  }
  // Largest group first. Being stable, the sort leaves groups of equal size in the order first
  // found: sizes 2, 5, 2 become 5, then the two 2s as they were.
  std::ranges::stable_sort(kinds, std::greater{}, [](const Kind& kind) { return kind.problems.size(); });

  const auto count = std::ssize(error.errors);
  std::string text = count == 1 ? fmt::format("数据包 {} 无法游玩，有一处错误：\n", file.string())
                                : fmt::format("数据包 {} 无法游玩，有 {} 处错误", file.string(), count);
  if (count > 1) {
    // `count` is of problems, but this test is of reasons: many problems that share a few reasons
    // are all covered, and only when reasons are left out does the heading speak of the most
    // common ones.
    text += std::ssize(kinds) <= kRefusalErrorsShown ? "：\n"
                                                     : fmt::format("，最常见的 {} 种原因如下：\n", kRefusalErrorsShown);
  }
  for (const Kind& kind : kinds | std::views::take(kRefusalErrorsShown)) {
    text += "· " + PlacesOf(kind.problems);
    if (!kind.words.empty()) text += "：" + kind.words;
    // Counts problems, not rows, so it can exceed the keys named above: two faults in the same
    // field of one row name one key but count as 2.
    if (kind.problems.size() > 1) text += fmt::format("（共 {} 处）", kind.problems.size());
    text += fmt::format("\n  {}\n", kind.problems.front()->ToString());
  }
  return text;
}

}  // namespace

// `error` must arrive by reference with its thrown type intact, since the casts below choose by
// it. They are tried in order, so an exception that fits more than one gets the first wording, and
// any other type counts as a file that could not be read.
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
  // Each branch ends its text with a line break, which puts this advice on a line of its own.
  return text + std::string(kWithOwnTables);
}

}  // namespace Game
