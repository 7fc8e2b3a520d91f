#include "save/save_format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

#include "save/save_layout.h"
#include "text/cp932.h"
#include "text/utf8.h"

namespace vq {

namespace {

bool isAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Writes into a buffer it keeps larger than what is written, so that a number line is a
// conversion and a store, not a chain of appends that each check the room left.
class LineWriter {
 public:
  LineWriter(std::string& out, std::vector<SaveTextProblem>* problems)
      : out_(out), problems_(problems) {
    out_.resize(size_t(kSaveLineCount) * 6 + 64 * 1024);
  }
  ~LineWriter() { out_.resize(used_); }

  void num(const int32_t& x) {
    room(kMaxNumberLine);
    char* p = out_.data() + used_;
    // Most of the file is counts of cards never met: single digits, written without to_chars.
    char* e = p;
    if (uint32_t(x) < 10) *e++ = char('0' + x);
    else e = std::to_chars(p, p + kMaxNumberLine, x).ptr;
    e[0] = '\r';
    e[1] = '\n';
    used_ += size_t(e + 2 - p);
    ++line_;
  }
  void cardId(const int32_t& x) { num(x); }
  void unused() { num(kSaveLine2); }

  void text(const std::string& s) {
    if (s.find_first_of("\r\n") != std::string::npos) {
      std::string flat = s;
      for (char& c : flat)
        if (c == '\r' || c == '\n') c = ' ';
      textLine(flat);
    } else {
      textLine(s);
    }
  }

 private:
  static constexpr size_t kMaxNumberLine = 16;  // "-2147483648\r\n" with room to spare

  void room(size_t n) {
    if (used_ + n > out_.size()) out_.resize(std::max(out_.size() * 2, used_ + n));
  }
  void put(std::string_view bytes) {
    room(bytes.size() + 2);
    std::memcpy(out_.data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
    out_[used_++] = '\r';
    out_[used_++] = '\n';
    ++line_;
  }
  void textLine(std::string_view s) {
    if (isAscii(s)) {
      put(s);
    } else if (auto bytes = utf8ToCp932(s)) {
      put(*bytes);
    } else {
      Cp932Lossy lossy = utf8ToCp932Lossy(s);
      if (problems_) problems_->push_back({line_, lossy.replaced});
      put(lossy.bytes);
    }
  }

  std::string& out_;
  std::vector<SaveTextProblem>* problems_;
  size_t used_ = 0;
  int32_t line_ = 1;
};

class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : pos_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  void num(int32_t& x) {
    // Nearly every line is a plain number: read it in the same pass that finds the line end.
    // Everything else (the end of the file, spaces, errors) takes the slow path.
    if (end_ - pos_ > kMaxFastDigits + 2 && result_.ok()) {
      const char* p = pos_;
      const bool negative = *p == '-';
      p += negative;
      const char* digits = p;
      uint64_t v = 0;
      while (static_cast<unsigned char>(*p - '0') < 10 && p - digits < kMaxFastDigits)
        v = v * 10 + uint64_t(*p++ - '0');
      const char* q = p + (*p == '\r');
      const int64_t signedValue = negative ? -int64_t(v) : int64_t(v);
      if (p > digits && *q == '\n' && signedValue >= INT32_MIN && signedValue <= INT32_MAX) {
        x = int32_t(signedValue);
        pos_ = q + 1;
        ++lineNo_;
        ++linesSeen_;
        return;
      }
    }
    numSlow(x);
  }
  // Card ids index arrays of 7000: the load puts one out of range back to no card
  // (save_ranges.cpp), with every other range check.
  void cardId(int32_t& x) { num(x); }
  void unused() {
    int32_t ignored = 0;
    num(ignored);
  }
  void text(std::string& s) {
    std::string_view line;
    if (!next(line)) {
      if (atEnd_ && result_.ok()) s.clear();
      return;
    }
    if (isAscii(line)) {
      s.assign(line);
      return;
    }
    std::string utf8 = cp932ToUtf8(line);
    // U+FFFD has no code in CP932, so here it only ever stands for bytes that were not CP932.
    if (utf8.find("\xEF\xBF\xBD") != std::string::npos) return fail(SaveReadStatus::BadText, line);
    s = std::move(utf8);
  }

  SaveReadResult finish() {
    std::string_view ignored;
    while (next(ignored)) {
    }
    result_.linesInFile = linesSeen_;
    return result_;
  }

 private:
  static constexpr int kMaxFastDigits = 10;  // any int32 with room to spare in a uint64

  // False past the end of the file (then atEnd_) and after an error.
  bool next(std::string_view& line) {
    if (!result_.ok()) return false;
    ++lineNo_;
    if (pos_ == end_) {
      atEnd_ = true;
      return false;
    }
    const size_t rest = size_t(end_ - pos_);
    const char* nl = static_cast<const char*>(std::memchr(pos_, '\n', rest));
    const size_t len = nl ? size_t(nl - pos_) : rest;
    line = std::string_view(pos_, len);
    pos_ = nl ? nl + 1 : end_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++linesSeen_;
    return true;
  }

  [[gnu::noinline]] void numSlow(int32_t& x) {
    std::string_view line;
    if (!next(line)) {
      if (atEnd_ && result_.ok()) x = 0;
      return;
    }
    int32_t parsed = 0;
    if (!parseNumber(line, parsed)) return fail(SaveReadStatus::BadNumber, line);
    x = parsed;
  }

  // The general rule, for lines the fast path does not take: spaces around the number are
  // allowed, anything else is not.
  static bool parseNumber(std::string_view s, int32_t& out) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
  }

  void fail(SaveReadStatus status, std::string_view line) {
    result_.status = status;
    result_.badLine = lineNo_;
    result_.lineText = utf8Sanitize(cp932ToUtf8(line.substr(0, 60)));
  }

  const char* pos_;
  const char* end_;
  int32_t lineNo_ = 0;     // lines asked for, those past the end included
  int32_t linesSeen_ = 0;  // lines the file really has
  bool atEnd_ = false;
  SaveReadResult result_;
};

}  // namespace

std::string encodeSave(const tmy& my, std::vector<SaveTextProblem>* problems) {
  std::string out;
  {
    LineWriter w(out, problems);
    visitSaveLines(w, my);
  }
  return out;
}

SaveReadResult decodeSave(std::string_view bytes, tmy& my) {
  LineReader r(bytes);
  visitSaveLines(r, my);
  SaveReadResult result = r.finish();
  if (result.ok() && result.linesInFile < kSaveNameLine) result.status = SaveReadStatus::CutShort;
  return result;
}

std::string describeReadProblem(const SaveReadResult& r) {
  switch (r.status) {
    case SaveReadStatus::Ok:
      return std::string();
    case SaveReadStatus::BadNumber:
      return std::to_string(r.badLine) + "行目は数値のはずですが「" + r.lineText + "」になっています。";
    case SaveReadStatus::BadText:
      return std::to_string(r.badLine) + "行目に Shift-JIS として読めない文字があります。";
    case SaveReadStatus::CutShort:
      return "ファイルが " + std::to_string(r.linesInFile) + "行目で途切れています。";
  }
  return std::string();
}

}  // namespace vq
