#!/usr/bin/env python3
"""Reference values for the zmanim tests, computed on their own from the published
sunrise/sunset method (mean elements of the sun at local mean noon, one first-order
eccentric-anomaly step) and the rules of each shita. Daylight saving is worked out here
with the standard library's calendar, not with the program's rule table.

Writes zmanim/tests/ZmanimGolden.inc, or the file given with --output. Run from anywhere:
    python3 zmanim/tools/zmanim_reference.py [--output PATH]
"""
import argparse
import datetime
import math
import os
import struct

RAD = 0.017453292519943295
DEG = 57.29577951308232
INV360 = 0.002777777777777778


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def jd_of(y, m, d):
    # date.toordinal() counts 1 January of year 1 (proleptic Gregorian) as 1.
    return datetime.date(y, m, d).toordinal() + 1721425


def rev(x):
    return x - 360.0 * math.floor(x * INV360)


def rev180(x):
    return x - 360.0 * math.floor(x * INV360 + 0.5)


def sun_lon_r(d):
    M = rev(356.047 + 0.9856002585 * d)
    e = 0.016709 - 1.151e-9 * d
    E = M + e * DEG * math.sin(M * RAD) * (1.0 + e * math.cos(M * RAD))
    x = math.cos(E * RAD) - e
    y = math.sqrt(1.0 - e * e) * math.sin(E * RAD)
    r = math.sqrt(x * x + y * y)
    v = DEG * math.atan2(y, x)
    lon = v + (282.9404 + 4.70935e-5 * d)
    if lon >= 360.0:
        lon -= 360.0
    return lon, r


def riseset(jd, upper, lon, lat, alt):
    d = (jd - 2451544) + 0.5 - lon / 360.0
    slon, r = sun_lon_r(d)
    x = r * math.cos(slon * RAD)
    y = r * math.sin(slon * RAD)
    obl = 23.4393 - 3.563e-7 * d
    z = y * math.sin(obl * RAD)
    y = y * math.cos(obl * RAD)
    ra = DEG * math.atan2(y, x)
    dec = DEG * math.atan2(z, math.sqrt(x * x + y * y))
    sid = rev(rev(818.9874 + 0.985647352 * d) + 180.0 + lon)
    transit = 12.0 - rev180(sid - ra) / 15.0
    if upper:
        alt = alt - 0.2666 / r
    cos_h = (math.sin(alt * RAD) - math.sin(lat * RAD) * math.sin(dec * RAD)) / (
        math.cos(lat * RAD) * math.cos(dec * RAD))
    if cos_h >= 1.0:
        code, t = -1, 0.0
    elif cos_h <= -1.0:
        code, t = 1, 12.0
    else:
        code, t = 0, DEG * math.acos(cos_h) / 15.0
    return code, transit - t, transit + t


def daylen(jd, upper, lon, lat, alt):
    d = (jd - 2451544) + 0.5 - lon / 360.0
    obl = 23.4393 - 3.563e-7 * d
    slon, r = sun_lon_r(d)
    sin_dec = math.sin(obl * RAD) * math.sin(slon * RAD)
    cos_dec = math.sqrt(1.0 - sin_dec * sin_dec)
    if upper:
        alt = alt - 0.2666 / r
    cos_h = (math.sin(alt * RAD) - math.sin(lat * RAD) * sin_dec) / (math.cos(lat * RAD) * cos_dec)
    if cos_h >= 1.0:
        return 0.0
    if cos_h <= -1.0:
        return 24.0
    return DEG * math.acos(cos_h) * 0.13333333333333333


# ---- daylight saving, from the calendar module ------------------------------------------

def nth_sunday(y, m, n):
    d = datetime.date(y, m, 1)
    d += datetime.timedelta(days=(6 - d.weekday()) % 7)  # Python: Monday 0 .. Sunday 6
    return d + datetime.timedelta(days=7 * (n - 1))


def last_sunday(y, m):
    d = (datetime.date(y + (m == 12), m % 12 + 1, 1) - datetime.timedelta(days=1))
    return d - datetime.timedelta(days=(d.weekday() - 6) % 7)


