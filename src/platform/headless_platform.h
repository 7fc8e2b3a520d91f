#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace vq {

// No window, no sound device: a clock the caller drives, events the caller feeds, and
// message-box answers queued in advance. Everything the game asked for is recorded so tests
// can look at it.
class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();

  // Test and script controls.
  void advance(int64_t ms) { now_ += ms; }
  void setNow(int64_t ms) { now_ = ms; }
  void push(const InputEvent& e) { events_.push_back(e); }
  void queueAnswer(MessageBoxAnswer a) { answers_.push_back(a); }
  // The answer a box gets when none is queued (nullopt: such a box counts as unanswered).
  void setDefaultAnswer(std::optional<MessageBoxAnswer> a) { defaultAnswer_ = a; }
  void setLocalTime(const LocalDateTime& t) { localTime_ = t; }
  void finishMusic() { musicEnded_ = true; }
  void setHttpHandler(HttpResponse (*handler)(const HttpRequest&, void*), void* ctx) {
    httpHandler_ = handler;
    httpCtx_ = ctx;
  }
  // Real network for http() (tests against a local server); off by default.
  void setRealHttp(bool on) { realHttp_ = on; }

  // What happened.
  const Bitmap& lastFrame() const { return lastFrame_; }
  int presentCount() const { return presentCount_; }
  const std::vector<std::string>& soundsPlayed() const { return sounds_; }
  const std::vector<std::string>& musicPlayed() const { return music_; }
  bool musicPlaying() const { return musicPlaying_; }
  const std::vector<std::string>& messageBoxes() const { return boxes_; }
  const std::vector<std::string>& urlsOpened() const { return urls_; }
  // Set when a message box opened with no answer queued (it was answered No / Ok).
  bool unansweredBox() const { return unansweredBox_; }
  const std::string& unansweredBoxText() const { return unansweredText_; }
  size_t pendingAnswers() const { return answers_.size(); }
  bool textInputActive() const { return textInput_; }

  int64_t nowMs() override { return now_; }
  LocalDateTime localTime() override { return localTime_; }
  bool pollEvent(InputEvent& e) override;
  void present(const Bitmap& frame) override;
  void waitUntil(int64_t ms) override;
  void setTitle(std::string_view) override {}
  void startTextInput(Rect) override { textInput_ = true; }
  void stopTextInput() override { textInput_ = false; }
  std::string clipboardText() override { return clipboard_; }
  void setClipboardText(std::string_view t) override { clipboard_ = std::string(t); }
  MessageBoxAnswer messageBox(std::string_view text, MessageBoxKind kind) override;
  void playWave(const std::string& path, int volumeCentibel) override;
  bool musicPlay(const std::string& path) override;
  void musicStop() override { musicPlaying_ = false; }
  void musicRewind() override {}
  bool takeMusicEnded() override;
  HttpResponse http(const HttpRequest& request) override;
  bool openUrl(const std::string& url) override;

 private:
  int64_t now_ = 0;
  LocalDateTime localTime_{2026, 12, 12, 12, 0, 0, 0};
  std::deque<InputEvent> events_;
  std::deque<MessageBoxAnswer> answers_;
  std::optional<MessageBoxAnswer> defaultAnswer_;
  Bitmap lastFrame_;
  int presentCount_ = 0;
  std::vector<std::string> sounds_, music_, boxes_, urls_;
  bool musicPlaying_ = false;
  bool musicEnded_ = false;
  bool unansweredBox_ = false;
  std::string unansweredText_;
  std::string clipboard_;
  bool textInput_ = false;
  bool realHttp_ = false;
  HttpResponse (*httpHandler_)(const HttpRequest&, void*) = nullptr;
  void* httpCtx_ = nullptr;
};

}  // namespace vq
