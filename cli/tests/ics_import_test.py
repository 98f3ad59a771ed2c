#!/usr/bin/env python3
"""Reads the calendar files of `vessant ics` with the icalendar library (python3-icalendar)
and checks them against the calendar itself: Jerusalem and New York over the Hebrew year
5785 (entries per kind, festival dates, candle lighting across the changes of the clocks
compared with `vessant day --json`), the yahrzeits of a death on 30 Cheshvan in 5786,
whose Cheshvan has 29 days, an alarm, the RFC's line format, and the same UIDs when
exported again.

Usage: ics_import_test.py PATH/TO/vessant
"""

import datetime
import json
import os
import subprocess
import sys
import tempfile
import unittest
import zoneinfo

import icalendar

VESSANT = None
JDN_OF_ORDINAL_ZERO = 1721425  # date.toordinal() + this = Julian day number


def jdn(day):
    return day.toordinal() + JDN_OF_ORDINAL_ZERO


def write_utf16(path, text):
    with open(path, "wb") as f:
        f.write(b"\xff\xfe" + text.replace("\n", "\r\n").encode("utf-16-le"))


class IcsImport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.data = os.path.join(cls.tmp.name, "data")
        os.mkdir(cls.data)
        death = jdn(datetime.date(2024, 12, 1))  # 30 Cheshvan 5785
        write_utf16(os.path.join(cls.data, "events.ini"),
                    f"[0]\njdn={death}\ntype=3\ncal=1\ndesc=Ashkenazi custom\ntitle=Zeide\n"
                    f"[1]\njdn={death}\ntype=4\ncal=1\ndesc=\ntitle=Nona\n")
        write_utf16(os.path.join(cls.data, "reminders.ini"),
                    "[1]\nmsg=Mincha, before sunset\ntime zman=10,-15\nrepeat weekdays=0,0,0,0,0,1,0\n"
                    "enabled=1\nauto close=0\n")
        cls.env = dict(os.environ, VESSANT_DATA_DIR=cls.data)
        cls.year = {}
        for place in ("Jerusalem", "New York"):
            cls.year[place] = cls.export(place, "1 Tishrei 5785", "29 Elul 5785", "all")

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    @classmethod
    def run_vessant(cls, *args):
        done = subprocess.run([VESSANT, *args], env=cls.env, capture_output=True, timeout=120)
        if done.returncode != 0:
            raise AssertionError(f"vessant {' '.join(args)}: {done.stderr.decode()}")
        return done.stdout

    @classmethod
    def export(cls, place, first, last, kinds, name="out.ics"):
        path = os.path.join(cls.tmp.name, name)
        cls.run_vessant("ics", "--place", place, "--from", first, "--to", last, "--include", kinds, "-o", path)
        with open(path, "rb") as f:
            raw = f.read()
        return raw, icalendar.Calendar.from_ical(raw)

    @staticmethod
    def events(calendar):
        return [c for c in calendar.walk("VEVENT")]

    @staticmethod
    def of(calendar, category):
        def named(e):
            value = e.get("CATEGORIES")
            return value.to_ical().decode() if value is not None else ""
        return [e for e in calendar.walk("VEVENT") if named(e) == category]

    def test_lines_are_folded_and_end_with_crlf(self):
        for place, (raw, _) in self.year.items():
            with self.subTest(place=place):
                self.assertTrue(raw.endswith(b"END:VCALENDAR\r\n"))
                for line in raw.split(b"\r\n")[:-1]:
                    self.assertLessEqual(len(line), 75, line)
                    self.assertNotIn(b"\n", line)
                    line.decode("utf-8")  # never cut inside a character

    def test_entries_of_each_kind(self):
        expected = {
            # Rosh Hashanah 2, Yom Kippur, Succot, Shmini Atzeret, Pesach, Shvii Pesach,
            # Shavuot, and Erev Pesach on Shabbat with its Friday.
            "Jerusalem": {"Festivals": 10, "Rosh Chodesh": 18, "Count of the Omer": 49},
            "New York": {"Festivals": 15, "Rosh Chodesh": 18, "Count of the Omer": 49},
        }
        for place, (raw, calendar) in self.year.items():
            with self.subTest(place=place):
                entries = self.events(calendar)
                self.assertEqual(len(entries), raw.count(b"BEGIN:VEVENT"))
                for category, count in expected[place].items():
                    self.assertEqual(len(self.of(calendar, category)), count, category)
                shabbatot = sum(1 for d in range(355) if
                                (datetime.date(2024, 10, 3) + datetime.timedelta(d)).weekday() == 5)
                havdalah = [e for e in entries if str(e["SUMMARY"]) == "Havdalah"]
                self.assertGreaterEqual(len(havdalah), shabbatot)
                daf = [e for e in entries if str(e["SUMMARY"]).startswith("Daf yomi: ")]
                self.assertEqual(len(daf), 355)
                uids = [str(e["UID"]) for e in entries]
                self.assertEqual(len(set(uids)), len(uids))

    def test_festival_dates(self):
        def days(calendar, summary):
            return [e.decoded("DTSTART") for e in self.events(calendar) if str(e["SUMMARY"]) == summary]
        _, jerusalem = self.year["Jerusalem"]
        _, new_york = self.year["New York"]
        d = datetime.date
        self.assertEqual(days(jerusalem, "Yom Kippur"), [d(2024, 10, 12)])
        self.assertEqual(days(jerusalem, "Pesach"), [d(2025, 4, 13)])
        self.assertEqual(days(new_york, "Pesach 2"), [d(2025, 4, 14)])
        self.assertEqual(days(jerusalem, "Shavuot"), [d(2025, 6, 2)])
        self.assertEqual(days(new_york, "Shavuot 2"), [d(2025, 6, 3)])
        self.assertEqual(days(new_york, "Chanukah 1"), [d(2024, 12, 26)])
        self.assertEqual(days(jerusalem, "Purim"), [d(2025, 3, 14)])
        self.assertEqual(days(jerusalem, "Tisha B'Av"), [d(2025, 8, 3)])
        for e in self.events(jerusalem):
            if isinstance(e.decoded("DTSTART"), datetime.datetime):
                continue
            self.assertEqual(e.decoded("DTEND") - e.decoded("DTSTART"), datetime.timedelta(days=1))

    def test_candle_lighting_in_the_zone_across_the_changes_of_the_clocks(self):
        # Fridays on both sides of each change: New York 3 November 2024 and 9 March 2025,
        # Jerusalem 27 October 2024 and Friday 28 March 2025.
        cases = {
            "New York": ("America/New_York", ["2024-11-01", "2024-11-08", "2025-03-07", "2025-03-14"]),
            "Jerusalem": ("Asia/Jerusalem", ["2024-10-25", "2024-11-01", "2025-03-21", "2025-03-28"]),
        }
        for place, (zone, fridays) in cases.items():
            _, calendar = self.year[place]
            candles = {}
            for e in self.events(calendar):
                if str(e["SUMMARY"]) == "Candle lighting":
                    start = e.decoded("DTSTART")
                    self.assertEqual(start.utcoffset(), datetime.timedelta(0))
                    local = start.astimezone(zoneinfo.ZoneInfo(zone))
                    candles[local.date().isoformat()] = local.strftime("%H:%M")
            offsets = set()
            for friday in fridays:
                with self.subTest(place=place, friday=friday):
                    shabbat = (datetime.date.fromisoformat(friday) + datetime.timedelta(1)).isoformat()
                    day = json.loads(self.run_vessant("day", shabbat, "--place", place, "--json"))
                    self.assertEqual(candles.get(friday), day["shabbat"]["candleLighting"])
                    offsets.add(datetime.datetime.fromisoformat(friday + "T12:00").replace(
                        tzinfo=zoneinfo.ZoneInfo(zone)).utcoffset())
            self.assertEqual(len(offsets), 2, "the Fridays straddle a change of the clocks")

    def test_yahrzeit_of_30_cheshvan_in_a_year_with_a_short_cheshvan(self):
        _, calendar = self.export("Jerusalem", "1 Cheshvan 5786", "30 Kislev 5786", "events", "yahrzeit.ics")
        found = {str(e["SUMMARY"]).split(" ")[0]: e.decoded("DTSTART") for e in self.events(calendar)}
        self.assertEqual(found["Zeide"], datetime.date(2025, 11, 20))  # 29 Cheshvan 5786
        self.assertEqual(found["Nona"], datetime.date(2025, 11, 21))   # 1 Kislev 5786
        self.assertEqual(len(found), 2)

    def test_a_zman_reminder_is_an_alarm_before_the_zman(self):
        _, calendar = self.year["New York"]
        mincha = [e for e in self.events(calendar) if str(e["SUMMARY"]) == "Mincha, before sunset"]
        self.assertEqual(len(mincha), sum(1 for d in range(355) if
                                          (datetime.date(2024, 10, 3) + datetime.timedelta(d)).weekday() == 4))
        alarm = mincha[0].walk("VALARM")[0]
        self.assertEqual(alarm.decoded("TRIGGER"), datetime.timedelta(minutes=-15))
        self.assertEqual(str(alarm["ACTION"]), "DISPLAY")
        start = mincha[0].decoded("DTSTART").astimezone(zoneinfo.ZoneInfo("America/New_York"))
        day = json.loads(self.run_vessant("day", start.date().isoformat(), "--place", "New York", "--json"))
        self.assertEqual(start.strftime("%H:%M"), day["zmanim"]["shkia"])

    def test_exported_again_the_uids_are_the_same(self):
        for place, (_, calendar) in self.year.items():
            with self.subTest(place=place):
                _, again = self.export(place, "1 Tishrei 5785", "29 Elul 5785", "all", "again.ics")
                self.assertEqual([str(e["UID"]) for e in self.events(again)],
                                 [str(e["UID"]) for e in self.events(calendar)])


if __name__ == "__main__":
    VESSANT = sys.argv.pop(1)
    unittest.main(verbosity=2)
