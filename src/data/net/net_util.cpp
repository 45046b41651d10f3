#include "data/net/net_util.h"

#include "foundation/util/byte_extension.h"
#include "platform/core/digest.h"
#include "platform/net/url.h"

namespace Tarn::Net::NetUtil {
namespace {

constexpr std::size_t kMacAddressLength = 6;

}  // namespace

void EnableHttps() {
    Engine::HttpClient::Prepare();
}

void Get(const std::string& url, const std::optional<HttpRequest::ParameterMap>& parameters,
         HttpRequest::Completion onDone) {
    std::make_shared<HttpRequest::HttpGetRequest>()->Request(url, parameters, std::move(onDone));
}

void Post(const std::string& url, std::optional<std::string> postData, HttpRequest::Completion onDone, bool urlEncode) {
    std::make_shared<HttpRequest::HttpPostRequest>()->Request(url, std::move(postData), std::move(onDone), urlEncode);
}

std::string UrlEncode(std::string_view str) {
    return Engine::Url::Escape(str);
}

std::string UrlDecode(std::string_view str) {
    return Engine::Url::Unescape(str);
}

Core::Bytes LongToBytes(std::int64_t value) {
    Core::Bytes bytes(sizeof value);
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
    return bytes;
}

std::shared_ptr<Engine::Texture> Base64ToTexture2D(std::string_view base64, int /*width*/, int /*height*/) {
    return Engine::Texture::Decode(Core::FromBase64(base64));
}

bool IsConnected() {
    return Engine::Network::Reach() != Engine::Reachability::Unreachable;
}

bool IsWifi() {
    return Engine::Network::Reach() == Engine::Reachability::LocalNetwork;
}

bool IsMobile() {
    return Engine::Network::Reach() == Engine::Reachability::Carrier;
}

std::string GetMacAddress(const std::vector<Engine::NetworkInterface>& interfaces) {
    std::string addresses;
    for (const Engine::NetworkInterface& adapter : interfaces) {
        if (adapter.hardwareAddress.size() != kMacAddressLength) continue;
        addresses += Util::ByteExtension::ToHex(adapter.hardwareAddress);
    }
    return addresses;
}

}  // namespace Tarn::Net::NetUtil
