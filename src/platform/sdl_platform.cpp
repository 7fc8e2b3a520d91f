/*
 * Implements Platform on SDL: an 800 × 600 picture shown in a window at a whole-number scale, SDL
 * events turned into InputEvents, sound through SDL_mixer, plus clipboard, text input, a modal box
 * drawn in the window and browser launching. Window scale and fullscreen persist in window.conf in
 * the config directory, and every toggle rewrites the file. pollEvent and waitUntil share a
 * one-event stash: waitUntil keeps the event that woke it, and the next pollEvent hands it out
 * first. The last presented frame is kept so exposure, resizing, fullscreen switches and the
 * message box can repaint without the game. The end of a music track comes from the mixer's thread
 * through two atomic flags.
 */
#include "platform/sdl_platform.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/canvas.h"
#include "platform/fs.h"

// Passed to posix_spawnp so xdg-open gets the game's environment.
extern char** environ;

namespace vq {

namespace {

// Size of the picture; present() and redraw() accept only frames of exactly this size.
constexpr int kW = 800;
constexpr int kH = 600;

// SDL_mixer reports the end of a track from its audio thread through a callback without a
// user pointer; the flag is read back on the main thread by takeMusicEnded().
std::atomic<bool> gMusicEnded{false};
// Raised around halts the game asks for, because Mix_HaltMusic also runs the finished hook and
// that stop must not count as the track's end.
std::atomic<bool> gMusicStopping{false};
// Runs on the mixer's audio thread, so it only touches the atomics.
void onMusicFinished() {
  if (!gMusicStopping.load()) gMusicEnded.store(true);
}

// Return and keypad Enter both give Enter; of the letters only a, c, v, x and z are mapped, and
// every other key still arrives as a KeyDown with Key::Unknown and its modifiers.
Key keyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_TAB: return Key::Tab;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_F11: return Key::F11;
    case SDLK_SPACE: return Key::Space;
    case SDLK_a: return Key::A;
    case SDLK_c: return Key::C;
    case SDLK_v: return Key::V;
    case SDLK_x: return Key::X;
    case SDLK_z: return Key::Z;
    default: return Key::Unknown;
  }
}

}  // namespace

// A missing file leaves the defaults. Keys must match exactly, so "scale = 2" is ignored; a later
// line overrides an earlier one; a non-numeric scale gives 0; fullscreen is on only for exactly
// "1".
WindowSettings loadWindowSettings() {
  WindowSettings s;
  std::ifstream in(joinPath(configDir(), "window.conf"));
  std::string line;
  while (std::getline(in, line)) {
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string k = line.substr(0, eq), v = line.substr(eq + 1);
    if (k == "scale") s.scale = std::clamp(std::atoi(v.c_str()), 0, 8);
    if (k == "fullscreen") s.fullscreen = v == "1";
  }
  return s;
}

// Returns without a word if the directory cannot be made; both keys are always written.
void saveWindowSettings(const WindowSettings& s) {
  if (!makeDirs(configDir())) return;
  std::ostringstream out;
  out << "scale=" << s.scale << "\nfullscreen=" << (s.fullscreen ? 1 : 0) << "\n";
  writeFileAtomic(joinPath(configDir(), "window.conf"), out.str());
}

// Order matters: video, window, renderer, texture, then sound. A failure before sound gives
// nullptr and a reason; no sound device only leaves audio_ false.
std::unique_ptr<SdlPlatform> SdlPlatform::open(const WindowSettings& settings, std::string* error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlPlatform> p(new SdlPlatform());
  p->settings_ = settings;
  int scale = settings.scale;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // Scale 0 means the largest that fits, and a chosen scale is capped to it. Example: usable
    // 1920 × 1040 gives min(1904/800, 992/600) = min(2, 1) = 1.
    int fit = std::max(1, std::min((usable.w - 16) / kW, (usable.h - 48) / kH));
    scale = scale <= 0 ? fit : std::min(scale, fit);
  }
  // Without display bounds the setting is used as it is, with 0 turned into 1.
  scale = std::max(1, scale);
  p->window_ = SDL_CreateWindow("VELQUOR ver079", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                kW * scale, kH * scale, SDL_WINDOW_ALLOW_HIGHDPI);
  if (!p->window_) {
    if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  // Falls back to a software renderer without vsync if no accelerated one can be made.
  p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!p->renderer_) p->renderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!p->renderer_) {
    if (error) *error = std::string("cannot draw into the window: ") + SDL_GetError();
    return nullptr;
  }
  // Set before the texture is created, since SDL reads this hint then; nearest keeps the scaled
  // pixels sharp.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // The logical size makes SDL map mouse positions back to the 800 × 600 picture.
  SDL_RenderSetLogicalSize(p->renderer_, kW, kH);
  SDL_RenderSetIntegerScale(p->renderer_, SDL_TRUE);
  // RGB888 uses four bytes per pixel, matching the Bitmap's uint32_t pixels and the kW * 4 pitch.
  p->texture_ = SDL_CreateTexture(p->renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kW, kH);
  // Cleared first because toggleFullscreen flips the flag; it also saves the settings.
  if (settings.fullscreen) {
    p->settings_.fullscreen = false;
    p->toggleFullscreen();
  }
  // SDL starts with text input on; it stays off until an edit box calls startTextInput.
  SDL_StopTextInput();

  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
    Mix_Init(MIX_INIT_MP3);
    // Thirty-two channels let many effects overlap; when all are busy Mix_PlayChannel fails and
    // the effect is skipped.
    Mix_AllocateChannels(32);
    Mix_HookMusicFinished(onMusicFinished);
    p->audio_ = true;
  } else {
    std::fprintf(stderr, "velquor: no sound device (%s); playing in silence\n", SDL_GetError());
  }
  // Buffer for the one event waitUntil stashes.
  p->stashed_.reset(new unsigned char[sizeof(SDL_Event)]);
  return p;
}

