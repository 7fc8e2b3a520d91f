#pragma once
// The order of the lines of my.dat. The file has no keys and no counts, so the writer and the
// reader must walk exactly the same sequence: both are visitors over this one function.
//
// A visitor provides:
//   num(int32_t&)     a number line
//   cardId(int32_t&)  a number line that holds a card id (range-checked at load)
//   text(string&)     a text line
//   unused()          line 2, written as "1234" and read as a number nobody looks at
// `My` is `tmy` for the reader and `const tmy` for the writer.
#include <cstdint>

#include "character/player.h"
#include "character/progress_flags.h"

namespace vq {

template <class V, class My>
void visitSaveLines(V& v, My& my) {
  v.num(my.se_volume);
  v.unused();
  v.num(my.level);
  v.text(my.spare_text);
  v.num(my.base_maxhp);
  v.num(my.hp);
  v.num(my.km_walked);
  v.num(my.base_maxmp);
  v.num(my.level);
  v.num(my.mp);
  v.num(my.level);
  v.num(my.tp);
  v.num(my.base_vit);
  v.num(my.base_str);
  v.num(my.base_int);
  v.num(my.base_mnd);
  v.num(my.level);
  v.num(my.base_dex);
  v.num(my.level);
  v.num(my.base_agi);
  for (int32_t id = 0; id < kCardCount; ++id) {
    v.num(my.owned[id]);
    v.num(my.seen[id]);
    v.num(my.book_count[id]);
    v.num(my.upgrade[id]);
  }
  v.text(my.name);
  v.num(my.yen);
  v.num(my.hunger);
  for (auto& x : my.clearCount) v.num(x);
  for (int32_t i = 0; i < kFlagBlockCount; ++i) v.num(my.progressFlags[i]);
  for (auto& x : my.high_score) v.num(x);
  for (int32_t d = 0; d < kDungeonSlots; ++d) {
    v.num(my.camp_km[d]);
    v.num(my.exchange_km[d]);
  }
  v.num(my.progressFlags[kFlagStage]);
  v.num(my.slot_rights);
  v.num(my.save_version);
  for (auto& x : my.ex_count) v.num(x);
  for (auto& x : my.treasure_count) v.num(x);
  v.num(my.deaths);
  for (auto& x : my.blood_km) v.num(x);
  v.num(my.progressFlags[kFlagSavedAlone]);
  // Presets are numbered 1–9 in the file; bookPresets holds them at 0–8.
  for (int32_t id = 0; id < kCardCount; ++id)
    for (int32_t p = 1; p <= 4; ++p) v.num(my.bookPresets[p - 1][id]);
  for (int32_t i = 10; i <= 17; ++i) v.text(my.presetNames[i]);
  for (auto& x : my.orbs_held) v.num(x);
  for (auto& x : my.orb_wins) v.num(x);
  for (int32_t id = 0; id < kCardCount; ++id)
    for (int32_t p = 5; p <= 6; ++p) v.num(my.bookPresets[p - 1][id]);
  for (int32_t i : {8, 9, 6, 7}) v.text(my.presetNames[i]);
  v.num(my.list_setting);
  for (auto& x : my.gain_mark) v.num(x);
  v.num(my.player_id);
  v.num(my.card_art);
  v.num(my.sp_rights_1);
  for (int32_t id = 0; id < kCardCount; ++id)
    for (int32_t p : {8, 9, 7}) v.num(my.bookPresets[p - 1][id]);
  for (int32_t i = 0; i <= 5; ++i) v.text(my.presetNames[i]);
  v.num(my.exp);
  for (auto& x : my.medal_slots) v.cardId(x);
  v.num(my.base_ap);
  v.num(my.base_medal_frames);
  for (int32_t k : {5, 6, 3, 4}) v.cardId(my.equip[k]);
  v.num(my.injury);
  v.num(my.injury_max);
  for (int32_t i = 0; i < 20; ++i) v.cardId(my.colo_cards[i]);
  v.num(my.dim_exp);
  v.num(my.dim_level);
  v.num(my.shells);
  v.num(my.colo_picture);
  for (int32_t i = 0; i <= 9; ++i) v.num(my.statCounters[i]);
  for (int32_t i = 0; i < 3000; ++i) v.text(my.beaten_keys[i]);
  for (auto& x : my.gate_state) v.num(x);
  v.num(my.hearts);
  for (auto& x : my.list_mark) v.num(x);
  for (auto& x : my.rarity_shift) v.num(x);
  for (auto& x : my.gate_countdown) v.num(x);
  v.num(my.registrations_made);
  for (int32_t i = 0; i <= 7; ++i) v.num(my.league_record[i]);
  v.num(my.spirit_fx_off);
  v.cardId(my.equip[2]);
  for (int32_t i : {119, 120, 121, 117, 118, 111, 112, 113, 114, 115, 116, 102, 103, 104})
    v.num(my.statCounters[i]);
  v.num(my.league_record[8]);
  v.num(my.league_record[9]);
  for (int32_t i : {127, 128, 129, 130, 131, 122, 123, 124, 125, 126, 138, 139})
    v.num(my.statCounters[i]);
  for (int32_t i = 142; i <= 152; ++i) v.num(my.statCounters[i]);
  for (int32_t i = 3000; i < kBeatenKeyCount; ++i) v.text(my.beaten_keys[i]);
  for (int32_t i : {137, 132, 133, 134, 135, 136}) v.num(my.statCounters[i]);
  for (auto& x : my.clears_depth1) v.num(x);
  for (int32_t i = 105; i <= 110; ++i) v.num(my.statCounters[i]);
  for (int32_t i = 154; i <= 165; ++i) v.num(my.statCounters[i]);
  v.cardId(my.equip[1]);
  v.cardId(my.equip[0]);
  v.num(my.bgm_off);
  for (auto& x : my.extra_list) v.num(x);
  v.num(my.sp_rights_2);
  v.num(my.sp_rights_3);
  for (auto& r : my.registrations) {
    v.text(r.text);
    v.num(r.value);
  }
  for (auto& x : my.clears_depth2) v.num(x);
  for (auto& x : my.atma_found) v.num(x);
  v.num(my.statCounters[140]);
  for (auto& x : my.clears_depth3) v.num(x);
}

}  // namespace vq
