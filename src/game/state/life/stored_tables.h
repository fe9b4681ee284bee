// The tables whose rows a stored life names by id, for its shares to declare (see storage/stored_rows.h).
#pragma once

#include "game/namespace.h"
#include "storage/stored_rows.h"

namespace Game::StoredTables {

bool HasCharacter(int id);
bool HasTalent(int id);
bool HasPeriod(int id);
bool HasFetter(int id);
bool HasItem(int id);
bool HasSoul(int id);
bool HasTechnique(int id);
bool HasFormation(int id);
bool HasTalisman(int id);
bool HasElixir(int id);
bool HasAttribute(int type);
bool HasImmortal(int type);
bool HasPlot(int id);
bool HasDungeon(int id);

}  // namespace Game::StoredTables

namespace Game {

inline constexpr RowTable kCharacters{"角色", &StoredTables::HasCharacter};
inline constexpr RowTable kTalents{"天赋", &StoredTables::HasTalent};
inline constexpr RowTable kPeriods{"境界", &StoredTables::HasPeriod};
inline constexpr RowTable kFetters{"羁绊", &StoredTables::HasFetter};
inline constexpr RowTable kItems{"物品", &StoredTables::HasItem};
inline constexpr RowTable kSouls{"法宝", &StoredTables::HasSoul};
inline constexpr RowTable kTechniques{"功法", &StoredTables::HasTechnique};
inline constexpr RowTable kFormations{"阵法", &StoredTables::HasFormation};
inline constexpr RowTable kTalismans{"符箓", &StoredTables::HasTalisman};
inline constexpr RowTable kElixirs{"丹药", &StoredTables::HasElixir};
// By the attribute's type, the Key of its row.
inline constexpr RowTable kAttributes{"属性", &StoredTables::HasAttribute};
// By the immortal's type, which its stages share.
inline constexpr RowTable kImmortals{"仙灵", &StoredTables::HasImmortal};
// A plot of any story or dungeon of any mode. Where a life stands now is checked against its own story.
inline constexpr RowTable kPlots{"剧情", &StoredTables::HasPlot};
// A dungeon of any mode.
inline constexpr RowTable kDungeons{"副本", &StoredTables::HasDungeon};

}  // namespace Game
