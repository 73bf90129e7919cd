#pragma once
// An engine with only the ad module, frames at 60 per second, and readers for what the
// services wrote.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/packages/ads/ads.h"

namespace engine::testing {

class AdsTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  AdsTest() : ads_(engine_.addModule(std::make_unique<AdsModule>(engine_, AdsConfig{}))) {
    AdsConfig c;
    c.videoSeconds = 1.5;
    ads_.setConfig(c);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.frame(kFrame);
  }
  /// True when some ad event's text contains `needle`.
  bool recorded(const std::string& needle) {
    for (const auto& e : engine_.timeline().events())
      if (e.kind == "ad" && e.text.find(needle) != std::string::npos) return true;
    return false;
  }
  /// True when some warning contains `needle`.
  bool warned(const std::string& needle) {
    for (const auto& l : engine_.log().lines())
      if (l.level == LogLevel::Warning && l.text.find(needle) != std::string::npos) return true;
    return false;
  }
  void setFill(bool fill) {
    AdsConfig c = ads_.config();
    c.fill = fill;
    ads_.setConfig(c);
  }

  Engine engine_;
  AdsModule& ads_;
};

}  // namespace engine::testing