// The stopping flag keeps teardown from reporting a track end; music and every channel are halted
// before their data is freed.
SdlPlatform::~SdlPlatform() {
  if (audio_) {
    gMusicStopping = true;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, chunk] : waves_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

int64_t SdlPlatform::nowMs() { return int64_t(SDL_GetTicks64()); }

// Milliseconds come from the nanoseconds of the same reading, so they match the seconds.
LocalDateTime SdlPlatform::localTime() {
  timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm tm{};
  localtime_r(&ts.tv_sec, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
          int(ts.tv_nsec / 1000000)};
}

// Desktop fullscreen keeps the display mode; the last frame is repainted because the window's
// contents change with the switch.
void SdlPlatform::toggleFullscreen() {
  settings_.fullscreen = !settings_.fullscreen;
  SDL_SetWindowFullscreen(window_, settings_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  saveWindowSettings(settings_);
  redraw();
}

// False means the event is not for the game; pollEvent then reads the next one.
bool SdlPlatform::translate(const void* raw, InputEvent& out) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  auto inPicture = [](int x, int y) { return x >= 0 && y >= 0 && x < kW && y < kH; };
  switch (e.type) {
    case SDL_QUIT:
      out.type = InputEvent::Type::Quit;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Only left and right buttons count. Presses outside the picture (the black bars) are
      // dropped, but releases are kept so a drag always ends, even with coordinates beyond 0…799 /
      // 0…599.
      if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) return false;
      if (e.type == SDL_MOUSEBUTTONDOWN && !inPicture(e.button.x, e.button.y)) return false;
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
      out.x = e.button.x;
      out.y = e.button.y;
      out.right = e.button.button == SDL_BUTTON_RIGHT;
      return true;
    case SDL_MOUSEMOTION:
      // Motion outside the picture is dropped, so mouseX_/mouseY_ keep the last position inside it
      // for wheel events.
      if (!inPicture(e.motion.x, e.motion.y)) return false;
      out.type = InputEvent::Type::MouseMove;
      out.x = mouseX_ = e.motion.x;
      out.y = mouseY_ = e.motion.y;
      return true;
    case SDL_MOUSEWHEEL:
      if (e.wheel.y == 0) return false;
      out.type = InputEvent::Type::Wheel;
      out.x = mouseX_;
      out.y = mouseY_;
      // SDL counts away from the user as positive, so one notch up gives y = 1 and wheel −1; a
      // flipped device already reports inverted values and is not negated.
      out.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.y : -e.wheel.y;
      return true;
    case SDL_KEYDOWN: {
      SDL_Keycode k = e.key.keysym.sym;
      bool alt = e.key.keysym.mod & KMOD_ALT;
      // F11 and Alt+Enter never reach the game; auto-repeats are ignored so holding the key does
      // not flicker.
      if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
        if (!e.key.repeat) toggleFullscreen();
        return false;
      }
      out.type = InputEvent::Type::KeyDown;
      out.key = keyOf(k);
      out.ctrl = e.key.keysym.mod & KMOD_CTRL;
      out.shift = e.key.keysym.mod & KMOD_SHIFT;
      out.alt = alt;
      return true;
    }
    case SDL_TEXTINPUT:
      out.type = InputEvent::Type::TextInput;
      out.text = e.text.text;
      return true;
    case SDL_TEXTEDITING:
      out.type = InputEvent::Type::TextEditing;
      out.text = e.edit.text;
      out.editCursor = e.edit.start;
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        redraw();
      return false;
    default:
      return false;
  }
}

