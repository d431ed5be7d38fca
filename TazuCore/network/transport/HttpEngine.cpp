#include "TazuCore/network/transport/HttpEngine.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cctype>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/associated_cancellation_slot.hpp>
#include <boost/asio/associated_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/execution/outstanding_work.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/prefer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "TazuCore/base/runtime/LoopGate.h"

namespace tazu::core {
namespace {

namespace asio = boost::asio;
using SteadyClock = std::chrono::steady_clock;
using Completion = asio::any_completion_handler<void(boost::system::error_code, HttpResult)>;

// The longest the engine thread sleeps while transfers run, and while none does (new commands
// wake it at once either way).
constexpr std::chrono::milliseconds kMaxPollWait{500};
constexpr std::chrono::milliseconds kIdlePollWait{60000};

std::string trimmed(std::string_view text) {
    auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

bool isTokenChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Refuses what would let a header value start a new header or request line.
std::optional<std::string> headerProblem(const HttpHeaders& headers) {
    for (const auto& h : headers) {
        if (h.name.empty() || !std::all_of(h.name.begin(), h.name.end(), isTokenChar)) {
            return "Invalid header name";
        }
        if (h.value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            return "Invalid value of header " + h.name;
        }
    }
    return std::nullopt;
}

HttpFailureKind kindOf(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return HttpFailureKind::ConnectFailed;
        case CURLE_OPERATION_TIMEDOUT:  // only the connect time-out is left to curl
            return HttpFailureKind::ConnectTimeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_USE_SSL_FAILED:
            return HttpFailureKind::TlsFailed;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpFailureKind::InvalidRequest;
        default:
            return HttpFailureKind::TransferFailed;
    }
}

// What goes back to the caller, apart from the transfer: the caller's session may take it back
// when it closes its main loop (see LoopGate), while the engine thread still runs the transfer.
// Whoever comes first under the lock hands the caller its end; the other finds it done.
struct Delivery {
    std::mutex mutex;
    bool done = false;
    // Boost 1.81's move assignment of any_completion_handler recurses, so it is only ever
    // move-constructed, here through emplace.
    std::optional<Completion> completion;
    asio::any_io_executor work;  // keeps the caller's executor busy until the completion runs
    asio::cancellation_slot slot;
};

struct Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    curl_slist* connectToList = nullptr;
    bool added = false;

    std::string url;
    std::string body;  // curl reads the body in place, so it lives as long as the transfer
    std::string caPem;
    HttpTimeouts timeouts;
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    SteadyClock::time_point started;
    SteadyClock::time_point lastActivity;
    curl_off_t uploaded = 0;

    std::shared_ptr<Delivery> delivery;
    // The gate of the caller's session loop, and the hook that hands the caller back when the
    // gate closes first.
    std::shared_ptr<LoopGate> gate;
    std::uint64_t closeHook = 0;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
        curl_slist_free_all(connectToList);
    }

    // When the TLS connection stood, if it does yet.
    std::optional<SteadyClock::time_point> connectedAt() const {
        curl_off_t micros = 0;
        if (curl_easy_getinfo(easy, CURLINFO_APPCONNECT_TIME_T, &micros) != CURLE_OK || micros <= 0) return std::nullopt;
        return started + std::chrono::microseconds(micros);
    }

    // The moment the socket time-out runs out; none while the connection is being set up,
    // which the connect time-out covers.
    std::optional<SteadyClock::time_point> idleDeadline() const {
        auto connected = connectedAt();
        if (!connected) return std::nullopt;
        return std::max(lastActivity, *connected) + timeouts.socket;
    }
};

// Makes room for the body a Content-Length announces, so a large answer is not copied again at
// every doubling. The announcement is only a hint: a bogus or huge value reserves nothing.
void reserveForAnnouncedBody(HttpResponse& response) {
    constexpr std::size_t kMaxReserve = 8 * 1024 * 1024;
    const auto& header = response.headers.back();
    if (header.name.size() != 14 || !std::equal(header.name.begin(), header.name.end(), "content-length",
                                                [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
        return;
    }
    std::size_t length = 0;
    const auto* begin = header.value.data();
    const auto* end = begin + header.value.size();
    auto [stop, error] = std::from_chars(begin, end, length);
    if (error == std::errc() && stop == end && length <= kMaxReserve) response.body.reserve(length);
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    t.lastActivity = SteadyClock::now();
    std::string_view line(data, size * count);
    if (line.substr(0, 5) == "HTTP/") {
        t.response.headers.clear();  // a new answer block: informational answers come first
    } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        if (!t.response.headers.empty()) t.response.headers.back().value.append(" ").append(trimmed(line));
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        t.response.headers.push_back({trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1))});
        reserveForAnnouncedBody(t.response);
    }
    return size * count;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    t.lastActivity = SteadyClock::now();
    t.response.body.append(data, size * count);
    return size * count;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
    auto& t = *static_cast<Transfer*>(user);
    if (uploaded != t.uploaded) {
        t.uploaded = uploaded;
        t.lastActivity = SteadyClock::now();
    }
    return 0;
}

