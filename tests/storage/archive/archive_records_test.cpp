/*
 * Checks that ArchiveRecords splits a JSON object into top-level records and keeps each value as
 * source text, which Dump joins again and Tree and Find decode. The second test covers the input
 * that Parse refuses with JsonError, and how it treats an empty object and a repeated name.
 */
#include "storage/archive/archive_records.h"

#include <gmock/gmock.h>

namespace Tavix {
namespace {

TEST(ArchiveRecordsTest, EachRecordIsKeptAsTheTextItWasReadAs) {
  const std::string text =
      " { \"a\" : {\"x\": 1.50, \"y\":\"\\u00e9\"} , \"b\":[ 1 ,2 ],\"c\":\"}\\\"{[\",\"d\":-1e5, \"e\":true,\n"
      "\"f\":null, \"g\\\"h\":{\"i\":[[],{}]} } ";
  const ArchiveRecords records = ArchiveRecords::Parse(text);
  EXPECT_EQ(
      records.Dump(),
      R"({"a":{"x": 1.50, "y":"\u00e9"},"b":[ 1 ,2 ],"c":"}\"{[","d":-1e5,"e":true,"f":null,"g\"h":{"i":[[],{}]}})");
  EXPECT_EQ(records.Tree(), JsonValue::Parse(text));
  EXPECT_EQ(records.Find("d")->AsReal(), -1e5);
  EXPECT_EQ(records.Find("a")->Find("y")->AsString(), "é");
  // Find sees top-level names only, and "x" lies inside "a".
  EXPECT_FALSE(records.Find("x"));

  // Records joined into one text follow the others, in the text and in the tree.
  ArchiveRecords joined = records;
  // The rest is passed as bare members, without the braces around them.
  joined.SetRest(std::make_shared<const std::string>(R"("j":[2],"k":{"l":3})"));
  EXPECT_THAT(joined.Dump(), testing::EndsWith(R"("g\"h":{"i":[[],{}]},"j":[2],"k":{"l":3}})"));
  EXPECT_EQ(joined.Tree(), JsonValue::Parse(joined.Dump()));

  // A record that is nested more deeply than a tree may be is no harm as a text.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // The 9 are the eight characters of {"deep": and the closing brace.
  EXPECT_EQ(ArchiveRecords::Parse(R"({"deep":)" + deep + "}").Dump().size(), deep.size() + 9);
}

TEST(ArchiveRecordsTest, TextThatIsNoJsonObjectIsRefused) {
  const char* wrong[] = {
      "",          "[]",          "1",           "{",          "{\"a\"}",         "{\"a\":}",     "{\"a\":1,}",
      "{,}",       "{\"a\" 1}",   "{\"a\":1 2}", "{\"a\":[1}", "{\"a\":{]}",      "{\"a\":1} x",  "{\"a\":1}}",
      "{\"a\":\"", "{\"a\":tru}", "{a:1}",       "{\"a\":01}", "{\"a\":\"\\q\"}", "{\"a\":[1,]}", "{\"a\":\"\xff\"}",
  };
  for (const char* text : wrong) {
    EXPECT_THROW(ArchiveRecords::Parse(text), JsonError) << text;
  }
  EXPECT_EQ(ArchiveRecords::Parse("{}").Dump(), "{}");
  // The last of two equal names wins.
  EXPECT_EQ(ArchiveRecords::Parse(R"({"a":1,"a":2})").Dump(), R"({"a":2})");
}

}  // namespace
}  // namespace Tavix
