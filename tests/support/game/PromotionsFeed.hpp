#pragma once

#include <string>

#include "tests/support/stage/LoopbackServer.hpp"

namespace support {

// A feed of `count` promotions, numbered from 1, each with one picture that `server` answers with
// `picture`.
inline std::string promotionsFeed(LoopbackServer& server, int count,
                                  const LoopbackServer::Reply& picture) {
  std::string list;
  for (int id = 1; id <= count; ++id) {
    const std::string url = server.serve("/" + std::to_string(id) + ".png", picture);
    list += std::string(list.empty() ? "" : ",") + R"({"ID": )" + std::to_string(id) +
            R"(, "ImgUrls": [")" + url + R"("]})";
  }
  return R"({"Code": 0, "Info": {"Promotes": [)" + list + "]}}";
}

}  // namespace support
