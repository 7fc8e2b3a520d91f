/*
 * Maps the card record's integer members to their names through pointers-to-member, so the table
 * reader and description templates can read or write a member picked by text. cardIntFields builds
 * the name list once, on its first call, and cardIntField scans that list by name. bonusFields is
 * a separate fixed-size array of the bonus members in a set order.
 */
#include "catalog/catalog.h"

namespace vq {

const std::vector<CardIntField>& cardIntFields() {
// The macro pairs each member's own spelling with its pointer, so a table column, extra key or
// {field} placeholder must be written exactly as the member is named, and renaming a member
// renames its key.
#define VQ_FIELD(f) CardIntField{#f, &titem::f}
  // A function-local static is built once, on the first call, and reused; the returned reference
  // stays valid for the rest of the program.
  static const std::vector<CardIntField> fields = {
      VQ_FIELD(is_action),     VQ_FIELD(is_arrow),       VQ_FIELD(is_bullet),
      VQ_FIELD(is_bow),        VQ_FIELD(is_gun),         VQ_FIELD(is_slot),
      VQ_FIELD(prereq_dungeon), VQ_FIELD(no_target),     VQ_FIELD(tp_cost),
      VQ_FIELD(mnd_bonus),     VQ_FIELD(is_orb),         VQ_FIELD(is_paid),
      VQ_FIELD(is_call),       VQ_FIELD(is_ability),     VQ_FIELD(grade),
      VQ_FIELD(value2),        VQ_FIELD(value3),         VQ_FIELD(is_super_rare),
      VQ_FIELD(rarity),        VQ_FIELD(base_rarity),    VQ_FIELD(str_bonus),
      VQ_FIELD(int_bonus),     VQ_FIELD(vit_bonus),      VQ_FIELD(dex_bonus),
      VQ_FIELD(agi_bonus),     VQ_FIELD(mp_cost),        VQ_FIELD(is_rare),
      VQ_FIELD(is_treasure),   VQ_FIELD(is_atma),        VQ_FIELD(kind),
      VQ_FIELD(action),        VQ_FIELD(power),          VQ_FIELD(dim_price),
      VQ_FIELD(no_recycle),    VQ_FIELD(upgrade_price),  VQ_FIELD(upgrade_cap),
      VQ_FIELD(tp_rate_bonus), VQ_FIELD(maxhp_bonus),    VQ_FIELD(maxmp_bonus),
      VQ_FIELD(guard_bonus),   VQ_FIELD(crit_bonus),     VQ_FIELD(event_value),
      VQ_FIELD(ghost_price),   VQ_FIELD(price),          VQ_FIELD(element),
      VQ_FIELD(cast_time),     VQ_FIELD(is_special_move), VQ_FIELD(clear_mark),
      VQ_FIELD(is_ranged),     VQ_FIELD(is_phantom_rare), VQ_FIELD(strata_drop),
      VQ_FIELD(tree_drop),     VQ_FIELD(synth_source),   VQ_FIELD(cast_magic),
      VQ_FIELD(cast_melee),    VQ_FIELD(cast_shot),      VQ_FIELD(cast_special),
      VQ_FIELD(cast_heal),     VQ_FIELD(travel_fx),      VQ_FIELD(impact_fx),
      VQ_FIELD(score_bonus),   VQ_FIELD(spear_bonus),    VQ_FIELD(drain_bonus),
      VQ_FIELD(sword_bonus),   VQ_FIELD(whip_bonus),     VQ_FIELD(fang_bonus),
      VQ_FIELD(summon_bonus),  VQ_FIELD(orb_heal_bonus), VQ_FIELD(mnd_heal_bonus),
      VQ_FIELD(magic_bonus),   VQ_FIELD(gun_bonus),      VQ_FIELD(bow_bonus),
      VQ_FIELD(slip_bonus),    VQ_FIELD(series),         VQ_FIELD(required_card),
      VQ_FIELD(synth_required), VQ_FIELD(found_in),      VQ_FIELD(ap_cost),
  };
#undef VQ_FIELD
  return fields;
}

// The length comes from kBonusFieldCount, so the initializer cannot list more members than that
// count, and callers see the bonuses in exactly this order.
const std::array<int32_t titem::*, kBonusFieldCount>& bonusFields() {
  static constexpr std::array<int32_t titem::*, kBonusFieldCount> kFields = {
      &titem::maxhp_bonus,  &titem::maxmp_bonus,    &titem::tp_rate_bonus,  &titem::str_bonus,
      &titem::int_bonus,    &titem::vit_bonus,      &titem::mnd_bonus,      &titem::dex_bonus,
      &titem::agi_bonus,    &titem::crit_bonus,     &titem::guard_bonus,    &titem::sword_bonus,
      &titem::fang_bonus,   &titem::whip_bonus,     &titem::spear_bonus,    &titem::gun_bonus,
      &titem::bow_bonus,    &titem::magic_bonus,    &titem::drain_bonus,    &titem::slip_bonus,
      &titem::summon_bonus, &titem::orb_heal_bonus, &titem::mnd_heal_bonus, &titem::score_bonus,
  };
  return kFields;
}

// Linear scan in list order; an unknown name gives nullptr, which the card table reader reports as
// an unknown field or column.
int32_t titem::*cardIntField(std::string_view name) {
  for (const CardIntField& f : cardIntFields()) {
    if (f.name == name) return f.field;
  }
  return nullptr;
}

}  // namespace vq