def dst_in_force(rule, date):
    """True when the day counts as daylight time (the start day does, the end day not)."""
    y = date.year
    if rule == 'none':
        return False
    if rule == 'europe':
        return last_sunday(y, 3) <= date < last_sunday(y, 10)
    if rule == 'usa':
        return nth_sunday(y, 3, 2) <= date < nth_sunday(y, 11, 1)
    if rule == 'israel':  # from 2013 on
        return last_sunday(y, 3) - datetime.timedelta(days=2) <= date < last_sunday(y, 10)
    if rule == 'australia':  # New South Wales since 2008: first Sunday of October to of April
        return date >= nth_sunday(y, 10, 1) or date < nth_sunday(y, 4, 1)
    raise ValueError(rule)


# ---- the fixture ------------------------------------------------------------------------
# name, longitude (deg, min, +1 east / -1 west), latitude (deg, min, +1 north / -1 south),
# zone offset in tenths, zone number, rule number, rule, dates
PLACES = [
    ('Jerusalem', (35, 14, 1), (31, 46, 1), 20, 18, 15, 'israel',
     [(2024, 3, 28), (2024, 3, 29), (2024, 4, 15), (2024, 6, 21), (2024, 10, 26), (2024, 10, 27), (2024, 12, 21)]),
    ('NewYork', (74, 0, -1), (40, 43, 1), -50, 10, 25, 'usa',
     [(2024, 3, 9), (2024, 3, 10), (2024, 6, 21), (2024, 11, 2), (2024, 11, 3), (2024, 12, 21)]),
    ('London', (0, 7, -1), (51, 30, 1), 0, 16, 10, 'europe',
     [(2024, 3, 30), (2024, 3, 31), (2024, 6, 21), (2024, 10, 26), (2024, 10, 27), (2024, 12, 21)]),
    ('Sydney', (151, 12, 1), (33, 52, -1), 100, 31, 3, 'australia',
     [(2024, 3, 30), (2024, 3, 31), (2024, 6, 21), (2024, 10, 26), (2024, 10, 27), (2024, 12, 21)]),
    ('Anchorage', (149, 54, -1), (61, 13, 1), -90, 5, 25, 'usa',
     [(2024, 3, 9), (2024, 3, 10), (2024, 6, 21), (2024, 11, 3), (2024, 12, 21)]),
    ('Tromso', (18, 57, 1), (69, 39, 1), 10, 17, 10, 'europe',
     [(2024, 3, 31), (2024, 6, 21), (2024, 10, 27), (2024, 12, 21)]),
    ('Kashgar', (75, 59, 1), (39, 28, 1), 80, 28, 1, 'none',
     [(2024, 3, 20), (2024, 6, 21), (2024, 12, 21)]),
]


def coord(c):
    deg, minutes, sign = c
    return f32((deg + minutes / 60.0) * sign)


# ---- clock conversion -------------------------------------------------------------------

def local_clock(t, tz, dst, nearest):
    local = t + tz / 10.0 + dst
    if local < 0:
        local += 24.0
    hour = int(local)
    seconds = int((local - hour) * 3600.0)
    minute = seconds // 60
    rem = seconds - minute * 60
    if nearest and rem > 30:
        minute += 1
        if minute == 60:
            minute = 0
            hour += 1
    if hour > 23:
        hour -= 24
    return hour, minute, rem


# ---- zmanim -----------------------------------------------------------------------------

def strict(m, h):
    return m / 60.0 if h < 1.0 else m / 60.0 * h


class Day:
    def __init__(self, lon, lat, jd):
        self.lon, self.lat, self.jd = lon, lat, jd
        _, self.H, self.S = riseset(jd, 1, lon, lat, -0.5833333333333334)
        self.daylen = daylen(jd, 1, lon, lat, -0.5833333333333334)
        self.h = self.daylen / 12.0
        self.h90 = daylen(jd, 0, lon, lat, -19.86) / 12.0
        self.h72 = daylen(jd, 0, lon, lat, -16.11) / 12.0

    def rise(self, alt, upper=0):
        return riseset(self.jd, upper, self.lon, self.lat, alt)[1]

    def set(self, alt, upper=0):
        return riseset(self.jd, upper, self.lon, self.lat, alt)[2]


