// A pack whose rows name rows that are not there is refused before the game starts, whichever kind of link it is.
#include "config/encoding/config_pack.h"
#include "config/links.h"
#include "storage/archive/archive_files.h"
#include "support/game_test.h"
#include "support/tables/test_tables.h"

namespace Game {
namespace {

// A kind of link is a field of a table; it is broken at the first link of its kind in the default pack.
struct LinkKind {
  std::string table;
  std::string field;
  int first = 0;  // the link's place in the walk over all links
};

std::ostream& operator<<(std::ostream& out, const LinkKind& kind) {
  return out << kind.table << "." << kind.field;
}

std::vector<LinkKind> KindsOfTheDefaultPack() {
  cfg::Tables tables;
  tables.Load(ConfigPack(PatchedPack({})));
  std::vector<LinkKind> kinds;
  std::set<std::pair<std::string_view, std::string_view>> seen;
  int place = 0;
  cfg::ForEachLink(tables, [&](const cfg::Link& link) {
    if (seen.emplace(link.table, link.field).second)
      kinds.push_back({std::string(link.table), std::string(link.field), place});
    ++place;
  });
  return kinds;
}

// Points the link at a row that no table has. Returns where it stands.
std::string Break(const cfg::Tables& tables, int place) {
  std::string row;
  cfg::ForEachLink(tables, [&](const cfg::Link& link) {
    if (place-- != 0) return;
    std::visit(
        []<typename Id>(const Id* id) {
          if constexpr (std::is_same_v<Id, int>) {
            *const_cast<int*>(id) = std::numeric_limits<int>::max();
          } else {
            *const_cast<std::string*>(id) = "missing";
          }
        },
        link.id);
    row = link.RowName();  // after, since a link may be the row's key
  });
  return row;
}

class BrokenLinksTest : public GameTest, public testing::WithParamInterface<LinkKind> {
 protected:
  void SetUp() override {}
};

TEST_P(BrokenLinksTest, StopTheStartWithALineThatNamesTheLink) {
  const LinkKind& kind = GetParam();
  std::string row;
  PatchTables([&](cfg::Tables& tables) { row = Break(tables, kind.first); });
  Launch();
  EXPECT_FALSE(WaitUntilStarted());
  Step();
  EXPECT_TRUE(Shows(fmt::format("{}, {}: ", row, kind.field))) << row;
  EXPECT_EQ(log.TakeErrors("cannot start"), 1);
  ClickText("退出游戏");
  EXPECT_TRUE(Application::IsQuitRequested());
  Quit();
  EXPECT_FALSE(std::filesystem::exists(SaveFolder() / ArchiveFiles::kMainName)) << "nothing is saved";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BrokenLinksTest, testing::ValuesIn(KindsOfTheDefaultPack()),
                         [](const auto& info) { return info.param.table + "_" + info.param.field; });

}  // namespace
}  // namespace Game
