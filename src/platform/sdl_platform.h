#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "platform/platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace vq {

struct WindowSettings {
  int scale = 0;  // 0: the largest integer factor that fits the display
  bool fullscreen = false;
};

// Window settings that are not part of the save live in $XDG_CONFIG_HOME/velquor/window.conf.
WindowSettings loadWindowSettings();
void saveWindowSettings(const WindowSettings& s);

// The real window: an 800 × 600 picture scaled by a whole factor (nearest neighbour), a
// fullscreen toggle on F11 and Alt+Enter, sound through SDL_mixer, HTTP through libcurl.
class SdlPlatform : public Platform {
 public:
  // Opens the window; on failure returns null with the reason in *error.
  static std::unique_ptr<SdlPlatform> open(const WindowSettings& settings, std::string* error);
  ~SdlPlatform() override;

  int64_t nowMs() override;
  LocalDateTime localTime() override;
  bool pollEvent(InputEvent& e) override;
  void present(const Bitmap& frame) override;
  void waitUntil(int64_t ms) override;
  void setTitle(std::string_view title) override;
  void startTextInput(Rect caret) override;
  void stopTextInput() override;
  std::string clipboardText() override;
  void setClipboardText(std::string_view text) override;
  MessageBoxAnswer messageBox(std::string_view text, MessageBoxKind kind) override;
  void playWave(const std::string& path, int volumeCentibel) override;
  bool musicPlay(const std::string& path) override;
  void musicStop() override;
  void musicRewind() override;
  bool takeMusicEnded() override;
  HttpResponse http(const HttpRequest& request) override { return curlRequest(request); }
  bool openUrl(const std::string& url) override;
  void dropQueuedClicks() override;

 private:
  SdlPlatform() = default;
  bool translate(const void* sdlEvent, InputEvent& out);
  void toggleFullscreen();
  void applyScale();
  void redraw();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  WindowSettings settings_;
  int mouseX_ = 0, mouseY_ = 0;  // last pointer position on the picture, for wheel events
  Bitmap lastFrame_;
  bool audio_ = false;
  std::map<std::string, Mix_Chunk*> waves_;
  Mix_Music* music_ = nullptr;
  bool haveStashed_ = false;
  std::unique_ptr<unsigned char[]> stashed_;  // one SDL_Event taken by waitUntil
};

}  // namespace vq