// Sets up the easy handle; a text explains the first option curl refused.
std::optional<std::string> configure(Transfer& t, const HttpEngine::Exchange& exchange) {
    CURL* e = t.easy;
    CURLcode rc = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) rc = curl_easy_setopt(e, option, value);
    };
    set(CURLOPT_PRIVATE, static_cast<void*>(&t));
    set(CURLOPT_URL, t.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 0L);  // the client follows redirects itself, by its own rules
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.timeouts.connect.count()));
    set(CURLOPT_ERRORBUFFER, t.errorBuffer);
    set(CURLOPT_HEADERFUNCTION, onHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(&t));
    set(CURLOPT_WRITEFUNCTION, onBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
    set(CURLOPT_XFERINFOFUNCTION, onProgress);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(&t));
    set(CURLOPT_NOPROGRESS, 0L);
    if (!t.caPem.empty()) {
        curl_blob blob{t.caPem.data(), t.caPem.size(), CURL_BLOB_COPY};
        set(CURLOPT_CAINFO_BLOB, &blob);
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    for (const auto& c : exchange.connectTo) {
        std::string entry = c.host + ":" + (c.port ? std::to_string(*c.port) : std::string()) + ":" + c.toHost + ":" +
                            std::to_string(c.toPort);
        t.connectToList = curl_slist_append(t.connectToList, entry.c_str());
    }
    if (t.connectToList) set(CURLOPT_CONNECT_TO, t.connectToList);

    const auto& request = exchange.request;
    if (request.method == HttpMethod::Post) {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDS, t.body.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }
    for (const auto& h : request.headers) {
        // "Name;" is curl's spelling of a header with an empty value ("Name:" would remove it).
        std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
        t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    // Only what the request says is sent: no implicit form type, no 100-continue round trip.
    if (request.method == HttpMethod::Post && !request.header("Content-Type")) {
        t.headerList = curl_slist_append(t.headerList, "Content-Type:");
    }
    if (!request.header("Expect")) t.headerList = curl_slist_append(t.headerList, "Expect:");
    set(CURLOPT_HTTPHEADER, t.headerList);
    if (rc != CURLE_OK) return std::string("HTTP engine set-up failed: ") + curl_easy_strerror(rc);
    return std::nullopt;
}

// Hands the result to the caller's executor. The caller may finish and destroy its loop right
// after the handler ran, so the work guard travels with the handler and ends on the caller's
// thread, and the handler waits until the engine thread has dropped its own copies of the
// caller's executor: one dropped after the loop is gone (a strand's) would touch freed memory.
void complete(Completion completion, asio::any_io_executor work, asio::cancellation_slot slot,
              boost::system::error_code ec, HttpResult result) {
    auto released = std::make_shared<std::atomic<bool>>(false);
    {
        asio::any_io_executor target = asio::prefer(work, asio::execution::outstanding_work.untracked);
        asio::post(target, [completion = std::move(completion), work = std::move(work), slot, ec,
                            result = std::move(result), released]() mutable {
            released->wait(false);
            slot.clear();
            std::move(completion)(ec, std::move(result));
        });
    }
    released->store(true);
    released->notify_all();
}

// Hands the caller its end unless that has happened already. The post happens under the lock,
// so a gate closing meanwhile waits for it while the loop still exists.
void deliver(Delivery& delivery, boost::system::error_code ec, HttpResult result) {
    std::lock_guard lock(delivery.mutex);
    if (delivery.done) return;
    delivery.done = true;
    complete(std::move(*delivery.completion), std::move(delivery.work), delivery.slot, ec, std::move(result));
}

}  // namespace

struct HttpEngine::Impl {
    using Command = std::variant<std::unique_ptr<Transfer>, std::uint64_t /* cancel */>;

    // Finished easy handles, reset and kept for the next transfers: a new handle per request
    // would set up curl's per-handle state again every time.
    static constexpr std::size_t kMaxIdleHandles = 8;
    std::mutex idleMutex;
    std::vector<CURL*> idleHandles;

