#pragma once
// An engine with only the ad module, and readers for what the services wrote.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "platform/packages/ads/ads.h"

namespace engine::testing {

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() : ads_(engine_.addModule(std::make_unique<AdsModule>(engine_, AdsConfig{}))) {
    AdsConfig c;
    c.videoSeconds = 1.5;
    ads_.setConfig(c);
  }

  /// True when some ad event's text contains `needle`.
  bool recorded(const std::string& needle) { return rig_.eventCount("ad", needle) > 0; }
  /// True when some warning contains `needle`.
  bool warned(const std::string& needle) { return rig_.problems(needle) > 0; }
  void setFill(bool fill) {
    AdsConfig c = ads_.config();
    c.fill = fill;
    ads_.setConfig(c);
  }

  testcommon::TestEngine rig_;
  Engine& engine_ = rig_.engine();
  AdsModule& ads_;
};

}  // namespace engine::testing
