/*
 * Lists the machine's network interfaces from getifaddrs and picks the best kind of connection
 * among them. The system gives one entry per address, so Interfaces merges entries of the same
 * name: a link-layer entry supplies the hardware address, and a routable one marks a running
 * interface as connected. Reach then works on that list alone.
 */
#include "platform/net/network.h"

#include <algorithm>
#include <array>
#include <memory>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netpacket/packet.h>

namespace Engine::Network {
namespace {

/// How the kernel's drivers name cellular modems.
constexpr std::array<std::string_view, 3> kCarrierPrefixes = {"ww", "rmnet", "ccmni"};

/// 169.254.x.x, which an interface gives itself when nobody answers.
constexpr std::uint32_t kSelfAssignedNetwork = 0xA9FE;

bool IsCarrier(const NetworkInterface& adapter) {
    return std::ranges::any_of(kCarrierPrefixes, [&](auto prefix) { return adapter.name.starts_with(prefix); });
}

bool IsRoutable(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 16 != kSelfAssignedNetwork;
    }
    return address->sa_family == AF_INET6 &&
           !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

// The reference holds only until the next addition, which may move the vector's elements.
NetworkInterface& FindOrAdd(std::vector<NetworkInterface>& interfaces, const std::string& name) {
    const auto found = std::ranges::find(interfaces, name, &NetworkInterface::name);
    return found != interfaces.end() ? *found : interfaces.emplace_back(NetworkInterface{name});
}

}  // namespace

std::vector<NetworkInterface> Interfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);

    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        NetworkInterface& adapter = FindOrAdd(interfaces, entry->ifa_name);
        if (entry->ifa_addr->sa_family == AF_PACKET) {
            const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
            adapter.hardwareAddress.assign(link->sll_addr, link->sll_addr + link->sll_halen);
        } else if ((entry->ifa_flags & IFF_RUNNING) && IsRoutable(entry->ifa_addr)) {
            adapter.isConnected = true;
        }
    }
    return interfaces;
}

Reachability Reach(const std::vector<NetworkInterface>& interfaces) {
    Reachability best = Reachability::Unreachable;
    for (const NetworkInterface& adapter : interfaces) {
        if (!adapter.isConnected) continue;
        // One connected interface that is no carrier settles it, whatever its place in the list; a
        // carrier is only remembered, as a better one may follow.
        if (!IsCarrier(adapter)) return Reachability::LocalNetwork;
        best = Reachability::Carrier;
    }
    return best;
}

}  // namespace Engine::Network
