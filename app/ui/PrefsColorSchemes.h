#pragma once
// The two colour schemes of the Colors page, as 0x00BBGGRR colours of the eleven date and
// background settings. The tray icon's colour belongs to no scheme.

#include "app/settings/Options.h"

#include <cstdint>

namespace vessant::ui {

struct COLOR_SCHEME_VALUE {
    std::int32_t OPTIONS_STRUCT::*setting;
    std::int32_t newLook;
    std::int32_t russianSteel;
};

inline constexpr COLOR_SCHEME_VALUE kColorSchemes[] = {
    {&OPTIONS_STRUCT::colorHebrew, 16711680, 9175040},
    {&OPTIONS_STRUCT::colorCivil, 12940, 10917},
    {&OPTIONS_STRUCT::colorZmanim, 0, 8519755},
    {&OPTIONS_STRUCT::colorParshiot, 16732160, 12614523},
    {&OPTIONS_STRUCT::colorMoadim, 13107400, 12479},
    {&OPTIONS_STRUCT::colorEvents, 9187980, 255},
    {&OPTIONS_STRUCT::colorLimud, 0, 12614523},
    {&OPTIONS_STRUCT::colorRegularBg, 12895487, 15788513},
    {&OPTIONS_STRUCT::colorTodayBg, 12910591, 15530751},
    {&OPTIONS_STRUCT::colorSelectedBg, 9879275, 16642802},
    {&OPTIONS_STRUCT::colorZmanimBg, 12902114, 16300668},
};

enum ColorScheme : int { kSchemeNewLook = 0, kSchemeRussianSteel = 1 };

// The hover offset a scheme sets: slider position 15.
inline constexpr std::int32_t kSchemeHoverOffset = -15;

} // namespace vessant::ui
