// Arbitrary requests through the server's reading of them. Nothing may crash; a refusal is
// always a 4xx with a reason; and whatever is accepted reads back the same when the game's
// own writer builds it again, so the server never stores what the game could not have sent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "online/wire.h"
#include "request.h"
#include "text/utf8.h"

namespace {

using namespace vq::server;

void check(bool ok) {
  if (!ok) std::abort();
}

void checkAccepted(const Command& command, Program program, std::string_view method,
                   std::string_view query) {
  if (auto* w = std::get_if<ScoreWrite>(&command)) {
    check(vq::utf8Valid(w->record) && vq::utf8Valid(w->name));
    Parsed again = parseRequest(program, method, query, vq::record_body(w->record, 7));
    check(again.ok());
    const auto& w2 = std::get<ScoreWrite>(again.command());
    check(w2.record == w->record && w2.name == w->name && w2.score == w->score &&
          w2.playerId == w->playerId && w2.board == w->board);
  } else if (auto* w = std::get_if<WarriorWrite>(&command)) {
    check(vq::utf8Valid(w->record));
    Parsed again = parseRequest(program, method, query, vq::record_body(w->record, 98));
    check(again.ok() && std::get<WarriorWrite>(again.command()).record == w->record);
  } else if (auto* w = std::get_if<ChatWrite>(&command)) {
    for (char c : w->line) check(c >= 0x20 && c < 0x7F);
    Parsed again = parseRequest(program, method, query, vq::percent_encode(w->line));
    check(again.ok() && std::get<ChatWrite>(again.command()).line == w->line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // First byte: the program and the method; then the query up to the first newline; then
  // the body. A body that is not "%XX" triples is mostly refused early, so half the inputs
  // have theirs percent-encoded here to reach the record and chat checks.
  const Program program = Program(data[0] % 3);
  const std::string_view method = (data[0] & 4) ? "POST" : "GET";
  const bool encode = data[0] & 8;
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  size_t newline = rest.find('\n');
  std::string_view query = rest.substr(0, newline);
  std::string body(newline == std::string_view::npos ? std::string_view()
                                                     : rest.substr(newline + 1));
  if (encode) body = vq::percent_encode(body);

  Parsed parsed = parseRequest(program, method, query, body);
  if (!parsed.ok()) {
    check(parsed.refusal().status >= 400 && parsed.refusal().status < 500);
    check(!parsed.refusal().reason.empty());
    return 0;
  }
  checkAccepted(parsed.command(), program, method, query);
  return 0;
}
