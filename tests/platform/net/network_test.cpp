/*
 * Checks how a list of network adapters is rated for reachability, and compares the machine's own
 * adapters with what the kernel publishes.
 */
#include "platform/net/network.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "platform/core/digest.h"
#include "platform/core/file.h"
#include "platform/core/text.h"

namespace Engine {
namespace {

TEST(NetworkTest, PrefersALocalNetworkToACarrierAndIgnoresWhatIsNotConnected) {
    const NetworkInterface modem{"rmnet0", {}, true};
    EXPECT_EQ(Network::Reach({{"wlan0", {}, false}}), Reachability::Unreachable);
    EXPECT_EQ(Network::Reach({{"wlan0", {}, false}, modem}), Reachability::Carrier);
    // Carrier adapters stand on both sides of the local one, so neither the first nor the last
    // entry may decide.
    EXPECT_EQ(Network::Reach({modem, {"wlan0", {}, true}, modem}), Reachability::LocalNetwork);
}

TEST(NetworkTest, ListsTheAddressesThatTheKernelShowsWithoutLoopback) {
    for (const NetworkInterface& adapter : Network::Interfaces()) {
        EXPECT_NE(adapter.name, "lo");
        const std::string file = "/sys/class/net/" + adapter.name + "/address";
        // Adapters without an address file have nothing to compare with.
        if (!std::filesystem::exists(file)) continue;
        // The kernel writes the address as pairs of digits with colons and a final newline, so the
        // colons are removed and a newline is added to the expected side.
        EXPECT_EQ(Core::ToHex(adapter.hardwareAddress) + "\n",
                  Core::Text::Replace(Core::File::ReadText(file), ":", ""));
    }
}

}  // namespace
}  // namespace Engine
