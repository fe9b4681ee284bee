// Writes a whole file in one call. Nothing is thrown: a failure is logged and gives false.
//
// The file is rewritten in place, so a failed write can leave it cut short. A write fails while another holds the file.
#pragma once

#include <filesystem>

#include "engine/core/task.h"
#include "framework/utils/bytes.h"

namespace Tavix::FileUtil {

bool WriteFile(const std::filesystem::path& filePath, std::string_view content);
bool WriteFile(const std::filesystem::path& filePath, ByteView content);

// Reads the file back and compares digests. A mismatch gives false and logs nothing.
bool WriteFileWithMD5(const std::filesystem::path& filePath, std::string_view content);
bool WriteFileWithMD5(const std::filesystem::path& filePath, ByteView content);

// The same on a worker thread.
Task<bool> WriteFileAsync(const std::filesystem::path& filePath, std::string_view content);
Task<bool> WriteFileAsync(const std::filesystem::path& filePath, ByteView content);
Task<bool> WriteFileWithMD5Async(const std::filesystem::path& filePath, std::string_view content);
Task<bool> WriteFileWithMD5Async(const std::filesystem::path& filePath, ByteView content);

}  // namespace Tavix::FileUtil
