#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"

namespace vq {

struct LocalDateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

enum class Key {
  Unknown, Escape, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab,
  PageUp, PageDown, F11, Space, A, C, V, X, Z
};

struct InputEvent {
  enum class Type { MouseDown, MouseUp, MouseMove, Wheel, KeyDown, TextInput, TextEditing, Quit };
  Type type = Type::MouseMove;
  int x = 0, y = 0;     // picture coordinates, 0…799 / 0…599 (mapped back from the window)
  bool right = false;   // mouse buttons: right (true) or left (false)
  Key key = Key::Unknown;
  bool ctrl = false, shift = false, alt = false;
  std::string text;     // TextInput: committed UTF-8; TextEditing: the composition
  int editCursor = 0;   // TextEditing: cursor inside the composition, in characters
  int wheel = 0;        // Wheel: notches (rows), negative upwards, at (x, y)
};

enum class MessageBoxKind { Info, YesNo };
enum class MessageBoxAnswer { Ok, Yes, No };

struct HttpTimeouts {
  int resolveMs = 10000, connectMs = 10000, sendMs = 10000, receiveMs = 10000;
};

struct HttpRequest {
  std::string method = "GET";  // GET or POST
  std::string url;
  std::string body;  // POST body, sent as application/x-www-form-urlencoded
  std::string contentType = "application/x-www-form-urlencoded";
  HttpTimeouts timeouts;
  size_t maxBody = 16u << 20;  // a longer answer is cut off and fails the request
};

struct HttpResponse {
  bool ok = false;  // a response arrived (any status)
  int status = 0;
  std::string body;
  std::string error;  // why there is no response: time-out, refused, bad address …
  bool noClient = false;  // the HTTP client itself could not be started
};

// Everything the game asks of the machine. `SdlPlatform` gives a real window, sound and
// network; `HeadlessPlatform` gives none of them to tests and scripted runs, with a clock
// the caller drives.
class Platform {
 public:
  virtual ~Platform() = default;

  // Clock: milliseconds from an arbitrary start, and the local wall-clock time.
  virtual int64_t nowMs() = 0;
  virtual LocalDateTime localTime() = 0;

  // Window. Events come already mapped to the 800 × 600 picture.
  virtual bool pollEvent(InputEvent& e) = 0;
  virtual void present(const Bitmap& frame) = 0;
  virtual void waitUntil(int64_t ms) = 0;  // sleeps (or, headless, advances the clock)
  virtual void setTitle(std::string_view title) = 0;

  // Text input for the focused edit box: the input method's candidate window follows rect.
  virtual void startTextInput(Rect caret) = 0;
  virtual void stopTextInput() = 0;
  virtual std::string clipboardText() = 0;
  virtual void setClipboardText(std::string_view text) = 0;

  // A modal box drawn over the window; while it is open nothing else runs.
  virtual MessageBoxAnswer messageBox(std::string_view text, MessageBoxKind kind) = 0;

  // Sound effects: start a wave file at a volume in hundredths of a decibel (0 = full,
  // −4000 quietest) without waiting; starts may overlap. Failures are silent.
  virtual void playWave(const std::string& path, int volumeCentibel) = 0;
  // Music: open and play a file from its start (false on failure), stop, rewind.
  virtual bool musicPlay(const std::string& path) = 0;
  virtual void musicStop() = 0;
  virtual void musicRewind() = 0;
  // True once after the music reached its end; delivered on the main thread.
  virtual bool takeMusicEnded() = 0;

  // Network: synchronous; failures come back as a value.
  virtual HttpResponse http(const HttpRequest& request) = 0;
  // Opens a web page in the user's browser.
  virtual bool openUrl(const std::string& url) = 0;
  // Forgets the mouse clicks that queued up while a request blocked the thread.
  virtual void dropQueuedClicks() {}
  // False on a machine that keeps nothing the game saves (the bot's): the game then does not
  // even put its saves together.
  virtual bool keepsSaves() { return true; }
};

// The libcurl transport both platforms use for http().
HttpResponse curlRequest(const HttpRequest& request);

}  // namespace vq
