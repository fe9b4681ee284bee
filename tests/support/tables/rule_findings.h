// What the pack's rules report on a few rows of YAML, for the tests of the rules.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "config/pack/rules/rules.h"
#include "pack/compiler/compiler.h"
#include "support/tables/test_tables.h"

namespace cfg::pack {

// The default game's tables, compiled once.
inline const std::string& DefaultTables() {
  static const std::string base = Tavix::PatchedPack({});
  return base;
}

// What the rules find in `yaml`, which patches `base` if there is one, with `assets` to look files up in, if any.
inline std::string RuleFindings(std::string_view yaml, std::string_view base = {},
                                const AssetCatalog* assets = nullptr) {
  Compiler compiler;
  compiler.AddText(yaml, "a.yaml");
  Draft draft = compiler.Compile(base);
  EXPECT_EQ(draft.problems.ToString(), "") << yaml;
  Validator validator(*draft.tables, draft.sources, assets, draft.problems);
  CheckAll(validator);
  return draft.problems.ToString();
}

}  // namespace cfg::pack