def builtin(day, shita):
    H, S, h = day.H, day.S, day.h
    z = {}
    z['alot'] = {1: day.rise(-19.86), 2: day.rise(-19.86), 3: day.rise(-16.11), 4: day.rise(-16.11),
                 5: H - 1.2 * h, 6: day.rise(-19.86)}[shita]
    z['misheyakir'] = {5: H - 1.0, 6: H - 0.8333333333333334}.get(shita, day.rise(-11.0, 1))
    if shita == 5:
        z['tzeit'] = S + (1.2 if h < 1 else 1.2 * h)
    elif shita == 6:
        z['tzeit'] = S + 0.4166666666666667 * h
    else:
        z['tzeit'] = day.set(-6.0)
    if shita in (1, 3):
        z['shema'], z['tefilla'] = H + 3 * h, H + 4 * h
    elif shita in (2, 4):
        a90 = day.rise(-19.86)
        z['shema'], z['tefilla'] = a90 + 3 * day.h90, a90 + 4 * day.h90
    else:
        hp = (z['tzeit'] - z['alot']) / 12.0
        z['shema'], z['tefilla'] = z['alot'] + 3 * hp, z['alot'] + 4 * hp
    z['chatzot'] = H + 6 * h
    z['minchaGedola'] = H + 6.5 * h
    z['minchaKetana'] = H + 9.5 * h
    z['plag'] = H + 10.75 * h
    z['tzeitShabbat'] = z['tzeit'] if shita == 5 else day.set(-8.5)
    z['tchilatTaanit'] = z['alot']
    z['sofTaanit'] = day.set(-4.85) if shita in (1, 3) else day.set(-6.0)
    z['chatzotLayla'] = S + 6 * (24.0 - day.daylen) / 12.0
    chametz = {1: 1, 2: 2, 3: 1, 4: 2, 5: 4, 6: 5}[shita]
    for x, key in ((4, 'chametzEat'), (5, 'chametzBurn')):
        z[key] = chametz_time(day, chametz, x, z['alot'], z['tzeit'])
    return z


def export_table(day):
    """The 48 values of the export, in column order."""
    H, S, h, h90, h72 = day.H, day.S, day.h, day.h90, day.h72
    R90, S90 = day.rise(-19.86), day.set(-19.86)
    R72, S72 = day.rise(-16.11), day.set(-16.11)
    short = h < 1.0
    return [
        R90, H - 1.5, H - 1.5 * h, H - 1.5 if short else H - 1.5 * h,
        R72, H - 1.2, H - 1.2 * h, H - 1.2 if short else H - 1.2 * h,
        H - 1.0, H - 0.8333333333333334, day.rise(-11.0, 1), day.rise(-10.2, 1),
        H, H + 3 * h, R90 + 3 * h90, R72 + 3 * h72, H + 4 * h, R90 + 4 * h90, R72 + 4 * h72,
        H + 6 * h, H + 6.5 * h, R90 + 6.5 * h90, R72 + 6.5 * h72,
        H + 9.5 * h, R90 + 9.5 * h90, R72 + 9.5 * h72,
        H + 10.75 * h, R90 + 10.75 * h90, R72 + 10.75 * h72,
        S, day.set(-4.85), day.set(-6.0), day.set(-6.3),
        S90, S + 1.5, S + 1.5 * h, S + 1.5 if short else S + 1.5 * h,
        S72, S + 1.2, S + 1.2 * h, S + 1.2 if short else S + 1.2 * h,
        day.set(-8.5),
        day.daylen, h, h90 * 12.0, h90, h72 * 12.0, h72,
    ]


def chametz_time(day, code, x, alot, tzeit):
    H, S, h = day.H, day.S, day.h
    if code == 2:
        return day.rise(-19.86) + x * day.h90
    if code == 3:
        return day.rise(-16.11) + x * day.h72
    if code == 4:
        return day.rise(-16.11) + x * daylen(day.jd, 0, day.lon, day.lat, -19.86) / 12.0
    if code == 5:
        a = H - 1.5 * h
        b = S + 0.4166666666666667 * h
        return a + x * (b - a) / 12.0
    if code == 6:
        return alot + x * (tzeit - alot) / 12.0
    if code == 7:
        return alot + x * (S - alot) / 12.0
    return H + x * h


