/*
 * Accepts HTTP connections and turns what arrives into FrontRequest values for a handler, whose
 * FrontAnswer is written back. Bind opens the listening socket, then Start or Run begins the
 * accept loop and runs the io_context on its threads. An accepted socket becomes a Session on its
 * own strand, which goes through ReadHeader, OnHeader, ReadBody, OnBody and Send, and back to
 * ReadHeader while the connection is kept alive. The handler runs on the loop or on a worker pool,
 * and a worker's answer is posted back to the strand. An oversized request gets an error status,
 * then the connection is drained and closed.
 */
#include "server/HttpFront.h"

// Beast speaks std::string_view, as the rest of the service does.
#define BOOST_BEAST_USE_STD_STRING_VIEW 1
#include <zlib.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/version.hpp>
#include <array>
#include <optional>

namespace cloud {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes form encoding: "a%2Bb+c" becomes "a+b c". A % without two hex digits after it is kept as
// it stands, so "5%" stays "5%" and no input is refused.
std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

enum class Unpack { Ok, TooLarge, Bad };

// Inflates a gzip or zlib stream (or, when `raw`, a bare deflate stream), never past `limit`
// bytes of output: a small body that would unpack to gigabytes stops at the limit.
Unpack Inflate(const std::string& in, bool raw, std::size_t limit, std::string& out) {
    z_stream z{};
    // Adding 32 to the 15 window bits lets zlib detect a gzip or zlib header by itself; the
    // negative value tells it to expect no header.
    if (inflateInit2(&z, raw ? -15 : 15 + 32) != Z_OK) return Unpack::Bad;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    out.clear();
    char chunk[16384];
    Unpack result = Unpack::Bad;
    for (;;) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        int rc = inflate(&z, Z_NO_FLUSH);
        std::size_t produced = sizeof chunk - z.avail_out;
        // Checked before the append, so out never grows past the limit. With a limit of 20000, a
        // first full chunk of 16384 is kept, and a second would make 32768, which ends as
        // TooLarge.
        if (out.size() + produced > limit) {
            result = Unpack::TooLarge;
            break;
        }
        out.append(chunk, produced);
        if (rc == Z_STREAM_END) {
            result = z.avail_in == 0 ? Unpack::Ok : Unpack::Bad;  // nothing may follow the stream
            break;
        }
        if (rc != Z_OK || (z.avail_in == 0 && produced == 0)) break;  // damaged or cut short
    }
    inflateEnd(&z);
    if (result != Unpack::Ok) out.clear();
    return result;
}

bool SameNoCase(std::string_view a, std::string_view b) { return beast::iequals(a, b); }

}  // namespace

// Walks the pairs from the left and returns the first match's decoded value. Splitting comes
// before decoding, so an encoded & or = stays inside its name or value. A missing name and a name
// without = both give an empty string.
std::string FrontRequest::Param(const std::string& name) const {
    std::string_view rest = query;
    while (!rest.empty()) {
        std::size_t amp = rest.find('&');
        std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        std::size_t eq = pair.find('=');
        if (PercentDecode(pair.substr(0, eq)) != name) continue;
        return eq == std::string_view::npos ? std::string() : PercentDecode(pair.substr(eq + 1));
    }
    return {};
}

std::string FrontRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (beast::iequals(key, name)) return value;
    return {};
}

// Sessions keep a reference to this object, while they themselves are kept alive by handlers
// pending in io or on a worker, so the threads must have ended before it is destroyed.
struct HttpFront::Impl {
    FrontLimits limits;
    Handler handler;
    RefusalSink refused;
    std::atomic<int> open{0};  // before io: sessions still count down while io is destroyed
    net::io_context io;
    std::optional<net::thread_pool> workers;
    std::optional<tcp::acceptor> acceptor;
    std::optional<net::signal_set> signals;

    Impl(FrontLimits l, Handler h, RefusalSink r)
        : limits(l), handler(std::move(h)), refused(std::move(r)), io(l.threads < 1 ? 1 : l.threads) {
        if (limits.workers > 0) workers.emplace(static_cast<std::size_t>(limits.workers));
    }
    // An exception from the handler would otherwise escape io.run() or a worker thread, so
    // anything thrown becomes a 500 with an empty body.
    FrontAnswer Call(const FrontRequest& request) {
        try {
            return handler(request);
        } catch (...) {
            return FrontAnswer{500, "", "text/plain", {}};
        }
    }
    // Without workers the handler runs on the loop for every path; with them, only for a path that
    // equals one of loopPaths exactly, the query not being part of it. A handler that blocks there
    // holds up an event-loop thread.
    bool OnLoop(const FrontRequest& request) const {
        if (!workers) return true;
        for (const std::string& path : limits.loopPaths)
            if (request.path == path) return true;
        return false;
    }

