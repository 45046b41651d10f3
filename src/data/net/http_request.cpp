#include "data/net/http_request.h"

#include <fmt/core.h>

#include "platform/core/diagnostics.h"
#include "platform/core/text.h"
#include "platform/net/url.h"

namespace Tarn::Net::HttpRequest {
namespace {

namespace HttpClient = Engine::HttpClient;

constexpr const char* kGetFailureBody = "Null";

std::string FailureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return fmt::format("{}: {}", Core::ErrorKind(error), Core::ErrorText(failure));
    }
}

}  // namespace

void HttpRequestBase::Request(const std::string& url, const std::optional<ParameterMap>& parameters,
                              Completion onDone) {
    SetUrl(url);
    SetParameters(UrlEncodeParmaters(parameters));
    OnDone = std::move(onDone);
}

std::optional<ParameterMap> HttpRequestBase::UrlEncodeParmaters(const std::optional<ParameterMap>& parameters) const {
    if (!parameters) return std::nullopt;
    ParameterMap escaped;
    for (const auto& [key, value] : *parameters) escaped.Add(Engine::Url::Escape(key), Engine::Url::Escape(value));
    return escaped;
}

void HttpRequestBase::Complete(const Engine::HttpResult& result, const std::optional<std::string>& failureBody) {
    ClientResponse = result.response;
    if (!OnDone) return;
    if (result.error) {
        Fail(result.error, failureBody);
    } else if (ClientResponse && ClientResponse->body) {
        OnDone(true, "Success", HttpClient::BodyText(*ClientResponse->body));
    } else {
        OnDone(false, "Fail", failureBody);
    }
}

void HttpRequestBase::Fail(const std::exception_ptr& error, const std::optional<std::string>& failureBody) const {
    if (OnDone) OnDone(false, FailureText(error), failureBody);
}

void HttpGetRequest::Request(const std::string& url, const std::optional<ParameterMap>& parameters, Completion onDone) {
    HttpRequestBase::Request(url, parameters, std::move(onDone));
    SetUrl(_buildUrl(url, parameters));
    ClientRequest = std::make_shared<Engine::HttpCall>(Url());
    HttpClient::Send(ClientRequest,
                     [this, keep = shared_from_this()](const Engine::HttpResult& result) { ResponseCallback(result); });
}

void HttpGetRequest::ResponseCallback(const Engine::HttpResult& result) {
    Complete(result, kGetFailureBody);
}

std::string HttpGetRequest::_buildUrl(const std::string& url, const std::optional<ParameterMap>& paramters) const {
    const std::optional<ParameterMap> escaped = UrlEncodeParmaters(paramters);
    if (!escaped) return url;
    std::vector<std::string> pairs;
    for (const auto& [key, value] : *escaped) pairs.push_back(fmt::format("{}={}", key, value));

    // A fragment is never sent, so the query has to come before it.
    const std::string address = url.substr(0, url.find('#'));
    const char separator = address.find('?') == std::string::npos ? '?' : '&';
    return fmt::format("{}{}{}{}", address, separator, Core::Text::Join(pairs, "&"), url.substr(address.size()));
}

void HttpPostRequest::Request(const std::string& url, std::optional<std::string> postData, Completion onDone,
                              bool urlEncode) {
    HttpRequestBase::Request(url, std::nullopt, std::move(onDone));
    if (postData && urlEncode) postData = Engine::Url::Escape(*postData);
    SetPostData(std::move(postData));

    ClientRequest = std::make_shared<Engine::HttpCall>(url);
    ClientRequest->method = Engine::HttpCall::Method::Post;
    ClientRequest->headers = {"Content-Type: application/json;charset=UTF-8", "Accept: application/json;charset=UTF-8"};
    HttpClient::RunOnWorker([this, keep = shared_from_this()] { RequestCallback(ClientRequest->body); });
}

void HttpPostRequest::RequestCallback(Core::Bytes& result) {
    try {
        if (!postData_) throw Core::ArgumentNullError("There is no data to post");
        result = Core::ToBytes(*postData_);
        HttpClient::Send(ClientRequest, [this, keep = shared_from_this()](const Engine::HttpResult& answer) {
            ResponseCallback(answer);
        });
    } catch (const std::exception&) {
        Fail(std::current_exception(), std::nullopt);
    }
}

void HttpPostRequest::ResponseCallback(const Engine::HttpResult& result) {
    Complete(result, std::nullopt);
}

}  // namespace Tarn::Net::HttpRequest
