#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

// The wire format shared by the game and velquor-server. Text inside the game is UTF-8; on
// the wire it travels as CP932 turned into UTF-16, written as UTF-7 and then percent-encoded
// byte by byte. Records are plain text with two-character markers.
//
// Our UTF-7 writer puts only letters, digits, the space and ' ( ) , - . / : ? directly and
// base64-encodes everything else, "{ } [ ] #" included, so nothing a player types can ever
// show up on the wire as a marker. Every base64 run is closed with "-".

// UTF-7 of the text (as CP932 holds it: characters CP932 lacks become "?") with the first
// and the last character removed. For a text that starts and ends with a non-ASCII
// character these are the "+" opening the first run and the "-" closing the last one.
std::string encode_text(std::string_view utf8);
// The inverse: "+" + wire + "-" read as UTF-7, then through CP932 back to UTF-8. Lenient, as
// the game reads whatever a server sends: a broken run decodes to U+FFFD and never throws.
std::string decode_text(std::string_view wire);
// The server's reading: nullopt unless the text is well-formed UTF-7 (base64 runs of whole
// UTF-16 units, zero padding bits, no lone surrogates) whose characters CP932 can all hold.
std::optional<std::string> decode_text_strict(std::string_view wire);

// Every byte as "%XX", upper-case hexadecimal; nothing is left unescaped.
std::string percent_encode(std::string_view bytes);
// The server's reading of a body: nullopt unless it is made only of "%XX" triples.
std::optional<std::string> percent_decode_strict(std::string_view body);

// Offsets of a two-byte marker in the line, found by sliding a two-byte window one byte at
// a time.
std::vector<size_t> marker_positions(std::string_view line, std::string_view marker);
// The text between the k-th and the (k+1)-th occurrence of the marker (k counts from 1;
// k = 0 starts at byte 2). Without a (k+1)-th occurrence the field runs to the line's end,
// cut at 254 bytes as CP932 counts them. A k-th occurrence that is missing gives "".
std::string field_at(std::string_view line, std::string_view marker, int k);
// Cuts the text at the first separator n + 1 times and returns the last piece cut; when no
// separator is left the whole rest is the piece, and a piece past it is "" (so a missing
// field never converts).
std::string nth_piece(std::string_view text, std::string_view separator, int n);

// Record texts of the ranking and colosseum writes.
inline constexpr std::string_view kRecordHeader = "[hいk[]kあ#{";
inline constexpr std::string_view kFieldSeparator = "#{";
// The header followed by each field and its separator.
std::string record_text(const std::vector<std::string>& fields);
// Whether a decoded line is a record (holds both "k[" and "]k").
bool is_record(std::string_view decoded);
// Field k (from 1) of a decoded record line.
std::string record_field(std::string_view decoded, int k);

// The POST body of a record: "＊　" + record + "　＊", encoded, then "あ" and the decimal
// tail (0–98, drawn by the caller) in CP932 bytes, all percent-encoded.
std::string record_body(std::string_view record, int32_t tail);
// The server's unwrapping of such a body (after percent_decode_strict): the record text, or
// nullopt when the tail, the UTF-7 or the wrapper is wrong.
std::optional<std::string> unwrap_record_body(std::string_view decodedBody);
// The fields of a record text, or nullopt when the header is not at its start. A record
// with n fields ends in its n-th separator.
std::optional<std::vector<std::string>> split_record(std::string_view record);

// The chat post body before percent-encoding: "{n" name "}n" "{m" text "}m" "{t" time "}t"
// "{s+" dim level "}s" "{d+" kind "}d", name and text wrapped in full-width spaces and
// encoded.
struct ChatPost {
  std::string name, text;
  int32_t month = 1, day = 1, hour = 0, minute = 0;
  int32_t dimLevel = 0, kind = 0;
};
std::string chat_line(const ChatPost& post);
// The text between the last "{x" and the last "}x" of a raw line when both are there and
// the close lies at least two bytes after the open (so an empty field is ""); nullopt
// otherwise.
std::optional<std::string> chat_field(std::string_view line, char letter);

}  // namespace vq
