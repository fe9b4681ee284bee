/*
 * Turns localization files into tables. Each format has a reader that sees only text, and Load
 * does what they share: opening the file, dropping the byte order mark and catching errors. A
 * reader may therefore throw, and whatever it had gathered by then is lost.
 */
#include "framework/localization/localization_files.h"

#include <fcntl.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/format/text.h"
#include "engine/fs/file_descriptor.h"

namespace Tavix {
namespace {

using Path = std::filesystem::path;
using Reader = LocalizationTable (*)(std::string_view text);

// Otherwise a carriage return would stay at the end of each text in a CSV file with Windows line
// endings.
std::vector<std::string> Lines(std::string_view text) {
  return Split(ReplaceAll(text, "\r\n", "\n"), '\n');
}

LocalizationTable ReadCsv(std::string_view text) {
  LocalizationTable table;
  for (const std::string& line : Lines(text)) {
    if (const auto parts = Split(line, ','); parts.size() >= 2) table.emplace(parts[0], parts[1]);
  }
  return table;
}

LocalizationTable ReadStrings(std::string_view text) {
  LocalizationTable table;
  for (const std::string& line : Lines(text)) {
    // The line "key" = "text"; splits at its quotes into five parts: nothing, key, the equals
    // sign, text and the semicolon. The first is empty only when the line begins with a quote,
    // which passes over comments.
    if (const auto parts = Split(line, '"'); parts.size() >= 5 && parts[0].empty()) table.emplace(parts[1], parts[3]);
  }
  return table;
}

LocalizationTable ReadJson(std::string_view text) {
  LocalizationTable table;
  const auto data = nlohmann::json::parse(text);
  // An item without a key throws and so costs the whole table, while one without a value gets an
  // empty text.
  for (const auto& item : data.at("items")) table.emplace(item.at("key").get<std::string>(), item.value("value", ""));
  return table;
}

LocalizationTable Load(const Path& filePath, Reader read) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  try {
    if (std::filesystem::exists(filePath)) {
      const std::string text = FileDescriptor(filePath, O_RDONLY).ReadAll();
      // Left in place, the mark would become part of the first key of a CSV file.
      return read(std::string_view(text).substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
    }
    Log::Error("File not found: {}", filePath.string());
  } catch (const std::exception& error) {
    Log::Error("{}: {}", filePath.string(), error.what());
  }
  return {};
}

}  // namespace

LocalizationTable LoadCSVFile(const Path& filePath) {
  return Load(filePath, ReadCsv);
}

LocalizationTable LoadJsonFile(const Path& filePath) {
  return Load(filePath, ReadJson);
}

LocalizationTable LoadStringsFile(const Path& filePath) {
  return Load(filePath, ReadStrings);
}

// The ending must match exactly; anything else, even no ending, is read as CSV.
LocalizationTable LoadLocalizationFile(const Path& filePath) {
  if (filePath.extension() == ".json") return LoadJsonFile(filePath);
  return filePath.extension() == ".strings" ? LoadStringsFile(filePath) : LoadCSVFile(filePath);
}

}  // namespace Tavix
