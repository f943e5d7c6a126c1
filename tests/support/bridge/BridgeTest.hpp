#pragma once

#include <gmock/gmock.h>

#include "platform/stage/core/Shared.hpp"
#include "tests/support/bridge/RecordingHost.hpp"
#include "tests/support/stage/LogCapture.hpp"

namespace support {

// A test that leaves no host class and no loaded plugin behind.
class BridgeTest : public testing::Test {
protected:
  ~BridgeTest() override { stage::destroySharedObjects(); }

  LogCapture log_;
};

}  // namespace support
