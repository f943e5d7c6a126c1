/*
 * Drives a client against a loopback server and checks when, where and how often its two hooks
 * run. A request leaves with send, has its onArrival run off the main thread, and keeps its
 * callback back until deliverResponses is called, which runs it on the calling thread. So a test
 * sends, waits for the client to be idle and only then delivers; fetch does these three in turn
 * for one request.
 */
#include <gmock/gmock.h>

#include <optional>
#include <thread>

#include "platform/stage/io/HttpClient.hpp"
#include "tests/support/stage/LoopbackServer.hpp"
#include "tests/support/stage/TemporaryFolder.hpp"

namespace stage {
namespace {

using support::LoopbackServer;
using enum LoopbackServer::Delivery;
using enum HttpRequest::Method;

struct Http : testing::Test {
  // The callback stores into a local by reference, so it has to run before this returns. If it
  // never ran, value() throws and the test fails here rather than go on with an empty response.
  HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> received;
    client.send(std::move(request), [&](const HttpResponse& response) { received = response; });
    client.waitUntilIdle();
    client.deliverResponses();
    return received.value();
  }

  // Members are destroyed in reverse order, so the client goes before the server that it talks to.
  LoopbackServer server;
  HttpClient client;
};

TEST_F(Http, CallbacksRunOnceOnTheMainThreadWhenDeliveredAndMaySendAgain) {
  // The length is given because a string made from the bare literal would end at the zero byte,
  // after "a".
  const std::string url = server.serve("/a", {.body = std::string("a\0b", 3)});
  std::vector<std::string> received;
  const auto record = [&, main = std::this_thread::get_id()](const HttpResponse& response) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    EXPECT_TRUE(response.isOk());
    EXPECT_EQ(response.body, std::string("a\0b", 3));
    received.push_back(response.tag);
  };
  // A request without a callback is allowed, and adds nothing to the tags expected below.
  client.send({url}, nullptr);
  client.send({.url = url, .tag = "first"}, [&](const HttpResponse& response) {
    record(response);
    client.send({.url = url, .tag = "second"}, record);
  });
  client.waitUntilIdle();
  EXPECT_TRUE(received.empty());

  // The first round delivers "first", whose callback sends "second"; the next round delivers that.
  // The third would show a callback that ran twice.
  for (int frame = 0; frame < 3; ++frame) {
    client.deliverResponses();
    client.waitUntilIdle();
  }
  EXPECT_THAT(received, testing::ElementsAre("first", "second"));
}

TEST_F(Http, WorkOnArrivalRunsOffTheMainThreadBeforeTheCallback) {
  const std::string url = server.serve("/picture", {.body = "pixels"});
  const auto main = std::this_thread::get_id();
  std::vector<std::string> seen;
  // The hook gets the response by mutable reference, so what it writes is what the callback sees:
  // "pixels" goes in and "decoded" comes out.
  const HttpResponse response = fetch({.url = url, .onArrival = [&](HttpResponse& arrived) {
                                         EXPECT_NE(std::this_thread::get_id(), main);
                                         seen.push_back(arrived.body);
                                         arrived.body = "decoded";
                                       }});
  EXPECT_THAT(seen, testing::ElementsAre("pixels"));
  EXPECT_EQ(response.body, "decoded");

  // Also for what fails.
  EXPECT_EQ(fetch({.url = "http://127.0.0.1:1/none",
                   .onArrival = [](HttpResponse& arrived) { arrived.error = "seen"; }})
                .error,
            "seen");
}

TEST_F(Http, SendsEachMethodFollowsRedirectsAndHandsOnErrorPages) {
  const std::string url = server.serve("/busy", {.status = 503, .body = "later"});
  const HttpResponse response = fetch({server.serve("/old", {.status = 302, .location = url})});
  // An error page is still a completed exchange: succeeded tells of the transfer, isOk also of the
  // status, here 503.
  EXPECT_TRUE(response.succeeded);
  EXPECT_FALSE(response.isOk());
  EXPECT_EQ(response.status, 503);
  EXPECT_EQ(response.body, "later");

  // All three are given the same body, but DELETE is expected to reach the server without it.
  for (const auto method : {Post, Put, Delete}) fetch({url, method, "x=1"});
  const std::vector<LoopbackServer::Request> expected{{"GET", "/old"},
                                                      {"GET", "/busy"},
                                                      {"POST", "/busy", "x=1"},
                                                      {"PUT", "/busy", "x=1"},
                                                      {"DELETE", "/busy"}};
  EXPECT_EQ(server.requests(), expected);
}

TEST_F(Http, WhatIsUnsafeEndlessOrIncompleteFailsWithoutABody) {
  const support::TemporaryFolder folder;
  const std::string file = "file://" + folder.write("secret", "secret");
  // The large body has ten bytes against a limit of nine, so it fails by a single byte.
  const HttpRequest requests[] = {
      {""},
      {file},
      {server.serve("/to-file", {.status = 302, .location = file})},
      {server.serve("/circle", {.status = 302, .location = "/circle"})},
      {server.serve("/half", {.body = "0123456789", .delivery = CutShort})},
      {.url = server.serve("/large", {.body = "0123456789"}), .maxResponseSize = 9},
      {.url = server.serve("/slow", {.delivery = Never}), .timeout = std::chrono::milliseconds(1)},
  };
  for (const HttpRequest& request : requests) {
    const HttpResponse response = fetch(request);
    EXPECT_FALSE(response.succeeded) << request.url;
    EXPECT_EQ(response.body, "");
    EXPECT_NE(response.error, "");
  }
}

TEST_F(Http, AServerThatNobodyVouchesForIsToldNothing) {
  LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
  const HttpResponse response = fetch({impostor.serve("/feed", {.body = "{}"})});
  EXPECT_FALSE(response.succeeded);
  EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
  // The handshake fails before the request is written, so not even its path is recorded.
  EXPECT_TRUE(impostor.requests().empty());
}

TEST_F(Http, AStalledRequestHoldsUpNeitherOthersNorTheShutdown) {
  // Destroyed at the end of the test with its first request still open. A destructor that waited
  // for it would take up to an hour.
  HttpClient leaving;
  leaving.send(
      {.url = server.serve("/slow", {.delivery = Never}), .timeout = std::chrono::hours(1)},
      [](const HttpResponse&) { ADD_FAILURE() << "The callback ran"; });
  server.requests(1);

  // Polls for the answer instead of waiting for an idle client, since the stalled request keeps
  // this one busy.
  bool answered = false;
  leaving.send({server.url("/other")}, [&](const HttpResponse&) { answered = true; });
  while (!answered) leaving.deliverResponses();
}

}  // namespace
}  // namespace stage