    void Refused(int status, const char* reason) {
        if (refused) refused(status, reason);
    }
    void Accept();
};

namespace {

// One connection, serving one request at a time. No container holds it: the pending operation
// captures shared_from_this(), and the object dies, lowering open, once no handler refers to it.
// Its completion handlers run on the socket's strand, so its fields need no lock.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, HttpFront::Impl& front)
        : _stream(std::move(socket)),
          _buffer(front.limits.maxHeaderBytes + 65536),
          _front(front) {
        ++_front.open;
    }
    ~Session() { --_front.open; }

    void Start() { ReadHeader(); }

private:
    void ReadHeader() {
        // A parser handles a single message, so each request gets a new one; _buffer is kept
        // because it may already hold the start of the next request.
        _parser.emplace();
        _parser->header_limit(static_cast<std::uint32_t>(_front.limits.maxHeaderBytes));
        _parser->body_limit(_front.limits.maxBodyBytes);
        // One deadline for the whole request: a client sending a byte now and then gains nothing.
        _stream.expires_after(std::chrono::seconds(_front.limits.requestSeconds));
        http::async_read_header(_stream, _buffer, *_parser,
                                beast::bind_front_handler(&Session::OnHeader, shared_from_this()));
    }

    void OnHeader(beast::error_code ec, std::size_t) {
        // Bytes left in the buffer are taken as the sign of a request under way, which decides
        // whether a timeout is counted.
        if (ec) return Failed(ec, _buffer.size() > 0);
        const auto& req = _parser->get();
        std::size_t count = 0;
        for (auto it = req.begin(); it != req.end(); ++it) ++count;
        // These checks come before the body is read and before 100 Continue is sent, so a client
        // waiting for that go-ahead gets the refusal instead.
        if (count > _front.limits.maxHeaderCount) return Refuse(431, "too many header fields");
        if (req.target().size() > _front.limits.maxTargetBytes) return Refuse(414, "request target too long");
        auto expect = req.find(http::field::expect);
        if (expect != req.end() && SameNoCase(expect->value(), "100-continue")) {
            // The response must live until the write completes, hence the shared pointer captured
            // by the handler.
            auto cont = std::make_shared<http::response<http::empty_body>>(http::status::continue_, req.version());
            http::async_write(_stream, *cont, [self = shared_from_this(), cont](beast::error_code ec2, std::size_t) {
                if (ec2) return self->Close();
                self->ReadBody();
            });
            return;
        }
        ReadBody();
    }

    void ReadBody() {
        http::async_read(_stream, _buffer, *_parser, beast::bind_front_handler(&Session::OnBody, shared_from_this()));
    }

