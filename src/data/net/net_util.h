#pragma once

#include <cstdint>

#include "data/net/download_manager.h"
#include "data/net/http_request.h"
#include "platform/net/network.h"
#include "platform/render/texture.h"

/// The way in to the network. Download is for the main thread; the rest is safe on any.
namespace Tarn::Net::NetUtil {

/// Readies HTTPS: TLS 1.2 or later, with the server's certificate checked. The first request does so by itself.
void EnableHttps();

/// These return at once, and `onDone` runs on a worker thread: hand its results over with Async::MainThread. An address
/// that is malformed, or not http or https, throws here instead.
void Get(const std::string& url, const std::optional<HttpRequest::ParameterMap>& parameters,
         HttpRequest::Completion onDone);
void Post(const std::string& url, std::optional<std::string> postData, HttpRequest::Completion onDone,
          bool urlEncode = false);

/// See Downloader for the types that T can be.
template <class T>
std::shared_ptr<Net::Download::Downloader> Download(const std::string& url, Net::Download::DownloadCallback<T> onDown) {
    return Net::Download::DownloadManager::Ins()->Download<T>(url, std::move(onDown));
}

/// As Engine::Url::Escape and Unescape.
std::string UrlEncode(std::string_view str);
std::string UrlDecode(std::string_view str);

/// Eight bytes, the least significant first.
Core::Bytes LongToBytes(std::int64_t value);

/// A PNG or JPEG picture, which has its own size whatever `width` and `height` say. Throws Core::FormatError for text
/// that is not Base64 and for bytes that are not a picture.
std::shared_ptr<Engine::Texture> Base64ToTexture2D(std::string_view base64, int width, int height);

/// Whether a network is reachable: by any means, through a local network, through a carrier's.
bool IsConnected();
bool IsWifi();
bool IsMobile();

/// The six-byte hardware addresses, one after another, in upper-case hexadecimal digits.
std::string GetMacAddress(const std::vector<Engine::NetworkInterface>& interfaces = Engine::Network::Interfaces());

}  // namespace Tarn::Net::NetUtil
