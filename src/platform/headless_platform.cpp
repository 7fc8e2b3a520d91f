/*
 * Serves the Platform calls from memory instead of devices: input events and message-box answers
 * come from queues the test fills, and everything the game sends out is recorded for the test to
 * read. Time moves only through advance, setNow and waitUntil, so a test controls every tick.
 */
#include "platform/headless_platform.h"

namespace vq {

HeadlessPlatform::HeadlessPlatform() = default;

bool HeadlessPlatform::pollEvent(InputEvent& e) {
  if (events_.empty()) return false;
  e = events_.front();
  events_.pop_front();
  return true;
}

void HeadlessPlatform::present(const Bitmap& frame) {
  lastFrame_ = frame;
  ++presentCount_;
}

// Jumps the clock to the deadline instead of sleeping; a deadline already past leaves it
// unchanged, so time here never runs backwards.
void HeadlessPlatform::waitUntil(int64_t ms) {
  if (ms > now_) now_ = ms;
}

// The box text is recorded in every case. When the queue is empty, a default answer set by the
// test takes over and the box does not count as unanswered.
MessageBoxAnswer HeadlessPlatform::messageBox(std::string_view text, MessageBoxKind kind) {
  boxes_.emplace_back(text);
  if (answers_.empty() && defaultAnswer_) {
    if (kind == MessageBoxKind::Info) return MessageBoxAnswer::Ok;
    return *defaultAnswer_ == MessageBoxAnswer::Yes ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
  }
  if (answers_.empty()) {
    // The caller decides whether this is a failure (the script runner does); the box is
    // answered as a cautious player would: OK, or No to a question.
    if (!unansweredBox_) unansweredText_ = std::string(text);
    unansweredBox_ = true;
    return kind == MessageBoxKind::Info ? MessageBoxAnswer::Ok : MessageBoxAnswer::No;
  }
  // A queued answer is used up even by an Info box, which still returns Ok; any queued answer
  // other than Yes is returned as No.
  MessageBoxAnswer a = answers_.front();
  answers_.pop_front();
  if (kind == MessageBoxKind::Info) return MessageBoxAnswer::Ok;
  return a == MessageBoxAnswer::Yes ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
}

void HeadlessPlatform::playWave(const std::string& path, int) { sounds_.push_back(path); }

bool HeadlessPlatform::musicPlay(const std::string& path) {
  music_.push_back(path);
  musicPlaying_ = true;
  return true;
}

bool HeadlessPlatform::takeMusicEnded() {
  bool e = musicEnded_;
  musicEnded_ = false;
  return e;
}

// A test's handler comes first, then the real network when enabled; with neither, the response
// carries only the error text.
HttpResponse HeadlessPlatform::http(const HttpRequest& request) {
  if (httpHandler_) return httpHandler_(request, httpCtx_);
  if (realHttp_) return curlRequest(request);
  HttpResponse r;
  r.error = "no network in headless mode";
  return r;
}

bool HeadlessPlatform::openUrl(const std::string& url) {
  urls_.push_back(url);
  return true;
}

}  // namespace vq
