// Registering a warrior: the frames the register list fills, and the registration view
// `touroku_box` with its picture and companion choices, its checks and the request.
#include <algorithm>
#include <string>

#include "arith.h"
#include "battle/enemy_catalog.h"
#include "catalog/catalog.h"
#include "character/books.h"
#include "character/progress.h"
#include "character/stats.h"
#include "game.h"
#include "menu/menu.h"
#include "online/chat.h"
#include "online/colosseum.h"
#include "online/transport.h"
#include "platform/canvas.h"
#include "render/frame.h"
#include "shell/assets.h"
#include "shell/input.h"
#include "shell/log.h"
#include "shell/name_entry.h"
#include "shell/shell.h"
#include "text/cp932.h"
#include "town/card_list.h"

namespace vq {

namespace {

// Frame line k is drawn at y = 93 + 15k. The panel and its hover test end at x=380.
constexpr int32_t kFrameLinesTop = 93;
constexpr int32_t kFrameLineStep = 15;
constexpr int32_t kFramePanelRight = 380;
// This caps how many frames may be filled; the refusal message quotes `max_frames` instead.
constexpr int32_t kMaxFramesUsed = 9;
constexpr int32_t kWarriorPictureKind = 4, kWarriorPictureAction = 4, kCompanionAction = 7;
constexpr int32_t kCompanionListFirst = 6172;  // after "なし" and "朱鳥"
constexpr int32_t kCompanionListLast = 6199;
constexpr int32_t kPictureListLast = 6129;
constexpr const char* kNoChoice = "----";
constexpr const char* kOwnWarriorNote = "※登録した自分の戦士に挑むことはできません";

bool ownsCard(const Game& g, int32_t id) {
  return id > 0 && id < kCardCount && g.my.owned[size_t(id)] >= 1;
}

// Companion choices live in stat counters 0 onward, clamped to 0–29. 0 means none.
int32_t companionChoice(const Game& g, int32_t k) {
  return std::clamp(g.my.statCounters[size_t(kCounterCompanionFirst + k)], 0, kMaxCompanionIndex);
}

// Choice c refers to card 6170+c, and that card's `power` holds the enemy id. Ids outside the
// catalog give 0.
int32_t companionEnemyOf(const Game& g, int32_t choice) {
  if (choice <= 0) return 0;
  const int32_t id = card(g, kCompanionCardFirst + choice).power;
  return id > 0 && id < kEnemyCatalogSize ? id : 0;
}

std::string pictureOf(const Game& g) {
  const int32_t p = std::clamp(g.my.colo_picture, 0, kMaxPictureIndex);
  return card(g, kPictureCardFirst + p).pic_file;
}

// Blank means empty, one ASCII space or one full-width space; longer runs of spaces are not blank.
bool blankName(const std::string& s) {
  return s.empty() || s == " " || s == "　";
}

// The filled frame whose line is under the mouse, −1 when none.
int32_t hoveredFrame(const Game& g) {
  const int32_t mx = g.input.mouseX, my = g.input.mouseY;
  if (mx < 0 || mx > kFramePanelRight || my < kFrameLinesTop) return -1;
  // Row k = (my−93)/15: my=130 gives k=2, the line labelled 枠3. Rows past the usable frames, and
  // empty frames, give −1.
  const int32_t k = (my - kFrameLinesTop) / kFrameLineStep;
  if (k >= std::min(max_frames(g), kColoCardCount) || g.my.colo_cards[size_t(k)] <= 0) return -1;
  return k;
}

void registrationDone(Game& g, int32_t league, const std::string& name, int32_t fee) {
  tmy& my = g.my;
  playSound(g, "katan.wav");
  // The fee is charged only once the free registrations are used up, and shells never go below 0.
  // The count rises only at the end, so the registration made with count 6 is the first to pay.
  if (my.registrations_made >= kFreeRegistrations) {
    my.shells = std::max(0, satSub(my.shells, fee));
    addLog(g, "次元貝 " + std::to_string(fee) + "gを支払った");
  }
  // Closing the panel switches to the register screen. The switch below then moves on to the
  // colosseum.
  closeRegistrationPanel(g);
  resetListMarks(g);
  for (ShownWarrior& s : g.online.colo.shown) s.listed = 0;
  g.books.play.colosseumView = 0;
  switchScreen(g, smColosseum);
  clearLog(g);
  addLog(g, "Lv" + std::to_string(league) + "リーグに登録完了");
  push_registration(g, name);
  playSound(g, "sensi.wav");
  // Three hearts are spent, floored at 0, after the request has already succeeded.
  my.hearts = std::max(0, my.hearts - kHeartsToRegister);
  addCounter(g, kCounterRegistrationsFirst + league_index(league));
  my.registrations_made = satAdd(my.registrations_made, 1);
  // League 200 is announced as LEGEND and every other league by its level.
  const std::string where = league == 200 ? std::string("LEGEND") : "Lv" + std::to_string(league);
  post_notice(g, where + "リーグに【" + name + "】by " + wire_player_name(g) + "が登録された!",
              kChatRegistrationNotice);
  buildMenu(g);
}

}  // namespace

// Builds the full-screen registration view. The name box takes at most 10 characters and the
// comment box 20, both limited to CP932.
RegistrationPanel::RegistrationPanel() {
  touroku_box.rect = rectAt(0, 0, 800, 601);
  touroku_box.background = 0x000000;
  touroku_box.visible = false;
  caption = makeLabel(12, 8, "コロシアム登録モード", 24, 0xCC9966);
  touroku_memo.rect = rectAt(10, 50, 330, 330);
  nameLabel = makeLabel(360, 50, "戦士の名前", 14, 0xC0C0C0);
  touroku_l.rect = rectAt(360, 68, 220, 27);
  touroku_l.font = pixelFont(18, kUiWindowText);
  touroku_l.edit.maxChars = 10;
  touroku_l.edit.cp932Only = true;
  commentLabel = makeLabel(360, 102, "コメント", 14, 0xC0C0C0);
  touroku_l2.rect = rectAt(360, 120, 420, 27);
  touroku_l2.font = pixelFont(18, kUiWindowText);
  touroku_l2.edit.maxChars = 20;
  touroku_l2.edit.cp932Only = true;
  symbolsNote = makeLabel(360, 152, "一部の記号・文字は使用できません。", 12, 0x999999);
  touroku_cg_list.rect = rectAt(424, 176, 150, 126);
  for (int k = 0; k < kCompanionChoices; ++k) {
    // Companion boxes start at x=360 and are spaced 105 px apart. The captions and combo boxes
    // follow the same spacing.
    const int x = 360 + 105 * k;
    enemyBoxCaptions[size_t(k)] = makeLabel(x + 4, 318, "敵" + std::to_string(k + 1), 12, 0xC0C0C0);
    touroku_enemy_list[size_t(k)].rect = rectAt(x + 2, 404, 98, 24);
  }
  touroku_b = makeButton(rectAt(590, 176, 190, 50), ">> 登録 <<", 22);
  touroku_back_b = makeButton(rectAt(8, 520, 209, 73), "<BACK>", 35);
  // Created at x=780, then given x=590 and width 190 with right alignment, so its text ends at
  // 780.
  touroku_state_l = makeLabel(780, 232, "", 14, 0xFFCC66);
  touroku_state_l.align = Align::Right;
  touroku_state_l.width = 190;
  touroku_state_l.x = 590;
  sensi_l = makeLabel(360, 450, kOwnWarriorNote, 14, 0xFF9999);
  sensi_lv_l = makeLabel(590, 252, "", 14, 0x99CCFF);
  for (ControlRef c : {ControlRef(&caption), ControlRef(&nameLabel), ControlRef(&touroku_l),
                       ControlRef(&commentLabel), ControlRef(&touroku_l2), ControlRef(&symbolsNote),
                       ControlRef(&touroku_memo), ControlRef(&touroku_cg_list)})
    panelAdd(touroku_box, c);
  for (int k = 0; k < kCompanionChoices; ++k) {
    panelAdd(touroku_box, &enemyBoxCaptions[size_t(k)]);
    panelAdd(touroku_box, &touroku_enemy_list[size_t(k)]);
  }
  for (ControlRef c : {ControlRef(&touroku_b), ControlRef(&touroku_back_b),
                       ControlRef(&touroku_state_l), ControlRef(&sensi_l), ControlRef(&sensi_lv_l)})
    panelAdd(touroku_box, c);
}

// An id of 0 or less is a click on the frame panel: the hovered frame is emptied and the others
// are left as they are. A right click on a listed card removes one set copy, if there is one.
void registerListClick(Game& g, int32_t id, bool right) {
  InputState& in = g.input;
  if (id <= 0) {
    const int32_t k = hoveredFrame(g);
    if (k < 0) return;
    in.clickState = kClickNone;
    const int32_t held = g.my.colo_cards[size_t(k)];
    addLog(g, "枠" + std::to_string(k + 1) + "から、【" + card(g, held).name + "】を解除", "gray");
    g.my.colo_cards[size_t(k)] = 0;
    playSound(g, "card_out.wav");
    return;
  }
  in.clickState = kClickNone;
  const int32_t set = colo_count(g, id);
  if (right) {
    if (set > 0) {
      clear_frame(g, id);
    } else {
      addLog(g, "このカードはセットされていません", "gray");
    }
    return;
  }
  const titem& c = card(g, id);
  const int32_t owned = g.my.owned[size_t(id)];
  // Three limits are checked in order: copies owned, the card's `base_rarity` as the colosseum
  // maximum, then the number of filled frames. The catalog is rebuilt only after a card is set.
  if (set >= owned) {
    addLog(g,
           "このカードは " + std::to_string(owned) +
               "個しか持っていないので、これ以上セットできません",
           "gray");
  } else if (set >= c.base_rarity) {
    addLog(g,
           "このカードは、コロシアムでは最大 " + std::to_string(c.base_rarity) +
               "個までしかセットできません",
           "gray");
  } else if (frames_used(g) >= kMaxFramesUsed) {
    addLog(g, "現在カードは、最大 " + std::to_string(max_frames(g)) + "枠までしかセットできません",
           "gray");
  } else {
    set_frame(g, id);
    playSound(g, "box.wav");
    build_catalog(g);
  }
}

void drawFramePanel(const Game& g, FrameTarget& out) {
  Bitmap& cg = out.cg;
  const Font estimate = boldFont(9, 0x00FF00);
  const std::string est = "現ｽﾃｰﾀｽでの推定Lv " + std::to_string(estimate_level(g));
  drawText(cg, kFramePanelRight - textWidth(estimate, est), 15, estimate, est);
  drawText(cg, 2, 75, boldFont(10, 0xAACCAA), "セット数 " + std::to_string(frames_used(g)) + "個");
  const int32_t hovered = hoveredFrame(g);
  const int32_t frames = std::min(max_frames(g), kColoCardCount);
  for (int32_t k = 0; k < frames; ++k) {
    const int32_t y = kFrameLinesTop + kFrameLineStep * k;
    drawText(cg, 7, y, boldFont(10, 0x999999), "枠" + std::to_string(k + 1));
    const int32_t id = g.my.colo_cards[size_t(k)];
    // Empty frames, and ids outside the card table, show only their 枠 label.
    if (id <= 0 || id >= kCardCount) continue;
    const titem& c = card(g, id);
    drawText(cg, 47, y, boldFont(10, 0x88FF88), c.name);
    drawText(cg, 187, y, boldFont(10, 0x8888CC), cutCp932(c.desc, 30));
    if (k != hovered) continue;
    Canvas outline(cg);
    outline.pen.colour = 0xCC9999;
    outline.pen.width = 2;
    outline.brush.clear = true;
    rectangle(outline, Rect{2, y, kFramePanelRight, y + kFrameLineStep});
  }
}

bool registrationPanelVisible(const Game& g) {
  return g.online.colo.panel.touroku_box.visible;
}

void openRegistrationPanel(Game& g) {
  tmy& my = g.my;
  // At least three hearts are needed, matching what a registration spends. The shell minimum
  // applies only after the free registrations are used up.
  if (my.hearts <= 2) {
    addLog(g, "次元ライフが足りません");
    return;
  }
  if (my.shells < minimum_fee(g) && my.registrations_made >= kFreeRegistrations) {
    addLog(g, "最低費用である次元貝が不足です");
    return;
  }
  RegistrationPanel& p = g.online.colo.panel;
  memoClear(p.touroku_memo);
  memoAddLine(p.touroku_memo, "登録バトルカード");
  const int32_t frames = std::min(max_frames(g), kColoCardCount);
  for (int32_t k = 0; k < frames; ++k) {
    int32_t& id = my.colo_cards[size_t(k)];
    // Empty frames are written back as `kCardFinger` before listing, so this changes the player's
    // frames.
    if (id == 0) id = kCardFinger;
    memoAddLine(p.touroku_memo, "　" + std::to_string(k + 1) + " > " + card(g, id).name);
  }
  panelShow(p.touroku_box, *g.platform, true);
  p.sensi_l.text = kOwnWarriorNote;
  for (const char* line :
       {"", "※Avility、神メダル等による一部の特殊な効果は無意味化します",
        "　セットした技のステータス強化も反映されません", "　精霊属性による連続効果は発動しません",
        "", "※以上のカードと、現ステータスを登録します"})
    memoAddLine(p.touroku_memo, line);

  // Entry i is picture card 6099+i, so the list index equals the stored picture index. Unusable
  // cards stay as "----" to keep those indices aligned, and entry 0 is always listed.
  std::vector<std::string> pictures{card(g, kPictureCardFirst).name};
  for (int32_t id = kPictureCardFirst + 1; id <= kPictureListLast; ++id) {
    const titem& c = card(g, id);
    const bool usable =
        ownsCard(g, id) && c.kind == kWarriorPictureKind && c.action == kWarriorPictureAction;
    pictures.push_back(usable ? c.name : kNoChoice);
  }
  listBoxSetItems(p.touroku_cg_list, std::move(pictures));
  listBoxSelect(p.touroku_cg_list, std::clamp(my.colo_picture, 0, kMaxPictureIndex));

  for (int32_t k = 0; k < kCompanionChoices; ++k) {
    p.enemyBoxShown[size_t(k)] = ownsCard(g, kCompanionBoxCardFirst + k);
    // Entries 0 and 1 are fixed and cards 6172–6199 follow from index 2, so each index i matches
    // card 6170+i, as `companionEnemyOf` expects. A box and its caption show only when its box
    // card is owned.
    std::vector<std::string> items{"なし", "朱鳥"};
    for (int32_t id = kCompanionListFirst; id <= kCompanionListLast; ++id) {
      const titem& c = card(g, id);
      const int32_t enemy = c.power > 0 && c.power < kEnemyCatalogSize ? c.power : 0;
      const bool usable =
          ownsCard(g, id) && c.kind == kWarriorPictureKind && c.action == kCompanionAction && enemy;
      items.push_back(usable ? enemyDef(enemy).name : kNoChoice);
    }
    ComboBox& cb = p.touroku_enemy_list[size_t(k)];
    comboBoxSetItems(cb, std::move(items));
    comboBoxSelect(cb, companionChoice(g, k));
    cb.visible = p.enemyBoxShown[size_t(k)];
    p.enemyBoxCaptions[size_t(k)].visible = p.enemyBoxShown[size_t(k)];
  }
  refreshRegistrationPanel(g);
}

void closeRegistrationPanel(Game& g) {
  panelShow(g.online.colo.panel.touroku_box, *g.platform, false);
  switchScreen(g, smWarriorRegister);
}

void refreshRegistrationPanel(Game& g) {
  RegistrationPanel& p = g.online.colo.panel;
  if (!p.touroku_box.visible) return;
  // `\r` breaks the label into lines. The text is rebuilt whenever this is called, and only while
  // the panel is visible.
  p.sensi_lv_l.text = "推定Lv " + std::to_string(estimate_level(g)) + "\r登録費用：次元貝" +
                      std::to_string(registration_fee(g)) + "g\r\r所持次元貝：" +
                      std::to_string(g.my.shells) + "g";
}

void touroku_bClick(Game& g) {
  tmy& my = g.my;
  RegistrationPanel& p = g.online.colo.panel;
  // The checks are repeated here because hearts and shells can change while the panel is open. The
  // fee checked here is the one later charged.
  const int32_t fee = minimum_fee(g);
  if (my.hearts <= 2) {
    p.sensi_l.text = "....次元ライフが足りません";
    return;
  }
  if (my.shells < fee && my.registrations_made >= kFreeRegistrations) {
    p.sensi_l.text = "....次元貝が足りません";
    return;
  }
  // Both texts are cleaned and written back before the checks, so the boxes show exactly what is
  // checked and sent.
  editBoxSetText(p.touroku_l, clean_name(p.touroku_l.edit.text));
  editBoxSetText(p.touroku_l2, clean_name(p.touroku_l2.edit.text));
  const std::string name = p.touroku_l.edit.text, comment = p.touroku_l2.edit.text;
  if (blankName(name)) {
    g.platform->messageBox("戦士ネームがありません", MessageBoxKind::Info);
    return;
  }
  if (blankName(comment)) {
    g.platform->messageBox("コメントがありません", MessageBoxKind::Info);
    return;
  }
  // A name found among earlier registrations is refused.
  if (find_registration(g, name) >= 0) {
    p.sensi_l.text = "....その名前は過去に使用した名前です";
    return;
  }
  const int32_t level = estimate_level(g);
  // The league follows the estimated level, and the player must answer Yes before anything is
  // sent.
  const int32_t league = league_for_level(level);
  const std::string question = name + "\r" + comment + "\rLv " + std::to_string(level) +
                               "\r\r◆Lv " + std::to_string(league) +
                               "リーグへの登録になります。よろしいですか？\r" +
                               "(低Lvリーグへ登録したい場合は、技にｺﾛｼｱﾑ専用を登録して下さい)";
  if (g.platform->messageBox(question, MessageBoxKind::YesNo) != MessageBoxAnswer::Yes) return;
  // The button is disabled and the state text set only during the request. Both are restored
  // whatever the outcome.
  p.touroku_b.enabled = false;
  p.touroku_state_l.text = "....登録中";
  if (send_registration(g, league, name, comment) != 0) {
    g.platform->messageBox("登録失敗....少し時間をあけてサイドお試し下さい", MessageBoxKind::Info);
  } else {
    registrationDone(g, league, name, fee);
  }
  p.touroku_state_l.text.clear();
  p.touroku_b.enabled = true;
}

bool registrationPanelHandleEvent(Game& g, const InputEvent& e) {
  RegistrationPanel& p = g.online.colo.panel;
  // A hidden panel, or a Quit event, leaves the event to others. While a request is busy, every
  // event is swallowed.
  if (!p.touroku_box.visible || e.type == InputEvent::Type::Quit) return false;
  if (g.online.busy) return true;
  const UiReport r = panelHandle(p.touroku_box, *g.platform, e);
  if (!r.refused.empty()) p.sensi_l.text = r.refused;
  if (r.from(p.touroku_cg_list) && (r.clicked || r.changed)) {
    const int sel = p.touroku_cg_list.selected;
    const bool none = sel < 0 || sel >= int(p.touroku_cg_list.items.size()) ||
                      p.touroku_cg_list.items[size_t(sel)] == kNoChoice;
    // A "----" or out-of-range selection stores picture 0.
    g.my.colo_picture = none ? 0 : sel;
  }
  for (int32_t k = 0; k < kCompanionChoices; ++k) {
    const ComboBox& cb = p.touroku_enemy_list[size_t(k)];
    if (!r.from(cb) || !r.changed) continue;
    const bool none = cb.selected < 0 || cb.selected >= int(cb.items.size()) ||
                      cb.items[size_t(cb.selected)] == kNoChoice;
    g.my.statCounters[size_t(kCounterCompanionFirst + k)] = none ? 0 : cb.selected;
  }
  if (r.clickedOn(p.touroku_b)) touroku_bClick(g);
  if (r.clickedOn(p.touroku_back_b)) closeRegistrationPanel(g);
  const bool key = e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::TextInput ||
                   e.type == InputEvent::Type::TextEditing;
  // Any key, text or mouse-down event counts as handled while the panel is visible, so nothing
  // beneath reacts to it.
  return r.consumed || key || e.type == InputEvent::Type::MouseDown;
}

void registrationPanelDraw(Game& g, Bitmap& frame) {
  const RegistrationPanel& p = g.online.colo.panel;
  if (!p.touroku_box.visible) return;
  drawPanel(frame, p.touroku_box);
  const std::string picture = pictureOf(g);
  if (!picture.empty()) draw(frame, 360, 176, cachedPicture(g, picture));
  for (int32_t k = 0; k < kCompanionChoices; ++k) {
    if (!p.enemyBoxShown[size_t(k)]) continue;
    const int x = 360 + 105 * k;
    Canvas box(frame);
    box.brush.colour = 0x808080;
    frameRect(box, rectAt(x, 312, 102, 122));
    const int32_t enemy = companionEnemyOf(g, companionChoice(g, k));
    if (enemy == 0 || enemyDef(enemy).pic_file.empty()) continue;
    const Bitmap& pic = cachedPicture(g, enemyDef(enemy).pic_file);
    stretchDraw(frame, rectAt(x + 19, 334, 64, 64), pic);
  }
  // Dropped lists are drawn last, so they lie over the picture and companion boxes.
  for (const ComboBox& cb : p.touroku_enemy_list)
    if (cb.visible && cb.dropped) drawComboDropList(frame, cb);
}

}  // namespace vq