def dawn(day, code, v):
    H, h = day.H, day.h
    return {1: lambda: day.rise(-16.11), 2: lambda: day.rise(-19.86), 3: lambda: H - v / 60.0,
            4: lambda: H - v / 60.0 * h, 5: lambda: H - strict(v, h),
            6: lambda: day.rise(-f32(f32(v) / f32(100.0)))}[code]()


def nightfall(day, code, v):
    S, h = day.S, day.h
    return {1: lambda: day.set(-4.85), 2: lambda: day.set(-6.0), 3: lambda: day.set(-6.3),
            4: lambda: day.set(-16.11), 5: lambda: day.set(-19.86), 6: lambda: day.set(-26.0),
            7: lambda: S + v / 60.0, 8: lambda: S + v / 60.0 * h, 9: lambda: S + strict(v, h)}[code]()


def custom(day, s):
    """s: dict of the opinion codes; returns the results of the custom computation."""
    H, S, h = day.H, day.S, day.h
    z = {}
    z['alot'] = dawn(day, s['alot'], s['alotVal'])
    z['tzeit'] = nightfall(day, s['tzeit'], s['tzeitVal'])
    z['tchilatTaanit'] = dawn(day, s['tchilat'], s['tchilatVal'])
    z['sofTaanit'] = nightfall(day, s['sof'], s['sofVal'])
    z['misheyakir'] = {1: lambda: day.rise(-11.0, 1), 2: lambda: day.rise(-10.2, 1),
                       3: lambda: H - 1.0, 4: lambda: H - 0.8333333333333334}[s['misheyakir']]()
    start, hour = {1: (H, h), 2: (day.rise(-19.86), day.h90), 3: (day.rise(-16.11), day.h72),
                   4: (z['alot'], (z['tzeit'] - z['alot']) / 12.0),
                   5: (z['alot'], (S - z['alot']) / 12.0)}[s['shema']]
    z['shema'], z['tefilla'] = start + 3 * hour, start + 4 * hour
    chatzot = H + 6 * h
    z['minchaGedola'] = chatzot + {1: 0.5, 2: 0.5 * h, 3: strict(30, h)}[s['mincha']]
    v = s['shabbatVal']
    code = s['shabbat']
    if code == 1:
        z['tzeitShabbat'] = day.set(-8.5)
    elif code == 2:
        z['tzeitShabbat'] = day.set(-7.5)
    elif code == 3:
        z['tzeitShabbat'] = S + 0.5 * h
    elif code == 4:
        z['tzeitShabbat'] = S + (1.2 if h < 1 else 1.2 * h)
    elif code == 5:
        z['tzeitShabbat'] = day.set(-f32(f32(v) / f32(100.0)))
    else:
        base = S if s['from'] == 1 else nightfall(day, s['tzeit'], s['tzeitVal'])
        z['tzeitShabbat'] = base + {1: v / 60.0, 2: v / 60.0 * h, 3: strict(v, h)}[s['type']]
    for x, key in ((4, 'chametzEat'), (5, 'chametzBurn')):
        z[key] = chametz_time(day, s['chametz'], x, z['alot'], z['tzeit'])
    return z


DEFAULTS = dict(alot=1, alotVal=0, misheyakir=1, shema=1, mincha=3, tzeit=2, tzeitVal=0,
                shabbat=1, shabbatVal=0, **{'from': 0, 'type': 0}, tchilat=1, tchilatVal=0,
                sof=1, sofVal=0, chametz=1)

