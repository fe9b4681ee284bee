/*
 * Unfolds lists of rows and groups and hands each finished row to a visitor, along with the scope
 * it is to be read in. ExpandRows resolves each element and goes into nested lists;
 * ExpandInstructions repeats a mapping for its `for`, and Enter applies the other instructions to
 * a fresh inner scope. ExpandGroup then either passes the mapping on as a row or returns to
 * ExpandRows for its `rows`. Scopes live on the stack during the visit, so a visitor must not keep
 * a reference to one.
 */
#include "pack/compiler/groups.h"

#include <algorithm>
#include <span>

#include "pack/compiler/content_error.h"
#include "pack/compiler/reader.h"

namespace cfg::pack {
namespace {

// List elements become pointers to their nodes, not worked out yet, while 1..3 becomes the numbers
// 1, 2 and 3.
std::vector<Value> ValuesOf(const DataNode& written, const Scope& scope) {
  const Evaluator evaluator(scope);
  const DataNode& node = evaluator.Resolve(written);
  std::vector<Value> values;
  if (node.IsList()) {
    for (const DataNode& element : node.children) values.emplace_back(&element);
  } else if (const auto range = evaluator.AsRange(ScalarOf(node))) {
    for (const int number : Numbers(*range)) values.emplace_back(static_cast<double>(number));
  } else {
    throw ContentError("for {}: expected a range or a list", written.key);
  }
  return values;
}

// for: {n: 1..3, q: [B, A]}
void RepeatNested(std::span<const DataNode> loops, const Scope& outer, const ScopeVisitor& visit) {
  if (loops.empty()) return visit(outer);
  // The first loop is the outermost: n: 1..3 with q: [B, A] makes 3 * 2 = 6 visits, and q changes
  // fastest. The values of each loop are worked out in a scope that already holds the names of the
  // loops before it.
  for (Value& value : ValuesOf(loops.front(), outer)) {
    Scope scope = outer.Inner();
    scope.Bind(loops.front().key, std::move(value));
    RepeatNested(loops.subspan(1), scope, visit);
  }
}

// Binds the nodes themselves, not their worked-out values, so the tree must outlive the scope.
void BindAll(const DataNode& names, Scope& scope) {
  for (const DataNode& entry : EntriesOf(Evaluator(scope).Resolve(names))) scope.Bind(entry.key, &entry);
}

// A mapping nests its loops, but a list binds the names of one element together: [{a: 1, b: 2},
// {a: 3, b: 4}] makes two visits, not four. An empty list makes none.
void Repeat(const DataNode& written, const Scope& outer, const ScopeVisitor& visit) {
  const DataNode& loop = Evaluator(outer).Resolve(written);
  if (loop.IsMap()) return RepeatNested(loop.children, outer, visit);
  if (!loop.IsList()) throw ContentError("for: \"{}\" names no list", loop.scalar);
  for (const DataNode& names : loop.children) {
    Scope scope = outer.Inner();
    BindAll(names, scope);
    visit(scope);
  }
}

// The order counts. `let` comes first so that the other instructions can use its names, which the
// evaluator sees because it points to this scope. `if` comes next, so a group that is left out
// never works out its shift, scale or defaults.
void Enter(const DataNode& group, const Scope& outer, const ScopeVisitor& visit) {
  Scope scope = outer.Inner();
  const Evaluator evaluator(scope);
  if (const DataNode* names = group.Find("let")) BindAll(*names, scope);
  if (const DataNode* test = group.Find("if"); test && evaluator.Number(ScalarOf(*test)) == 0) return;
  if (const DataNode* edition = group.Find("edition")) scope.edition = evaluator.Text(ScalarOf(*edition));
  // Shifts of nested groups add up: 20 inside 100 gives 120.
  if (const DataNode* shift = group.Find("shift"))
    scope.shift = ToInt(outer.shift + evaluator.Number(ScalarOf(*shift)));
  if (const DataNode* factors = group.Find("scale")) {
    for (const DataNode& entry : EntriesOf(evaluator.Resolve(*factors))) {
      scope.Scale(entry.key, evaluator.Number(ScalarOf(entry)));
    }
  }
  if (const DataNode* defaults = group.Find("defaults")) {
    scope.defaults = &evaluator.Resolve(*defaults);
    if (!scope.defaults->IsMap()) throw ContentError("defaults: expected {{Field: value, …}}");
  }
  visit(scope);
}

void ExpandGroup(const DataNode& group, const Reader& reader, const RowVisitor& visit, const Scope& defaults_from) {
  const Scope& scope = reader.Evaluate().GetScope();
  const DataNode* rows = group.Find("rows");
  // Only a mapping without `rows` is a row itself and gets defaults. With `rows`, defaults would
  // turn up among the left-over entries that are reported below.
  RowSource source(group, rows ? std::vector<const DataNode*>() : scope.DefaultsInside(defaults_from));
  for (const DataNode& entry : group.children) {
    // Taking an entry marks it as dealt with, so that TakeRest returns neither the instructions
    // nor the rows.
    if (IsInstruction(entry.key) || &entry == rows) source.Take(entry.key);
  }
  if (!rows) return visit(std::move(source), scope);
  for (const DataNode* entry : source.TakeRest()) {
    reader.Field(entry->key).Report(*entry, "beside rows stand only instructions; put this in defaults");
  }
  ExpandRows(*rows, reader, visit, &defaults_from);
}

}  // namespace

bool IsGroup(const DataNode& node) {
  return std::ranges::any_of(node.children, [](const DataNode& entry) { return IsInstruction(entry.key); });
}

void ExpandRows(const DataNode& rows, const Reader& reader, const RowVisitor& visit, const Scope* defaults_from) {
  const Scope& outer = reader.Evaluate().GetScope();
  // Settled once by the outermost call and handed down unchanged. If each nested call used its own
  // scope instead, rows would lose the defaults of the groups around them.
  if (!defaults_from) defaults_from = &outer;
  for (const DataNode& written : reader.Elements(rows)) {
    reader.Attempt(written, [&] {
      const DataNode& node = reader.Evaluate().Resolve(written);
      // A list in place of a row, perhaps reached through a name, adds its elements at this spot.
      if (node.IsList()) return ExpandRows(node, reader.Within(outer), visit, defaults_from);
      ExpandInstructions(node, outer,
                         [&](const Scope& scope) { ExpandGroup(node, reader.Within(scope), visit, *defaults_from); });
    });
  }
}

bool IsInstruction(std::string_view key) {
  return key == "for" || key == "let" || key == "if" || key == "defaults" || key == "scale" || key == "shift" ||
         key == "edition";
}

// The instructions beside a `for` are carried out anew in each repetition, so `if` can leave out
// single ones: n: 1..3 with "n != 2" makes two visits.
void ExpandInstructions(const DataNode& group, const Scope& outer, const ScopeVisitor& visit) {
  const DataNode* loop = group.Find("for");
  if (!loop) return Enter(group, outer, visit);
  Repeat(*loop, outer, [&](const Scope& scope) { Enter(group, scope, visit); });
}

}  // namespace cfg::pack
