/*
 * Hands each request to a worker thread of its own and turns a received body into text. The work
 * owns a share of the call, so the caller may drop its own while the transfer runs, and the result
 * goes to the callback on that worker.
 */
#include "platform/net/http_client.h"

#include "platform/core/encoding.h"
#include "platform/core/text.h"
#include "platform/net/http_transfer.h"
#include "platform/net/net_workers.h"

namespace Engine {

HttpCall::HttpCall(const std::string& address) : url(HttpTransfer::CheckUrl(address)) {}

void HttpClient::Prepare() {
    NetWorkers::Get();
}

void HttpClient::Send(std::shared_ptr<HttpCall> call, std::function<void(HttpResult)> onDone) {
    RunOnWorker([call = std::move(call), onDone = std::move(onDone)] {
        onDone(HttpTransfer::Run(*call, NetWorkers::Get().Stopping()));
    });
}

void HttpClient::RunOnWorker(std::function<void()> work) {
    NetWorkers::Get().Start(std::move(work));
}

std::string HttpClient::BodyText(Core::ByteView body) {
    return Core::Encoding::Utf8().Decode(Core::AsBytes(Core::Text::WithoutByteOrderMark(Core::AsText(body))));
}

}  // namespace Engine
