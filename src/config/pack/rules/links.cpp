/*
 * Reports each link that does not hold, at the row and field it starts from.
 */
#include "config/links.h"

#include "config/pack/rules/rules.h"

namespace cfg::pack {

void CheckLinks(Validator& v) {
  ForEachLink(v.tables, [&](const Link& link) {
    if (!link.holds) v.Require(false, Subject::At{link.row}, link.field, "{}", link.Problem());
  });
}

}  // namespace cfg::pack