# opinion key in DEFAULTS, result name, codes with the value each is tried with
CUSTOM_CASES = [
    ('alot', 'alot', [(1, 0), (2, 0), (3, 72), (4, 90), (5, 72), (6, 1612)]),
    ('tzeit', 'tzeit', [(c, 0) for c in range(1, 7)] + [(7, 18), (8, 72), (9, 90)]),
    ('tchilat', 'tchilatTaanit', [(1, 0), (2, 0), (3, 20), (4, 72), (5, 90), (6, 1050)]),
    ('sof', 'sofTaanit', [(c, 0) for c in range(1, 7)] + [(7, 25), (8, 36), (9, 72)]),
    ('misheyakir', 'misheyakir', [(c, 0) for c in range(1, 5)]),
    ('shema', 'shema', [(c, 0) for c in range(1, 6)]),
    ('shema', 'tefilla', [(c, 0) for c in range(1, 6)]),
    ('mincha', 'minchaGedola', [(c, 0) for c in range(1, 4)]),
    ('shabbat', 'tzeitShabbat', [(1, 0), (2, 0), (3, 0), (4, 0), (5, 850)]),
    ('chametz', 'chametzEat', [(c, 0) for c in range(1, 8)]),
    ('chametz', 'chametzBurn', [(c, 0) for c in range(1, 8)]),
]
VAL_KEY = {'alot': 'alotVal', 'tzeit': 'tzeitVal', 'tchilat': 'tchilatVal', 'sof': 'sofVal',
           'shabbat': 'shabbatVal'}