    std::mutex mutex;
    std::deque<Command> commands;
    bool stopping = false;
    CURLM* multi = nullptr;
    std::atomic<std::uint64_t> nextId{1};
    std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> active;  // engine thread only
    std::thread thread;

    Impl() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        thread = std::thread([this] { run(); });
    }

    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& [id, t] : active) {
            curl_multi_remove_handle(multi, t->easy);
            forgetGate(*t);
        }
        active.clear();
        for (auto& command : commands) {
            if (auto* add = std::get_if<std::unique_ptr<Transfer>>(&command)) forgetGate(**add);
        }
        commands.clear();
        for (CURL* easy : idleHandles) curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    template <typename Handler>
    void start(Handler&& handler, Exchange exchange) {
        auto slot = asio::get_associated_cancellation_slot(handler);
        std::shared_ptr<LoopGate> gate = loopGateOf(asio::get_associated_executor(handler));
        asio::any_io_executor work =
            asio::prefer(asio::get_associated_executor(handler), asio::execution::outstanding_work.tracked);
        Completion completion(std::forward<Handler>(handler));

        if (auto problem = headerProblem(exchange.request.headers)) {
            complete(std::move(completion), work, {}, {}, HttpFailure{HttpFailureKind::InvalidRequest, *problem, {}});
            return;
        }
        auto t = std::make_unique<Transfer>();
        t->id = nextId++;
        t->easy = acquireHandle();
        t->url = exchange.request.url.toString();
        t->body = std::move(exchange.request.body);
        t->caPem = exchange.caPem.value_or(std::string());
        t->timeouts = exchange.timeouts;
        if (!t->easy) {
            complete(std::move(completion), work, {}, {},
                     HttpFailure{HttpFailureKind::TransferFailed, "HTTP engine unavailable", {}});
            return;
        }
        if (auto problem = configure(*t, exchange)) {
            complete(std::move(completion), work, {}, {}, HttpFailure{HttpFailureKind::InvalidRequest, *problem, {}});
            return;
        }
        t->delivery = std::make_shared<Delivery>();
        t->delivery->completion.emplace(std::move(completion));
        t->delivery->work = std::move(work);
        t->delivery->slot = slot;
        // A call from a session's main loop is handed back, as cancelled, when the session closes
        // that loop, and its transfer aborted: the engine then holds nothing of a loop the host
        // may destroy, and the transfer's end reaches no loop.
        if ((t->gate = std::move(gate))) {
            t->closeHook = t->gate->onClose([this, id = t->id, weak = std::weak_ptr<Delivery>(t->delivery)] {
                if (auto delivery = weak.lock()) deliver(*delivery, asio::error::operation_aborted, HttpFailure{});
                enqueue(id);
            });
            if (t->closeHook == 0) {
                deliver(*t->delivery, asio::error::operation_aborted, HttpFailure{});
                return;
            }
        }
        if (slot.is_connected()) {
            slot.assign([this, id = t->id](asio::cancellation_type type) {
                if (type != asio::cancellation_type::none) enqueue(id);
            });
        }
        enqueue(std::move(t));
    }

    CURL* acquireHandle() {
        {
            std::lock_guard lock(idleMutex);
            if (!idleHandles.empty()) {
                CURL* easy = idleHandles.back();
                idleHandles.pop_back();
                return easy;
            }
        }
        return curl_easy_init();
    }

    // Takes the handle of a finished transfer back; the reset forgets every option and buffer
    // of that transfer (the connection it used stays in the multi handle's cache).
    void recycle(Transfer& t) {
        CURL* easy = std::exchange(t.easy, nullptr);
        curl_easy_reset(easy);
        std::lock_guard lock(idleMutex);
        if (idleHandles.size() < kMaxIdleHandles) {
            idleHandles.push_back(easy);
        } else {
            curl_easy_cleanup(easy);
        }
    }

    void forgetGate(Transfer& t) {
        if (t.gate) t.gate->removeCloseHook(t.closeHook);
    }

    void enqueue(Command command) {
        {
            std::lock_guard lock(mutex);
            commands.push_back(std::move(command));
        }
        curl_multi_wakeup(multi);
    }

    void finish(std::uint64_t id, boost::system::error_code ec, std::optional<HttpResult> result) {
        auto it = active.find(id);
        if (it == active.end()) return;
        std::unique_ptr<Transfer> t = std::move(it->second);
        active.erase(it);
        // The caller is the one waiting: hand it its end first and tidy up the handle while its
        // thread wakes.
        HttpResult outcome = result ? std::move(*result) : HttpResult(HttpFailure{});
        deliver(*t->delivery, ec, std::move(outcome));
        forgetGate(*t);
        if (t->added) curl_multi_remove_handle(multi, t->easy);
        recycle(*t);
    }

    void finishDone(Transfer& t, CURLcode code) {
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            t.response.status = static_cast<int>(status);
            finish(t.id, {}, HttpResult(std::move(t.response)));
            return;
        }
        std::string message = t.errorBuffer[0] != '\0' ? std::string(t.errorBuffer) : curl_easy_strerror(code);
        finish(t.id, {}, HttpResult(HttpFailure{kindOf(code), trimmed(message), {}}));
    }

    void apply(Command& command) {
        if (auto* add = std::get_if<std::unique_ptr<Transfer>>(&command)) {
            auto& t = *add;
            auto id = t->id;
            t->started = SteadyClock::now();
            t->lastActivity = t->started;
            CURLMcode rc = curl_multi_add_handle(multi, t->easy);
            t->added = rc == CURLM_OK;
            active.emplace(id, std::move(t));
            if (rc != CURLM_OK) {
                finish(id, {}, HttpResult(HttpFailure{HttpFailureKind::TransferFailed, curl_multi_strerror(rc), {}}));
            }
        } else {
            finish(std::get<std::uint64_t>(command), asio::error::operation_aborted, std::nullopt);
        }
    }

    // Ends the transfers whose request or socket time-out ran out; returns the next deadline.
    std::optional<SteadyClock::time_point> enforceDeadlines() {
        auto now = SteadyClock::now();
        std::optional<SteadyClock::time_point> next;
        std::vector<std::pair<std::uint64_t, HttpFailure>> expired;
        for (auto& [id, t] : active) {
            auto requestDeadline = t->started + t->timeouts.request;
            auto idleDeadline = t->idleDeadline();
            if (now >= requestDeadline) {
                expired.emplace_back(id, HttpFailure{HttpFailureKind::RequestTimeout,
                                                     "Request timeout has expired [request_timeout=" +
                                                         std::to_string(t->timeouts.request.count()) + " ms]",
                                                     {}});
            } else if (idleDeadline && now >= *idleDeadline) {
                expired.emplace_back(id, HttpFailure{HttpFailureKind::SocketTimeout,
                                                     "Socket timeout has expired [socket_timeout=" +
                                                         std::to_string(t->timeouts.socket.count()) + " ms]",
                                                     {}});
            } else {
                auto soonest = idleDeadline ? std::min(requestDeadline, *idleDeadline) : requestDeadline;
                next = next ? std::min(*next, soonest) : soonest;
            }
        }
        for (auto& [id, failure] : expired) finish(id, {}, HttpResult(std::move(failure)));
        return next;
    }

    void run() {
        for (;;) {
            std::deque<Command> batch;
            {
                std::lock_guard lock(mutex);
                if (stopping) return;
                batch.swap(commands);
            }
            for (auto& command : batch) apply(command);

            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                void* user = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &user);
                finishDone(*static_cast<Transfer*>(user), msg->data.result);
            }

            auto wait = active.empty() ? kIdlePollWait : kMaxPollWait;
            long curlWait = -1;
            curl_multi_timeout(multi, &curlWait);
            if (curlWait >= 0) wait = std::min(wait, std::chrono::milliseconds(curlWait));
            if (auto deadline = enforceDeadlines()) {
                auto untilDeadline = std::chrono::ceil<std::chrono::milliseconds>(*deadline - SteadyClock::now());
                wait = std::clamp(untilDeadline, std::chrono::milliseconds(0), wait);
            }
            curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
        }
    }
};

HttpEngine::HttpEngine() : impl_(std::make_unique<Impl>()) {}
HttpEngine::~HttpEngine() = default;

boost::asio::awaitable<HttpResult> HttpEngine::perform(Exchange exchange) {
    co_return co_await asio::async_initiate<const asio::use_awaitable_t<>&, void(boost::system::error_code, HttpResult)>(
        [impl = impl_.get()](auto handler, Exchange e) { impl->start(std::move(handler), std::move(e)); },
        asio::use_awaitable, std::move(exchange));
}

HttpEngine& defaultPlatformEngine() {
    static HttpEngine engine;
    return engine;
}

}  // namespace tazu::core
