#pragma once
// The machine as the bot sees it: a clock it drives, no window, no sound, no network, no
// saves kept, and every question answered yes. Unlike the headless platform of the scripts it keeps no record
// of what was played or asked, so a journey of a thousand trips runs in constant memory.
#include <cstdint>
#include <deque>
#include <string>

#include "platform/platform.h"

namespace vq::sim {

class SimPlatform : public Platform {
 public:
  void setNow(int64_t ms) { now_ = ms; }
  void push(const InputEvent& e) { events_.push_back(e); }
  // The text of the last question asked, and how many were asked so far.
  const std::string& lastQuestion() const { return lastQuestion_; }
  int64_t questions() const { return questions_; }

  int64_t nowMs() override { return now_; }
  LocalDateTime localTime() override { return {2026, 12, 12, 12, 0, 0, 0}; }
  bool pollEvent(InputEvent& e) override;
  void present(const Bitmap&) override {}
  void waitUntil(int64_t ms) override {
    if (ms > now_) now_ = ms;
  }
  void setTitle(std::string_view) override {}
  void startTextInput(Rect) override {}
  void stopTextInput() override {}
  std::string clipboardText() override { return {}; }
  void setClipboardText(std::string_view) override {}
  MessageBoxAnswer messageBox(std::string_view text, MessageBoxKind kind) override;
  void playWave(const std::string&, int) override {}
  bool musicPlay(const std::string&) override { return true; }
  void musicStop() override {}
  void musicRewind() override {}
  bool takeMusicEnded() override { return false; }
  HttpResponse http(const HttpRequest&) override;
  bool openUrl(const std::string&) override { return true; }
  bool keepsSaves() override { return false; }

 private:
  int64_t now_ = 0;
  std::deque<InputEvent> events_;
  std::string lastQuestion_;
  int64_t questions_ = 0;
};

}  // namespace vq::sim
