/*
 * Puts the monkey to work in two tests: a seeded run that prints its tally and must finish a game,
 * and a scripted way out past a notice from the feed.
 */
#include "tests/proofs/Monkey.hpp"

#include <iostream>

#include "Classes/interfaces/home-scene/layer/ExitDialog.hpp"
#include "Classes/interfaces/home-scene/layer/NotifyDialog.hpp"
#include "tests/proofs/Proof.hpp"

namespace proofs {
namespace {

TEST_F(Monkey, BreaksNothingAndLosesNoChip) {
  play(setting("MONKEY_SEED", 1), setting("MONKEY_INPUTS", 1'000));
  for (const auto& [what, times] : reached) std::cout << times << '\t' << what << '\n';
  EXPECT_GT(reached["games finished"], 0u) << "a monkey that gets nowhere proves nothing";
}

// Back leaves a notice from the feed open.
TEST_F(Monkey, LeavesPastANoticeThatBackDoesNotClose) {
  support::LoopbackServer server;
  launch(
      {.feedUrl = server.serve(
           "/feed", {.body = R"({"Code": -1, "Message": "News", "Url": "https://example.org"})"})});
  // The notice has to be up first; otherwise Back would be tried without it and prove nothing.
  ASSERT_TRUE(runUntil([] { return find<morvantelisk::NotifyDialog>() != nullptr; }));
  leaveByBack();
  EXPECT_TRUE(find<morvantelisk::ExitDialog>());
}

}  // namespace
}  // namespace proofs
