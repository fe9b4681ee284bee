// The conditions that admit a plot and the effects it has.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/core/quality.h"
#include "config/core/role.h"
#include "config/field_kind.h"
#include "engine/core/fields.h"

namespace cfg {

enum class PlotConditionType {
  TALENTREQ = 1,
  PERIODREQ,
  STONEREQ,
  ATTRREQ,
  ATTRORREQ,
  PASSPLOTREQ,
  FEMALEREQ,
  NOTRRIGERPLOT,
  COUNTFILTERREQ,
  COUNTFILTERORREQ,
  HASACTIVETALENTTREE,
  ASIGNATTRREQ
};
MORVATH_ENUM(PlotConditionType, TALENTREQ, PERIODREQ, STONEREQ, ATTRREQ, ATTRORREQ, PASSPLOTREQ, FEMALEREQ,
             NOTRRIGERPLOT, COUNTFILTERREQ, COUNTFILTERORREQ, HASACTIVETALENTTREE, ASIGNATTRREQ)

enum class PlotEffectType {
  ADDZHENYUAN = 1,
  SETPERIOD,
  ADDSTONE,
  ADDATTR,
  ADDTEATURE,
  ADDFEMALE,
  ADDCOUNTFILTER,
  TRIGGERHISTORY,
  ROLEMOVE,
  ADDGOODS,
  ADDTEATUREBYWEIGHT,
  ADDITEM,
  ADDGFITEM,
  ADDZFITEM,
  ADDFLITEM,
  RANDOMADDATTR
};
MORVATH_ENUM(PlotEffectType, ADDZHENYUAN, SETPERIOD, ADDSTONE, ADDATTR, ADDTEATURE, ADDFEMALE, ADDCOUNTFILTER,
             TRIGGERHISTORY, ROLEMOVE, ADDGOODS, ADDTEATUREBYWEIGHT, ADDITEM, ADDGFITEM, ADDZFITEM, ADDFLITEM,
             RANDOMADDATTR)

}  // namespace cfg

namespace cfg::Plot {

// An increment of one of the life's named counters.
struct CountFilter {
  std::string Key;
  int Value = 0;

  MORVATH_FIELDS(Key, Value)
  MORVATH_KINDS({kind::Free, "Value"})
};

// A test of a named counter: Min is included, Max is not.
struct CountFilterReq {
  std::string Key;
  int Min = 0;
  int Max = 0;

  MORVATH_FIELDS(Key, Min, Max)
  MORVATH_KINDS({kind::Free, "Min Max"})
};

// One test; Type decides which of the lists is read.
struct PlotConditionDefine {
  int ID = 0;
  PlotConditionType Type = PlotConditionType::TALENTREQ;
  std::vector<int> Para;
  std::vector<Role::AttrReq> AttrReq;
  std::vector<Plot::CountFilterReq> CountFilterReq;

  MORVATH_FIELDS(ID, Type, Para, AttrReq, CountFilterReq)
  MORVATH_KINDS({kind::Free, "Para"})
};

// One effect; Type decides which of the lists are read.
struct PlotEffectDefine {
  int ID = 0;
  std::vector<Role::AddAttr> AddAttrs;
  PlotEffectType Type = PlotEffectType::ADDZHENYUAN;
  std::vector<Role::AttrReq> RandomAddAttr;  // pool of RANDOMADDATTR
  std::vector<int> Para;
  std::vector<RewardWeight> RewardWeights;
  std::vector<CountFilter> AddCountFilter;
  std::optional<std::string> StrValue;

  MORVATH_FIELDS(ID, AddAttrs, Type, RandomAddAttr, Para, RewardWeights, AddCountFilter, StrValue)
  MORVATH_KINDS({kind::Free, "Para"})
};

}  // namespace cfg::Plot

namespace cfg {

// Part of the pack's format, though nothing reads it.
struct HistoryDefine {
  int ID = 0;
  std::string Simple;
  std::string Details;

  MORVATH_FIELDS(ID, Simple, Details)
};

}  // namespace cfg
