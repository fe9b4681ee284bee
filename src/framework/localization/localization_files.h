// Reads a language's table of texts. A missing or damaged file logs an error and gives an empty table. A line without
// a key and a text is skipped, and of two equal keys the first counts.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "framework/namespace.h"

namespace Tavix {

using LocalizationTable = std::unordered_map<std::string, std::string>;

// key,text
LocalizationTable LoadCSVFile(const std::filesystem::path& filePath);
// {"items": [{"key": "key", "value": "text"}]}
LocalizationTable LoadJsonFile(const std::filesystem::path& filePath);
// "key" = "text";
LocalizationTable LoadStringsFile(const std::filesystem::path& filePath);

// Chooses the reader by the file's ending.
LocalizationTable LoadLocalizationFile(const std::filesystem::path& filePath);

}  // namespace Tavix
