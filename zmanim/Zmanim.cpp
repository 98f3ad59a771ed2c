/*
 * Computes a day's halachic times (zmanim) into a ZMANIM_STRUCT and turns them into local clock
 * times. SetupZmanim must run first: it stores the location, time zone, DST rule and shita, and
 * for a custom shita it copies that shita's opinion codes. ComputeZmanim then fills the values
 * that every shita shares and hands off to either the built-in path or the custom path, which fill
 * the individual times in hours of the day. The Get functions only read those fields, so they mean
 * something only after ComputeZmanim has run for the wanted day. CandleLightingTime and
 * ChametzTime work out their times on demand from the same fields.
 */
#include "zmanim/Zmanim.h"

#include "platform/Clock.h"
#include "zmanim/OpinionCodes.h"
#include "zmanim/ShitotStore.h"
#include "zmanim/Solar.h"
#include "zmanim/ZmanimMinutes.h"
#include "zmanim/ZoneClock.h"

namespace vessant {

namespace {

// Altitudes of the sun, in degrees below the horizon.
constexpr double kSunriseAltitude = -0.5833333333333334; // 35 arc-minutes, upper limb
constexpr double kAlot72Altitude = -16.11;
constexpr double kAlot90Altitude = -19.86;
constexpr double kMisheyakir110Altitude = -11.0;
constexpr double kMisheyakir102Altitude = -10.2;
constexpr double kTzeitGraAltitude = -4.85;
constexpr double kTzeit24Altitude = -6.0;
constexpr double kTzeit26Altitude = -6.3;
constexpr double kTzeit120Altitude = -26.0;
constexpr double kThreeSmallStarsAltitude = -8.5;
constexpr double kTzeitShabbat75Altitude = -7.5;

// Times are hours of the day. So 50 minutes is 50/60 = 0.8333 hours. The 25 minutes, later
// multiplied by a seasonal hour, are 25/60 = 0.4167.
constexpr double kFiftyMinutes = 0.8333333333333334;
constexpr double kTwentyFiveProportional = 0.4166666666666667;

// The solar helpers read julianDay, longitude and latitude from ctx, so julianDay must already
// hold the wanted day. upperLimb 1 is passed for sunrise, sunset and the misheyakir angles.
SUN_RISE_SET At(const ZMANIM_STRUCT& ctx, double altitude, int upperLimb = 0) {
    return SunRiseSet(ctx.julianDay, upperLimb, ctx.longitude, ctx.latitude, altitude);
}
double RiseAt(const ZMANIM_STRUCT& ctx, double altitude, int upperLimb = 0) {
    return At(ctx, altitude, upperLimb).rise;
}
double SetAt(const ZMANIM_STRUCT& ctx, double altitude, int upperLimb = 0) {
    return At(ctx, altitude, upperLimb).set;
}
double DayLengthAt(const ZMANIM_STRUCT& ctx, double altitude, int upperLimb = 0) {
    return DayLength(ctx.julianDay, upperLimb, ctx.longitude, ctx.latitude, altitude);
}

// A user angle in hundredths of a degree, formed in single precision as the editor stores it.
double UserAngle(std::int32_t hundredths) {
    // The division is done in float before widening. So 1611 yields the single-precision 16.11
    // widened to double, not exactly 16.11, and then negated into an altitude below the horizon.
    return -static_cast<double>(static_cast<float>(hundredths) / 100.0f);
}

// Dawn (and the start of a fast) by an alot code; false for any other code.
bool DawnByCode(const ZMANIM_STRUCT& ctx, std::int32_t code, std::int32_t v, double& out) {
    // The minute codes count back v minutes from hanetz. An unknown code leaves out untouched, and
    // the callers here ignore the result, so the target field keeps whatever it held before.
    const double h = ctx.shaaZmanit;
    switch (code) {
    case kAlotRambam72: out = RiseAt(ctx, kAlot72Altitude); return true;
    case kAlotRishonim90: out = RiseAt(ctx, kAlot90Altitude); return true;
    case kAlotRegularMinutes: out = ctx.hanetz - RegularMinutes(v); return true;
    case kAlotProportionalMinutes: out = ctx.hanetz - ProportionalMinutes(v, h); return true;
    case kAlotStrictMinutes: out = ctx.hanetz - StrictMinutes(v, h); return true;
    case kAlotDegrees: out = RiseAt(ctx, UserAngle(v)); return true;
    default: return false;
    }
}

// Nightfall (and the end of a fast) by a tzeit code; false for any other code.
bool NightfallByCode(const ZMANIM_STRUCT& ctx, std::int32_t code, std::int32_t v, double& out) {
    // The minute codes count forward v minutes from shkia. The two Rabbenu Tam angle codes reuse
    // the 16.11 and 19.86 dawn altitudes on the evening side.
    const double h = ctx.shaaZmanit;
    switch (code) {
    case kTzeitGra: out = SetAt(ctx, kTzeitGraAltitude); return true;
    case kTzeitBaalHatanya24: out = SetAt(ctx, kTzeit24Altitude); return true;
    case kTzeitBaalHatanya26: out = SetAt(ctx, kTzeit26Altitude); return true;
    case kTzeitRabbenuTam72: out = SetAt(ctx, kAlot72Altitude); return true;
    case kTzeitRabbenuTam90: out = SetAt(ctx, kAlot90Altitude); return true;
    case kTzeit120: out = SetAt(ctx, kTzeit120Altitude); return true;
    case kTzeitRegularMinutes: out = ctx.shkia + RegularMinutes(v); return true;
    case kTzeitProportionalMinutes: out = ctx.shkia + ProportionalMinutes(v, h); return true;
    case kTzeitStrictMinutes: out = ctx.shkia + StrictMinutes(v, h); return true;
    default: return false;
    }
}

// Seventy-two minutes after sunset, never fewer than seventy-two clock minutes.
double RabbenuTam(const ZMANIM_STRUCT& ctx) {
    return ctx.shkia + StrictMinutes(72.0, ctx.shaaZmanit);
}

// Steps shared by every shita: the day's DST, sunrise, sunset and the two day lengths.
void ComputeSharedValues(ZMANIM_STRUCT& ctx, std::int32_t jd) {
    // julianDay is stored first because At and DayLengthAt below read it.
    ctx.julianDay = jd;
    const DAY_CLOCK clock = DayClock(ctx.timeZone, ctx.dstRule, jd);
    // The zone in effect on jd replaces the stored zone, and Clock later converts with this value
    // and dstActive.
    ctx.timeZone = clock.timeZoneTenths;
    ctx.dstActive = clock.dstActive;
    const SUN_RISE_SET sun = At(ctx, kSunriseAltitude, 1);
    ctx.hanetz = sun.rise;
    ctx.shkia = sun.set;
    ctx.dayLength = DayLengthAt(ctx, kSunriseAltitude, 1);
    // Example: a 14.4-hour day gives a seasonal hour of 1.2 and a night hour of (24 - 14.4) / 12 =
    // 0.8. So chatzotLayla falls 6 * 0.8 = 4.8 hours after shkia.
    ctx.shaaZmanit = ctx.dayLength / 12.0;
    ctx.nightHour = (24.0 - ctx.dayLength) / 12.0;
    // The 19.86-degree day is filled for every shita. ComputeBuiltin replaces it for shitot 5 and
    // 6.
    ctx.dayLengthMa90 = DayLengthAt(ctx, kAlot90Altitude);
    ctx.shaaZmanitMa90 = ctx.dayLengthMa90 / 12.0;
    ctx.chatzotLayla = ctx.shkia + 6.0 * ctx.nightHour;
}

// Fills the times of a custom shita from the opinion codes that SetupZmanim copied. Each switch
// leaves its field unchanged for a code it does not know. alot and tzeit are set before the Shema
// switch because two of its day definitions are measured from them.
void ComputeCustom(ZMANIM_STRUCT& ctx) {
    const double H = ctx.hanetz;
    const double S = ctx.shkia;
    const double h = ctx.shaaZmanit;
    // The 16.11-degree day is computed only on this path. The built-in shitot never get the
    // chametz code that reads shaaZmanitMa72.
    ctx.dayLengthMa72 = DayLengthAt(ctx, kAlot72Altitude);
    ctx.shaaZmanitMa72 = ctx.dayLengthMa72 / 12.0;
    ctx.chatzot = H + 6.0 * h;

    // The start and end of a fast reuse the dawn and nightfall codes, each with its own code and
    // value.
    DawnByCode(ctx, ctx.alotShita, ctx.alotVal, ctx.alot);
    NightfallByCode(ctx, ctx.tzeitShita, ctx.tzeitVal, ctx.tzeit);
    DawnByCode(ctx, ctx.tchilatTaanitShita, ctx.tchilatTaanitVal, ctx.tchilatTaanit);
    NightfallByCode(ctx, ctx.sofTaanitShita, ctx.sofTaanitVal, ctx.sofTaanit);

    switch (ctx.misheyakirShita) {
    // The angle codes use the upper limb, as sunrise does. The two minute codes go back one clock
    // hour or 50 clock minutes from hanetz.
    case kMisheyakir11Degrees: ctx.misheyakir = RiseAt(ctx, kMisheyakir110Altitude, 1); break;
    case kMisheyakir10_2Degrees: ctx.misheyakir = RiseAt(ctx, kMisheyakir102Altitude, 1); break;
    case kMisheyakir60Minutes: ctx.misheyakir = H - 1.0; break;
    case kMisheyakir50Minutes: ctx.misheyakir = H - kFiftyMinutes; break;
    default: break;
    }

    // The day whose hours measure Shema and prayer: its start and its seasonal hour.
    bool haveMorningDay = true;
    double dayStart = 0.0;
    double hour = 0.0;
    // Example for kShemaDayGra with hanetz at 6.0 and a seasonal hour of 1.2: sofZmanShema is 6.0
    // + 3.6 = 9.6 and sofZmanTefilla is 6.0 + 4.8 = 10.8. An unknown code leaves both unchanged.
    switch (ctx.shemaShita) {
    case kShemaDayGra: dayStart = H; hour = h; break;
    case kShemaDayMagenAvraham90: dayStart = RiseAt(ctx, kAlot90Altitude); hour = ctx.shaaZmanitMa90; break;
    case kShemaDayMagenAvraham72: dayStart = RiseAt(ctx, kAlot72Altitude); hour = ctx.shaaZmanitMa72; break;
    case kShemaDayAlotToTzeit: dayStart = ctx.alot; hour = (ctx.tzeit - ctx.alot) / 12.0; break;
    case kShemaDayAlotToShkia: dayStart = ctx.alot; hour = (S - ctx.alot) / 12.0; break;
    default: haveMorningDay = false; break;
    }
    if (haveMorningDay) {
        ctx.sofZmanShema = dayStart + 3.0 * hour;
        ctx.sofZmanTefilla = dayStart + 4.0 * hour;
    }

    switch (ctx.minchaGedolahShita) {
    case kMinchaGedolahRegular30: ctx.minchaGedola = ctx.chatzot + RegularMinutes(30.0); break;
    case kMinchaGedolahProportional30: ctx.minchaGedola = ctx.chatzot + ProportionalMinutes(30.0, h); break;
    case kMinchaGedolahStrict30: ctx.minchaGedola = ctx.chatzot + StrictMinutes(30.0, h); break;
    default: break;
    }
    // Mincha ketana is nine and a half seasonal hours after hanetz whatever the codes say.
    ctx.minchaKetana = H + 9.5 * h;

    const std::int32_t v = ctx.tzeitShabbatVal;
    switch (ctx.tzeitShabbatShita) {
    case kTzeitShabbatThreeSmallStars: ctx.tzeitShabbat = SetAt(ctx, kThreeSmallStarsAltitude); break;
    case kTzeitShabbat7_5Degrees: ctx.tzeitShabbat = SetAt(ctx, kTzeitShabbat75Altitude); break;
    case kTzeitShabbatAdotMizrach: ctx.tzeitShabbat = S + 0.5 * h; break;
    case kTzeitShabbatRabbenuTam: ctx.tzeitShabbat = RabbenuTam(ctx); break;
    case kTzeitShabbatDegrees: ctx.tzeitShabbat = SetAt(ctx, UserAngle(v)); break;
    case kTzeitShabbatMinutes: {
        double base = 0.0;
        bool haveBase = true;
        // The addition counts from shkia or from the shita's own nightfall. That nightfall is
        // recomputed from its code, so an unknown tzeit code, like an unknown tosefetFrom, leaves
        // tzeitShabbat unchanged.
        if (ctx.tosefetFrom == kTosefetFromShkia) base = S;
        else if (ctx.tosefetFrom == kTosefetFromTzeit) haveBase = NightfallByCode(ctx, ctx.tzeitShita, ctx.tzeitVal, base);
        else haveBase = false;
        if (!haveBase) break;
        // v is the length of the addition in minutes, measured in the way tosefetType names.
        switch (ctx.tosefetType) {
        case kTosefetRegularMinutes: ctx.tzeitShabbat = base + RegularMinutes(v); break;
        case kTosefetProportionalMinutes: ctx.tzeitShabbat = base + ProportionalMinutes(v, h); break;
        case kTosefetStrictMinutes: ctx.tzeitShabbat = base + StrictMinutes(v, h); break;
        default: break;
        }
        break;
    }
    default: break;
    }
}

// Fills the times of the built-in shitot. Each switch picks by shita id, and its default branch
// covers every id that is not listed.
void ComputeBuiltin(ZMANIM_STRUCT& ctx) {
    const double H = ctx.hanetz;
    const double S = ctx.shkia;
    const double h = ctx.shaaZmanit;
    const std::int32_t shita = ctx.shita;

    switch (shita) {
    case kShitaDiasporaGra:
    // Maase Nissim takes dawn as 72 proportional minutes before hanetz. Every other unlisted shita
    // takes it at 19.86 degrees.
    case kShitaDiasporaMa: ctx.alot = RiseAt(ctx, kAlot72Altitude); break;
    case kShitaMaaseNissim: ctx.alot = H - ProportionalMinutes(72.0, h); break;
    default: ctx.alot = RiseAt(ctx, kAlot90Altitude); break;
    }

    switch (shita) {
    case kShitaMaaseNissim: ctx.misheyakir = H - 1.0; break;
    case kShitaKiseiRachamim: ctx.misheyakir = H - kFiftyMinutes; break;
    default: ctx.misheyakir = RiseAt(ctx, kMisheyakir110Altitude, 1); break;
    }

    // tzeit must be set before the block below, which measures the day of shitot 5 and 6 up to it.
    switch (shita) {
    case kShitaMaaseNissim: ctx.tzeit = RabbenuTam(ctx); break;
    case kShitaKiseiRachamim: ctx.tzeit = S + kTwentyFiveProportional * h; break;
    default: ctx.tzeit = SetAt(ctx, kTzeit24Altitude); break;
    }

    // Shitot 5 and 6 measure the morning from their own dawn to their own nightfall.
    if (shita == kShitaMaaseNissim || shita == kShitaKiseiRachamim) {
        // This overwrites the 19.86-degree day from ComputeSharedValues. That is why ChametzTime
        // recomputes that day rather than reading shaaZmanitMa90 for kChametzDayMaaseNissim.
        ctx.dayLengthMa90 = ctx.tzeit - ctx.alot;
        ctx.shaaZmanitMa90 = ctx.dayLengthMa90 / 12.0;
    }
    switch (shita) {
    case kShitaEretzYisraelMa:
    case kShitaDiasporaMa: {
        // Both use the 19.86-degree day, even where the dawn shown is at 16.11 degrees.
        const double a90 = RiseAt(ctx, kAlot90Altitude);
        ctx.sofZmanShema = a90 + 3.0 * ctx.shaaZmanitMa90;
        ctx.sofZmanTefilla = a90 + 4.0 * ctx.shaaZmanitMa90;
        break;
    }
    case kShitaMaaseNissim:
    case kShitaKiseiRachamim:
        ctx.sofZmanShema = ctx.alot + 3.0 * ctx.shaaZmanitMa90;
        ctx.sofZmanTefilla = ctx.alot + 4.0 * ctx.shaaZmanitMa90;
        break;
    default:
        ctx.sofZmanShema = H + 3.0 * h;
        ctx.sofZmanTefilla = H + 4.0 * h;
        break;
    }

    ctx.chatzot = H + 6.0 * h;
    // The built-in shitot put mincha gedola half a seasonal hour after chatzot, with no code to
    // choose.
    ctx.minchaGedola = H + 6.0 * h + 0.5 * h;
    ctx.minchaKetana = H + 9.5 * h;
    // Maase Nissim ends Shabbat at its Rabbenu Tam nightfall. The others end it at 8.5 degrees.
    ctx.tzeitShabbat = shita == kShitaMaaseNissim ? ctx.tzeit : SetAt(ctx, kThreeSmallStarsAltitude);
    ctx.tchilatTaanit = ctx.alot;
    const bool graFastEnd = shita == kShitaEretzYisraelGra || shita == kShitaDiasporaGra;
    // Fasts start at the shita's dawn. The two Gra shitot end them at 4.85 degrees and the rest at
    // 6 degrees.
    ctx.sofTaanit = SetAt(ctx, graFastEnd ? kTzeitGraAltitude : kTzeit24Altitude);
}

CLOCK_TIME Clock(const ZMANIM_STRUCT& ctx, double t, ClockMode mode) {
    return ToLocalClock(t, ctx.timeZone, ctx.dstActive, mode);
}

} // namespace

// Copies all 22 opinion integers: the ten code and value pairs plus the two tosefet fields. The
// other fields of ctx are untouched.
void CopyOpinionBlock(const SHITA_STRUCT& from, ZMANIM_STRUCT& to) {
    to.alotShita = from.alotShita;
    to.alotVal = from.alotVal;
    to.misheyakirShita = from.misheyakirShita;
    to.misheyakirVal = from.misheyakirVal;
    to.shemaShita = from.shemaShita;
    to.shemaVal = from.shemaVal;
    to.minchaGedolahShita = from.minchaGedolahShita;
    to.minchaGedolahVal = from.minchaGedolahVal;
    to.plagHaminchaShita = from.plagHaminchaShita;
    to.plagHaminchaVal = from.plagHaminchaVal;
    to.tzeitShita = from.tzeitShita;
    to.tzeitVal = from.tzeitVal;
    to.tchilatTaanitShita = from.tchilatTaanitShita;
    to.tchilatTaanitVal = from.tchilatTaanitVal;
    to.sofTaanitShita = from.sofTaanitShita;
    to.sofTaanitVal = from.sofTaanitVal;
    to.chametzShita = from.chametzShita;
    to.chametzVal = from.chametzVal;
    to.tzeitShabbatShita = from.tzeitShabbatShita;
    to.tzeitShabbatVal = from.tzeitShabbatVal;
    to.tosefetFrom = from.tosefetFrom;
    to.tosefetType = from.tosefetType;
}

void SetupZmanim(ZMANIM_STRUCT& ctx, double longitude, double latitude, int timeZoneTenths,
                 std::int32_t shita, std::int32_t dstRule, const SHITA_STRUCT* custom) {
    ctx.longitude = longitude;
    ctx.latitude = latitude;
    // The zone comes in as tenths and is kept as a double until ComputeSharedValues replaces it.
    ctx.timeZone = static_cast<double>(timeZoneTenths);
    ctx.shita = shita;
    ctx.dstRule = dstRule;
    // For a custom id, a null shita means the fields of a default SHITA_STRUCT are copied instead.
    // For a built-in id only the chametz code is chosen, because ComputeBuiltin reads none of the
    // other opinion fields.
    if (shita >= kFirstCustomShita) {
        CopyOpinionBlock(custom != nullptr ? *custom : SHITA_STRUCT{}, ctx);
        return;
    }
    ctx.chametzVal = 0;
    switch (shita) {
    case kShitaEretzYisraelMa:
    case kShitaDiasporaMa: ctx.chametzShita = kChametzDayMagenAvraham90; break;
    case kShitaMaaseNissim: ctx.chametzShita = kChametzDayMaaseNissim; break;
    case kShitaKiseiRachamim: ctx.chametzShita = kChametzDayKiseiRachamim; break;
    default: ctx.chametzShita = kChametzDayGra; break;
    }
}

void SetupZmanim(ZMANIM_STRUCT& ctx, double longitude, double latitude, int timeZoneTenths,
                 std::int32_t shita, std::int32_t dstRule) {
    // Looks the id up in the program-wide store. An id that is not there gives null, which the
    // overload turns into default opinions.
    const SHITA_STRUCT* custom =
        shita >= kFirstCustomShita ? ProgramShitot().FindShita(shita) : nullptr;
    SetupZmanim(ctx, longitude, latitude, timeZoneTenths, shita, dstRule, custom);
}

void ComputeZmanim(ZMANIM_STRUCT& ctx, std::int32_t jd) {
    // The shared values come first because both paths read hanetz, shkia and the seasonal hours.
    ComputeSharedValues(ctx, jd);
    if (ctx.shita >= kFirstCustomShita) ComputeCustom(ctx);
    else ComputeBuiltin(ctx);
}

CLOCK_TIME GetAlot(const ZMANIM_STRUCT& ctx) { return Clock(ctx, ctx.alot, ClockMode::Nearest); }
CLOCK_TIME GetMisheyakir(const ZMANIM_STRUCT& ctx) { return Clock(ctx, ctx.misheyakir, ClockMode::Nearest); }
CLOCK_TIME GetHanetz(const ZMANIM_STRUCT& ctx) { return Clock(ctx, ctx.hanetz, ClockMode::Nearest); }
// The Shema and tefilla deadlines use Truncate, as candle lighting and chametz do, where the other
// times use Nearest.
CLOCK_TIME GetSofZmanShema(const ZMANIM_STRUCT& ctx) { return Clock(ctx, ctx.sofZmanShema, ClockMode::Truncate); }
CLOCK_TIME GetSofZmanTefilla(const ZMANIM_STRUCT& ctx) { return Clock(ctx, ctx.sofZmanTefilla, ClockMode::Truncate); }
CLOCK_TIME GetChatzot(const ZMANIM_STRUCT& ctx) { return Clock(ctx, ctx.chatzot, ClockMode::Nearest); }
CLOCK_TIME GetMinchaGedola(const ZMANIM_STRUCT& ctx) { return Clock(ctx, ctx.minchaGedola, ClockMode::Nearest); }
CLOCK_TIME GetMinchaKetana(const ZMANIM_STRUCT& ctx) { return Clock(ctx, ctx.minchaKetana, ClockMode::Nearest); }
CLOCK_TIME GetPlagHamincha(const ZMANIM_STRUCT& ctx) {
    // Plag hamincha is always ten and three quarter seasonal hours after hanetz, computed here
    // rather than stored.
    return Clock(ctx, ctx.hanetz + 10.75 * ctx.shaaZmanit, ClockMode::Nearest);
}
CLOCK_TIME GetShkia(const ZMANIM_STRUCT& ctx) { return Clock(ctx, ctx.shkia, ClockMode::Nearest); }
CLOCK_TIME GetTzeit(const ZMANIM_STRUCT& ctx) { return Clock(ctx, ctx.tzeit, ClockMode::Nearest); }
CLOCK_TIME GetTchilatTaanit(const ZMANIM_STRUCT& ctx) { return Clock(ctx, ctx.tchilatTaanit, ClockMode::Nearest); }
CLOCK_TIME GetSofTaanit(const ZMANIM_STRUCT& ctx) { return Clock(ctx, ctx.sofTaanit, ClockMode::Nearest); }
CLOCK_TIME GetChatzotLayla(const ZMANIM_STRUCT& ctx) { return Clock(ctx, ctx.chatzotLayla, ClockMode::Nearest); }
CLOCK_TIME GetTzeitShabbat(const ZMANIM_STRUCT& ctx) { return Clock(ctx, ctx.tzeitShabbat, ClockMode::Nearest); }

// The option gives the minutes before the eve's sunset: 1 gives 15, 3 gives 21, 4 gives 22, 5
// gives 30, 6 gives 40, and any other option, 2 included, gives 18. The sunset is computed for
// julianDay - 1 with the upper limb rather than taken from ctx.shkia. For example, a sunset at
// 19.5 with option 5 returns 19.0.
double CandleLightingTime(const ZMANIM_STRUCT& ctx, int option) {
    double before;
    switch (option) {
    case 1: before = 0.25; break;
    case 3: before = 0.35; break;
    case 4: before = 0.36666666666666664; break;
    case 5: before = 0.5; break;
    case 6: before = 0.6666666666666666; break;
    default: before = 0.3; break;
    }
    const double eveSunset =
        SunRiseSet(ctx.julianDay - 1, 1, ctx.longitude, ctx.latitude, kSunriseAltitude).set;
    return eveSunset - before;
}

CLOCK_TIME GetCandleLighting(const ZMANIM_STRUCT& ctx, int option) {
    return Clock(ctx, CandleLightingTime(ctx, option), ClockMode::Truncate);
}

// Returns the time x seasonal hours into the day that chametzShita defines; eating uses 4 and
// burning 5. Kisei Rachamim measures from 90 proportional minutes before hanetz to 25 after shkia.
// With hanetz 6.0, shkia 18.0 and h 1.0, a is 4.5 and b is 18.4167, so 4 hours give 4.5 + 4 *
// 13.9167 / 12, about 9.14.
double ChametzTime(const ZMANIM_STRUCT& ctx, int hours) {
    const double x = hours;
    const double H = ctx.hanetz;
    const double S = ctx.shkia;
    const double h = ctx.shaaZmanit;
    switch (ctx.chametzShita) {
    case kChametzDayMagenAvraham90: return RiseAt(ctx, kAlot90Altitude) + x * ctx.shaaZmanitMa90;
    case kChametzDayMagenAvraham72: return RiseAt(ctx, kAlot72Altitude) + x * ctx.shaaZmanitMa72;
    // Dawn is at 16.11 degrees, but the hours come from the 19.86-degree day, computed afresh.
    case kChametzDayMaaseNissim: return RiseAt(ctx, kAlot72Altitude) + x * DayLengthAt(ctx, kAlot90Altitude) / 12.0;
    case kChametzDayKiseiRachamim: {
        const double a = H - 1.5 * h;
        const double b = S + kTwentyFiveProportional * h;
        return a + x * (b - a) / 12.0;
    }
    // These two read ctx.alot and ctx.tzeit as ComputeZmanim left them.
    case kChametzDayAlotToTzeit: return ctx.alot + x * (ctx.tzeit - ctx.alot) / 12.0;
    case kChametzDayAlotToShkia: return ctx.alot + x * (S - ctx.alot) / 12.0;
    default: return H + x * h;
    }
}

CLOCK_TIME GetLatestChametzEating(const ZMANIM_STRUCT& ctx) {
    return Clock(ctx, ChametzTime(ctx, 4), ClockMode::Truncate);
}
CLOCK_TIME GetLatestChametzBurning(const ZMANIM_STRUCT& ctx) {
    return Clock(ctx, ChametzTime(ctx, 5), ClockMode::Truncate);
}

DURATION_HMS GetShaaZmanit(const ZMANIM_STRUCT& ctx) { return ToDuration(ctx.shaaZmanit); }
DURATION_HMS GetDayLength(const ZMANIM_STRUCT& ctx) { return ToDuration(ctx.dayLength); }

// Builds and computes a fresh context for jd, so no caller's context changes, and finds the shita
// in the program-wide store. Only hours and minutes are compared, and the current minute must be
// strictly later than tzeit's, so during the minute of tzeit itself the result is false.
bool IsAfterTzeit(std::int32_t jd, double longitude, double latitude, int timeZoneTenths,
                  std::int32_t shita, std::int32_t dstRule) {
    ZMANIM_STRUCT ctx;
    SetupZmanim(ctx, longitude, latitude, timeZoneTenths, shita, dstRule);
    ComputeZmanim(ctx, jd);
    const CLOCK_TIME tzeit = GetTzeit(ctx);
    // The wrapped clock of a tzeit past midnight would read as early morning; the civil
    // day jd never reaches it.
    const double unwrapped = LocalHours(ctx.tzeit, ctx.timeZone, ctx.dstActive);
    // The first test rejects a tzeit at or past midnight, such as an unwrapped 24.3. The second
    // catches a clock hour below noon while the unwrapped time is in the afternoon or evening.
    if (unwrapped >= 24.0 || (unwrapped >= 12.0 && tzeit.hour < 12)) return false;
    const platform::LOCAL_TIME now = platform::Now();
    return now.hour * 60 + now.minute > tzeit.hour * 60 + tzeit.minute;
}

} // namespace vessant
