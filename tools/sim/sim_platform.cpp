/*
 * Gives the few platform calls that need logic: events are taken from the queue filled by push(),
 * questions are recorded and answered Yes or Ok, and HTTP requests always fail.
 */
#include "sim_platform.h"

namespace vq::sim {

bool SimPlatform::pollEvent(InputEvent& e) {
  if (events_.empty()) return false;
  e = events_.front();
  events_.pop_front();
  return true;
}

MessageBoxAnswer SimPlatform::messageBox(std::string_view text, MessageBoxKind kind) {
  lastQuestion_ = std::string(text);
  ++questions_;
  return kind == MessageBoxKind::YesNo ? MessageBoxAnswer::Yes : MessageBoxAnswer::Ok;
}

HttpResponse SimPlatform::http(const HttpRequest&) {
  HttpResponse r;
  r.error = "the bot plays offline";
  return r;
}

}  // namespace vq::sim
