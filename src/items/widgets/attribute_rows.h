// The attribute list of the detail card, the attribute page and the workshop: one reused row per non-zero field.
#pragma once

#include <cstdint>

#include "engine/scene/node.h"
#include "protocol/catalogue/account_records.h"

namespace extend_equipShow {

// Writes the row text of every non-zero field into the rows of content, in order, reusing the rows of the last
// fill and copying the template (the first row when none is given) for more. Exactly the first n rows are visible
// afterwards; returns n.
int32_t PutAttributeContent(const LogicSer::Attribute& equipAttribute, engine::Node& content,
                            engine::Node* templateNode, bool equip);

}  // namespace extend_equipShow
