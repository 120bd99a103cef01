#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "platform/analytics/analytics.h"

namespace engine {

// Hands each event to a function, e.g. one that prints it with the current game time.
class CallbackAnalyticsSink : public AnalyticsSink {
 public:
  using Callback = std::function<void(std::string_view name)>;

  explicit CallbackAnalyticsSink(Callback callback) : callback_(std::move(callback)) {}
  void OnEvent(std::string_view name) override {
    if (callback_) callback_(name);
  }

 private:
  Callback callback_;
};

}  // namespace engine
