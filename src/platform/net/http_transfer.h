#pragma once

#include <atomic>
#include <string>

#include "platform/net/http_client.h"

/// All that touches libcurl. Use HttpClient or WebRequest instead.
namespace Engine::HttpTransfer {

/// Once, before the first Run.
void StartLibraries();

/// The address as it is sent. Throws as HttpCall's constructor does.
std::string CheckUrl(const std::string& address);

/// Blocks until the call has succeeded or failed; raising `stop` cancels it. Never throws.
HttpResult Run(HttpCall& call, const std::atomic<bool>& stop);

}  // namespace Engine::HttpTransfer
