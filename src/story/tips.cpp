// The way back to the town after a trip, with a tip when the log has nothing better to say.
#include "story/tips.h"

#include <algorithm>
#include <string>

#include "catalog/catalog.h"
#include "catalog/title_awards.h"
#include "character/books.h"
#include "character/gains.h"
#include "dungeon/run.h"
#include "game.h"
#include "shell/log.h"
#include "shell/shell.h"
#include "story/scenes.h"

namespace vq {

namespace {

constexpr int32_t kWaterOfLife = 6990;  // "不死の水"
constexpr int32_t kGiftInjury = 90;
// Colour codes of lines that already matter: "yellow", "pink", "hint", "pink4" and "quest",
// "purple2"; and a title award's "syougou".
constexpr int32_t kTellingColours[] = {302, 304, 309, 320, 330};
constexpr int32_t kAwardColour = 333;
constexpr int32_t kCheckedLines = 20;

constexpr const char* kTips[] = {
    "　【Tips】お腹の空腹度は、戦闘能力に悪影響を及ぼす。ボス前ではお腹の回復を推奨",
    "　【Tips】ダンジョン内でのカード選択時、右クリックで別メニューを呼び出せる",
    "　【Tips】戦闘で死亡するとお金を少しだけ失う",
    "　【Tips】ダンジョンには固有のアイテムや宝箱、EXエネミー等が存在するという",
    "　【Tips】戦闘能力は全てブックに収めたカードによって決定する",
    nullptr,  // tip 5 holds the book capacity: kCapacityTip
    "　【Tips】[Avilityカード]は、何の行動も起こすことはできないが、ステータス強化に貢献する",
    "　【Tips】Ｄ.ブックはダンジョン移動中に使用し、バトルブックは戦闘中に使用する",
    "　【Tips】稀に敵がカードを落とすことがある",
    "　【Tips】カードにはそれぞれブック収納限界数が定められており、それを超えてブックに投入することはできない",
    "　【Tips】ＴＰは戦闘中に毎ターン少しずつ回復する",
    "　【Tips】ＨＰやお腹などはダンジョンを脱出すると全回復する",
    "　【Tips】[脱出ポッド]のカードがあれば、安全にダンジョンを脱出できる",
    "　【Tips】Exエネミーは、[逃亡]のカードがあれば100%逃亡できる",
    "　【Tips】[脱出]で金塊を持ち帰ると、お金に換金できる",
    "　【Tips】戦闘でGAMEOVERになると、金塊を全て失ってしまう",
    "　【Tips】移動中のリタイアは、持ち帰れる金塊が半分になってしまう",
    "　【Tips】Ｄ.ブックを使い果たすと枯渇となり、入り口へ戻されてしまうため、上手なブック構成が求められる",
    "　【Tips】同属性カードを連続で使用すると、効果・威力がUPするカードがある",
    "　【Tips】多くの敵には弱点があり、同時にある攻撃に対して耐性を持つこともある。それらを知り、対策を講じれば善戦できるだろう",
    "　【Tips】先に進めなくなった時は、既にクリア済みのダンジョンに戻ってみると、未取得のカードが発見できるかもしれない",
    "　【Tips】ブックの構成を変えてみることで、突破口が開けることがあるかもしれない",
    "　【Tips】<分身>は、近接物理だけを回避する。『石』や『矢』などの遠隔物理や魔法攻撃は回避しない。",
    "　【Tips】『解読』や『トラップ解除』によって、そこでしか入手できないカードが見つかることかもある。",
    "　【Tips】飛んでいる敵は、近接物理攻撃に耐性を持つ。代わりに『石』や『矢』などの遠隔物理が弱点になっている",
    "　【Tips】『水』属性の敵には毒は効かない。また、『闇』属性の敵には『吸血』などが無効になる。",
    "　【Tips】『石』や『矢』などの遠隔物理攻撃は、平均的に命中率が低い。",
    "　【Tips】一見効果が低いと思えるカードでも、連続使用することで属性が重なり、効果が大きくなるものがある。",
    "　【Tips】『銃攻撃』を行うには、手札に『銃』のカードがある必要がある。その厄介さの代償に、銃攻撃はｸﾘﾃｨｶﾙ率が高い。",
    "　【Tips】『矢攻撃』を行うには、手札に『弓』のカードがある必要がある。その厄介さの代償に、弓矢攻撃の多くは全体攻撃できる。",
    "　【Tips】<Ability>カードはブックに入れることであなたを強くさせるが、入れ過ぎれば手札が<Ability>ばかりになり、硬直化の原因になる。",
    "　【Tips】召喚技によって召喚される精霊獣のHPは、術者の<精神>に依存し、精霊力Lvによっても変化する",
    "　【Tips】リタイアをすると、負傷を負う。脱出ポッドによる帰還は負傷を負わない。負傷の度合いによって様々な衰弱が発生する。",
    "　【Tips】負傷は、『不死の水』を消費する静養によって回復することができる。『不死の水』は洞窟内で稀に入手できる。",
    "　【Tips】混沌スロットによって入手したカードは、デッキに入れられる最大値が+1される",
    "　【Tips】ブック枯渇によってボスまで到達できないあなた。ファトマのカードを強化してみてはいかがでしょう。",
};
constexpr const char* kCapacityTip[2] = {"　【Tips】ブックはＤ.ブックとバトルブックの２種類があり、常にそれぞれが", "枚でなければならない"};

bool logHolds(const Game& g, auto colourMatches) {
  for (int32_t i = 0; i < kCheckedLines; ++i) {
    const tmoji_efe& l = g.log.lines[size_t(i)];
    if (!l.text.empty() && colourMatches(l.colour)) return true;
  }
  return false;
}

}  // namespace

std::string tipText(const Game& g, int32_t t) {
  if (t < 0 || t >= int32_t(std::size(kTips))) return "";
  if (kTips[t] == nullptr) {
    return std::string(kCapacityTip[0]) + std::to_string(book_capacity(g)) + kCapacityTip[1];
  }
  return kTips[t];
}

namespace {

// Steps 4–7 of the return: a tip unless the log already holds news.
void leaveTip(Game& g) {
  const auto telling = [](int32_t c) {
    return std::find(std::begin(kTellingColours), std::end(kTellingColours), c) !=
           std::end(kTellingColours);
  };
  if (logHolds(g, telling)) return;
  if (g.my.injury >= kGiftInjury && Random(g, 3) == 0 && g.my.owned[kWaterOfLife] < 1) {
    gain_one(g, kWaterOfLife);
    return;
  }
  // A title earned on the trip is news enough: it takes the tip's place.
  check_titles(g);
  if (logHolds(g, [](int32_t c) { return c == kAwardColour; })) return;
  addLog(g, tipText(g, Random(g, int32_t(std::size(kTips)))));
}

}  // namespace

void returnWithTip(Game& g) {
  resetRunState(g);
  g.run.dungeon = 0;
  g.shell.backgroundDirty = 1;
  switchScreen(g, smTown);
  leaveTip(g);
  // Drawn after the tip's own draws, so the tip a seeded run shows does not hang on the music.
  playTownMusic(g);
}

}  // namespace vq
