/*
 * Builds a day's facts from the calendar, study, zmanim and user-data engines for one location and
 * set of choices fixed at construction. The constructor resolves the location's coordinates and
 * shita once and sets up a single zmanim record. ZmanimOf recomputes that record only when a
 * different civil day is asked for, so the holiday times, Shabbat times, reminders and zmanim list
 * of one day usually share one computation. Build resets every field of the facts record, then
 * fills only the parts in the mask, in an order where the haftarah reads the entries and portion
 * filled before it.
 */
#include "dayview/DayBuilder.h"

#include "calendar/DateOperations.h"
#include "calendar/HebrewNumeral.h"
#include "calendar/TextTemplate.h"
#include "locations/LocationCoordinates.h"
#include "text/TextTable.h"
#include "userdata/Reminders.h"
#include "zmanim/DstRules.h"
#include "zmanim/ShitotStore.h"
#include "zmanim/Zmanim.h"

namespace vessant {

CDayBuilder::CDayBuilder(const DAY_INPUTS& inputs, TimesView view)
    : inputs_(inputs), view_(view), diaspora_(inputs.location.diaspora != 0) {
    const LOCATION_COORDINATES where = LocationCoordinates(inputs_.location);
    // A custom shita is looked up only when its number is in the custom range and a store was
    // given; otherwise SetupZmanim gets nullptr and only the shita number.
    const SHITA_STRUCT* custom = where.shita >= kFirstCustomShita && inputs_.shitot != nullptr
                                     ? inputs_.shitot->FindShita(where.shita)
                                     : nullptr;
    SetupZmanim(zmanim_, where.longitude, where.latitude, where.zoneOffsetTenths, where.shita, where.dstRule,
                custom);
}

const ZMANIM_STRUCT& CDayBuilder::ZmanimOf(std::int32_t jdn) {
    // computed_ covers the first call, when zmanim_.julianDay holds no computed day yet; only one
    // day is kept, so asking for two days in turn recomputes each time.
    if (!computed_ || zmanim_.julianDay != jdn) {
        ComputeZmanim(zmanim_, jdn);
        computed_ = true;
    }
    return zmanim_;
}

std::wstring CDayBuilder::OmerText(std::int32_t count) const {
    const std::wstring& pattern = TextOfResource(kDayEventTextBase + kCodeOmer);
    return inputs_.hebrewInterface ? FormatTemplate(pattern, {HebrewNumeral(count)})
                                   : FormatTemplate(pattern, {count});
}

void CDayBuilder::BuildHolidays(DAY_FACTS& facts, bool withTimes) {
    const std::int32_t jdn = facts.date.dayNumber;
    for (int i = 0; i < kDayEventSlots; ++i) {
        const DAY_EVENT entry = GetDayEvent(facts.entries, i);
        if (entry.code == 0)
            break;
        // Build zeroes holidayCount, and the loop runs at most kDayEventSlots times, the size of
        // holidays, so this index stays in range.
        DAY_HOLIDAY& holiday = facts.holidays[static_cast<std::size_t>(facts.holidayCount++)];
        holiday.code = entry.code;
        holiday.value = entry.value;
        if (entry.code == kCodeOmer)
            holiday.text = OmerText(entry.value);
        else
            holiday.text = DayEventText(entry.code);
        // Reset here so that a holiday built without times shows none.
        holiday.timeCount = 0;
        if (!withTimes)
            continue;
        // The count may be -1, meaning one time on a Friday eve; timeCount keeps the -1 while
        // TimesShown reads it as 1.
        const HOLIDAY_TIMES which = HolidayTimesOf(entry.code, facts.weekday, diaspora_, FirstBornFastTimed(view_));
        holiday.timeCount = which.count;
        for (int k = 0; k < holiday.TimesShown(); ++k) {
            // HolidayTimeDay can pick a day other than jdn, depending on the view, so this may
            // recompute the cached record.
            const ZMANIM_STRUCT& z = ZmanimOf(HolidayTimeDay(which.time[k], jdn, view_));
            holiday.times[k] = {which.time[k], ZmanOfHolidayTime(z, inputs_.location.candleLighting, which.time[k])};
        }
    }
}

void CDayBuilder::BuildShabbat(DAY_FACTS& facts, unsigned parts) {
    facts.shabbat = true;
    // The portion is also needed when only the haftarah is asked for, since DayHaftarot reads
    // portion.first and portion.special.
    facts.portion = WeeklyPortion(PackedMonthDay(facts.date.hebMonth, facts.date.hebDay), facts.date.hebYear,
                                  diaspora_);
    if (parts & kDayShabbat) {
        facts.portionText = PortionText(facts.portion);
        facts.specialText = SpecialShabbatName(facts.portion.special);
    }
    if (parts & kDayShabbatTimes) {
        const ZMANIM_STRUCT& z = ZmanimOf(facts.date.dayNumber);
        facts.candleLighting = GetCandleLighting(z, inputs_.location.candleLighting);
        facts.havdalah = GetTzeitShabbat(z);
    }
}

void CDayBuilder::BuildStudy(DAY_FACTS& facts) const {
    const std::int32_t jdn = facts.date.dayNumber;
    facts.study[static_cast<std::size_t>(StudyProgramme::DafYomi)] = DafYomiText(DafYomi(jdn));
    facts.study[static_cast<std::size_t>(StudyProgramme::YerushalmiYomi)] = YerushalmiYomiText(YerushalmiYomi(jdn));
    facts.study[static_cast<std::size_t>(StudyProgramme::MishnaYomit)] = MishnaYomitText(MishnaYomit(jdn));
    facts.study[static_cast<std::size_t>(StudyProgramme::HalachaYomit)] = HalachaYomitText(HalachaYomit(jdn));
    facts.study[static_cast<std::size_t>(StudyProgramme::TanachYomi)] = TanachYomiText(TanachYomi(jdn));
}

void CDayBuilder::BuildReminders(DAY_FACTS& facts) {
    // Reminder zman codes are mapped onto DayZman by subtracting kZmanAlot; this checks that the
    // last code lands on ChatzotLayla.
    static_assert(kZmanChatzotLayla - kZmanAlot == static_cast<int>(DayZman::ChatzotLayla));
    for (const _reminder& reminder : *inputs_.reminders) {
        if (!ReminderRecursOn(reminder, facts.date))
            continue;
        // Reminders of any other time kind, or with a zman outside Alot..ChatzotLayla, are left
        // out of the day's list.
        if (reminder.timeKind == kReminderTimeClock) {
            facts.reminders.push_back({reminder, {reminder.hour, reminder.minute}});
        } else if (reminder.timeKind == kReminderTimeZman && reminder.zman >= kZmanAlot &&
                   reminder.zman <= kZmanChatzotLayla) {
            const auto which = static_cast<DayZman>(reminder.zman - kZmanAlot);
            facts.reminders.push_back({reminder, DayZmanClock(ZmanimOf(facts.date.dayNumber), which)});
        }
    }
}

void CDayBuilder::Build(const DATE_STRUCT& date, unsigned parts, DAY_FACTS& facts) {
    facts.date = date;
    facts.weekday = Weekday(date);
    facts.parts = parts;
    facts.holidayCount = 0;
    facts.shabbat = false;
    facts.portion = {};
    facts.portionText.clear();
    facts.specialText.clear();
    facts.candleLighting = {};
    facts.havdalah = {};
    facts.haftarahCase = 0;
    ClearHaftarahList(facts.haftarah);
    ClearHaftarahList(facts.haftarahAfternoon);
    for (std::wstring& text : facts.study)
        text.clear();
    facts.dstStatus = 0;
    facts.events.clear();
    facts.reminders.clear();

    // When no part needs them, the entries are cleared rather than left over from the previous day
    // this record held.
    const bool wantsEntries = (parts & (kDayHolidays | kDayHolidayTimes | kDayHaftarah)) != 0;
    if (wantsEntries)
        BuildDayEvents(facts.entries, date, diaspora_);
    else
        ClearDayEvents(facts.entries);
    if (parts & (kDayHolidays | kDayHolidayTimes))
        BuildHolidays(facts, (parts & kDayHolidayTimes) != 0);
    // Weekday 7 is Shabbat; on other days portion stays empty, as the haftarah call then sees it.
    if (facts.weekday == 7 && (parts & (kDayShabbat | kDayShabbatTimes | kDayHaftarah)))
        BuildShabbat(facts, parts);
    if (parts & kDayHaftarah)
        facts.haftarahCase = DayHaftarot(facts.entries, facts.weekday, date.hebMonth, date.hebYear,
                                         facts.portion.first, facts.portion.special, diaspora_, inputs_.rite,
                                         facts.haftarah, facts.haftarahAfternoon);
    if (parts & kDayStudy)
        BuildStudy(facts);
    // The DST rule was set on zmanim_ by the constructor, so no day has to be computed first.
    if (parts & kDayDst)
        facts.dstStatus = DstStatus(zmanim_.dstRule, date.dayNumber);
    if ((parts & kDayEvents) && inputs_.events != nullptr)
        inputs_.events->EventsOnDay(date, facts.events);
    if ((parts & kDayReminders) && inputs_.reminders != nullptr)
        BuildReminders(facts);
    if (parts & kDayZmanim)
        FillDayZmanim(ZmanimOf(date.dayNumber), facts.zmanim);
}

} // namespace vessant
