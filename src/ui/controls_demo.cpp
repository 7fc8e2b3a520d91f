/*
 * Builds and runs a screen that puts every UI control side by side, with a status line reporting
 * what the player did. demoInit places labels, buttons, edit boxes, a list, a drop-down and two
 * memos at fixed spots in an 800 × 600 picture, then adds each to one full-screen panel.
 * demoHandle lets the panel route each event and turns the panel's report into a status message.
 * demoDraw clears the frame and draws the panel. demoInit must run first, because the panel is
 * filled from the addresses of the demo's own members.
 */
#include "ui/controls_demo.h"

#include "text/cp932.h"
#include "text/utf8.h"

namespace vq {

namespace {

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGrey = 0x808080;
constexpr Colour kStatusColour = 0x99CCFF;
constexpr Colour kRefusedColour = 0xFF6699;

// bold defaults to true, so every font made here is bold unless a caller says otherwise.
Font face(FontFace f, int px, Colour c, bool bold = true) {
  Font font;
  font.face = f;
  font.heightPx = px;
  font.bold = bold;
  font.colour = c;
  return font;
}

Label label(int x, int y, std::string text, Font f) {
  Label l;
  l.x = x;
  l.y = y;
  l.text = std::move(text);
  l.font = f;
  return l;
}

Button button(Rect r, std::string caption) {
  Button b;
  b.rect = r;
  b.caption = std::move(caption);
  return b;
}

// Shows the text with two counts, characters from utf8Length and bytes from cp932Length. For
// example, five full-width characters count as 5 characters and 10 bytes.
std::string describeText(std::string_view what, std::string_view text) {
  return std::string(what) + "：" + std::string(text) + "（" + std::to_string(utf8Length(text)) +
         "文字・" + std::to_string(cp932Length(text)) + "バイト）";
}

// refused picks the warning colour; any later normal status switches back to the usual colour.
void setStatus(ControlsDemo& d, std::string text, bool refused = false) {
  d.status.text = std::move(text);
  d.status.font.colour = refused ? kRefusedColour : kStatusColour;
}

}  // namespace

void demoInit(ControlsDemo& d) {
  const Font body = face(FontFace::PGothic, 15, kWhite);
  d.title = label(16, 8, "コントロール一覧", face(FontFace::PGothic, 22, kWhite));
  d.pgothicSample = label(16, 40, "ＭＳ Ｐゴシック：次元の波動空間へ ABC 123",
                          face(FontFace::PGothic, 15, kWhite));
  d.gothicSample = label(16, 60, "ＭＳ ゴシック　：次元の波動空間へ ABC 123",
                         face(FontFace::Gothic, 15, kWhite));
  d.minchoSample = label(16, 80, "ＭＳ Ｐ明朝　　：次元の波動空間へ ABC 123",
                         face(FontFace::PMincho, 15, kWhite));

  d.ok = button(Rect{16, 108, 112, 136}, "OK");
  d.cancel = button(Rect{120, 108, 230, 136}, "キャンセル");
  d.disabledButton = button(Rect{238, 108, 328, 136}, "使用不可");
  d.disabledButton.enabled = false;

  d.warriorCaption = label(16, 154, "戦士の名前", body);
  d.warriorName.rect = Rect{110, 150, 376, 176};
  d.warriorName.edit.maxChars = 10;
  d.warriorName.edit.cp932Only = true;
  editBoxSetText(d.warriorName, "朱鳥の戦士");

  d.commentCaption = label(16, 186, "コメント", body);
  d.comment.rect = Rect{110, 182, 376, 208};
  d.comment.edit.maxChars = 20;
  d.comment.edit.cp932Only = true;
  editBoxSetText(d.comment, "よろしくお願いします～");

  d.pictures.rect = Rect{16, 216, 216, 336};
  listBoxSetItems(d.pictures, {"キャラ絵・男", "戦士の絵", "魔導士の絵", "----", "弓使いの絵",
                               "銃使いの絵", "----", "竜騎士の絵", "忍者の絵", "僧侶の絵"});
  listBoxSelect(d.pictures, 0);

  d.companion.rect = Rect{232, 216, 382, 240};
  comboBoxSetItems(d.companion, {"なし", "朱鳥", "スライム", "ゴブリン", "----", "骸骨騎士",
                                 "炎の精霊", "氷の精霊", "雷の精霊", "闇の魔導士", "光の天使"});
  comboBoxSelect(d.companion, 1);

  d.notes.rect = Rect{400, 40, 784, 220};
  memoAddLine(d.notes, "登録バトルカード");
  memoAddLine(d.notes, "　1 > ファイアボール");
  memoAddLine(d.notes, "　2 > アイスニードル");
  memoAddLine(d.notes, "　3 > ----");
  memoAddLine(d.notes, "");
  memoAddLine(d.notes, "※Avility、神メダル等による一部の特殊な効果は無意味化します");
  memoAddLine(d.notes, "　セットした技のステータス強化も反映されません");
  memoAddLine(d.notes, "　精霊属性による連続効果は発動しません");
  memoAddLine(d.notes, "");
  memoAddLine(d.notes, "※以上のカードと、現ステータスを登録します");

  d.scratch.rect = Rect{400, 228, 784, 336};
  d.scratch.edit.readOnly = false;
  d.scratch.edit.cp932Only = true;
  memoSetText(d.scratch,
              "書き込める欄です。長い行は欄の幅で折り返され、Enterで改行します。\nTabで次の欄へ。");

  d.status = label(16, 350, "", body);
  // The width spans the picture from x 16 to x 784.
  d.status.width = 768;
  setStatus(d, "クリックやキー入力で操作できます");

  // The area runs one pixel past the picture; demoDraw uses only its left and top.
  d.nameArea = Rect{0, 400, 801, 601};
  d.name_l0 = label(24, 420, "NAME", face(FontFace::PGothic, 80, kWhite));
  d.name_l.rect = Rect{252, 420, 252 + 533, 420 + 85};
  d.name_l.font = face(FontFace::PGothic, 80, kUiWindowText);
  d.name_l.edit.maxChars = 16;
  d.name_l.imeAllowed = false;
  d.name_l.edit.cp932Only = true;
  d.alphabetNote = label(24, 524, "ALPHABET ONLY", face(FontFace::PGothic, 53, kGrey));
  d.okButton = button(Rect{560, 516, 560 + 229, 516 + 77}, "OK");
  d.okButton.font = face(FontFace::PGothic, 53, kUiWindowText);

  // The panel covers the whole picture. Being transparent, it leaves the black cleared frame
  // showing between the controls.
  d.panel.rect = Rect{0, 0, kScreenW, kScreenH};
  d.panel.transparent = true;
  // Only controls added here are drawn or sent events by this screen.
  for (ControlRef c : std::initializer_list<ControlRef>{
           &d.title,   &d.pgothicSample,  &d.gothicSample,   &d.minchoSample, &d.ok,
           &d.cancel,  &d.disabledButton, &d.warriorCaption, &d.warriorName,  &d.commentCaption,
           &d.comment, &d.pictures,       &d.companion,      &d.notes,        &d.scratch,
           &d.status,  &d.name_l0,        &d.name_l,         &d.alphabetNote,       &d.okButton}) {
    panelAdd(d.panel, c);
  }
}

bool demoHandle(ControlsDemo& d, Platform& p, const InputEvent& e) {
  // Only Quit returns false. Unconsumed events still return true.
  if (e.type == InputEvent::Type::Quit) return false;
  UiReport r = panelHandle(d.panel, p, e);
  if (!r.consumed) return true;
  ++d.events;
  // The first matching case wins, so a refusal hides any click or change in the same report.
  if (!r.refused.empty()) {
    setStatus(d, r.refused, true);
  } else if (r.clickedOn(d.ok) || r.clickedOn(d.cancel)) {
    // source is read as a Button because one of the two buttons reported the click.
    setStatus(d, "「" + static_cast<const Button*>(r.source)->caption + "」が押された");
  } else if (r.clickedOn(d.okButton)) {
    setStatus(d, "【" + d.name_l.edit.text + "】という名前でよろしいですか？");
  } else if (r.from(d.warriorName) && (r.changed || r.entered)) {
    setStatus(d, describeText("戦士の名前", d.warriorName.edit.text));
  } else if (r.from(d.comment) && (r.changed || r.entered)) {
    setStatus(d, describeText("コメント", d.comment.edit.text));
  } else if (r.from(d.name_l) && (r.changed || r.entered)) {
    setStatus(d, describeText("NAME", d.name_l.edit.text));
  } else if (r.from(d.pictures) && (r.changed || r.clicked) && d.pictures.selected >= 0) {
    setStatus(d, "キャラ絵：" + d.pictures.items[d.pictures.selected]);
  } else if (r.from(d.companion) && r.changed && d.companion.selected >= 0) {
    setStatus(d, "敵1：" + d.companion.items[d.companion.selected]);
  } else if (r.from(d.scratch) && r.changed) {
    setStatus(d, "メモ：" + std::to_string(utf8Length(d.scratch.edit.text)) + "文字");
  }
  // Clipping appends its note to whatever status now stands, including one set just above, and
  // switches to the refusal colour.
  if (r.clipped) setStatus(d, d.status.text + "　※文字数の上限です", true);
  return true;
}

void demoDraw(const ControlsDemo& d, Bitmap& frame) {
  // The frame is forced to the fixed picture size before anything is drawn.
  if (frame.w != kScreenW || frame.h != kScreenH) frame.resize(kScreenW, kScreenH);
  clear(frame, 0);
  // The name panel is black on black in the game; a dim outline shows where it sits.
  Canvas c(frame);
  c.brush.colour = 0x333333;
  // The outline takes the area's left and top but the screen's right and bottom.
  frameRect(c, Rect{d.nameArea.left, d.nameArea.top, kScreenW, kScreenH});
  drawPanel(frame, d.panel);
}

}  // namespace vq
