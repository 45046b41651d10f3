#pragma once

#include <string>
#include <vector>

#include "platform/core/bytes.h"

namespace Engine {

struct NetworkInterface {
    std::string name;
    Core::Bytes hardwareAddress;  ///< Empty when it has none.
    bool isConnected = false;     ///< It is running, and has an address that is good beyond its own link.
};

enum class Reachability { Unreachable, LocalNetwork, Carrier };

/// The device's network hardware. Nothing here sends anything. Safe on any thread.
namespace Network {

/// In the order of the system, without the loopback interface. Empty when the system does not tell.
std::vector<NetworkInterface> Interfaces();

/// The best way out among the connected interfaces: a local network comes before a carrier's data network.
Reachability Reach(const std::vector<NetworkInterface>& interfaces = Interfaces());

}  // namespace Network
}  // namespace Engine
