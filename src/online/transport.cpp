// One request to the game server: synchronous, on the interface thread, with the busy flag
// up while it blocks.
#include "online/transport.h"

#include "game.h"
#include "shell/log.h"

namespace vq {

namespace {

// Shown when libcurl cannot even start a transfer (out of memory, a broken installation).
constexpr std::string_view kNoClientText = "1x.HTTP通信(libcurl)生成に失敗";

std::vector<std::string> splitLines(std::string_view body) {
  std::vector<std::string> lines;
  while (!body.empty()) {
    const size_t nl = body.find('\n');
    std::string_view line = body.substr(0, nl);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    if (nl == std::string_view::npos) break;
    body.remove_prefix(nl + 1);
  }
  return lines;
}

}  // namespace

int32_t http_request(Game& g, const OnlineCall& call) {
  OnlineState& o = g.online;
  o.busy = 1;
  o.responseLines.clear();
  o.status = call.texts.inProgress;

  HttpRequest req;
  req.method = std::string(call.method);
  req.url = "http://" + g.server + std::string(call.program) + "?" + call.query;
  if (call.method == "POST") req.body = call.body;
  req.timeouts = {call.timeoutMs, call.timeoutMs, call.timeoutMs, call.timeoutMs};
  req.maxBody = kMaxResponseBytes;
  const HttpResponse res = g.platform->http(req);
  g.platform->dropQueuedClicks();
  o.busy = 0;

  if (res.noClient) {
    if (call.boxWhenNoClient)
      g.platform->messageBox(kNoClientText, MessageBoxKind::Info);
    else
      o.status = kNoClientText;
    return -1;
  }
  const bool arrived = res.ok && res.status == 200;
  if (arrived)
    o.responseLines = splitLines(res.body);
  else
    o.status = kTimeoutStatus;

  if (call.chat) {
    // A failed chat request keeps the time-out text, so the player sees why nothing came.
    if (arrived) o.status = call.texts.done;
    return arrived ? 0 : -1;
  }
  if (o.status.starts_with(call.texts.prefix)) {
    o.status = call.texts.done;
    return 0;
  }
  if (!call.texts.failed.empty()) o.status = call.texts.failed;
  return -1;
}

std::string_view clip_text(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t n = maxBytes;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return text.substr(0, n);
}

bool log_server_message(Game& g, std::string_view raw, int32_t& logged, bool orReversed) {
  constexpr int32_t kLoggedPerAnswer = 20;
  if (!raw.starts_with("[m") && !(orReversed && raw.starts_with("m["))) return false;
  if (logged++ < kLoggedPerAnswer) addLog(g, clip_text(raw), "pink2");
  return true;
}

std::string wire_player_name(const Game& g) {
  return g.my.name == "portal5566" ? "GM" : g.my.name;
}

}  // namespace vq
