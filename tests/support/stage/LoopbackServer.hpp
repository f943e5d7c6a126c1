#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/stage/ScopedEnvironment.hpp"

namespace support {

// A real HTTP server on a free port of this machine. A path without a reply gets 404.
class LoopbackServer {
public:
  enum class Delivery {
    Whole,
    CutShort,  // promises the whole body, sends half and hangs up
    Never,     // keeps the client waiting until the server is destroyed
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::string location;  // of a redirect
    Delivery delivery = Delivery::Whole;
  };

  struct Request {
    std::string method;
    std::string path;
    std::string body;

    bool operator==(const Request&) const = default;
  };

  enum class Security { None, SelfSigned };

  explicit LoopbackServer(Security security = Security::None);
  ~LoopbackServer();

  // Answers `path`, which starts with a slash, with `reply` from now on. Returns its address.
  std::string serve(const std::string& path, Reply reply);

  std::string url(const std::string& path) const;

  // The requests so far, after waiting until there are `atLeast` of them.
  std::vector<Request> requests(std::size_t atLeast = 0) const;

private:
  ScopedEnvironment noProxy_{"no_proxy", "127.0.0.1"};
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace support
