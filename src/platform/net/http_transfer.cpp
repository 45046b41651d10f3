/*
 * Runs one HTTP call through libcurl, blocking the calling thread, and checks addresses
 * beforehand. Run builds a Transfer for one use: it sets the options, performs the request and
 * sorts the outcome into a response, an error or both. While curl works, it calls back into the
 * object to store received bytes, report progress and ask whether to give up. StartLibraries must
 * have succeeded before the first transfer.
 */
#include "platform/net/http_transfer.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <curl/curl.h>
#include <fmt/core.h>

namespace Engine::HttpTransfer {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 20;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const Owned<void> owner(text, curl_free);
    return text ? text : "";
}

bool IsSuccess(int status) {
    return status >= 200 && status < 300;
}

class Transfer {
public:
    Transfer(HttpCall& call, const std::atomic<bool>& stop) : call_(call), stop_(stop) {}

    /// Fills in the response as far as there is one, and throws unless it is a success.
    void Perform(std::shared_ptr<HttpResponse>& response) {
        SetSafety();
        SetTimeouts();
        SetRequest();
        SetCallbacks();
        const CURLcode outcome = curl_easy_perform(curl_.get());

        long status = 0;
        curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
        // Stored before the checks below can throw, so the caller gets the response along with the
        // error. A 404 yields status, body and error; a download that breaks off after a 200
        // yields the status without a body.
        if (status != 0) response = std::make_shared<HttpResponse>(HttpResponse{static_cast<int>(status)});
        if (outcome == CURLE_ABORTED_BY_CALLBACK) throw HttpError("The request was cancelled");
        if (outcome != CURLE_OK || !response) throw HttpError(error_[0] ? error_.data() : curl_easy_strerror(outcome));
        response->body = std::move(received_);
        if (!IsSuccess(response->status)) throw HttpError(fmt::format("The server answered with status {}", status));
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so `value` must already have the exact
    // type that the option reads: hence 1L rather than 1, and the cast to curl_off_t.
    template <class T>
    void Set(CURLoption option, T value) {
        const CURLcode outcome = curl_easy_setopt(curl_.get(), option, value);
        if (outcome != CURLE_OK) throw HttpError(curl_easy_strerror(outcome));
    }

    void SetSafety() {
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
        if (const char* roots = std::getenv("SSL_CERT_FILE")) Set(CURLOPT_CAINFO, roots);
    }

    void SetTimeouts() {
        const long seconds = call_.timeout.count();
        Set(CURLOPT_CONNECTTIMEOUT, seconds);
        if (call_.outlastsTimeout) {
            Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
            Set(CURLOPT_LOW_SPEED_TIME, seconds);
        } else {
            Set(CURLOPT_TIMEOUT, seconds);
        }
    }

    void SetRequest() {
        Set(CURLOPT_URL, call_.url.c_str());
        if (call_.method == HttpCall::Method::Post) {
            // Given a null pointer, curl would read the body from standard input.
            Set(CURLOPT_POSTFIELDS, call_.body.empty() ? "" : Core::AsText(call_.body).data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call_.body.size()));
        }
        for (const std::string& header : call_.headers) AddHeader(header.c_str());
        // A name without a value keeps curl from adding that header itself.
        for (const char* automatic : {"Accept:", "Content-Type:", "Expect:"}) AddHeader(automatic);
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void AddHeader(const char* header) {
        curl_slist* list = curl_slist_append(headers_.get(), header);
        if (!list) throw std::bad_alloc();
        // Appending to a list returns its unchanged head, so only the first append has a new
        // pointer to own. On failure the old list remains with its owner.
        if (!headers_) headers_.reset(list);
    }

    void SetCallbacks() {
        Set(CURLOPT_ERRORBUFFER, error_.data());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &received_);
        Set(CURLOPT_NOPROGRESS, 0L);
        Set(CURLOPT_XFERINFOFUNCTION, &Advance);
        Set(CURLOPT_XFERINFODATA, this);
    }

    static std::size_t Receive(char* data, std::size_t /*one*/, std::size_t size, void* target) {
        auto& received = *static_cast<Core::Bytes*>(target);
        try {
            received.insert(received.end(), data, data + size);
        } catch (const std::bad_alloc&) {
            // An exception must not pass through curl's C frames; this return value makes the
            // transfer fail instead.
            return CURL_WRITEFUNC_ERROR;
        }
        return size;
    }

    // curl calls this regularly even while nothing arrives, so a cancelled call does not wait for
    // the server. A nonzero return ends the transfer with CURLE_ABORTED_BY_CALLBACK. With 50 of
    // 200 bytes here, progress is 0.25.
    static int Advance(void* self, curl_off_t total, curl_off_t arrived, curl_off_t /*toSend*/, curl_off_t /*sent*/) {
        const Transfer& transfer = *static_cast<Transfer*>(self);
        // The body of a redirect is counted but not received, and is no progress.
        if (total > 0 && !transfer.received_.empty()) {
            transfer.call_.progress = std::min(1.0F, static_cast<float>(arrived) / static_cast<float>(total));
        }
        return transfer.call_.cancelled || transfer.stop_ ? 1 : 0;
    }

    HttpCall& call_;
    const std::atomic<bool>& stop_;
    Core::Bytes received_;
    std::array<char, CURL_ERROR_SIZE> error_{};
    Owned<curl_slist> headers_{nullptr, curl_slist_free_all};
    // Declared last and thus destroyed first, while the header list and the buffers that the
    // handle points to still exist.
    Owned<CURL> curl_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

void StartLibraries() {
    const CURLcode outcome = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (outcome != CURLE_OK) throw HttpError(curl_easy_strerror(outcome));
}

// The errors leave the address out, as its query may hold a secret.
std::string CheckUrl(const std::string& address) {
    // Unknown schemes are let through the parser so that they reach the scheme check below and
    // raise NotSupportedError rather than FormatError.
    constexpr unsigned kFlags = CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE | CURLU_URLENCODE;
    const Owned<CURLU> url(curl_url(), curl_url_cleanup);
    const CURLUcode outcome = address.find('\0') == std::string::npos
                                  ? curl_url_set(url.get(), CURLUPART_URL, address.c_str(), kFlags)
                                  : CURLUE_MALFORMED_INPUT;
    if (outcome != CURLUE_OK) {
        throw Core::FormatError(fmt::format("The address is not well formed: {}", curl_url_strerror(outcome)));
    }
    const std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") {
        throw Core::NotSupportedError(fmt::format("Addresses of the scheme '{}' are not supported", scheme));
    }

    // curl writes an empty query without its "?", which a server can tell from none.
    const bool hasQuery = address.find('?') < address.find('#');
    curl_url_set(url.get(), CURLUPART_FRAGMENT, nullptr, 0);
    const std::string checked = UrlPart(url.get(), CURLUPART_URL);
    return hasQuery && checked.find('?') == std::string::npos ? checked + "?" : checked;
}

HttpResult Run(HttpCall& call, const std::atomic<bool>& stop) {
    HttpResult result;
    try {
        Transfer(call, stop).Perform(result.response);
    } catch (...) {
        result.error = std::current_exception();
    }
    return result;
}

}  // namespace Engine::HttpTransfer
