#include "service.h"

#include <cstdio>

#include "online/wire.h"

namespace vq::server {

namespace {

std::string joinLines(const std::vector<std::string>& lines) {
  size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string out;
  out.reserve(size);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += "\r\n";
    out += lines[i];
  }
  return out;
}

std::string warriorList(Store& store, int32_t league) {
  std::vector<WarriorRow> rows = store.warriors(league);
  std::vector<std::string> lines;
  lines.reserve(rows.size());
  for (const auto& row : rows) lines.push_back(warriorLine(league, row));
  return joinLines(lines);
}

Response ok(std::string body) {
  return Response{200, std::move(body)};
}

Response run(Store& store, const Command& command) {
  if (auto* c = std::get_if<RankingRead>(&command))
    return ok(joinLines(store.rankingLines(c->board)));
  if (auto* c = std::get_if<ScoreWrite>(&command)) {
    store.submitScore(*c, encode_text(c->record));
    return ok(joinLines(store.rankingLines(c->board)));
  }
  if (auto* c = std::get_if<WarriorRead>(&command)) return ok(warriorList(store, c->league));
  if (auto* c = std::get_if<WarriorWrite>(&command)) {
    store.registerWarrior(*c, encode_text(c->record));
    return ok(warriorList(store, c->league));
  }
  if (auto* c = std::get_if<WarriorChange>(&command)) {
    if (!store.changeWarrior(*c)) return Response{404, "no such entry"};
    return ok(warriorList(store, c->league));
  }
  if (auto* c = std::get_if<ChatRead>(&command)) return ok(joinLines(store.chatLines(c->board)));
  const auto& post = std::get<ChatWrite>(command);
  store.postChat(post);
  return ok(joinLines(store.chatLines(post.board)));
}

}  // namespace

std::string warriorLine(int32_t league, const WarriorRow& row) {
  return std::to_string(row.entry) + "," + std::to_string(league) + "," + std::to_string(row.wins) +
         "," + std::to_string(row.losses) + ",+" + row.wire;
}

Response handleRequest(Store& store, RateLimiter& limiter, const RequestIn& request) {
  Program program;
  if (!programForPath(request.path, &program)) return Response{404, "not found"};
  Parsed parsed = parseRequest(program, request.method, request.query, request.body);
  // A write is counted before its checks, so a flood of bad writes is slowed down too.
  const bool write = request.method == "POST" || request.query.starts_with("change");
  if (write && !limiter.allow(request.address, request.nowMs))
    return Response{429, "too many writes, wait a minute"};
  if (!parsed.ok()) return Response{parsed.refusal().status, parsed.refusal().reason};
  try {
    return run(store, parsed.command());
  } catch (const StoreError& e) {
    std::fprintf(stderr, "velquor-server: %s\n", e.what());
    return Response{503, "storage unavailable"};
  }
}

}  // namespace vq::server
