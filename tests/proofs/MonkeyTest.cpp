#include "tests/proofs/Monkey.hpp"

#include <iostream>

#include "tests/proofs/Proof.hpp"

namespace proofs {
namespace {

TEST_F(Monkey, BreaksNothingAndLosesNoChip) {
  play(setting("MONKEY_SEED", 1), setting("MONKEY_INPUTS", 1'000));
  for (const auto& [what, times] : reached) std::cout << times << '\t' << what << '\n';
  EXPECT_GT(reached["games finished"], 0u) << "a monkey that gets nowhere proves nothing";
}

}  // namespace
}  // namespace proofs