    void OnBody(beast::error_code ec, std::size_t) {
        if (ec) return Failed(ec, true);
        http::request<http::string_body> req = _parser->release();
        FrontRequest request;
        request.method = std::string(req.method_string());
        {
            beast::error_code ignored;
            auto peer = _stream.socket().remote_endpoint(ignored);
            if (!ignored) request.remote = peer.address().to_string();
        }
        std::string_view target = req.target();
        std::size_t q = target.find('?');
        request.path = std::string(target.substr(0, q));
        if (q != std::string_view::npos) request.query = std::string(target.substr(q + 1));
        for (const auto& field : req) request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        auto encoding = req.find(http::field::content_encoding);
        if (encoding == req.end() || encoding->value().empty() || SameNoCase(encoding->value(), "identity")) {
            request.body = std::move(req.body());
        } else {
            std::string_view name = encoding->value();
            const bool gzip = SameNoCase(name, "gzip") || SameNoCase(name, "x-gzip");
            const bool deflate = SameNoCase(name, "deflate");
            if (!gzip && !deflate) return Refuse(415, "unsupported content encoding");
            // The parser has bounded the packed bytes; the same limit is applied again to what
            // they unpack to. A failed try leaves request.body empty, so the raw retry starts
            // afresh.
            Unpack unpacked = Inflate(req.body(), false, _front.limits.maxBodyBytes, request.body);
            // "deflate" is a zlib stream, but some senders send the bare deflate data.
            if (unpacked == Unpack::Bad && deflate)
                unpacked = Inflate(req.body(), true, _front.limits.maxBodyBytes, request.body);
            if (unpacked == Unpack::TooLarge) return Refuse(413, "body too large once unpacked");
            if (unpacked == Unpack::Bad) return Refuse(400, "body does not unpack");
        }
        const bool keepAlive = req.keep_alive();
        const unsigned version = req.version();
        if (_front.OnLoop(request)) {
            FrontAnswer answer = _front.Call(request);
            return Send(answer.status, std::move(answer.body), answer.contentType, keepAlive, version, &answer.headers);
        }
        // A worker runs the handler; the answer is written back on the connection's strand.
        net::post(*_front.workers, [self = shared_from_this(), request = std::move(request), keepAlive, version]() mutable {
            // The stream must not be touched from a worker thread, so the answer goes back through
            // the stream's executor. No new read starts before Send completes, which keeps answers
            // in request order.
            auto answer = std::make_shared<FrontAnswer>(self->_front.Call(request));
            net::post(self->_stream.get_executor(), [self, answer, keepAlive, version] {
                self->Send(answer->status, std::move(answer->body), answer->contentType, keepAlive, version, &answer->headers);
            });
        });
    }

    void Failed(beast::error_code ec, bool midRequest) {
        if (ec == http::error::header_limit) return Refuse(431, "header fields too large");
        if (ec == http::error::body_limit) return Refuse(413, "body too large");
        if (ec == http::error::buffer_overflow) return Refuse(431, "request line or chunk header too large");
        if (ec == beast::error::timeout) {
            // The stream has closed the socket. An idle keep-alive connection just ends; a request
            // cut short by its deadline is counted.
            if (midRequest) _front.Refused(408, "request did not arrive in time");
            return Close();
        }
        if (ec == http::error::end_of_stream || ec == http::error::partial_message || ec == net::error::eof || ec == net::error::connection_reset ||
            ec == net::error::operation_aborted)
            return Close();
        // bad_target serves only to name Beast's HTTP error category, so other parse errors end
        // here as 400. The limit errors, end_of_stream and partial_message share that category and
        // have to be tested before it.
        if (ec.category() == http::make_error_code(http::error::bad_target).category())
            return Refuse(400, "malformed request");
        Close();
    }

    // _draining must be set before Send, whose completion handler reads it to choose Drain over a
    // plain close. The answer is sent as HTTP/1.1 because the request's version may not have been
    // parsed.
    void Refuse(int status, const char* reason) {
        _front.Refused(status, reason);
        // The rest of the request is not read, so the connection cannot carry another one.
        _draining = true;
        Send(status, "", "text/plain", false, 11);
    }

    // After a refusal the client may still be sending: closing with its bytes unread would reset
    // the connection before it reads the answer. What it sends is read into a fixed buffer and
    // dropped, up to a bound and the deadline, and then the connection is closed.
    void Drain() {
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        // The two seconds start anew with each piece read, so a steady sender is ended by the 64
        // MiB total instead.
        _stream.expires_after(std::chrono::seconds(2));
        _stream.async_read_some(net::buffer(_drain), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
            self->_drained += n;
            if (ec || self->_drained > (64u << 20)) return self->Close();
            self->Drain();
        });
    }

    // Writes an answer and decides what follows: drain after a refusal, close on an error or
    // without keep-alive, else read the next request. The headers in extra are copied before the
    // write starts, so extra may point to a local of the caller; res is shared with the handler
    // because the write goes on after this function returns.
    void Send(int status, std::string body, const std::string& contentType, bool keepAlive, unsigned version,
              const std::vector<std::pair<std::string, std::string>>* extra = nullptr) {
        auto res = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(status),
                                                                       version == 10 ? 10 : 11);
        res->set(http::field::server, "bugsummer-cloud");
        if (extra)
            for (const auto& [name, value] : *extra) res->set(name, value);
        // Set after extra, so contentType replaces a Content-Type given there. An empty body with
        // a status other than 200, such as a refusal, gets no type from here.
        if (!body.empty() || status == 200) res->set(http::field::content_type, contentType);
        res->body() = std::move(body);
        res->keep_alive(keepAlive);
        // Derives the length fields from the body, so it must come after the body is set.
        res->prepare_payload();
        _stream.expires_after(std::chrono::seconds(_front.limits.requestSeconds));
        http::async_write(_stream, *res, [self = shared_from_this(), res](beast::error_code ec, std::size_t) {
            if (!ec && self->_draining) return self->Drain();
            if (ec || !res->keep_alive()) return self->Close();
            self->ReadHeader();
        });
    }

    // Errors are ignored because the peer or a timeout may have closed the socket already.
    void Close() {
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        _stream.socket().close(ignored);
    }

    beast::tcp_stream _stream;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    HttpFront::Impl& _front;
    std::array<char, 16384> _drain{};
    std::size_t _drained = 0;
    bool _draining = false;
};

}  // namespace

