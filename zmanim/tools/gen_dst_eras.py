#!/usr/bin/env python3
"""Writes zmanim/DstEraTable.cpp, the eras of the daylight-saving rules, from the system's
time-zone database (Debian tzdata, read through Python's zoneinfo).

Each rule stands for a region, and the region for one representative IANA zone (RULES
below). A location carries a zone number, the standard offset of its region, and the rule;
the rule can only add one hour to that offset. So for each rule the standard offset is
fixed as the one that lets the rule express the most days of its zone's history (Syria and
Paraguay keep the offset they had before their clocks stayed an hour ahead all year), and
each civil year from FIRST_YEAR to LAST_YEAR is read from the database: a day counts as daylight saving when the clock at noon of the
zone's standard time is one hour ahead of that offset. Transitions at 2:00 make the day
they happen a daylight day (DST begins) or a standard day (DST ends), as the program has
always counted them; transitions at 24:00 fall on the following day.

A year becomes one of: no daylight saving, daylight saving all year, or a period from a
start day to an end day (either may be missing when the period runs across the year's
end or was begun or ended for good). Each changeover day is described by the simplest
yearly rule that names it (the first/second/... weekday of a month, a weekday on or after
a date, the last weekday of a month give or take a day or two, a fixed date), and
consecutive years that one description fits are joined into an era. The first era
reaches back to every earlier year, the last one forward to every later year.

Days the rule cannot express (the clock is neither the standard offset nor one hour more,
or a year has more than one period) are fitted as well as one period can; the comparison
test of the zmanim module lists them.

Israel's rule keeps its computation by the Hebrew date for 2005-2012 (the Sunday before
Yom Kippur); its other years come from the database like every rule's.

Usage: gen_dst_eras.py [--output PATH]   (default: the committed file)
"""

import argparse
import datetime
import pathlib
import sys
import zoneinfo

HERE = pathlib.Path(__file__).resolve().parent
OUTPUT = HERE.parent / "DstEraTable.cpp"

FIRST_YEAR = 1970
LAST_YEAR = 2037
STANDARD_YEAR = 2026  # the year whose standard offset a rule's zone number keeps
ISRAEL_RULE = 15
ISRAEL_HEBREW_YEARS = range(2005, 2013)  # computed from Yom Kippur at run time

# rule number, name, representative zone
RULES = [
    (3, "Australia", "Australia/Sydney"),
    (4, "Bahamas", "America/Nassau"),
    (5, "Brazil", "America/Sao_Paulo"),
    (6, "Canada", "America/Toronto"),
    (7, "Chile", "America/Santiago"),
    (8, "Cuba", "America/Havana"),
    (9, "Egypt", "Africa/Cairo"),
    (10, "Europe", "Europe/Paris"),
    (11, "Falklands", "Atlantic/Stanley"),
    (12, "Fiji", "Pacific/Fiji"),
    (13, "Greenland", "America/Nuuk"),
    (14, "Iraq", "Asia/Baghdad"),
    (15, "Israel", "Asia/Jerusalem"),
    (16, "Lebanon", "Asia/Beirut"),
    (17, "Mexico", "America/Mexico_City"),
    (18, "Mongolia", "Asia/Ulaanbaatar"),
    (19, "Namibia", "Africa/Windhoek"),
    (20, "New Zealand", "Pacific/Auckland"),
    (21, "Paraguay", "America/Asuncion"),
    (22, "Russia", "Europe/Moscow"),
    (23, "Syria", "Asia/Damascus"),
    (24, "Tasmania", "Australia/Hobart"),
    (25, "USA", "America/New_York"),
]

# The zone numbers' offsets in tenths of an hour (zone n at index n).
ZONE_OFFSETS = [0, -120, -110, -100, -95, -90, -85, -80, -70, -60, -50, -40, -35, -30, -20,
                -10, 0, 10, 20, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80, 90, 95, 100, 105,
                110, 115, 120]

WEEKDAY_NAMES = {1: "kSunday", 2: "kMonday", 3: "kTuesday", 4: "kWednesday",
                 5: "kThursday", 6: "kFriday", 7: "kShabbat"}
NEVER = ("never",)
HOUR = datetime.timedelta(hours=1)
UTC = datetime.timezone.utc


def weekday(day):
    """1 Sunday .. 7 Shabbat."""
    return (day.weekday() + 1) % 7 + 1


