#pragma once

#include <string>

#include "platform/prefs/text_slot_preferences.h"

namespace web {

// The preferences' text in the browser's local storage under one key; a damaged text is kept
// under <key>.corrupt, then .corrupt.1, ..., never overwriting an earlier one. Which tab saves is
// the page's claim (page/storage.js), made before the game starts.
class LocalStorageSlot : public engine::TextSlot {
 public:
  explicit LocalStorageSlot(std::string key) : key_(std::move(key)) {}

  Contents Read(std::string* text, std::string* problem) override;
  bool Write(std::string_view text, std::string* error) override;
  std::optional<std::string> SetAside(std::string* error) override;
  Claim ClaimSaving(std::string* detail) override;
  std::string Describe() const override;

 private:
  static Contents ReadKey(std::string_view key, std::string* text);
  static bool WriteKey(std::string_view key, std::string_view text, std::string* error);

  std::string key_;
};

}  // namespace web
