#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/ordered_map.h"
#include "platform/net/http_client.h"

namespace Tarn::Net::HttpRequest {

using ParameterMap = Core::OrderedMap<std::string, std::string>;

/// Called once, on a worker thread. After a success `status` is "Success" and `body` the answer. After a failure,
/// which includes a status outside 200 to 299, `status` describes it and `body` is "Null" for a GET, absent for a POST.
using Completion = std::function<void(bool success, const std::string& status, const std::optional<std::string>& body)>;

/// One request, used once. Make it with std::make_shared: it keeps itself alive until its callback has run. Between
/// Request and that callback it belongs to the worker.
class HttpRequestBase : public std::enable_shared_from_this<HttpRequestBase> {
public:
    virtual ~HttpRequestBase() = default;

    /// Records the arguments; sends nothing.
    virtual void Request(const std::string& url, const std::optional<ParameterMap>& parameters, Completion onDone);

    /// A copy with keys and values escaped.
    virtual std::optional<ParameterMap> UrlEncodeParmaters(const std::optional<ParameterMap>& parameters) const;

    /// For a GET, with its query.
    const std::string& Url() const { return url_; }

    /// Escaped.
    const std::optional<ParameterMap>& Parameters() const { return parameters_; }

    std::shared_ptr<Engine::HttpCall> ClientRequest;
    std::shared_ptr<Engine::HttpResponse> ClientResponse;
    Completion OnDone;

protected:
    void SetUrl(std::string url) { url_ = std::move(url); }
    void SetParameters(std::optional<ParameterMap> parameters) { parameters_ = std::move(parameters); }

    /// These call OnDone, with `failureBody` as the body of a failure.
    void Complete(const Engine::HttpResult& result, const std::optional<std::string>& failureBody);
    void Fail(const std::exception_ptr& error, const std::optional<std::string>& failureBody) const;

private:
    std::string url_;
    std::optional<ParameterMap> parameters_;
};

class HttpGetRequest : public HttpRequestBase {
public:
    /// Sends it with the parameters added to the query, and returns at once. Throws as Engine::HttpCall does for a bad
    /// address, without calling `onDone`.
    void Request(const std::string& url, const std::optional<ParameterMap>& parameters, Completion onDone) override;

protected:
    virtual void ResponseCallback(const Engine::HttpResult& result);

private:
    std::string _buildUrl(const std::string& url, const std::optional<ParameterMap>& paramters) const;
};

class HttpPostRequest : public HttpRequestBase {
public:
    /// Sends `postData` as JSON, escaped first with `urlEncode`, and returns at once. A bad address throws as for a
    /// GET; absent data is a failure that `onDone` hears of.
    void Request(const std::string& url, std::optional<std::string> postData, Completion onDone,
                 bool urlEncode = false);

    const std::optional<std::string>& PostData() const { return postData_; }

protected:
    void SetPostData(std::optional<std::string> postData) { postData_ = std::move(postData); }

    /// On a worker: writes the body into `result`, and sends the request.
    virtual void RequestCallback(Core::Bytes& result);
    virtual void ResponseCallback(const Engine::HttpResult& result);

private:
    /// A POST takes no parameters.
    void Request(const std::string& /*url*/, const std::optional<ParameterMap>& /*parameters*/,
                 Completion /*onDone*/) override {}

    std::optional<std::string> postData_;
};

}  // namespace Tarn::Net::HttpRequest
