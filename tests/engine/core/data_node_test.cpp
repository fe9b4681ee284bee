/*
 * Checks the limit on data that grows through aliases: small files that swell enormously are
 * refused, while large or modestly shared ones are read in full.
 */
#include "engine/core/data_node.h"

#include <gmock/gmock.h>

#include <string>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Every alias below copies its anchor's whole subtree, so each file grows many times over when read.
TEST(DataNodeTest, AliasesMayNotGrowAFileFarBeyondItsOwnSize) {
  // 20 items copied 2000 times make 40,000 values out of some 8,000 bytes.
  const std::string wideAnchor = "a: &a [" + Repeat("x, ", 19) + "x]\nb: [" + Repeat("*a, ", 1999) + "*a]\n";
  // Only 2000 copies, but of 4000 characters each, 8 million in all, so the length of texts must
  // count too.
  const std::string longAnchor = "a: &a " + std::string(4000, 'y') + "\nb: [" + Repeat("*a, ", 1999) + "*a]\n";
  // Each level multiplies the one before: 10, 100, 1000, then 9 * 1000 = 9000 values.
  const std::string laughs =
      "a: &a [x, x, x, x, x, x, x, x, x, x]\nb: &b [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a]\n"
      "c: &c [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b]\nd: [*c, *c, *c, *c, *c, *c, *c, *c, *c]\n";
  for (const std::string& yaml : {wideAnchor, longAnchor, laughs}) {
    EXPECT_THAT(
        [&] { DataNode::Parse(yaml, "big.yaml"); },
        ThrowsMessage<DataError>(testing::MatchesRegex("big.yaml:[0-9]+: the data is nested or repeated without end")))
        << yaml.substr(0, 40);
  }
}

TEST(DataNodeTest, AFileWithoutAliasesOrWithAFewIsReadWhateverItsSize) {
  const std::string manyValues = "[" + Repeat("1,", 200'000) + "1]";
  EXPECT_EQ(DataNode::Parse(manyValues, "many.yaml").Items().size(), 200'001U);

  // YAML's \L is U+2028, three bytes in UTF-8, so 8 characters between the quotes become 12 bytes:
  // growth without an alias, which must pass.
  const std::string longTexts = "a: [" + Repeat("\"\\L\\L\\L\\L\", ", 20'000) + "\"\"]";
  EXPECT_EQ(DataNode::Parse(longTexts, "long.yaml").Find("a")->Items()[0].Text().size(), 12U);

  const std::string shared =
      "base: &base {volume: 1, pitch: 2, loop: true}\nmusic: *base\nsounds: *base\nvoices: *base\n";
  const DataNode node = DataNode::Parse(shared, "shared.yaml");
  EXPECT_EQ(node.Find("voices")->Find("pitch")->Text(), "2");
}

}  // namespace
}  // namespace Engine
