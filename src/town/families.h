#pragma once
// The town's screen families. Each lives in its own file with its rows, its commands and
// what it does on entering its screens.

namespace vq {

struct ScreenFamily;

extern const ScreenFamily kTownFamily;        // town_screen.cpp: the town menu, save and quit
extern const ScreenFamily kSubmenuFamily;     // submenu_screen.cpp: submenu, catalogue, titles
extern const ScreenFamily kOptionsFamily;     // options_screen.cpp: options and the title menu
extern const ScreenFamily kCardEditFamily;    // card_edit_screen.cpp: the book editors
extern const ScreenFamily kFacilityFamily;    // facility_screens.cpp: shop, synthesis, altar …
extern const ScreenFamily kChaosSlotFamily;   // chaos_slot_screen.cpp

}  // namespace vq
