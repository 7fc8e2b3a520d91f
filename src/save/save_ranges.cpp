#include "save/save_ranges.h"

#include <type_traits>

#include "catalog/id_ranges.h"

namespace vq {

namespace {

constexpr std::optional<int32_t> kNearest = std::nullopt;
constexpr int32_t kNoCard = 0;

// A member of tmy: one number, or every number of an array.
template <auto F>
std::span<int32_t> whole(tmy& my, int32_t) {
  auto& f = my.*F;
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(f)>, int32_t>)
    return {&f, 1};
  else
    return {f.data(), f.size()};
}

// The owned counts of one title block.
std::span<int32_t> ownedTitles(tmy& my, int32_t part) {
  const IdRange& r = kTitleBlocks[part];
  return {my.owned.data() + r.first, size_t(r.last - r.first + 1)};
}

std::span<int32_t> bookPreset(tmy& my, int32_t p) {
  return my.bookPresets[size_t(p)];
}
std::span<int32_t> registrationValue(tmy& my, int32_t i) {
  return {&my.registrations[size_t(i)].value, 1};
}

constexpr int32_t kTop = INT32_MAX;  // a counter: it saturates at the top, never wraps

// Every number the save file holds has a row here (a test walks the file's layout to be
// sure). Rows with the whole int32_t range are fields that no rule of the game reads as a
// quantity yet; they are listed so that a reader sees they were not forgotten.
const SaveFieldRange kRanges[] = {
    // Options.
    {"se_volume", kSaveVolumeQuietest, kSaveVolumeLoudest, kNearest, whole<&tmy::se_volume>},
    {"bgm_off", 0, 1, kNearest, whole<&tmy::bgm_off>},
    {"card_art", 0, 1, kNearest, whole<&tmy::card_art>},
    {"spirit_fx_off", 0, 1, kNearest, whole<&tmy::spirit_fx_off>},
    {"list_setting", INT32_MIN, kTop, kNearest, whole<&tmy::list_setting>},
    {"extra_list", INT32_MIN, kTop, kNearest, whole<&tmy::extra_list>},
    // Bookkeeping. An older version (or a negative one) is upgraded; a newer one is kept.
    {"save_version", 0, kTop, kNearest, whole<&tmy::save_version>},
    {"player_id", 0, kTop, kNearest, whole<&tmy::player_id>},
    // Level, experience and the vitals (clamp_vitals narrows the vitals to their maxima).
    {"level", 0, kSaveLevelTop, kNearest, whole<&tmy::level>},
    {"exp", 0, kTop, kNearest, whole<&tmy::exp>},
    {"dim_level", 0, kSaveLevelTop, kNearest, whole<&tmy::dim_level>},
    {"dim_exp", 0, kTop, kNearest, whole<&tmy::dim_exp>},
    {"hp", 0, kSaveStatTop, kNearest, whole<&tmy::hp>},
    {"mp", 0, kSaveStatTop, kNearest, whole<&tmy::mp>},
    {"tp", 0, 100, kNearest, whole<&tmy::tp>},
    {"hunger", 0, 100, kNearest, whole<&tmy::hunger>},
    {"injury", 0, kSaveInjuryLimitTop, kNearest, whole<&tmy::injury>},
    // Files from before the injury limit read it as 0, and every injury percentage divides
    // by it: a limit out of range is the starting one.
    {"injury_max", 1, kSaveInjuryLimitTop, 100, whole<&tmy::injury_max>},
    {"base_maxhp", 0, kSaveStatTop, kNearest, whole<&tmy::base_maxhp>},
    {"base_maxmp", 0, kSaveStatTop, kNearest, whole<&tmy::base_maxmp>},
    {"base_str", 0, kSaveStatTop, kNearest, whole<&tmy::base_str>},
    {"base_vit", 0, kSaveStatTop, kNearest, whole<&tmy::base_vit>},
    {"base_int", 0, kSaveStatTop, kNearest, whole<&tmy::base_int>},
    {"base_mnd", 0, kSaveStatTop, kNearest, whole<&tmy::base_mnd>},
    {"base_dex", 0, kSaveStatTop, kNearest, whole<&tmy::base_dex>},
    {"base_agi", 0, kSaveStatTop, kNearest, whole<&tmy::base_agi>},
    {"base_ap", 0, kSaveStatTop, kNearest, whole<&tmy::base_ap>},
    {"base_medal_frames", 0, kMedalFrameCount, kNearest, whole<&tmy::base_medal_frames>},
    // Currencies.
    {"yen", 0, kSaveMoneyTop, kNearest, whole<&tmy::yen>},
    {"shells", 0, kSaveMoneyTop, kNearest, whole<&tmy::shells>},
    {"hearts", 0, kSaveMoneyTop, kNearest, whole<&tmy::hearts>},
    // Rights and counters.
    {"slot_rights", 0, kTop, kNearest, whole<&tmy::slot_rights>},
    {"sp_rights_1", 0, kTop, kNearest, whole<&tmy::sp_rights_1>},
    {"sp_rights_2", 0, kTop, kNearest, whole<&tmy::sp_rights_2>},
    {"sp_rights_3", 0, kTop, kNearest, whole<&tmy::sp_rights_3>},
    {"deaths", 0, kTop, kNearest, whole<&tmy::deaths>},
    {"km_walked", 0, kTop, kNearest, whole<&tmy::km_walked>},
    {"progressFlags", 0, kTop, kNearest, whole<&tmy::progressFlags>},
    {"statCounters", 0, kTop, kNearest, whole<&tmy::statCounters>},
    // Per card id.
    {"owned", 0, kSaveCopiesTop, kNearest, whole<&tmy::owned>},
    // A title is earned once: a second copy would count its bonus twice.
    {"owned (titles)", 0, 1, kNearest, ownedTitles, int32_t(std::size(kTitleBlocks))},
    {"seen", 0, 2, kNearest, whole<&tmy::seen>},
    {"book_count", 0, kSaveCopiesTop, kNearest, whole<&tmy::book_count>},
    {"bookPresets", 0, kSaveCopiesTop, kNearest, bookPreset, kBookPresetCount},
    {"upgrade", 0, kSaveUpgradeTop, kNearest, whole<&tmy::upgrade>},
    {"rarity_shift", -99, 99, kNearest, whole<&tmy::rarity_shift>},
    {"gain_mark", 0, kTop, kNearest, whole<&tmy::gain_mark>},
    {"list_mark", INT32_MIN, kTop, kNearest, whole<&tmy::list_mark>},
    // Card ids: 0 is an empty frame or slot.
    {"medal_slots", 0, kCardCount - 1, kNoCard, whole<&tmy::medal_slots>},
    {"equip", 0, kCardCount - 1, kNoCard, whole<&tmy::equip>},
    {"colo_cards", 0, kCardCount - 1, kNoCard, whole<&tmy::colo_cards>},
    // Per dungeon.
    {"clearCount", 0, kTop, kNearest, whole<&tmy::clearCount>},
    {"clears_depth1", 0, kTop, kNearest, whole<&tmy::clears_depth1>},
    {"clears_depth2", 0, kTop, kNearest, whole<&tmy::clears_depth2>},
    {"clears_depth3", 0, kTop, kNearest, whole<&tmy::clears_depth3>},
    {"gate_state", 0, 15, kNearest, whole<&tmy::gate_state>},
    {"gate_countdown", 0, kTop, kNearest, whole<&tmy::gate_countdown>},
    {"atma_found", 0, kTop, kNearest, whole<&tmy::atma_found>},
    {"high_score", 0, kTop, kNearest, whole<&tmy::high_score>},
    {"camp_km", 0, kTop, kNearest, whole<&tmy::camp_km>},
    {"exchange_km", 0, kTop, kNearest, whole<&tmy::exchange_km>},
    {"blood_km", 0, kTop, kNearest, whole<&tmy::blood_km>},
    {"ex_count", 0, kTop, kNearest, whole<&tmy::ex_count>},
    {"treasure_count", 0, kTop, kNearest, whole<&tmy::treasure_count>},
    // 100 dungeons of orbs still sum in int32_t.
    {"orbs_held", 0, kSaveCopiesTop, kNearest, whole<&tmy::orbs_held>},
    {"orb_wins", 0, kTop, kNearest, whole<&tmy::orb_wins>},
    // Colosseum.
    {"colo_picture", INT32_MIN, kTop, kNearest, whole<&tmy::colo_picture>},
    {"registrations_made", 0, kTop, kNearest, whole<&tmy::registrations_made>},
    {"league_record", 0, kTop, kNearest, whole<&tmy::league_record>},
    {"registrations.value", INT32_MIN, kTop, kNearest, registrationValue, kRegistrationCount},
};

}  // namespace

std::span<const SaveFieldRange> saveFieldRanges() {
  return kRanges;
}

std::vector<std::string> clampToSaveRanges(tmy& my) {
  std::vector<std::string> lines;
  for (const SaveFieldRange& r : kRanges) {
    int32_t out = 0;
    for (int32_t p = 0; p < r.parts; ++p) {
      for (int32_t& v : r.part(my, p)) {
        if (v >= r.lo && v <= r.hi) continue;
        ++out;
        v = r.outside ? *r.outside : v < r.lo ? r.lo : r.hi;
      }
    }
    if (out == 0) continue;
    lines.push_back("field " + std::string(r.name) + ": " + std::to_string(out) +
                    (out == 1 ? " value" : " values") + " outside " + std::to_string(r.lo) + " … " +
                    std::to_string(r.hi) +
                    (r.outside ? ", set to " + std::to_string(*r.outside) : ", clamped"));
  }
  return lines;
}

}  // namespace vq