RESULT_ENUM = {'alot': 'Alot', 'tzeit': 'Tzeit', 'tchilatTaanit': 'TchilatTaanit',
               'sofTaanit': 'SofTaanit', 'misheyakir': 'Misheyakir', 'shema': 'SofZmanShema',
               'tefilla': 'SofZmanTefilla', 'minchaGedola': 'MinchaGedola',
               'tzeitShabbat': 'TzeitShabbat', 'chametzEat': 'ChametzEating',
               'chametzBurn': 'ChametzBurning', 'chatzot': 'Chatzot', 'minchaKetana': 'MinchaKetana',
               'plag': 'Plag', 'chatzotLayla': 'ChatzotLayla'}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--output', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..',
                                                         'tests', 'ZmanimGolden.inc'))
    path = parser.parse_args().output
    out = []
    out.append('// Generated by zmanim/tools/zmanim_reference.py; do not edit.')
    out.append('// Values in UT hours computed independently of the program, with local clock')
    out.append('// readings (truncated h:m:s and h:m rounded to the nearest minute).')
    out.append('')
    out.append('#if defined(ZMANIM_GOLDEN_PLACES)')
    out.append('// name, longitude, latitude (single precision, as a location gives them), zone number, rule')
    for p in PLACES:
        out.append('{"%s", %.9ff, %.9ff, %d, %d},' % (p[0], coord(p[1]), coord(p[2]), p[4], p[5]))
    out.append('#elif defined(ZMANIM_GOLDEN_SUN)')
    out.append('// place, year, month, day, zman, UT hours, local h, m, s, nearest h, m')
    for index, p in enumerate(PLACES):
        lon, lat = coord(p[1]), coord(p[2])
        tz = p[3]
        for (y, m, d) in p[7]:
            jd = jd_of(y, m, d)
            dst = 1 if dst_in_force(p[6], datetime.date(y, m, d)) else 0
            day = Day(lon, lat, jd)
            values = [('Hanetz', day.H), ('Shkia', day.S), ('Alot72', day.rise(-16.11)),
                      ('Alot90', day.rise(-19.86)), ('Tzeit', day.set(-6.0)),
                      ('TzeitShabbat', day.set(-8.5))]
            for name, t in values:
                hh, mm, ss = local_clock(t, tz, dst, False)
                nh, nm, _ = local_clock(t, tz, dst, True)
                out.append('{%d, %d, %d, %d, Sun::%s, %.10f, %d, %d, %d, %d, %d},' %
                           (index, y, m, d, name, t, hh, mm, ss, nh, nm))
    out.append('#elif defined(ZMANIM_GOLDEN_BUILTIN)')
    out.append('// place, year, month, day, shita, result, UT hours')
    for index in (0, 1):  # Jerusalem, New York
        p = PLACES[index]
        lon, lat = coord(p[1]), coord(p[2])
        for (y, m, d) in ((2024, 6, 21), (2024, 12, 21)):
            day = Day(lon, lat, jd_of(y, m, d))
            for shita in range(1, 7):
                z = builtin(day, shita)
                for key in ('alot', 'misheyakir', 'tzeit', 'shema', 'tefilla', 'chatzot', 'minchaGedola',
                            'minchaKetana', 'plag', 'tzeitShabbat', 'tchilatTaanit', 'sofTaanit',
                            'chatzotLayla', 'chametzEat', 'chametzBurn'):
                    out.append('{%d, %d, %d, %d, %d, Result::%s, %.10f},' %
                               (index, y, m, d, shita, RESULT_ENUM[key], z[key]))
    out.append('#elif defined(ZMANIM_GOLDEN_CUSTOM)')
    out.append('// year, month, day (Jerusalem), opinion, code, value, alot code, alot value,')
    out.append('// tzeit code, tzeit value, tosefet from, tosefet type, result, UT hours')
    p = PLACES[0]
    lon, lat = coord(p[1]), coord(p[2])
    for (y, m, d) in ((2024, 6, 21), (2024, 12, 21)):
        day = Day(lon, lat, jd_of(y, m, d))
        rows = []
        for key, result, codes in CUSTOM_CASES:
            for code, val in codes:
                s = dict(DEFAULTS)
                s[key] = code
                if key in VAL_KEY:
                    s[VAL_KEY[key]] = val
                # Shema and chametz over the shita's own day: give it a minutes-based dawn and
                # nightfall so the rows show they are used.
                if key in ('shema', 'chametz') and code in (4, 5, 6, 7):
                    s['alot'], s['alotVal'], s['tzeit'], s['tzeitVal'] = 4, 72, 8, 72
                rows.append((key, code, val, s, result))
        # Tzeit Shabbat code 6: every base and every kind of minutes, from two tzeit opinions.
        for tz_code, tz_val in ((2, 0), (9, 72)):
            for frm in (1, 2):
                for typ in (1, 2, 3):
                    s = dict(DEFAULTS)
                    s.update(shabbat=6, shabbatVal=40, tzeit=tz_code, tzeitVal=tz_val)
                    s['from'], s['type'] = frm, typ
                    rows.append(('shabbat', 6, 40, s, 'tzeitShabbat'))
        for key, code, val, s, result in rows:
            z = custom(day, s)
            out.append('{%d, %d, %d, Opinion::%s, %d, %d, %d, %d, %d, %d, %d, %d, Result::%s, %.10f},' %
                       (y, m, d, key.capitalize(), code, val, s['alot'], s['alotVal'], s['tzeit'],
                        s['tzeitVal'], s['from'], s['type'], RESULT_ENUM[result], z[result]))
    out.append('#elif defined(ZMANIM_GOLDEN_CANDLES)')
    out.append('// place, year, month, day (a Saturday), option, UT hours, truncated local h, m')
    minutes_before = {1: 15, 2: 18, 3: 21, 4: 22, 5: 30, 6: 40, 0: 18, 7: 18}
    for index, (y, m, d) in ((0, (2024, 12, 21)), (0, (2024, 6, 22)), (1, (2024, 6, 22)), (3, (2024, 12, 21))):
        p = PLACES[index]
        lon, lat = coord(p[1]), coord(p[2])
        date = datetime.date(y, m, d)
        assert date.weekday() == 5
        friday_sunset = riseset(jd_of(y, m, d) - 1, 1, lon, lat, -0.5833333333333334)[2]
        dst = 1 if dst_in_force(p[6], date) else 0
        for option in (0, 1, 2, 3, 4, 5, 6, 7):
            t = friday_sunset - minutes_before[option] / 60.0
            hh, mm, _ = local_clock(t, p[3], dst, False)
            out.append('{%d, %d, %d, %d, %d, %.10f, %d, %d},' % (index, y, m, d, option, t, hh, mm))
    out.append('#elif defined(ZMANIM_GOLDEN_TABLE)')
    out.append('// year, month, day (Jerusalem), 48 values')
    p = PLACES[0]
    lon, lat = coord(p[1]), coord(p[2])
    for (y, m, d) in ((2024, 6, 21), (2024, 12, 21)):
        values = export_table(Day(lon, lat, jd_of(y, m, d)))
        assert len(values) == 48
        out.append('{%d, %d, %d, {' % (y, m, d))
        for i in range(0, 48, 6):
            out.append('    ' + ' '.join('%.10f,' % v for v in values[i:i + 6]))
        out.append('}},')
    out.append('#endif')
    with open(path, 'w') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
