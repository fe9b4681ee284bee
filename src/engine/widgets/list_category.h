// A run of a list's items under one heading. Rules can build these without seeing the list widget.
#pragma once

#include <string>
#include <vector>

namespace Engine {

template <class Item>
struct ListCategory {
  std::string name;
  std::vector<Item> items;
};

}  // namespace Engine
