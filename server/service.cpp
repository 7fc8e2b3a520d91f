/*
 * Turns one request into one answer. handleRequest maps the path to a program, parses the request,
 * applies the write limit and then hands the command to run. run performs any write on the Store
 * and answers with the current list for that board or league, or with 404 when a change names no
 * entry. Lists go through list, which uses the optional AnswerCache keyed by program and number
 * and checked against Store::listVersion. A StoreError thrown on the way becomes a 503.
 */
#include "service.h"

#include <cstdio>

#include "online/wire.h"

namespace vq::server {

namespace {

// Lines are joined by CRLF with none after the last, so an empty list gives an empty body; the
// reserve counts two bytes per line, one pair more than is written.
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

// Colosseum rows are turned into text here through warriorLine; the other two programs already
// store finished lines.
std::string readList(Store& store, Program program, int32_t n) {
  switch (program) {
    case Program::Ranking: return joinLines(store.rankingLines(n));
    case Program::Colosseum: {
      std::vector<WarriorRow> rows = store.warriors(n);
      std::vector<std::string> lines;
      lines.reserve(rows.size());
      for (const auto& row : rows) lines.push_back(warriorLine(n, row));
      return joinLines(lines);
    }
    case Program::Chat: return joinLines(store.chatLines(n));
  }
  return {};
}

// The list's answer. The version is read before the list, so a list cached under a version
// is never older than that version.
Response list(Store& store, AnswerCache* cache, Program program, int32_t n) {
  // With no cache every call reads the whole list.
  if (!cache) return Response{200, readList(store, program, n)};
  const int64_t version = store.listVersion(program, n);
  if (auto hit = cache->find(program, n, version)) return Response{200, *hit};
  // The body is shared, so the cache and later hits hold the same string without copying it again.
  auto body = std::make_shared<const std::string>(readList(store, program, n));
  cache->put(program, n, version, body);
  return Response{200, *body};
}

// A write is answered with the list it changed, read after the write, so the writer sees its own
// entry.
Response run(Store& store, AnswerCache* cache, const Command& command) {
  if (auto* c = std::get_if<RankingRead>(&command)) return list(store, cache, Program::Ranking, c->board);
  if (auto* c = std::get_if<ScoreWrite>(&command)) {
    store.submitScore(*c, encode_text(c->record));
    return list(store, cache, Program::Ranking, c->board);
  }
  if (auto* c = std::get_if<WarriorRead>(&command)) return list(store, cache, Program::Colosseum, c->league);
  if (auto* c = std::get_if<WarriorWrite>(&command)) {
    store.registerWarrior(*c, encode_text(c->record));
    return list(store, cache, Program::Colosseum, c->league);
  }
  if (auto* c = std::get_if<WarriorChange>(&command)) {
    if (!store.changeWarrior(*c)) return Response{404, "no such entry"};
    return list(store, cache, Program::Colosseum, c->league);
  }
  if (auto* c = std::get_if<ChatRead>(&command)) return list(store, cache, Program::Chat, c->board);
  // By elimination the only type left of the seven is ChatWrite.
  const auto& post = std::get<ChatWrite>(command);
  store.postChat(post);
  return list(store, cache, Program::Chat, post.board);
}

}  // namespace

std::string warriorLine(int32_t league, const WarriorRow& row) {
  return std::to_string(row.entry) + "," + std::to_string(league) + "," + std::to_string(row.wins) +
         "," + std::to_string(row.losses) + ",+" + row.wire;
}

std::shared_ptr<const std::string> AnswerCache::find(Program program, int32_t n, int64_t version) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find({program, n});
  // A stored answer under any other version counts as a miss, so the caller reads the list again.
  if (it == entries_.end() || it->second.version != version) return nullptr;
  return it->second.body;
}

void AnswerCache::put(Program program, int32_t n, int64_t version,
                      std::shared_ptr<const std::string> body) {
  std::lock_guard lock(mutex_);
  Entry& e = entries_[{program, n}];
  // A put carrying an older version than the stored one is dropped, so a slow request cannot
  // replace a newer answer; the default of -1 lets the first put of a key through.
  if (version >= e.version) e = Entry{version, std::move(body)};
}

Response handleRequest(Store& store, RateLimiter& limiter, const RequestIn& request,
                       AnswerCache* cache) {
  Program program;
  // The path is checked before anything else, so an unknown path is a 404 whatever its query or
  // method.
  if (!programForPath(request.path, &program)) return Response{404, "not found"};
  Parsed parsed = parseRequest(program, request.method, request.query, request.body);
  // A write is counted before its checks, so a flood of bad writes is slowed down too.
  const bool write = request.method == "POST" || request.query.starts_with("change");
  if (write && !limiter.allow(request.address, request.nowMs))
    return Response{429, "too many writes, wait a minute"};
  // Refusals are returned only after the limit, so a refused write still uses up a token.
  if (!parsed.ok()) return Response{parsed.refusal().status, parsed.refusal().reason};
  try {
    return run(store, cache, parsed.command());
  } catch (const StoreError& e) {
    // Storage failures are logged with their message but the client only gets the short reason.
    std::fprintf(stderr, "velquor-server: %s\n", e.what());
    return Response{503, "storage unavailable"};
  }
}

}  // namespace vq::server
