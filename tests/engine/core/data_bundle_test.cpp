#include "engine/core/data_bundle.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

void ExpectSame(const DataNode& read, const DataNode& parsed) {
  SCOPED_TRACE(parsed.Where());
  EXPECT_EQ(read.kind, parsed.kind);
  EXPECT_EQ(read.key, parsed.key);
  EXPECT_EQ(read.scalar, parsed.scalar);
  EXPECT_EQ(read.Where(), parsed.Where());
  ASSERT_EQ(read.children.size(), parsed.children.size());
  for (size_t child = 0; child < parsed.children.size(); ++child)
    ExpectSame(read.children[child], parsed.children[child]);
}

constexpr std::string_view kScreen = R"(use: popup
title: 充值
empty:
none: ~
quoted: ''
children:
  - {use: currency_bar, bind: LingYuText}
  - use: grid
    columns: 3
    cell: &cell {size: [1, 2]}
    again: *cell
  - [1, [2, [3]], {}]
)";

TEST(DataBundleTest, GivesBackTheParsedTreeOfTheSameTextOnly) {
  const std::string bundle = DataBundle::Pack(
      {{"screens/A.yaml", std::string(kScreen)}, {"screens/Broken.yaml", "a: [1"}, {"theme/Twice.yaml", "a: 1\na: 2"}});
  const DataBundle read(bundle);
  const std::optional<DataNode> tree = read.Find("screens/A.yaml", kScreen);
  ASSERT_TRUE(tree);
  ExpectSame(*tree, DataNode::Parse(kScreen, "screens/A.yaml"));

  // A file changed since the data was built, one never packed, and ones that fail, which must fail as ever.
  EXPECT_FALSE(read.Find("screens/A.yaml", std::string(kScreen) + "x: 1\n"));
  EXPECT_FALSE(read.Find("screens/B.yaml", kScreen));
  EXPECT_FALSE(read.Find("screens/Broken.yaml", "a: [1"));
  EXPECT_FALSE(read.Find("theme/Twice.yaml", "a: 1\na: 2"));
}

// Whatever stands in the bundle's place is read as no bundle, and nothing is made of part of one.
TEST(DataBundleTest, ADamagedBundleHoldsNothing) {
  const std::string bundle = DataBundle::Pack({{"screens/A.yaml", std::string(kScreen)}});
  for (size_t length = 0; length < bundle.size(); ++length) {
    EXPECT_FALSE(DataBundle(bundle.substr(0, length)).Find("screens/A.yaml", kScreen)) << length;
  }
  for (size_t at = DataBundle::kFormat.size(); at < bundle.size(); ++at) {
    std::string damaged = bundle;
    damaged[at] = static_cast<char>(0xFF);
    // A flipped byte of a text may still read; what matters is that nothing breaks.
    (void)DataBundle(damaged).Find("screens/A.yaml", kScreen);
  }
  EXPECT_FALSE(DataBundle("a: 1").Find("screens/A.yaml", kScreen));
}

}  // namespace
}  // namespace Engine
