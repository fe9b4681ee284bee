/*
 * Looks up names, labels and scaling factors through a chain of scopes, each pointing to the one
 * around it and all sharing the same Globals.
 */
#include "pack/compiler/scope.h"

namespace cfg::pack {

Scope Scope::Inner() const {
  Scope inner(*globals_);
  inner.outer_ = this;
  // Copied now, so a later change to the outer shift or edition does not reach this scope.
  inner.shift = shift;
  inner.edition = edition;
  return inner;
}

std::optional<Value> Scope::FindVariable(std::string_view name) const {
  for (const auto& [bound, value] : variables_) {
    if (bound == name) return value;
  }
  // Inner names hide outer ones, and the globals come last.
  if (outer_) return outer_->FindVariable(name);
  const auto define = globals_->defines.find(name);
  if (define == globals_->defines.end()) return std::nullopt;
  return define->second;
}

const Label* Scope::FindLabel(std::string_view name) const {
  const Labels& labels = globals_->labels;
  auto label = labels.find(Qualify(name));
  if (label == labels.end()) label = labels.find(name);
  return label == labels.end() ? nullptr : &label->second;
}

std::string Scope::Qualify(std::string_view label) const {
  return (edition.empty() ? "" : edition + '.') + std::string(label);
}

double Scope::FactorOf(std::string_view field) const {
  double product = outer_ ? outer_->FactorOf(field) : 1;
  // Factors multiply across scopes: 2 outside and 3 inside give 6.
  for (const auto& [scaled, factor] : factors_) product *= scaled == field ? factor : 1;
  return product;
}

std::vector<const DataNode*> Scope::DefaultsInside(const Scope& outer) const {
  std::vector<const DataNode*> entries;
  // `outer` must be this scope or one around it, since only reaching it ends the walk.
  for (const Scope* scope = this; scope != &outer; scope = scope->outer_) {
    if (!scope->defaults) continue;
    for (const DataNode& entry : scope->defaults->children) entries.push_back(&entry);
  }
  return entries;
}

}  // namespace cfg::pack
