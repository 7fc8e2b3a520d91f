#pragma once
// The colosseum: warriors registered on the game server from a snapshot of the player, the
// leagues' lists of them, fights against them and the reports of their results.
#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

struct Game;
struct FrameTarget;
struct InputEvent;
struct Bitmap;
struct tenemy;
struct Warrior;

// The leagues by their level, and the statistic counters the colosseum keeps per league.
constexpr int32_t kLeagueLevels[5] = {1, 25, 50, 100, 200};
constexpr int32_t kCounterCompanionFirst = 0;        // 0–3: the companion choices 1–4
constexpr int32_t kCounterBestWinsFirst = 122;       // 122–126: best wins of an own warrior
constexpr int32_t kCounterRegistrationsFirst = 132;  // 132–136: registrations per league
constexpr int32_t kHeartsToRegister = 3;
constexpr int32_t kFreeRegistrations = 6;
constexpr int32_t kWarriorPageRows = 23;
// Cards 6130–6134 each open one more frame; 6135–6138 each a companion box.
constexpr int32_t kExtraFrameCardFirst = 6130;
constexpr int32_t kCompanionBoxCardFirst = 6135;
constexpr int32_t kPictureCardFirst = 6099;  // "キャラ絵・男"; + index 1–30 the others
constexpr int32_t kCompanionCardFirst = 6170;
constexpr int32_t kMaxPictureIndex = 30;
constexpr int32_t kMaxCompanionIndex = 29;

// 0–4 for the leagues 1, 25, 50, 100, 200 (by the league's level range); the league record
// and the counters are laid out in this order.
int32_t league_index(int32_t league);
int32_t league_for_level(int32_t level);
int32_t estimate_level(const Game& g);
int32_t minimum_fee(const Game& g);
int32_t registration_fee(const Game& g);
int32_t max_frames(const Game& g);
int32_t frames_used(const Game& g);
void set_frame(Game& g, int32_t card);
void clear_frame(Game& g, int32_t card);
bool is_beaten(const Game& g, int32_t league, int32_t entry);
void remember_beaten(Game& g, int32_t league, int32_t entry);
void push_registration(Game& g, std::string_view name);
int32_t find_registration(const Game& g, std::string_view name);
// The record fields of a registration (statistics and cards as the wire carries them).
std::string registration_stats(const Game& g);
std::string registration_cards(const Game& g);

// Requests; 0 on success, −1 on failure. A success replaces the list with the answer.
int32_t send_registration(Game& g, int32_t league, std::string_view name, std::string_view comment);
int32_t colo_request(Game& g, int32_t kind, int32_t league, int32_t entry = 0, int32_t a = 0,
                     int32_t b = 0);
int32_t report_result(Game& g, bool won);
// Reads the response lines into the warrior list of `league`.
void parse_warriors(Game& g, int32_t league);
void sort_warriors(Game& g, int32_t mode);
void build_warrior_page(Game& g);
// The weakening line of a league whose cap lies below the player's level ("" otherwise).
std::string weakening_line(const Game& g);
// Whether a listed warrior is the player's own (name and player number both match).
bool own_warrior(const Game& g, int32_t shownIndex);
// The detail block's texts of a warrior: its statistics ("??" when blinded) and card lines.
bool warrior_blinded(const Game& g, int32_t shownIndex);

// Screens and their hooks.
void enterColosseum(Game& g);
void start_challenge(Game& g);
// The defeat's report on the return-only screen (before the run ends).
void reportDefeat(Game& g);
// The fight's hooks: an enemy down, the player's turn, the victory, a death in the fight.
void colosseumEnemyDown(Game& g, const tenemy& e);
void colosseumTurn(Game& g);
void colosseumVictory(Game& g);
void colosseumLoss(Game& g);
// The chat notice a lost fight posts for the warrior's owner: every fiftieth win ("" else).
std::string wins_notice(const Warrior& w);
// The end of a fight's run: back to the warrior list in its remembered order.
void returnToWarriorList(Game& g);
// The win's report and reward at the end of a won colosseum battle.
void reportVictory(Game& g);
// Where the leagues' level caps hold: the list screens and the fights.
void syncLevelCap(Game& g);
// The per-frame step of the warrior list: rows slide into place, the hovered row is found.
void stepColosseum(Game& g);
// A left click on the warrior list: a page button, or the warrior under the mouse.
void colosseumListLeftClick(Game& g);
void drawColosseumList(const Game& g, FrameTarget& out);
void drawColosseumDetail(const Game& g, FrameTarget& out);
void drawFramePanel(const Game& g, FrameTarget& out);
// A click on the register list (a listed card, or a frame line of the frame panel).
void registerListClick(Game& g, int32_t card, bool right);
// Choosing the hovered warrior as the opponent.
void colosseumListClick(Game& g);

// The registration view.
void openRegistrationPanel(Game& g);
void closeRegistrationPanel(Game& g);
bool registrationPanelVisible(const Game& g);
void touroku_bClick(Game& g);
void refreshRegistrationPanel(Game& g);  // Timer2
bool registrationPanelHandleEvent(Game& g, const InputEvent& e);
void registrationPanelDraw(Game& g, Bitmap& frame);

}  // namespace vq
