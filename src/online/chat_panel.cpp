// The chat panel `bbs_box` along the bottom of the window, and the board's lines drawn into
// the composed background above it.
#include <string>

#include "game.h"
#include "menu/menu.h"
#include "online/chat.h"
#include "online/transport.h"
#include "platform/canvas.h"
#include "shell/layers.h"
#include "shell/shell.h"

namespace vq {

namespace {

constexpr int kPanelHeight = 121;
constexpr int kPanelTop = 600 - kPanelHeight;
constexpr Colour kStatusGrey = 0x808080;
constexpr Colour kNameWhite = 0xFFFFFF;
constexpr Colour kLevelGrey = 0x808080;
constexpr Colour kTimeGrey = 0x555555;
constexpr int kDrawnWithPanel = kChatEntries;
constexpr int kDrawnOverMenu = 15;

// Places inside the panel, turned into window places.
Rect at(int left, int top, int width, int height) {
  return Rect{left, kPanelTop + top, left + width, kPanelTop + top + height};
}

// A message's colour by its kind; kinds without one keep the colour of the line before.
Colour kindColour(int32_t kind, Colour previous) {
  switch (kind) {
    case 0:
      return 0xAABBCC;
    case 1:
      return 0x66CC66;
    case 2:
    case 3:
      return 0x66CCCC;
    case 4:
      return 0xCC66CC;
    case 5:
      return 0xCCCC66;
    case 6:
      return 0x6666CC;
    default:
      return previous;
  }
}

// The message without the full-width space its sender put at each end; a line too short
// to hold them (a server's own text) is shown whole.
std::string_view unwrapped(std::string_view m) {
  static constexpr std::string_view kSpace = "　";
  if (m.starts_with(kSpace)) m.remove_prefix(kSpace.size());
  if (m.ends_with(kSpace)) m.remove_suffix(kSpace.size());
  return m;
}

}  // namespace

ChatPanel::ChatPanel() {
  bbs_box.rect = at(0, 0, 801, kPanelHeight);
  bbs_box.background = 0x000000;
  bbs_box.visible = false;

  chat_l3.x = 6;
  chat_l3.y = kPanelTop + 4;
  chat_l3.text = "テキスト";
  chat_l3.font = pixelFont(13, 0xFFFFFF);
  chat_l2.x = 80;
  chat_l2.y = kPanelTop + 4;
  chat_l2.text = "....";
  chat_l2.font = pixelFont(13, kStatusGrey);

  chat_l.rect = at(6, 24, 789, 41);
  chat_l.border = false;
  chat_l.font = pixelFont(40, kUiWindowText);
  chat_l.edit.maxChars = kChatFirstMaxChars;
  chat_l.edit.cp932Only = true;

  bbs_b.rect = at(520, 74, 130, 40);
  bbs_b.caption = "書き込み";
  bbs_b.font = pixelFont(18, kUiWindowText);
  cancel_b.rect = at(660, 74, 130, 40);
  cancel_b.caption = "Cancel";
  cancel_b.font = pixelFont(18, kUiWindowText);

  for (ControlRef c : {ControlRef(&chat_l3), ControlRef(&chat_l2), ControlRef(&chat_l),
                       ControlRef(&bbs_b), ControlRef(&cancel_b)})
    panelAdd(bbs_box, c);
}

bool chatPanelVisible(const Game& g) {
  return g.online.chat.panel.bbs_box.visible;
}

void open_chat_panel(Game& g) {
  ChatPanel& p = g.online.chat.panel;
  clearScreenCommands(g);
  p.chat_l2.text.clear();
  editBoxSetText(p.chat_l, "");
  panelShow(p.bbs_box, *g.platform, true);
  panelFocusControl(p.bbs_box, *g.platform, &p.chat_l);
  g.shell.backgroundDirty = 1;  // the board grows to all its lines
}

void cancelChatInput(Game& g) {
  panelShow(g.online.chat.panel.bbs_box, *g.platform, false);
  g.shell.backgroundDirty = 1;
  switchScreen(g, smColosseum);
}

bool chatPanelHandleEvent(Game& g, const InputEvent& e) {
  ChatPanel& p = g.online.chat.panel;
  if (!p.bbs_box.visible || e.type == InputEvent::Type::Quit) return false;
  if (e.type == InputEvent::Type::MouseDown && e.right) {
    cancelChatInput(g);
    return true;
  }
  const UiReport r = panelHandle(p.bbs_box, *g.platform, e);
  if (!r.refused.empty()) p.chat_l2.text = r.refused;
  if (r.clickedOn(p.bbs_b) || (r.entered && r.from(p.chat_l))) submit_chat(g);
  if (r.clickedOn(p.cancel_b)) cancelChatInput(g);
  // Typing belongs to the chat line: no key reaches the screen behind the panel.
  const bool key = e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::TextInput ||
                   e.type == InputEvent::Type::TextEditing;
  return r.consumed || key;
}

void chatPanelDraw(const Game& g, Bitmap& frame) {
  const ChatPanel& p = g.online.chat.panel;
  if (p.bbs_box.visible) drawPanel(frame, p.bbs_box);
}

void draw_chat(const Game& g, Bitmap& dst) {
  const int n = chatPanelVisible(g) ? kDrawnWithPanel : kDrawnOverMenu;
  Colour colour = kindColour(kChatPost, 0);
  for (int j = 0; j < n; ++j) {
    const tchat& e = g.online.chat.chat_board[size_t(j)];
    if (e.message.empty()) continue;
    const int y = 20 + 13 * j;
    const bool post = e.notice_kind == kChatPost;
    int x = 4;
    if (post) {
      x = drawText(dst, 2, y, boldFont(9, kNameWhite), e.name);
      x = drawText(dst, x, y + 2, boldFont(8, kLevelGrey),
                   "(次元Lv" + std::to_string(e.dim_level) + ")");
      x += 5;
    }
    colour = kindColour(e.notice_kind, colour);
    const std::string_view text = unwrapped(e.message);
    const std::string shown = post ? " 「" + std::string(text) + "」" : " " + std::string(text);
    x = drawText(dst, x, y, boldFont(10, colour), shown);
    drawText(dst, x, y + 2, boldFont(8, kTimeGrey), "　" + e.time);
  }
}

void drawChatLines(Game& g) {
  draw_chat(g, g.shell.layers[kLayerComposed]);
}

}  // namespace vq
