// Collects what the data folder must hold, makes what is out of date, and removes what has lost its source.
#pragma once

#include <functional>
#include <map>

#include "files.h"

namespace Bake {

// One file of the data folder.
struct Product {
  fs::path source;     // named in error messages
  std::string recipe;  // everything the result depends on; the same recipe is not made twice
  // Writes `output`. `scratch` is a file name that is free for this product's intermediate results.
  std::function<void(const fs::path& output, const fs::path& scratch)> make;
};

class Bakery {
 public:
  Bakery(fs::path dataFolder, fs::path workFolder);

  // `name` is relative to the data folder. Throws when two sources claim it.
  void Add(const fs::path& name, Product product);
  void AddText(const fs::path& name, const fs::path& source, std::string content);

  // Uses every core. Returns a line for each product that failed.
  std::vector<std::string> BakeAll() const;

 private:
  void BakeOne(const fs::path& name, const Product& product) const;
  void RemoveOrphans() const;

  fs::path dataFolder_;
  fs::path digestFolder_;  // mirrors the data folder, with the digest of each file's recipe
  fs::path scratchFolder_;
  std::map<fs::path, Product> products_;
};

}  // namespace Bake
