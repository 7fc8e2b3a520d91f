#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/edit_box.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/memo.h"
#include "ui/panel.h"

namespace vq {

constexpr int32_t kWarriorCards = 10;
constexpr int32_t kCompanionChoices = 4;
constexpr int32_t kMaxWarriors = 1000;

// One warrior of a league as the server lists it. `name` is the owner's name; the warrior's
// own name is `warrior_name`. In a fight the entry becomes the fighter of slot 1.
struct Warrior {
  std::string name, warrior_name, comment, entry_date, pic_file;
  int32_t owner_id = 0, entry_no = 0, wins = 0, losses = 0, level = 0, beaten = 0;
  int32_t max_hp = 0, max_mp = 0, str = 0, int_ = 0, vit = 0, mnd = 0, dex = 0, agi = 0;
  std::array<int32_t, kCompanionChoices> companions{};  // enemy catalog ids; 0 none
  std::array<int32_t, kWarriorCards> actions{};         // battle-card ids; an empty frame is 指
};

// A row of the list screen: the warrior it shows (index into `warriors`) and its place.
struct ShownWarrior {
  int32_t index = 0;
  int32_t listed = 0, visible = 0;
  int32_t x = 0, y = 0, tx = 0, ty = 0;
};

// The registration view `touroku_box` and its controls. The panel points at the controls,
// so they live together and are never copied.
struct RegistrationPanel {
  Panel touroku_box;
  Label caption, nameLabel, commentLabel, symbolsNote;
  Memo touroku_memo;
  EditBox touroku_l, touroku_l2;
  ListBox touroku_cg_list;
  std::array<Label, kCompanionChoices> enemyBoxCaptions;
  std::array<ComboBox, kCompanionChoices> touroku_enemy_list;
  std::array<bool, kCompanionChoices> enemyBoxShown{};
  Button touroku_b, touroku_back_b;
  Label touroku_state_l, sensi_l, sensi_lv_l;

  RegistrationPanel();
  RegistrationPanel(const RegistrationPanel&) = delete;
  RegistrationPanel& operator=(const RegistrationPanel&) = delete;
};

// The colosseum's state for the session (nothing here is saved).
struct ColosseumState {
  int32_t colo_league = 1;          // level of the current league: 1, 25, 50, 100 or 200
  int32_t colo_level_cap = 25;      // the statistics are weakened above it in the league's fights
  int32_t loaded_league = 0;        // league whose list was last read; 0 = none
  std::vector<Warrior> warriors;    // as the server sent them, at most kMaxWarriors
  std::vector<ShownWarrior> shown;  // in the order the list screen chose
  int32_t hovered_warrior = -1;     // index into `shown`
  int32_t warrior_page = 0;
  int32_t prevPage = 0, nextPage = 0;
  int32_t sortMode = 1;
  // The music that played before the fight, started again from its beginning after it.
  std::string musicBeforeFight;
  Warrior opponent;  // the warrior of the fight under way
  RegistrationPanel panel;
};

}  // namespace vq