def standard_offset(tz, year=STANDARD_YEAR):
    """The smaller of the January and July offsets: daylight saving only ever adds (tzdata
    counts Dublin's winter as the 'daylight' time, so its dst() cannot be trusted)."""
    return min(datetime.datetime(year, month, 15, 12, tzinfo=tz).utcoffset() for month in (1, 7))


def clock_base(tz):
    """The standard offset the rule's eras count from: the one under which the most days
    of FIRST_YEAR..LAST_YEAR are either standard time or one hour ahead of it, so that the
    rule expresses as much of the zone's history as it can; between equals, the zone's
    standard offset in STANDARD_YEAR."""
    today = standard_offset(tz)
    offsets = []
    day = datetime.date(FIRST_YEAR, 1, 1)
    while day.year <= LAST_YEAR:
        offsets.append(day_clock(tz, today, day))
        day += datetime.timedelta(days=1)
    candidates = sorted({o for o in offsets} | {o - HOUR for o in offsets})
    def expressible(base):
        return sum(1 for o in offsets if o == base or o == base + HOUR)
    return max(candidates, key=lambda base: (expressible(base), base == today))


def zone_number(offset):
    tenths = round(offset.total_seconds() / 360)
    candidates = [n for n in range(1, 36) if ZONE_OFFSETS[n] == tenths]
    if not candidates:
        raise ValueError(f"no zone number has offset {offset}")
    return candidates[0]


def day_clock(tz, base, day):
    """The offset in force at noon of the zone's standard time on `day`."""
    noon = datetime.datetime(day.year, day.month, day.day, 12, tzinfo=UTC) - base
    return noon.astimezone(tz).utcoffset()


def year_flags(tz, base, year):
    """Per day of the year: True daylight saving, False standard, None neither."""
    flags = []
    day = datetime.date(year, 1, 1)
    while day.year == year:
        offset = day_clock(tz, base, day)
        flags.append(True if offset == base + HOUR else False if offset == base else None)
        day += datetime.timedelta(days=1)
    return flags


def period_flags(length, start, end):
    """The days a period marks as daylight saving, as the program counts them: the start
    day is a daylight day, the end day a standard one; start >= end runs across the
    year's end. A missing start or end is the day after the year."""
    s = length if start is None else start
    e = length if end is None else end
    if s < e:
        return [s <= i < e for i in range(length)]
    return [i >= s or i < e for i in range(length)]


def agreement(flags, guess):
    return sum(1 for f, g in zip(flags, guess) if f is not None and f == g)


def fit_year(flags):
    """('off',), ('on',) or ('period', start index or None, end index or None)."""
    length = len(flags)
    known = [f for f in flags if f is not None]
    if not any(known):
        return ("off",)
    if all(known):
        return ("on",)
    dst = [bool(f) for f in flags]
    starts = [i for i in range(1, length) if dst[i] and not dst[i - 1]]
    ends = [i for i in range(1, length) if not dst[i] and dst[i - 1]]
    best = None
    for s in starts + [None]:
        for e in ends + [None]:
            if s is None and e is None:
                continue
            score = agreement(flags, period_flags(length, s, e))
            if best is None or score > best[0]:
                best = (score, s, e)
    return ("period", best[1], best[2])


def descriptions(year, index):
    """Every yearly rule that names day `index` of `year`, each with its plainness (lower
    is plainer)."""
    if index is None:
        return {NEVER: 0}
    day = datetime.date(year, 1, 1) + datetime.timedelta(days=index)
    wd = weekday(day)
    found = {}
    for first in range(max(1, day.day - 6), day.day + 1):
        found[("on_or_after", wd, day.month, first)] = 0 if first in (1, 8, 15, 22) else 1
    for add in (0, -1, 1, -2, 2):
        base = day - datetime.timedelta(days=add)
        if (base + datetime.timedelta(days=7)).month != base.month:
            found[("last", weekday(base), base.month, add)] = 0 if add == 0 else 2
    found[("fixed", day.month, day.day)] = 3
    return found


def plainest(candidates):
    return min(candidates.items(), key=lambda item: (item[1], item[0]))[0]


