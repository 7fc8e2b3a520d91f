#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vq {

// Shift-JIS at the edges of the game, always code page 932 as iconv's "CP932" defines it:
// "～" is 0x8160, "－" 0x817C, "∥" 0x8161 and "￢"/"¬" 0x81CA; half-width katakana take one
// byte, every other Japanese character two. The conversion tables are built from iconv once
// per process and are read-only afterwards, so these functions are safe from any thread.
//
// CP932 also accepts a few look-alikes that it gives back as its own character ("〜" U+301C
// comes back as "～" U+FF5E, "−" U+2212 as "－"). Such text is representable; use
// normalizeForCp932 at input so that what the player sees is what a save gives back.

// The CP932 bytes of a UTF-8 text, or nullopt when any character (or a broken UTF-8 byte)
// has no CP932 code. Nothing is ever dropped or replaced here.
std::optional<std::string> utf8ToCp932(std::string_view utf8);

// For display and diagnostics only: every character without a CP932 code becomes
// `replacement`, and `replaced` lists those characters (each once, in order of appearance,
// broken UTF-8 bytes as U+FFFD) so the caller can say what was lost.
struct Cp932Lossy {
  std::string bytes;
  std::string replaced;
  int replacedCount = 0;  // every replacement, repeats included
};
Cp932Lossy utf8ToCp932Lossy(std::string_view utf8, char replacement = '?');

// UTF-8 from CP932 bytes. A byte or pair that is not CP932 becomes U+FFFD; an ASCII byte
// after a lone lead byte is kept, so one broken character never swallows the next one.
std::string cp932ToUtf8(std::string_view cp932);

// Bytes the text takes in CP932. A character without a code counts as the one byte the
// lossy conversion writes for it, so cp932Length(s) == utf8ToCp932Lossy(s).bytes.size().
int cp932Length(std::string_view utf8);
// CP932 bytes of one character: 1 or 2, or 0 when it has no code.
int cp932CharLength(char32_t cp);

// The longest leading part of the text whose CP932 length is at most maxBytes, never
// splitting a character.
std::string cutCp932(std::string_view utf8, int maxBytes);

bool representableInCp932(std::string_view utf8);
bool representableInCp932(char32_t cp);
// The characters of the text that CP932 cannot hold, each once, in order (empty when none).
std::string unrepresentableInCp932(std::string_view utf8);

// The text as it reads back after a trip through CP932 ("〜" → "～"); characters CP932
// cannot hold are left as they are.
std::string normalizeForCp932(std::string_view utf8);
// Whether the text survives a trip through CP932 unchanged.
bool roundTripsCp932(std::string_view utf8);

// False when iconv offers no "CP932" (a broken installation): every non-ASCII character
// then counts as unrepresentable instead of the game crashing.
bool cp932Available();

}  // namespace vq
