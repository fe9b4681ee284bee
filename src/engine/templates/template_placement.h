// The keys of a template node that place its rectangle.
#pragma once

#include "engine/core/data_node.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

bool IsPlacementKey(std::string_view key);
RectTransform::Placement ReadPlacement(const DataNode& node);

}  // namespace Engine
