/*
 * Takes the config loader from raw bytes to linked rows. Packs are mostly put together from hex
 * digits, loaded through ConfigManager and read back from its tables, while damaged ones must be
 * refused with a message that places the fault. Load adds an empty table for each entry that a
 * test leaves out, so a test spells out just the bytes it is about.
 */
#include "config/config_manager.h"

#include <gmock/gmock.h>

#include <fstream>

#include "config/encoding/config_format_error.h"
#include "config/hand_written_pack.h"
#include "config/text_form.h"
#include "engine/format/text.h"
#include "pack/encoder.h"
#include "support/engine_test.h"
#include "support/tables/test_tables.h"

namespace cfg {
namespace {

namespace ConfigManager = Tavix::ConfigManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ConfigManagerTest : public Engine::EngineTest {
 protected:
  static const Tables& Load(Blobs blobs) {
    ConfigManager::Load(PackOf(WithEmptyTables(std::move(blobs))));
    return ConfigManager::Tables();
  }
};

TEST_F(ConfigManagerTest, ReadsAndWritesTheStoredFormOfEveryTable) {
  Blobs blobs;
  std::map<std::string, std::string> texts;
  std::ifstream fixture(MORVATH_TESTS_DIR "/config/fixtures/stored_rows.txt");
  for (std::string entries, digits, text; std::getline(fixture, entries);) {
    // The fixture comes in groups of three lines: entry names split by spaces, the stored bytes in
    // hex, and the printed rows without the outer brackets. Blank lines and # lines may stand
    // between groups, not inside one.
    if (entries.empty() || entries.starts_with('#')) continue;
    std::getline(std::getline(fixture, digits), text);
    for (const std::string& entry : Engine::Split(entries, ' ')) {
      blobs[entry] = Hex(digits);
      texts[entry] = "[" + text + "]";
    }
  }
  ASSERT_EQ(blobs.size(), 121U);

  ConfigManager::Load(PackOf(blobs));
  ForEachTable(ConfigManager::Tables(), [&](const TableName& name, const auto& table) {
    EXPECT_EQ(ToString(table.DataList), texts.at(name.PackEntry()));
    pack::Encoder encoder;
    encoder.Write(table.DataList);
    EXPECT_EQ(encoder.Bytes(), blobs.at(name.PackEntry())) << name.property;
  });
}

TEST_F(ConfigManagerTest, PassesOverWhatDoesNoHarm) {
  // In user_newbietask, 7F announces 127 elements, but the blob holds two and the list ends with
  // them. The rows of plot_ploteffect differ at their end: row 1 closes with 00, no string, and
  // row 2 with 01 00, a string that is there but has length 0.
  const Tables& tables = Load({
      {"not_a_table", "?"},
      {"history", Hex("F0FFFFFFFF")},                     // a negative count of rows
      {"item_gift", Hex("01 050607 DEAD")},               // bytes after the last row
      {"user_newbietask", Hex("01 01 7F 0809")},          // a list longer than the blob
      {"adbox_adboxsetting", Hex("01 01 02 63 000000")},  // an unknown enum value
      {"plot_ploteffect", Hex("02 0100060000000000 020006000000000100")},
  });
  EXPECT_TRUE(tables.History.DataList.empty());
  EXPECT_EQ(tables.Gift[5].AddFavorability, 6);
  EXPECT_THAT(tables.NewbieTask[1].TaskIdList, ElementsAre(8, 9));
  EXPECT_THAT(ToString(tables.AdBoxSetting[1]), HasSubstr("ViewType:ShenMiType,Type:99,"));
  EXPECT_EQ(tables.PlotEffect[1].StrValue, std::nullopt);
  EXPECT_EQ(tables.PlotEffect[2].StrValue, "");

  // PackOf writes entries in the map's order and ~ sorts after the letters, so the five bytes cut
  // off come from this blob alone.
  const std::string cut = PackOf(WithEmptyTables({{"~last", "a blob that the pack ends in"}}));
  EXPECT_NO_THROW(ConfigManager::Load(cut.substr(0, cut.size() - 5)));
}

TEST_F(ConfigManagerTest, ADamagedPackSaysWhereAndLoadsNothing) {
  const auto with = [](const char* entry, const char* digits) {
    return PackOf(WithEmptyTables({{entry, Hex(digits)}}));
  };
  // A pack starts with a four-byte count, low byte first, and four bytes that PackOf fills with
  // junk. An entry is a name length, the name, a four-byte blob length and the blob. So FFFFFF7F
  // announces 2147483647 entries. Inside a blob, 03 070000 050000 070000 is three rows with the
  // keys 7, 5 and 7, and the error names row 3, where the key comes back.
  const std::pair<std::string, const char*> cases[] = {
      {Hex("01000000"), "ends inside its header"},
      {Hex("00000000 00000000"), "it is no table pack: it holds none of the game's tables"},
      {Hex("01000000 00000000 8080808080 00"), "entry 1 of 1: the length of its name"},
      {Hex("01000000 00000000 0161 FFFFFFFF"), "\"a\" has a negative length"},
      {Hex("01000000 00000000 02C50A FFFFFFFF"), "entry 1 of 1: an entry whose name is no text has a negative length"},
      {Hex("02000000 00000000 0161 00000000 0161 00000000"), "entry 2 of 2: \"a\" occurs twice"},
      {Hex("FFFFFF7F 00000000"), "entry 1 of 2147483647: the data ends"},
      {with("item_gift", "F07FFFFFFF 010203 04"), "\"item_gift\", row 2: the data ends"},
      {with("history", "01 01 F07FFFFFFF"), "\"history\", row 1: the data ends"},
      {with("item_gift", "03 070000 050000 070000"), "\"item_gift\", row 3: the key 7 occurs twice"},
      {with("mall_mallitem", "02 0161000000 0161000000"), "row 2: the key a occurs twice"},
      {with("item_itemrandom", "01 01 00 02 0301 0302 00"), "the quality 3 occurs twice"},
      {with("plot_plotbiglock", "01 01 00 01 05 00 00 00"), "the type id 5 names no subtype"},
      {with("plot_plotbiglock", "01 01 00 00 00 02 020000000000 020000000000"), "DiffSet 2 occurs twice"},
      {with("partners_partnerrelic", "01 0100000000 02 0200000000000000 0200000000000000"), "Stage 2 occurs twice"},
      {with("partners_partnerrelic", "01 0100000000 01 01000000 02 016104000000 016204000000 000000"),
       "Level 4 occurs"},
  };
  for (const auto& [pack, message] : cases) {
    EXPECT_THAT([&] { ConfigManager::Load(pack); }, ThrowsMessage<Tavix::ConfigFormatError>(HasSubstr(message)));
  }
  // None of the loads above succeeded, so there are no tables to hand out.
  EXPECT_THROW(ConfigManager::Tables(), std::logic_error);
}

TEST_F(ConfigManagerTest, LinksFindTheirRowsWhateverTheOrderAndStayNullWithoutOne) {
  const Tables& t = Tavix::UseOnlyTables(R"(
    Item: [{ID: 7}, {ID: 5}]
    ItemRandom: {Id: 1, ContentList: [5, 99, 7]}
    Treasure: [{ID: 7}, {ID: 8}]
    TalentTree: {ID: 7}
    TalentTreeUpgrade: {ID: 701, ItemID: 7}
    CardMall: {ID: 2001, ProductId: p6, SpecialDescId: 3}
    Product: {ID: p6}
    SpecialDesc: {ID: 3}
    NewbieTask: {Day: 1, TaskIdList: [4, 2]}
    TaskData: {ID: 2}
    PartnerRelic: {ID: 1, PieceID: 5, RelicStageData: [{Stage: 2, RelicLevelData: [{Level: 3, StageName: 三}]}]}
  )");
  // The items are stored as 7, 5, so ID 5 is DataList[1]. The unknown 99 leaves a null in its
  // place, which keeps the links in step with ContentList.
  EXPECT_THAT(t.ItemRandom[1].ContentList_Ref, ElementsAre(&t.Item.DataList[1], nullptr, &t.Item.DataList[0]));
  // The Treasure rows give just an ID, and the link is found by that.
  EXPECT_EQ(t.Treasure[7].ItemID_Ref, &t.Item[7]);
  EXPECT_EQ(t.Treasure[8].ItemID_Ref, nullptr);
  // This ItemID leads to talent tree 7, although there is an item 7 too.
  EXPECT_EQ(t.TalentTreeUpgrade[701].ItemID_Ref, &t.TalentTree[7]);
  EXPECT_EQ(t.CardMall["2001"].ProductId_Ref, &t.Product["p6"]);
  EXPECT_EQ(t.CardMall["2001"].SpecialDescId_Ref, &t.SpecialDesc[3]);
  EXPECT_THAT(t.NewbieTask[1].TaskIdList_Ref, ElementsAre(nullptr, &t.TaskData[2]));
  EXPECT_EQ(t.PartnerRelic[1].PieceID_Ref, &t.Item[5]);
  // The indexes go by the values of Stage and Level, not by position: the one stage is found under
  // 2 and not under 1.
  EXPECT_EQ(t.PartnerRelic[1].RelicStageData_Index(2)->RelicLevelData_Index(3)->StageName, "三");
  EXPECT_EQ(t.PartnerRelic[1].RelicStageData_Index(1), nullptr);
  EXPECT_THROW(t.Item.Get(6), std::out_of_range);
}

TEST_F(ConfigManagerTest, InitWaitsForThePackAndTheTablesEndWithTheRun) {
  const Engine::TaskSource<std::string> pack;
  const auto init = ConfigManager::Init([&](const std::string& address) {
    EXPECT_EQ(address, "AllConfigData");
    return pack.GetTask();
  });
  EXPECT_FALSE(ConfigManager::IsLoaded());
  pack.SetResult(Tavix::PatchedPack({}));
  EXPECT_TRUE(init.HasSucceeded());
  EXPECT_EQ(ConfigManager::Tables().Item[10008].Flag, "LingYu");
  RestartEngine();
  EXPECT_FALSE(ConfigManager::IsLoaded());
}

}  // namespace
}  // namespace cfg
