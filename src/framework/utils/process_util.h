// Runs other programs. Arguments go to the program as a list, so no shell ever reads them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/namespace.h"

namespace Tavix::ProcessUtil {

using Arguments = std::vector<std::string>;
using OutputCallback = std::function<void(const std::string&)>;

// Waits for the program, and hands over its standard output unless that is blank. Its error output and its exit code
// are dropped. Throws std::system_error when it cannot be started.
void RunProcess(const std::string& fileName, const Arguments& arguments, const std::filesystem::path& workingDirectory,
                const OutputCallback& outputCallback = {});

// RunProcess with the program "bash".
void RunShell(const Arguments& arguments, const std::filesystem::path& workingDirectory,
              const OutputCallback& outputCallback = {});

// Starts the program and does not wait for it.
void Launch(const std::string& fileName, const Arguments& arguments);

}  // namespace Tavix::ProcessUtil