def build_eras(tz, base, years):
    eras = []  # [first, last, kind, start description, end description]
    current = None
    for year in years:
        fit = fit_year(year_flags(tz, base, year))
        if fit[0] != "period":
            if current and current["kind"] == fit[0] and current["last"] == year - 1:
                current["last"] = year
                continue
            current = {"first": year, "last": year, "kind": fit[0]}
            eras.append(current)
            continue
        s_desc = descriptions(year, fit[1])
        e_desc = descriptions(year, fit[2])
        if current and current["kind"] == "period" and current["last"] == year - 1:
            s_common = {k: v for k, v in current["start"].items() if k in s_desc}
            e_common = {k: v for k, v in current["end"].items() if k in e_desc}
            if s_common and e_common:
                current.update(last=year, start=s_common, end=e_common)
                continue
        current = {"first": year, "last": year, "kind": "period", "start": s_desc, "end": e_desc}
        eras.append(current)
    return eras


def day_rule_text(description):
    kind = description[0]
    if kind == "never":
        return "Never()"
    if kind == "on_or_after":
        _, wd, month, first = description
        return f"OnOrAfter({WEEKDAY_NAMES[wd]}, {month}, {first})"
    if kind == "last":
        _, wd, month, add = description
        return f"LastOf({WEEKDAY_NAMES[wd]}, {month}, {add})" if add else f"LastOf({WEEKDAY_NAMES[wd]}, {month})"
    _, month, day = description
    return f"Fixed({month}, {day})"


def year_text(year, bound):
    return "kAnyYear" if year == bound else str(year)


def rule_eras(rule, tz, base):
    if rule != ISRAEL_RULE:
        return build_eras(tz, base, range(FIRST_YEAR, LAST_YEAR + 1))
    before = build_eras(tz, base, range(FIRST_YEAR, ISRAEL_HEBREW_YEARS.start))
    after = build_eras(tz, base, range(ISRAEL_HEBREW_YEARS.stop, LAST_YEAR + 1))
    return before + after


def era_lines(rule, name, eras):
    lines = []
    for i, era in enumerate(eras):
        first = "kAnyYear" if i == 0 else str(era["first"])
        last = "kAnyYear" if i == len(eras) - 1 else str(era["last"])
        if era["kind"] == "period":
            body = f"DstEra::Dates, {day_rule_text(plainest(era['start']))}, {day_rule_text(plainest(era['end']))}"
        elif era["kind"] == "on":
            body = "DstEra::AllYear, Never(), Never()"
        else:
            body = "DstEra::None, Never(), Never()"
        lines.append(f"    {{{rule}, {first}, {last}, {body}}}, // {name} {era['first']}-{era['last']}")
    return lines


def generate():
    out = [
        "// Written by zmanim/tools/gen_dst_eras.py from the system's time-zone database; edit the",
        "// script, not this file.",
        "",
        '#include "zmanim/detail/DstEraTable.h"',
        "",
        '#include "calendar/Weekday.h"',
        "",
        "namespace vessant {",
        "",
        "// The zone each rule stands for, with the zone number of the standard offset its eras",
        "// count from.",
        "const DST_RULE_ZONE kDstRuleZoneRows[] = {",
    ]
    tables = []
    for rule, name, zone in RULES:
        tz = zoneinfo.ZoneInfo(zone)
        base = clock_base(tz)
        out.append(f'    {{{rule}, "{zone}", {zone_number(base)}}}, // {name}')
        tables.append(era_lines(rule, name, rule_eras(rule, tz, base)))
    out.append("};")
    out.append("")
    out.append(f"// Rule, first and last year, kind, start and end day, from {FIRST_YEAR} to {LAST_YEAR};")
    out.append("// the first era of a rule reaches back to every earlier year, the last forward.")
    count = sum(len(t) for t in tables)
    out.append("const DST_ERA_ROW kDstEraRows[] = {")
    for t in tables:
        out.extend(t)
    out.append("};")
    out.append("")
    out.append("const std::span<const DST_RULE_ZONE> kDstRuleZones{kDstRuleZoneRows};")
    out.append("const std::span<const DST_ERA_ROW> kDstEras{kDstEraRows};")
    out.append("")
    out.append("} // namespace vessant")
    return "\n".join(out) + "\n", len(RULES), count


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", type=pathlib.Path, default=OUTPUT)
    args = parser.parse_args(argv)
    text, zones, eras = generate()
    args.output.write_text(text, encoding="utf-8")
    print(f"{args.output}: {zones} rule zones, {eras} eras", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
