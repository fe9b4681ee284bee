// The device's addresses. What cannot be found out throws std::runtime_error.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "framework/namespace.h"

namespace Tavix::NetUtil {

// The first address of that family that the host name resolves to.
std::string GetLocalIPv4();
std::string GetLocalIPv6();

// Twelve digits: of the first interface that is up, else of the first; empty when there is none.
std::string GetMacAddress();

// Asks a service that answers with the caller's address as plain text. The game is tied to none.
Task<std::string> GetPublicIP(std::string serviceUrl);

}  // namespace Tavix::NetUtil
