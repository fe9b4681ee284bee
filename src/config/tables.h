// The registry of all configuration tables. The game reaches it through ConfigManager::Tables().
#pragma once

#include "config/core/dungeon.h"
#include "config/core/hub.h"
#include "config/core/item.h"
#include "config/core/period.h"
#include "config/core/plot.h"
#include "config/core/plot_rule.h"
#include "config/core/quality.h"
#include "config/core/role.h"
#include "config/core/story_mode.h"
#include "config/core/talent.h"
#include "config/core/test_bot.h"
#include "config/core/vertical.h"
#include "config/feature/achievement.h"
#include "config/feature/ad_box.h"
#include "config/feature/general_soul.h"
#include "config/feature/immortal.h"
#include "config/feature/lucky.h"
#include "config/feature/mall_package.h"
#include "config/feature/mall_shelf.h"
#include "config/feature/partner.h"
#include "config/feature/task.h"
#include "config/feature/user.h"
#include "config/feature/welkin.h"
#include "config/table.h"
#include "config/table_list.h"

namespace Tavix {
class ConfigPack;
}

#define MORVATH_DECLARE_TABLE(space, name, row, key) \
  namespace space {                                  \
  using name = ::cfg::Table<::cfg::row, key>;        \
  }
MORVATH_CONFIG_TABLES(MORVATH_DECLARE_TABLE)
#undef MORVATH_DECLARE_TABLE

namespace cfg {

// The one type of all 36 story and dungeon plot tables, and that of the six tables of dungeon rows.
using PlotTable = Table<Plot::PlotDefine, int>;
using FubenTable = Table<FubenDefine, int>;

// One member for each line of table_list.h. Rows link to each other by address, so a registry is never copied.
struct Tables {
  Tables();
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;
  ~Tables();

  // Reads every table and links the rows. Throws ConfigFormatError, naming the entry and row.
  void Load(const Tavix::ConfigPack& pack);

  // Fills every `…_Ref`. An id that names no row leaves its link null.
  void Resolve();

  // The global constants. Throws std::out_of_range if their row is missing.
  const VerticalDefine& Constants() const;

#define MORVATH_TABLE_MEMBER(space, name, row, key) ::space::name name;
  MORVATH_CONFIG_TABLES(MORVATH_TABLE_MEMBER)
#undef MORVATH_TABLE_MEMBER
};

}  // namespace cfg