// out is reset each time so fields from an earlier event cannot carry over; the stashed event goes
// first to keep the order.
bool SdlPlatform::pollEvent(InputEvent& out) {
  SDL_Event e;
  for (;;) {
    if (haveStashed_) {
      std::memcpy(&e, stashed_.get(), sizeof e);
      haveStashed_ = false;
    } else if (!SDL_PollEvent(&e)) {
      return false;
    }
    out = InputEvent{};
    if (translate(&e, out)) return true;
  }
}

// Waits at most 1000 ms per call, so a deadline 2500 ms away takes several calls; an event that
// wakes it early is stashed, not lost, and returns at once while one is already stashed.
void SdlPlatform::waitUntil(int64_t ms) {
  int64_t wait = ms - nowMs();
  if (wait <= 0 || haveStashed_) return;
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, int(std::min<int64_t>(wait, 1000)))) {
    std::memcpy(stashed_.get(), &e, sizeof e);
    haveStashed_ = true;
  }
}

// Does nothing until a full-size frame has been presented; the clear fills the bars around the
// integer-scaled picture with black.
void SdlPlatform::redraw() {
  if (lastFrame_.w != kW || lastFrame_.h != kH) return;
  SDL_UpdateTexture(texture_, nullptr, lastFrame_.px.data(), kW * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlPlatform::present(const Bitmap& frame) {
  if (frame.w != kW || frame.h != kH) return;
  lastFrame_.w = frame.w;
  lastFrame_.h = frame.h;
  lastFrame_.px = frame.px;
  redraw();
}

void SdlPlatform::setTitle(std::string_view title) {
  SDL_SetWindowTitle(window_, std::string(title).c_str());
}

void SdlPlatform::startTextInput(Rect caret) {
  SDL_Rect r{caret.left, caret.top, caret.width(), caret.height()};
  SDL_SetTextInputRect(&r);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void SdlPlatform::stopTextInput() {
  if (SDL_IsTextInputActive()) SDL_StopTextInput();
}

std::string SdlPlatform::clipboardText() {
  char* t = SDL_GetClipboardText();
  std::string s = t ? t : "";
  SDL_free(t);
  return s;
}

void SdlPlatform::setClipboardText(std::string_view text) {
  SDL_SetClipboardText(std::string(text).c_str());
}

// The box is drawn into the window over the last frame, and a loop of its own waits for the
// answer: nothing else runs meanwhile, as the game expects of a modal question.
MessageBoxAnswer SdlPlatform::messageBox(std::string_view text, MessageBoxKind kind) {
  // Halving each channel dims the picture; the mask drops the bit each channel takes from the one
  // above, so 0xFF8040 becomes 0x7F4020.
  Bitmap screen = lastFrame_;
  if (screen.w != kW || screen.h != kH) screen.resize(kW, kH);
  for (uint32_t& p : screen.px) p = (p >> 1) & 0x7F7F7F;  // dim the game behind the box

  Font font{FontFace::PGothic, 12, true, 0xFFFFFF, 0};
  std::vector<std::string> lines = wordWrap(font, text, 440);
  int lineH = textHeight(font) + 4;
  // The box grows by lineH per wrapped line; text wrapped at 440 and drawn from left + 20 stays
  // inside the 480-wide box.
  int boxW = 480, boxH = 90 + int(lines.size()) * lineH;
  Rect box{(kW - boxW) / 2, (kH - boxH) / 2, (kW + boxW) / 2, (kH + boxH) / 2};
  struct Btn {
    Rect r;
    const char* label;
    MessageBoxAnswer answer;
  };
  std::vector<Btn> buttons;
  int by = box.bottom - 44;
  if (kind == MessageBoxKind::Info) {
    buttons.push_back({{kW / 2 - 50, by, kW / 2 + 50, by + 30}, "OK", MessageBoxAnswer::Ok});
  } else {
    buttons.push_back({{kW / 2 - 115, by, kW / 2 - 15, by + 30}, "はい", MessageBoxAnswer::Yes});
    buttons.push_back({{kW / 2 + 15, by, kW / 2 + 115, by + 30}, "いいえ", MessageBoxAnswer::No});
  }
  int hover = -1;
  // Each paint starts again from the dimmed copy, so hovering never piles drawings onto one
  // another.
  auto paint = [&] {
    Bitmap b = screen;
    Canvas c(b);
    c.brush.colour = 0x20202A;
    fillRect(c, box);
    c.brush.colour = 0x9090B0;
    frameRect(c, box);
    c.font = font;
    c.brush.clear = true;
    for (size_t i = 0; i < lines.size(); ++i) textOut(c, box.left + 20, box.top + 20 + int(i) * lineH, lines[i]);
    for (size_t i = 0; i < buttons.size(); ++i) {
      c.brush.clear = false;
      c.brush.colour = int(i) == hover ? 0x505078 : 0x383850;
      fillRect(c, buttons[i].r);
      c.brush.colour = 0xB0B0D0;
      frameRect(c, buttons[i].r);
      c.brush.clear = true;
      int tw = textWidth(font, buttons[i].label);
      textOut(c, buttons[i].r.left + (buttons[i].r.width() - tw) / 2, buttons[i].r.top + 6, buttons[i].label);
    }
    SDL_UpdateTexture(texture_, nullptr, b.px.data(), kW * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  };
  // For an Info box Enter, Escape and closing all answer Ok.
  const MessageBoxAnswer cancel = kind == MessageBoxKind::Info ? MessageBoxAnswer::Ok : MessageBoxAnswer::No;
  const MessageBoxAnswer accept = kind == MessageBoxKind::Info ? MessageBoxAnswer::Ok : MessageBoxAnswer::Yes;
  paint();
  for (;;) {
    SDL_Event e;
    if (!SDL_WaitEvent(&e)) return cancel;
    switch (e.type) {
      case SDL_QUIT:
        // Pushed back so the game's own pollEvent sees the close after this box returns.
        SDL_PushEvent(&e);  // the close goes on once the question is answered
        return cancel;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) return accept;
        if (e.key.keysym.sym == SDLK_ESCAPE) return cancel;
        break;
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN: {
        // Coordinates are already in picture terms because the renderer has a logical size.
        int x = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
        int y = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
        int over = -1;
        for (size_t i = 0; i < buttons.size(); ++i)
          if (buttons[i].r.contains(x, y)) over = int(i);
        // Only a left click on a button answers; motion repaints only when the hovered button
        // changes.
        if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT && over >= 0)
          return buttons[size_t(over)].answer;
        if (over != hover) {
          hover = over;
          paint();
        }
        break;
      }
      case SDL_WINDOWEVENT:
        paint();
        break;
      default:
        break;
    }
  }
}

// A chunk is cached per path, failures too as null, so a missing file is not loaded again on every
// call.
void SdlPlatform::playWave(const std::string& path, int volumeCentibel) {
  if (!audio_) return;
  auto it = waves_.find(path);
  if (it == waves_.end()) it = waves_.emplace(path, Mix_LoadWAV(path.c_str())).first;
  if (!it->second) return;
  // Hundredths of a decibel to the mixer's 0–128 scale.
  double gain = std::pow(10.0, std::min(0, volumeCentibel) / 2000.0);
  Mix_VolumeChunk(it->second, std::clamp(int(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME));
  Mix_PlayChannel(-1, it->second, 0);
}

// The previous track is stopped and freed first; the flag is cleared before playing so an old end
// is not reported for the new track, which plays once.
bool SdlPlatform::musicPlay(const std::string& path) {
  if (!audio_) return false;
  musicStop();
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) return false;
  gMusicEnded = false;
  return Mix_PlayMusic(music_, 0) == 0;
}

void SdlPlatform::musicStop() {
  if (!audio_) return;
  gMusicStopping = true;
  Mix_HaltMusic();
  gMusicStopping = false;
  if (music_) {
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
}

// A playing track restarts in place; one that has ended is started again from its beginning.
void SdlPlatform::musicRewind() {
  if (!audio_ || !music_) return;
  if (Mix_PlayingMusic()) {
    Mix_RewindMusic();
  } else {
    Mix_PlayMusic(music_, 0);
  }
}

// The exchange clears the flag, so each end is reported once.
bool SdlPlatform::takeMusicEnded() { return gMusicEnded.exchange(false); }

// The page opens in the user's browser through xdg-open, started directly (no shell sees
// the address).
void SdlPlatform::dropQueuedClicks() {
  // Pumping first brings in clicks the system holds but SDL has not queued yet; only button
  // presses and releases are removed.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP);
}

// Only http and https addresses are accepted; true means xdg-open started, not that a page opened.
bool SdlPlatform::openUrl(const std::string& url) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
  pid_t pid;
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
    return false;
  // Reaped in the background so that no zombie is left; xdg-open returns quickly.
  std::thread([pid] {
    int status;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace vq
