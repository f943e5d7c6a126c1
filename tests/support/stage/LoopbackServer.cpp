#include "tests/support/stage/LoopbackServer.hpp"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

// The server's library is not built for ThreadSanitizer, which therefore misses the guards of its
// local statics and, now and then, reports two of its workers. No code of the game runs on those.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }

namespace support {
namespace {

constexpr char Host[] = "127.0.0.1";

// Its certificate is in order but for one thing: nobody vouches for it.
std::unique_ptr<httplib::Server> makeSelfSignedServer() {
  constexpr long Day = 24 * 60 * 60;
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Host),
                             -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -Day);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), Day);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
  void answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({request.method, request.path, request.body});
    changed.notify_all();

    const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{404};
    if (reply.delivery == Delivery::Never) changed.wait(lock, [this] { return closing; });
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.delivery != Delivery::CutShort) return response.set_content(reply.body, ContentType);
    response.set_content_provider(reply.body.size(), ContentType,
                                  [reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                    sink.write(reply.body.data(), reply.body.size() / 2);
                                    return false;
                                  });
  }

  static constexpr const char* ContentType = "application/octet-stream";

  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;
  bool closing = false;

  std::unique_ptr<httplib::Server> server;
  std::string origin;
  std::jthread thread;
};

LoopbackServer::LoopbackServer(Security security) : state_(std::make_unique<State>()) {
  State& state = *state_;
  const bool plain = security == Security::None;
  state.server = plain ? std::make_unique<httplib::Server>() : makeSelfSignedServer();
  const httplib::Server::Handler answer = std::bind_front(&State::answer, &state);
  state.server->Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
  // An idle connection would hold up the destructor.
  state.server->set_keep_alive_max_count(1);
  // The default options share a port with any other server that asks for it.
  state.server->set_socket_options([](socket_t) {});
  const int port = state.server->bind_to_any_port(Host);
  if (port < 0) throw std::runtime_error("No port to listen on");
  state.origin = std::string(plain ? "http://" : "https://") + Host + ':' + std::to_string(port);
  state.thread = std::jthread([&state] { state.server->listen_after_bind(); });
  // A server that is not yet running ignores `stop`.
  while (!state.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  const std::scoped_lock lock(state_->mutex);
  state_->closing = true;
  state_->changed.notify_all();
  state_->server->stop();
}

std::string LoopbackServer::serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(state_->mutex);
  state_->replies[path] = std::move(reply);
  return url(path);
}

std::string LoopbackServer::url(const std::string& path) const { return state_->origin + path; }

std::vector<LoopbackServer::Request> LoopbackServer::requests(std::size_t atLeast) const {
  std::unique_lock lock(state_->mutex);
  state_->changed.wait(lock, [&] { return state_->requests.size() >= atLeast; });
  return state_->requests;
}

}  // namespace support
