#include "framework/utils/net_util.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netpacket/packet.h>
#include <unistd.h>

#include <array>
#include <span>

#include "engine/net/http.h"

namespace Tavix::NetUtil {
namespace {

constexpr size_t kMacBytes = 6;

void RequireResolved(int status) {
  if (status != 0) throw std::runtime_error(fmt::format("The device has no such address: {}", gai_strerror(status)));
}

std::string LocalAddress(int family) {
  std::array<char, NI_MAXHOST> text{};
  gethostname(text.data(), text.size() - 1);
  const addrinfo hints{.ai_family = family, .ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  RequireResolved(getaddrinfo(text.data(), nullptr, &hints, &first));
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(first, freeaddrinfo);
  RequireResolved(getnameinfo(first->ai_addr, first->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST));
  return text.data();
}

}  // namespace

std::string GetLocalIPv4() {
  return LocalAddress(AF_INET);
}

std::string GetLocalIPv6() {
  return LocalAddress(AF_INET6);
}

std::string GetMacAddress() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
  std::string fallback;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // The loopback interface is always up and comes first, but is no hardware.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET || entry->ifa_flags & IFF_LOOPBACK) continue;
    const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
    if (link->sll_halen != kMacBytes) continue;
    const std::string address = fmt::format("{:02X}", fmt::join(std::span(link->sll_addr, kMacBytes), ""));
    if (entry->ifa_flags & IFF_RUNNING) return address;
    if (fallback.empty()) fallback = address;
  }
  return fallback;
}

Task<std::string> GetPublicIP(std::string serviceUrl) {
  const HttpResponse response = co_await Http::Get(std::move(serviceUrl));
  if (!response.Succeeded()) throw std::runtime_error(response.error);
  co_return response.body;
}

}  // namespace Tavix::NetUtil