// One accept is pending at a time, and the next starts only after the new Session has raised open,
// so two accepts cannot both pass the limit on the same count. An aborted accept ends the loop;
// after other errors it goes on.
void HttpFront::Impl::Accept() {
    acceptor->async_accept(net::make_strand(io), [this](beast::error_code ec, tcp::socket socket) {
        if (ec == net::error::operation_aborted) return;
        if (!ec) {
            if (open.load() >= limits.maxConnections) {
                // The peer gets no HTTP answer here: the 503 is only reported and the socket is
                // closed. With a limit of 2048, this happens to a connection arriving while 2048
                // are open.
                Refused(503, "connection limit reached");
                beast::error_code ignored;
                socket.close(ignored);
            } else {
                socket.set_option(tcp::no_delay(true), ec);  // answers leave at once
                std::make_shared<Session>(std::move(socket), *this)->Start();
            }
        }
        Accept();
    });
}

HttpFront::HttpFront(FrontLimits limits, Handler handler, RefusalSink refused)
    : _impl(std::make_unique<Impl>(limits, std::move(handler), std::move(refused))) {}

// The threads use _impl, so they are joined before it is freed.
HttpFront::~HttpFront() {
    Stop();
    _impl.reset();
}

int HttpFront::OpenConnections() const { return _impl->open.load(); }

// The host must be a numeric address, since make_address looks up no names. On failure no acceptor
// is left behind, which makes a later Start or Run return without doing anything.
bool HttpFront::Bind(const std::string& host, int port, std::string& error) {
    beast::error_code ec;
    net::ip::address address = net::ip::make_address(host, ec);
    if (ec) {
        error = "bad listen address " + host;
        return false;
    }
    tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    tcp::acceptor& acceptor = _impl->acceptor.emplace(_impl->io);
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) {
        error = "cannot bind " + host + ":" + std::to_string(port) + ": " + ec.message();
        _impl->acceptor.reset();
        return false;
    }
    // Port 0 lets the system choose, so the real number is read back from the socket.
    _port = acceptor.local_endpoint().port();
    return true;
}

void HttpFront::Start() {
    if (!_impl->acceptor) return;
    // Queued before the threads start, because io.run() returns at once when it has no work.
    _impl->Accept();
    const int threads = _impl->limits.threads < 1 ? 1 : _impl->limits.threads;
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { _impl->io.run(); });
}

// Unlike Start, the calling thread serves too: with 16 threads set, 15 are created. It blocks
// until SIGINT, SIGTERM or Stop stops io, and then joins the others through Stop.
void HttpFront::Run() {
    if (!_impl->acceptor) return;
    _impl->signals.emplace(_impl->io, SIGINT, SIGTERM);
    _impl->signals->async_wait([this](beast::error_code, int) { _impl->io.stop(); });
    _impl->Accept();
    const int threads = _impl->limits.threads < 1 ? 1 : _impl->limits.threads;
    for (int i = 1; i < threads; ++i) _threads.emplace_back([this] { _impl->io.run(); });
    _impl->io.run();
    Stop();
}

void HttpFront::Stop() {
    if (!_impl) return;
    // Stopping io first keeps the loop from starting further handlers while the workers finish.
    // Nothing restarts io, so this object cannot serve again afterwards. A repeated call finds no
    // threads left, which the destructor relies on after Run.
    _impl->io.stop();
    if (_impl->workers) _impl->workers->join();  // what they run finishes; its answers are dropped
    for (auto& thread : _threads)
        if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
    _threads.clear();
}

}  // namespace cloud
