/*
 * Posts requests through curl's multi interface without waiting for the network. A post creates a
 * transfer that attaches itself to the shared multi handle, and the transfer then advances only in
 * `pump`. There curl does what it can at once, finished transfers are given their result, and each
 * is taken off the list and reported to its handler.
 */
#include "engine/remoting/CurlHttpClient.h"

#include "engine/core/Trace.h"
#include "engine/remoting/Packet.h"

#include <algorithm>
#include <curl/curl.h>
#include <fmt/core.h>
#include <list>

namespace tamblewick {
namespace {

// The constant converts to the release function it holds, so it can serve as a deleter that needs
// no stored pointer.
template <class T, auto release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
};

curl_slist* requestHeaders() {
    curl_slist* headers = curl_slist_append(nullptr, fmt::format("Content-Type: {}", AMF_CONTENT_TYPE).c_str());
    // Without this a long body would wait for the server's leave to be sent.
    return curl_slist_append(headers, "Expect:");
}

// Curl parses the address, so that the host itself is compared and not some other part of the
// text. A URL that cannot be parsed counts as not local.
bool isLoopback(const std::string& url) {
    const Handle<CURLU, &curl_url_cleanup> parsed(curl_url());
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK)
        return false;
    const Handle<char, &curl_free> owner(part);
    const std::string_view host = part;
    // Only digits and dots may follow "127.", so a name such as 127.example.com does not pass as a
    // local address.
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && host.find_first_not_of("0123456789.") == host.npos);
}

} // namespace

class CurlHttpClient::Transfer {
public:
    // Curl does not copy the body, the headers or the response target but keeps pointers to them.
    // They are therefore members, and a transfer must stay at its address while it is attached.
    // The body's size is given because it may contain zero bytes.
    Transfer(CURLM* multi, const std::string& url, std::string body, Milliseconds limit, Handler handler)
        : multi_(multi), request_(std::move(body)), handler_(std::move(handler)) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_HTTPHEADER, headers_.get());
        set(CURLOPT_POSTFIELDS, request_.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.size()));
        set(CURLOPT_WRITEFUNCTION, &receive);
        set(CURLOPT_WRITEDATA, &response_);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limit));
        // curl sends a request again when a reused connection dies, and no command may be carried out twice.
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
        // Giving up must not make the frame wait for a name look-up that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        // An empty proxy also overrides one set in the environment, which could not reach this
        // machine's own loopback address.
        if (isLoopback(url))
            set(CURLOPT_PROXY, "");
        // A failure here is only noted, so the handler still hears of it from a later `pump` and
        // not from within `post`.
        if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK)
            result_ = CURLE_FAILED_INIT;
    }

    // Runs before the members are destroyed, so the easy handle is detached before it is freed.
    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    CURL* easy() const { return easy_.get(); }
    bool hasEnded() const { return result_.has_value(); }
    void end(CURLcode result) { result_ = result; }

    // Needs a result to have been set. Status 204 gives 204 / 100 = 2 and succeeds; a redirect
    // with 302 gives 3 and fails, as does a transfer that got no response and has status 0.
    void report() {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        if (result_ == CURLE_OK && status / 100 == 2)
            return handler_(std::move(response_));
        trace(fmt::format("request failed: HTTP status {}, {}", status, curl_easy_strerror(*result_)));
        handler_(std::nullopt);
    }

private:
    template <class Setting>
    void set(CURLoption option, Setting setting) {
        // Curl takes this argument through a variadic call without converting it, so callers must
        // pass exactly the type the option expects, such as `1L` and not `1`.
        curl_easy_setopt(easy_.get(), option, setting);
    }

    /// Taking fewer bytes than were offered ends the transfer with an error.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& response = *static_cast<std::string*>(target);
        // Checked before appending, so the stored response never grows past the limit.
        if (response.size() + count > MAX_PACKET_SIZE)
            return 0;
        response.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    std::string request_;
    std::string response_;
    Handler handler_;
    // Empty for as long as the transfer is under way.
    std::optional<CURLcode> result_;
    Handle<curl_slist, &curl_slist_free_all> headers_{requestHeaders()};
    // Declared last and so freed first, while the headers and buffers it points to still exist.
    Handle<CURL, &curl_easy_cleanup> easy_{curl_easy_init()};
};

struct CurlHttpClient::State {
    Milliseconds transferLimit = 0;
    // The order of these members matters: they are destroyed in reverse, so the transfers detach
    // from `multi` before it is cleaned up, and the library closes last.
    CurlLibrary library;
    Handle<CURLM, &curl_multi_cleanup> multi{curl_multi_init()};
    std::list<Transfer> transfers;
};

CurlHttpClient::CurlHttpClient(Milliseconds transferLimit) : state_(std::make_unique<State>()) {
    state_->transferLimit = transferLimit;
}

// Defined here because `State` must be complete to be destroyed.
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::post(const std::string& url, std::string body, Handler handler) {
    state_->transfers.emplace_back(state_->multi.get(), url, std::move(body), state_->transferLimit,
                                   std::move(handler));
}

void CurlHttpClient::pump() {
    auto& transfers = state_->transfers;
    if (transfers.empty())
        return;

    int count = 0;
    // A new transfer's first turn only connects. With a second, a request to a near server leaves a frame sooner.
    for (int turn = 0; turn < 2; ++turn)
        curl_multi_perform(state_->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(state_->multi.get(), &count)) {
        if (message->msg == CURLMSG_DONE)
            std::ranges::find(transfers, message->easy_handle, &Transfer::easy)->end(message->data.result);
    }

    // A transfer leaves the list before its handler runs, since that may post, pump or throw.
    for (;;) {
        // The search starts over each time, since a handler may have changed the list.
        const auto ended = std::ranges::find_if(transfers, &Transfer::hasEnded);
        if (ended == transfers.end())
            return;
        std::list<Transfer> taken;
        // Splicing moves the list node without moving the transfer, so curl's pointers into it
        // stay valid. `taken` then destroys it at the end of the turn, even if the handler throws.
        taken.splice(taken.end(), transfers, ended);
        taken.front().report();
    }
}

} // namespace tamblewick
