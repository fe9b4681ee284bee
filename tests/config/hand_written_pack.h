// Lays a pack out byte by byte, so that the loader is not tested against its own encoder.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "config/schema.h"

namespace cfg {

// "80 05" or "8005".
inline std::string Hex(std::string_view digits) {
  std::string compact(digits);
  std::erase(compact, ' ');
  std::string bytes;
  for (std::size_t at = 0; at < compact.size(); at += 2)
    bytes += static_cast<char>(std::stoi(compact.substr(at, 2), nullptr, 16));
  return bytes;
}

inline std::string Word(std::size_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i, value >>= 8) bytes += static_cast<char>(value);
  return bytes;
}

using Blobs = std::map<std::string, std::string>;

inline std::string PackOf(const Blobs& blobs) {
  std::string pack = Word(blobs.size()) + "junk";
  for (const auto& [name, blob] : blobs) pack += static_cast<char>(name.size()) + name + Word(blob.size()) + blob;
  return pack;
}

// Adds an empty table for each that is not there.
inline Blobs WithEmptyTables(Blobs blobs) {
  const Tables tables;
  ForEachTable(tables, [&](const TableName& name, const auto&) { blobs.emplace(name.PackEntry(), Hex("00")); });
  return blobs;
}

}  // namespace cfg
