// Builds one row of a plot table, and through further builders the plots that are written in place as its targets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/compiler/draft.h"
#include "pack/compiler/row_source.h"

namespace cfg::pack {

class PlotBuilder {
 public:
  struct Destination {
    std::string_view name;
    PlotTable& table;
    Draft& draft;
  };

  // Adds the plot as written: one copy for each of its years.
  static void Add(const Destination& destination, RowSource source, const Scope& scope);

 private:
  PlotBuilder(const Destination& destination, RowSource source, const Scope& outer, const PlotBuilder* parent);

  // `earlier` are the copies for earlier years, which this one gives way to. Returns the plot's id.
  int Build(std::optional<int> year, const std::vector<int>& earlier);
  int ReadId(std::optional<int> year, const DataNode* label);
  void Begin(std::optional<int> year);
  void ReadFields();

  // plot_events.cpp
  void ReadEvent();
  void ReadChoice(const DataNode& options);
  void ReadTest(const DataNode& test);
  void ReadBest(const DataNode& targets);
  void ReadBattle(const DataNode& attack);
  void ReadShop(const DataNode& kind);
  void ReadEnd(const DataNode& ending);
  void ReadNext(const DataNode& target);
  void ReadPick(const DataNode& count);
  void AddTargets(std::initializer_list<std::string_view> words);
  void AddTarget(const DataNode& target, std::string_view word);
  int BuildInPlace(RowSource source);

  const Destination& destination_;
  RowSource source_;
  const PlotBuilder* parent_;
  int depth_;
  Scope scope_;
  std::string row_name_;
  Reader reader_;
  Plot::PlotDefine plot_;
};

}  // namespace cfg::pack
