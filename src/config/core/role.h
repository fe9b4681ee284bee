// Character attributes and the characters a life can start as.
#pragma once

#include <string>
#include <vector>

#include "config/field_kind.h"
#include "engine/core/fields.h"

namespace cfg::Role {

// Saved runs store these numbers, so the order is fixed.
enum class AttrType {
  NU,
  ZH,
  ML,
  ZHP,
  MLP,
  WuliI,
  FinI,
  WgtLow,
  WgtNor,
  WgtHigh,
  WgtSuper,
  MoneyEP,
  QY,
  JJ,
  XW,
  TZ,
  WK,
  FK,
  QYP,
  JJP,
  XWP,
  TZP,
  WKP,
  FKP,
  Jin,
  Mu,
  Shui,
  Huo,
  Tu,
  Lei,
  Du,
  FaShuI,
  WgtLowByDY,
  WgtNorByDY,
  WgtHighByDY,
  WgtSuperByDY,
  ItemDiscount,
  SuperAddP,
  HD,
  HDP
};
MORVATH_ENUM(AttrType, NU, ZH, ML, ZHP, MLP, WuliI, FinI, WgtLow, WgtNor, WgtHigh, WgtSuper, MoneyEP, QY, JJ, XW, TZ,
             WK, FK, QYP, JJP, XWP, TZP, WKP, FKP, Jin, Mu, Shui, Huo, Tu, Lei, Du, FaShuI, WgtLowByDY, WgtNorByDY,
             WgtHighByDY, WgtSuperByDY, ItemDiscount, SuperAddP, HD, HDP)

// An attribute with an amount: a bonus, or the least value a requirement accepts.
struct AddAttr {
  AttrType Type{};
  int Value = 0;

  MORVATH_FIELDS(Type, Value)
  MORVATH_KINDS({kind::Free, "Value"})
  bool operator==(const AddAttr&) const = default;
};

// An attribute with a range that includes Min and excludes Max.
struct AttrReq {
  AttrType Type{};
  int Min = 0;
  int Max = 0;

  MORVATH_FIELDS(Type, Min, Max)
  MORVATH_KINDS({kind::Free, "Min Max"})
};

// One attribute. Readers find it by Key, not by ID.
struct AttrCfg {
  int ID = 0;
  std::string Name;
  AttrType Key{};
  std::string KeyName;  // short label in battle
  int MaxValue = 0;     // cap of the sum, 0 for none
  AttrType BitKey{};    // the attribute that raises this one in percent
  std::string Desc;
  std::string HurtEff;         // unread
  AttrType ActOnSystemsKey{};  // the attribute that changes this one's bonuses from holdings
  int ActOnSystemsStatus = 0;  // how it does: 1 adds, 2 raises in percent

  MORVATH_FIELDS(ID, Name, Key, KeyName, MaxValue, BitKey, Desc, HurtEff, ActOnSystemsKey, ActOnSystemsStatus)
  MORVATH_KINDS({kind::Free, "ActOnSystemsStatus"}, {kind::Amount, "MaxValue"})
};

// A playable character.
struct CharacterCfg {
  int ID = 0;
  std::string Name;             // unread
  std::vector<int> ListTalent;  // one is drawn at birth
  int BindInitPeriod = 0;       // the birth period

  MORVATH_FIELDS(ID, Name, ListTalent, BindInitPeriod)
  MORVATH_KINDS({kind::Free, "ListTalent BindInitPeriod"})
};

}  // namespace cfg::Role
