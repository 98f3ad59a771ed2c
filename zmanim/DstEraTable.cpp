// Written by zmanim/tools/gen_dst_eras.py from the system's time-zone database; edit the
// script, not this file.

#include "zmanim/detail/DstEraTable.h"

#include "calendar/Weekday.h"

namespace vessant {

// The zone each rule stands for, with the zone number of the standard offset its eras
// count from.
const DST_RULE_ZONE kDstRuleZoneRows[] = {
    {3, "Australia/Sydney", 31}, // Australia
    {4, "America/Nassau", 10}, // Bahamas
    {5, "America/Sao_Paulo", 13}, // Brazil
    {6, "America/Toronto", 10}, // Canada
    {7, "America/Santiago", 11}, // Chile
    {8, "America/Havana", 10}, // Cuba
    {9, "Africa/Cairo", 18}, // Egypt
    {10, "Europe/Paris", 17}, // Europe
    {11, "Atlantic/Stanley", 11}, // Falklands
    {12, "Pacific/Fiji", 35}, // Fiji
    {13, "America/Nuuk", 13}, // Greenland
    {14, "Asia/Baghdad", 19}, // Iraq
    {15, "Asia/Jerusalem", 18}, // Israel
    {16, "Asia/Beirut", 18}, // Lebanon
    {17, "America/Mexico_City", 9}, // Mexico
    {18, "Asia/Ulaanbaatar", 28}, // Mongolia
    {19, "Africa/Windhoek", 17}, // Namibia
    {20, "Pacific/Auckland", 35}, // New Zealand
    {21, "America/Asuncion", 11}, // Paraguay
    {22, "Europe/Moscow", 19}, // Russia
    {23, "Asia/Damascus", 18}, // Syria
    {24, "Australia/Hobart", 31}, // Tasmania
    {25, "America/New_York", 10}, // USA
};

// Rule, first and last year, kind, start and end day, from 1970 to 2037;
// the first era of a rule reaches back to every earlier year, the last forward.
const DST_ERA_ROW kDstEraRows[] = {
    {3, kAnyYear, 1970, DstEra::None, Never(), Never()}, // Australia 1970-1970
    {3, 1971, 1971, DstEra::Dates, LastOf(kSunday, 10), Never()}, // Australia 1971-1971
    {3, 1972, 1972, DstEra::Dates, LastOf(kSunday, 10), LastOf(kSunday, 2)}, // Australia 1972-1972
    {3, 1973, 1981, DstEra::Dates, LastOf(kSunday, 10), OnOrAfter(kSunday, 3, 1)}, // Australia 1973-1981
    {3, 1982, 1982, DstEra::Dates, LastOf(kSunday, 10), OnOrAfter(kSunday, 4, 1)}, // Australia 1982-1982
    {3, 1983, 1985, DstEra::Dates, LastOf(kSunday, 10), OnOrAfter(kSunday, 3, 1)}, // Australia 1983-1985
    {3, 1986, 1987, DstEra::Dates, OnOrAfter(kSunday, 10, 19), OnOrAfter(kSunday, 3, 15)}, // Australia 1986-1987
    {3, 1988, 1989, DstEra::Dates, LastOf(kSunday, 10), OnOrAfter(kSunday, 3, 15)}, // Australia 1988-1989
    {3, 1990, 1995, DstEra::Dates, LastOf(kSunday, 10), OnOrAfter(kSunday, 3, 1)}, // Australia 1990-1995
    {3, 1996, 1999, DstEra::Dates, LastOf(kSunday, 10), LastOf(kSunday, 3)}, // Australia 1996-1999
    {3, 2000, 2000, DstEra::Dates, LastOf(kSunday, 8), LastOf(kSunday, 3)}, // Australia 2000-2000
    {3, 2001, 2005, DstEra::Dates, LastOf(kSunday, 10), LastOf(kSunday, 3)}, // Australia 2001-2005
    {3, 2006, 2006, DstEra::Dates, LastOf(kSunday, 10), OnOrAfter(kSunday, 4, 1)}, // Australia 2006-2006
    {3, 2007, 2007, DstEra::Dates, LastOf(kSunday, 10), LastOf(kSunday, 3)}, // Australia 2007-2007
    {3, 2008, kAnyYear, DstEra::Dates, OnOrAfter(kSunday, 10, 1), OnOrAfter(kSunday, 4, 1)}, // Australia 2008-2037
    {4, kAnyYear, 1986, DstEra::Dates, LastOf(kSunday, 4), LastOf(kSunday, 10)}, // Bahamas 1970-1986
    {4, 1987, 2006, DstEra::Dates, OnOrAfter(kSunday, 4, 1), LastOf(kSunday, 10)}, // Bahamas 1987-2006
    {4, 2007, kAnyYear, DstEra::Dates, OnOrAfter(kSunday, 3, 8), OnOrAfter(kSunday, 11, 1)}, // Bahamas 2007-2037
    {5, kAnyYear, 1984, DstEra::None, Never(), Never()}, // Brazil 1970-1984
    {5, 1985, 1985, DstEra::Dates, OnOrAfter(kShabbat, 11, 1), Never()}, // Brazil 1985-1985
    {5, 1986, 1986, DstEra::Dates, LastOf(kShabbat, 10), OnOrAfter(kShabbat, 3, 15)}, // Brazil 1986-1986
    {5, 1987, 1987, DstEra::Dates, LastOf(kSunday, 10), OnOrAfter(kShabbat, 2, 8)}, // Brazil 1987-1987
    {5, 1988, 1988, DstEra::Dates, OnOrAfter(kSunday, 10, 15), OnOrAfter(kSunday, 2, 1)}, // Brazil 1988-1988
    {5, 1989, 1989, DstEra::Dates, OnOrAfter(kSunday, 10, 15), LastOf(kSunday, 1)}, // Brazil 1989-1989
    {5, 1990, 1991, DstEra::Dates, OnOrAfter(kSunday, 10, 15), OnOrAfter(kSunday, 2, 11)}, // Brazil 1990-1991
    {5, 1992, 1992, DstEra::Dates, LastOf(kSunday, 10), OnOrAfter(kSunday, 2, 8)}, // Brazil 1992-1992
    {5, 1993, 1993, DstEra::Dates, OnOrAfter(kSunday, 10, 15), LastOf(kSunday, 1)}, // Brazil 1993-1993
    {5, 1994, 1995, DstEra::Dates, OnOrAfter(kSunday, 10, 15), OnOrAfter(kSunday, 2, 15)}, // Brazil 1994-1995
    {5, 1996, 1997, DstEra::Dates, Fixed(10, 6), OnOrAfter(kSunday, 2, 10)}, // Brazil 1996-1997
    {5, 1998, 1998, DstEra::Dates, OnOrAfter(kSunday, 10, 8), OnOrAfter(kSunday, 3, 1)}, // Brazil 1998-1998
    {5, 1999, 2000, DstEra::Dates, OnOrAfter(kSunday, 10, 2), OnOrAfter(kSunday, 2, 21)}, // Brazil 1999-2000
    {5, 2001, 2001, DstEra::Dates, OnOrAfter(kSunday, 10, 8), OnOrAfter(kSunday, 2, 15)}, // Brazil 2001-2001
    {5, 2002, 2002, DstEra::Dates, OnOrAfter(kSunday, 11, 1), OnOrAfter(kSunday, 2, 15)}, // Brazil 2002-2002
    {5, 2003, 2003, DstEra::Dates, OnOrAfter(kSunday, 10, 15), OnOrAfter(kSunday, 2, 15)}, // Brazil 2003-2003
    {5, 2004, 2004, DstEra::Dates, OnOrAfter(kTuesday, 11, 1), OnOrAfter(kSunday, 2, 15)}, // Brazil 2004-2004
    {5, 2005, 2005, DstEra::Dates, OnOrAfter(kSunday, 10, 15), OnOrAfter(kSunday, 2, 15)}, // Brazil 2005-2005
    {5, 2006, 2006, DstEra::Dates, OnOrAfter(kSunday, 11, 1), OnOrAfter(kSunday, 2, 15)}, // Brazil 2006-2006
    {5, 2007, 2007, DstEra::Dates, OnOrAfter(kSunday, 10, 8), LastOf(kSunday, 2)}, // Brazil 2007-2007
    {5, 2008, 2011, DstEra::Dates, OnOrAfter(kSunday, 10, 15), OnOrAfter(kSunday, 2, 15)}, // Brazil 2008-2011
    {5, 2012, 2012, DstEra::Dates, OnOrAfter(kSunday, 10, 15), LastOf(kSunday, 2)}, // Brazil 2012-2012
    {5, 2013, 2017, DstEra::Dates, OnOrAfter(kSunday, 10, 15), OnOrAfter(kSunday, 2, 16)}, // Brazil 2013-2017
    {5, 2018, 2018, DstEra::Dates, OnOrAfter(kSunday, 11, 1), OnOrAfter(kSunday, 2, 15)}, // Brazil 2018-2018
    {5, 2019, 2019, DstEra::Dates, Never(), OnOrAfter(kSunday, 2, 15)}, // Brazil 2019-2019
    {5, 2020, kAnyYear, DstEra::None, Never(), Never()}, // Brazil 2020-2037
    {6, kAnyYear, 1986, DstEra::Dates, LastOf(kSunday, 4), LastOf(kSunday, 10)}, // Canada 1970-1986
    {6, 1987, 2006, DstEra::Dates, OnOrAfter(kSunday, 4, 1), LastOf(kSunday, 10)}, // Canada 1987-2006
    {6, 2007, kAnyYear, DstEra::Dates, OnOrAfter(kSunday, 3, 8), OnOrAfter(kSunday, 11, 1)}, // Canada 2007-2037
    {7, kAnyYear, 1970, DstEra::Dates, OnOrAfter(kSunday, 10, 8), LastOf(kSunday, 3)}, // Chile 1970-1970
    {7, 1971, 1972, DstEra::Dates, OnOrAfter(kSunday, 10, 9), OnOrAfter(kSunday, 3, 8)}, // Chile 1971-1972
    {7, 1973, 1973, DstEra::Dates, LastOf(kSunday, 9), OnOrAfter(kSunday, 3, 8)}, // Chile 1973-1973
    {7, 1974, 1986, DstEra::Dates, OnOrAfter(kSunday, 10, 9), OnOrAfter(kSunday, 3, 9)}, // Chile 1974-1986
    {7, 1987, 1987, DstEra::Dates, OnOrAfter(kSunday, 10, 8), OnOrAfter(kSunday, 4, 8)}, // Chile 1987-1987
    {7, 1988, 1989, DstEra::Dates, OnOrAfter(kSunday, 10, 9), OnOrAfter(kSunday, 3, 8)}, // Chile 1988-1989
    {7, 1990, 1990, DstEra::Dates, OnOrAfter(kSunday, 9, 15), OnOrAfter(kSunday, 3, 8)}, // Chile 1990-1990
    {7, 1991, 1996, DstEra::Dates, OnOrAfter(kSunday, 10, 9), OnOrAfter(kSunday, 3, 9)}, // Chile 1991-1996
    {7, 1997, 1997, DstEra::Dates, OnOrAfter(kSunday, 10, 8), LastOf(kSunday, 3)}, // Chile 1997-1997
    {7, 1998, 1998, DstEra::Dates, LastOf(kSunday, 9), OnOrAfter(kSunday, 3, 15)}, // Chile 1998-1998
    {7, 1999, 1999, DstEra::Dates, OnOrAfter(kSunday, 10, 8), OnOrAfter(kSunday, 4, 1)}, // Chile 1999-1999
    {7, 2000, 2007, DstEra::Dates, OnOrAfter(kSunday, 10, 9), OnOrAfter(kSunday, 3, 8)}, // Chile 2000-2007
    {7, 2008, 2008, DstEra::Dates, OnOrAfter(kSunday, 10, 8), LastOf(kSunday, 3)}, // Chile 2008-2008
    {7, 2009, 2009, DstEra::Dates, OnOrAfter(kSunday, 10, 8), OnOrAfter(kSunday, 3, 15)}, // Chile 2009-2009
    {7, 2010, 2010, DstEra::Dates, OnOrAfter(kSunday, 10, 8), OnOrAfter(kSunday, 4, 1)}, // Chile 2010-2010
    {7, 2011, 2011, DstEra::Dates, OnOrAfter(kSunday, 8, 15), OnOrAfter(kSunday, 5, 8)}, // Chile 2011-2011
    {7, 2012, 2014, DstEra::Dates, OnOrAfter(kSunday, 9, 2), LastOf(kSunday, 4)}, // Chile 2012-2014
    {7, 2015, 2015, DstEra::AllYear, Never(), Never()}, // Chile 2015-2015
    {7, 2016, 2018, DstEra::Dates, OnOrAfter(kSunday, 8, 8), OnOrAfter(kSunday, 5, 9)}, // Chile 2016-2018
    {7, 2019, 2022, DstEra::Dates, OnOrAfter(kSunday, 9, 5), OnOrAfter(kSunday, 4, 1)}, // Chile 2019-2022
    {7, 2023, kAnyYear, DstEra::Dates, OnOrAfter(kSunday, 9, 2), OnOrAfter(kSunday, 4, 2)}, // Chile 2023-2037
    {8, kAnyYear, 1971, DstEra::Dates, LastOf(kSunday, 4), LastOf(kSunday, 10)}, // Cuba 1970-1971
    {8, 1972, 1974, DstEra::Dates, LastOf(kSunday, 4), Fixed(10, 8)}, // Cuba 1972-1974
    {8, 1975, 1977, DstEra::Dates, LastOf(kSunday, 4), LastOf(kSunday, 10)}, // Cuba 1975-1977
    {8, 1978, 1978, DstEra::Dates, OnOrAfter(kSunday, 5, 1), OnOrAfter(kSunday, 10, 8)}, // Cuba 1978-1978
    {8, 1979, 1980, DstEra::Dates, OnOrAfter(kSunday, 3, 15), OnOrAfter(kSunday, 10, 8)}, // Cuba 1979-1980
    {8, 1981, 1985, DstEra::Dates, OnOrAfter(kSunday, 5, 4), OnOrAfter(kSunday, 10, 8)}, // Cuba 1981-1985
    {8, 1986, 1989, DstEra::Dates, OnOrAfter(kSunday, 3, 15), OnOrAfter(kSunday, 10, 8)}, // Cuba 1986-1989
    {8, 1990, 1995, DstEra::Dates, OnOrAfter(kSunday, 4, 1), OnOrAfter(kSunday, 10, 8)}, // Cuba 1990-1995
    {8, 1996, 1997, DstEra::Dates, OnOrAfter(kSunday, 4, 1), OnOrAfter(kSunday, 10, 6)}, // Cuba 1996-1997
    {8, 1998, 2001, DstEra::Dates, LastOf(kFriday, 3, 2), LastOf(kSunday, 10)}, // Cuba 1998-2001
    {8, 2002, 2003, DstEra::Dates, OnOrAfter(kSunday, 4, 1), LastOf(kSunday, 10)}, // Cuba 2002-2003
    {8, 2004, 2004, DstEra::Dates, LastOf(kSunday, 3), Never()}, // Cuba 2004-2004
    {8, 2005, 2005, DstEra::AllYear, Never(), Never()}, // Cuba 2005-2005
    {8, 2006, 2006, DstEra::Dates, Never(), LastOf(kSunday, 10)}, // Cuba 2006-2006
    {8, 2007, 2008, DstEra::Dates, OnOrAfter(kSunday, 3, 10), LastOf(kSunday, 10)}, // Cuba 2007-2008
    {8, 2009, 2010, DstEra::Dates, OnOrAfter(kSunday, 3, 8), LastOf(kSunday, 10)}, // Cuba 2009-2010
    {8, 2011, 2011, DstEra::Dates, OnOrAfter(kSunday, 3, 15), OnOrAfter(kSunday, 11, 8)}, // Cuba 2011-2011
    {8, 2012, 2012, DstEra::Dates, OnOrAfter(kSunday, 4, 1), OnOrAfter(kSunday, 11, 1)}, // Cuba 2012-2012
    {8, 2013, kAnyYear, DstEra::Dates, OnOrAfter(kSunday, 3, 8), OnOrAfter(kSunday, 11, 1)}, // Cuba 2013-2037
    {9, kAnyYear, 1981, DstEra::Dates, Fixed(5, 1), Fixed(10, 1)}, // Egypt 1970-1981
    {9, 1982, 1982, DstEra::Dates, LastOf(kSunday, 7), OnOrAfter(kFriday, 10, 1)}, // Egypt 1982-1982
    {9, 1983, 1983, DstEra::Dates, OnOrAfter(kTuesday, 7, 8), OnOrAfter(kShabbat, 10, 1)}, // Egypt 1983-1983
    {9, 1984, 1988, DstEra::Dates, Fixed(5, 1), Fixed(10, 1)}, // Egypt 1984-1988
    {9, 1989, 1989, DstEra::Dates, OnOrAfter(kShabbat, 5, 1), OnOrAfter(kSunday, 10, 1)}, // Egypt 1989-1989
    {9, 1990, 1994, DstEra::Dates, Fixed(5, 1), Fixed(10, 1)}, // Egypt 1990-1994
    {9, 1995, 2005, DstEra::Dates, LastOf(kFriday, 4), LastOf(kThursday, 9, 1)}, // Egypt 1995-2005
    {9, 2006, 2006, DstEra::Dates, LastOf(kFriday, 4), OnOrAfter(kFriday, 9, 22)}, // Egypt 2006-2006
    {9, 2007, 2007, DstEra::Dates, LastOf(kFriday, 4), OnOrAfter(kFriday, 9, 1)}, // Egypt 2007-2007
    {9, 2008, 2008, DstEra::Dates, LastOf(kFriday, 4), LastOf(kFriday, 8)}, // Egypt 2008-2008
    {9, 2009, 2009, DstEra::Dates, LastOf(kFriday, 4), OnOrAfter(kFriday, 8, 15)}, // Egypt 2009-2009
    {9, 2010, 2010, DstEra::Dates, LastOf(kFriday, 4), OnOrAfter(kWednesday, 8, 8)}, // Egypt 2010-2010
    {9, 2011, 2013, DstEra::None, Never(), Never()}, // Egypt 2011-2013
    {9, 2014, 2014, DstEra::Dates, OnOrAfter(kFriday, 5, 15), LastOf(kFriday, 9)}, // Egypt 2014-2014
    {9, 2015, 2022, DstEra::None, Never(), Never()}, // Egypt 2015-2022
    {9, 2023, kAnyYear, DstEra::Dates, LastOf(kFriday, 4), LastOf(kThursday, 10, 1)}, // Egypt 2023-2037
    {10, kAnyYear, 1975, DstEra::None, Never(), Never()}, // Europe 1970-1975
    {10, 1976, 1976, DstEra::Dates, LastOf(kSunday, 3), LastOf(kSunday, 9)}, // Europe 1976-1976
    {10, 1977, 1980, DstEra::Dates, OnOrAfter(kSunday, 4, 1), LastOf(kShabbat, 9, 1)}, // Europe 1977-1980
    {10, 1981, 1995, DstEra::Dates, LastOf(kSunday, 3), LastOf(kSunday, 9)}, // Europe 1981-1995
    {10, 1996, kAnyYear, DstEra::Dates, LastOf(kSunday, 3), LastOf(kSunday, 10)}, // Europe 1996-2037
    {11, kAnyYear, 1982, DstEra::None, Never(), Never()}, // Falklands 1970-1982
    {11, 1983, 1983, DstEra::Dates, OnOrAfter(kSunday, 5, 1), LastOf(kSunday, 9)}, // Falklands 1983-1983
    {11, 1984, 1985, DstEra::AllYear, Never(), Never()}, // Falklands 1984-1985
    {11, 1986, 2000, DstEra::Dates, OnOrAfter(kSunday, 9, 9), OnOrAfter(kSunday, 4, 16)}, // Falklands 1986-2000
    {11, 2001, 2010, DstEra::Dates, OnOrAfter(kSunday, 9, 1), OnOrAfter(kSunday, 4, 15)}, // Falklands 2001-2010
    {11, 2011, kAnyYear, DstEra::AllYear, Never(), Never()}, // Falklands 2011-2037
    {12, kAnyYear, 1997, DstEra::None, Never(), Never()}, // Fiji 1970-1997
    {12, 1998, 1998, DstEra::Dates, OnOrAfter(kSunday, 11, 1), Never()}, // Fiji 1998-1998
    {12, 1999, 1999, DstEra::Dates, OnOrAfter(kSunday, 11, 1), LastOf(kSunday, 2)}, // Fiji 1999-1999
    {12, 2000, 2000, DstEra::Dates, Never(), LastOf(kSunday, 2)}, // Fiji 2000-2000
    {12, 2001, 2008, DstEra::None, Never(), Never()}, // Fiji 2001-2008
    {12, 2009, 2009, DstEra::Dates, LastOf(kSunday, 11), Never()}, // Fiji 2009-2009
    {12, 2010, 2010, DstEra::Dates, OnOrAfter(kSunday, 10, 22), LastOf(kSunday, 3)}, // Fiji 2010-2010
    {12, 2011, 2011, DstEra::Dates, OnOrAfter(kSunday, 10, 22), OnOrAfter(kSunday, 3, 1)}, // Fiji 2011-2011
    {12, 2012, 2013, DstEra::Dates, OnOrAfter(kSunday, 10, 21), OnOrAfter(kSunday, 1, 16)}, // Fiji 2012-2013
    {12, 2014, 2018, DstEra::Dates, OnOrAfter(kSunday, 11, 1), OnOrAfter(kSunday, 1, 13)}, // Fiji 2014-2018
    {12, 2019, 2019, DstEra::Dates, OnOrAfter(kSunday, 11, 8), OnOrAfter(kSunday, 1, 8)}, // Fiji 2019-2019
    {12, 2020, 2020, DstEra::Dates, OnOrAfter(kSunday, 12, 15), OnOrAfter(kSunday, 1, 8)}, // Fiji 2020-2020
    {12, 2021, 2021, DstEra::Dates, Never(), OnOrAfter(kSunday, 1, 15)}, // Fiji 2021-2021
    {12, 2022, kAnyYear, DstEra::None, Never(), Never()}, // Fiji 2022-2037
    {13, kAnyYear, 1979, DstEra::None, Never(), Never()}, // Greenland 1970-1979
    {13, 1980, 1980, DstEra::Dates, OnOrAfter(kSunday, 4, 1), LastOf(kSunday, 9)}, // Greenland 1980-1980
    {13, 1981, 1995, DstEra::Dates, LastOf(kSunday, 3), LastOf(kSunday, 9)}, // Greenland 1981-1995
    {13, 1996, 2022, DstEra::Dates, LastOf(kSunday, 3), LastOf(kSunday, 10)}, // Greenland 1996-2022
    {13, 2023, 2023, DstEra::Dates, LastOf(kSunday, 3), Never()}, // Greenland 2023-2023
    {13, 2024, kAnyYear, DstEra::AllYear, Never(), Never()}, // Greenland 2024-2037
    {14, kAnyYear, 1981, DstEra::None, Never(), Never()}, // Iraq 1970-1981
    {14, 1982, 1982, DstEra::Dates, OnOrAfter(kShabbat, 5, 1), OnOrAfter(kFriday, 10, 1)}, // Iraq 1982-1982
    {14, 1983, 1983, DstEra::Dates, LastOf(kThursday, 3), OnOrAfter(kShabbat, 10, 1)}, // Iraq 1983-1983
    {14, 1984, 1984, DstEra::Dates, OnOrAfter(kSunday, 4, 1), OnOrAfter(kMonday, 10, 1)}, // Iraq 1984-1984
    {14, 1985, 1985, DstEra::Dates, OnOrAfter(kMonday, 4, 1), LastOf(kSunday, 9)}, // Iraq 1985-1985
    {14, 1986, 1990, DstEra::Dates, LastOf(kSunday, 3), LastOf(kSunday, 9)}, // Iraq 1986-1990
    {14, 1991, 2007, DstEra::Dates, Fixed(4, 1), Fixed(10, 1)}, // Iraq 1991-2007
    {14, 2008, kAnyYear, DstEra::None, Never(), Never()}, // Iraq 2008-2037
    {15, kAnyYear, 1973, DstEra::None, Never(), Never()}, // Israel 1970-1973
    {15, 1974, 1974, DstEra::Dates, OnOrAfter(kSunday, 7, 1), OnOrAfter(kSunday, 10, 8)}, // Israel 1974-1974
    {15, 1975, 1975, DstEra::Dates, OnOrAfter(kSunday, 4, 15), LastOf(kSunday, 8)}, // Israel 1975-1975
    {15, 1976, 1979, DstEra::None, Never(), Never()}, // Israel 1976-1979
    {15, 1980, 1980, DstEra::Dates, OnOrAfter(kSunday, 8, 1), OnOrAfter(kSunday, 9, 8)}, // Israel 1980-1980
    {15, 1981, 1983, DstEra::None, Never(), Never()}, // Israel 1981-1983
    {15, 1984, 1984, DstEra::Dates, OnOrAfter(kSunday, 5, 1), LastOf(kSunday, 8)}, // Israel 1984-1984
    {15, 1985, 1985, DstEra::Dates, OnOrAfter(kSunday, 4, 8), OnOrAfter(kSunday, 9, 1)}, // Israel 1985-1985
    {15, 1986, 1986, DstEra::Dates, OnOrAfter(kSunday, 5, 15), OnOrAfter(kSunday, 9, 1)}, // Israel 1986-1986
    {15, 1987, 1987, DstEra::Dates, OnOrAfter(kWednesday, 4, 15), OnOrAfter(kSunday, 9, 8)}, // Israel 1987-1987
    {15, 1988, 1988, DstEra::Dates, OnOrAfter(kSunday, 4, 8), OnOrAfter(kSunday, 9, 1)}, // Israel 1988-1988
    {15, 1989, 1989, DstEra::Dates, LastOf(kSunday, 4), OnOrAfter(kSunday, 9, 1)}, // Israel 1989-1989
    {15, 1990, 1991, DstEra::Dates, OnOrAfter(kSunday, 3, 22), LastOf(kShabbat, 8, 1)}, // Israel 1990-1991
    {15, 1992, 1992, DstEra::Dates, LastOf(kSunday, 3), OnOrAfter(kSunday, 9, 1)}, // Israel 1992-1992
    {15, 1993, 1993, DstEra::Dates, OnOrAfter(kFriday, 4, 1), OnOrAfter(kSunday, 9, 1)}, // Israel 1993-1993
    {15, 1994, 1994, DstEra::Dates, OnOrAfter(kFriday, 4, 1), LastOf(kSunday, 8)}, // Israel 1994-1994
    {15, 1995, 1995, DstEra::Dates, LastOf(kFriday, 3), OnOrAfter(kSunday, 9, 1)}, // Israel 1995-1995
    {15, 1996, 1996, DstEra::Dates, OnOrAfter(kFriday, 3, 15), OnOrAfter(kMonday, 9, 15)}, // Israel 1996-1996
    {15, 1997, 1997, DstEra::Dates, OnOrAfter(kFriday, 3, 15), OnOrAfter(kSunday, 9, 8)}, // Israel 1997-1997
    {15, 1998, 1998, DstEra::Dates, OnOrAfter(kFriday, 3, 15), OnOrAfter(kSunday, 9, 1)}, // Israel 1998-1998
    {15, 1999, 1999, DstEra::Dates, OnOrAfter(kFriday, 4, 1), OnOrAfter(kFriday, 9, 1)}, // Israel 1999-1999
    {15, 2000, 2000, DstEra::Dates, OnOrAfter(kFriday, 4, 8), OnOrAfter(kFriday, 10, 1)}, // Israel 2000-2000
    {15, 2001, 2001, DstEra::Dates, OnOrAfter(kMonday, 4, 8), LastOf(kMonday, 9)}, // Israel 2001-2001
    {15, 2002, 2002, DstEra::Dates, LastOf(kFriday, 3), OnOrAfter(kMonday, 10, 1)}, // Israel 2002-2002
    {15, 2003, 2003, DstEra::Dates, LastOf(kFriday, 3), OnOrAfter(kFriday, 10, 1)}, // Israel 2003-2003
    {15, 2004, 2004, DstEra::Dates, OnOrAfter(kWednesday, 4, 1), OnOrAfter(kWednesday, 9, 22)}, // Israel 2004-2004
    {15, 2013, kAnyYear, DstEra::Dates, OnOrAfter(kFriday, 3, 23), LastOf(kSunday, 10)}, // Israel 2013-2037
    {16, kAnyYear, 1971, DstEra::None, Never(), Never()}, // Lebanon 1970-1971
    {16, 1972, 1972, DstEra::Dates, OnOrAfter(kThursday, 6, 22), OnOrAfter(kSunday, 10, 1)}, // Lebanon 1972-1972
    {16, 1973, 1977, DstEra::Dates, Fixed(5, 1), Fixed(10, 1)}, // Lebanon 1973-1977
    {16, 1978, 1978, DstEra::Dates, LastOf(kSunday, 4), LastOf(kShabbat, 9)}, // Lebanon 1978-1978
    {16, 1979, 1983, DstEra::None, Never(), Never()}, // Lebanon 1979-1983
    {16, 1984, 1987, DstEra::Dates, Fixed(5, 1), Fixed(10, 16)}, // Lebanon 1984-1987
    {16, 1988, 1988, DstEra::Dates, OnOrAfter(kWednesday, 6, 1), OnOrAfter(kSunday, 10, 15)}, // Lebanon 1988-1988
    {16, 1989, 1989, DstEra::Dates, OnOrAfter(kWednesday, 5, 8), OnOrAfter(kMonday, 10, 15)}, // Lebanon 1989-1989
    {16, 1990, 1991, DstEra::Dates, Fixed(5, 1), Fixed(10, 16)}, // Lebanon 1990-1991
    {16, 1992, 1992, DstEra::Dates, OnOrAfter(kFriday, 5, 1), OnOrAfter(kSunday, 10, 1)}, // Lebanon 1992-1992
    {16, 1993, 1998, DstEra::Dates, LastOf(kSunday, 3), LastOf(kSunday, 9)}, // Lebanon 1993-1998
    {16, 1999, kAnyYear, DstEra::Dates, LastOf(kSunday, 3), LastOf(kSunday, 10)}, // Lebanon 1999-2037
    {17, kAnyYear, 1995, DstEra::None, Never(), Never()}, // Mexico 1970-1995
    {17, 1996, 2000, DstEra::Dates, OnOrAfter(kSunday, 4, 1), LastOf(kSunday, 10)}, // Mexico 1996-2000
    {17, 2001, 2001, DstEra::Dates, OnOrAfter(kSunday, 5, 1), LastOf(kSunday, 9)}, // Mexico 2001-2001
    {17, 2002, 2022, DstEra::Dates, OnOrAfter(kSunday, 4, 1), LastOf(kSunday, 10)}, // Mexico 2002-2022
    {17, 2023, kAnyYear, DstEra::None, Never(), Never()}, // Mexico 2023-2037
    {18, kAnyYear, 1982, DstEra::None, Never(), Never()}, // Mongolia 1970-1982
    {18, 1983, 1983, DstEra::Dates, OnOrAfter(kFriday, 4, 1), OnOrAfter(kShabbat, 10, 1)}, // Mongolia 1983-1983
    {18, 1984, 1989, DstEra::Dates, LastOf(kShabbat, 3, 1), LastOf(kSunday, 9)}, // Mongolia 1984-1989
    {18, 1990, 1998, DstEra::Dates, LastOf(kSunday, 3), LastOf(kSunday, 9)}, // Mongolia 1990-1998
    {18, 1999, 2000, DstEra::None, Never(), Never()}, // Mongolia 1999-2000
    {18, 2001, 2001, DstEra::Dates, LastOf(kShabbat, 4), LastOf(kShabbat, 9)}, // Mongolia 2001-2001
    {18, 2002, 2006, DstEra::Dates, LastOf(kShabbat, 3), LastOf(kShabbat, 9)}, // Mongolia 2002-2006
    {18, 2007, 2014, DstEra::None, Never(), Never()}, // Mongolia 2007-2014
    {18, 2015, 2016, DstEra::Dates, LastOf(kShabbat, 3), LastOf(kShabbat, 9)}, // Mongolia 2015-2016
    {18, 2017, kAnyYear, DstEra::None, Never(), Never()}, // Mongolia 2017-2037
    {19, kAnyYear, 1993, DstEra::AllYear, Never(), Never()}, // Namibia 1970-1993
    {19, 1994, 1994, DstEra::Dates, OnOrAfter(kSunday, 9, 1), OnOrAfter(kMonday, 3, 15)}, // Namibia 1994-1994
    {19, 1995, 2017, DstEra::Dates, OnOrAfter(kSunday, 9, 1), OnOrAfter(kSunday, 4, 1)}, // Namibia 1995-2017
    {19, 2018, kAnyYear, DstEra::AllYear, Never(), Never()}, // Namibia 2018-2037
    {20, kAnyYear, 1973, DstEra::None, Never(), Never()}, // New Zealand 1970-1973
    {20, 1974, 1974, DstEra::Dates, OnOrAfter(kSunday, 11, 1), Never()}, // New Zealand 1974-1974
    {20, 1975, 1975, DstEra::Dates, LastOf(kSunday, 10), LastOf(kSunday, 2)}, // New Zealand 1975-1975
    {20, 1976, 1988, DstEra::Dates, LastOf(kSunday, 10), OnOrAfter(kSunday, 3, 1)}, // New Zealand 1976-1988
    {20, 1989, 1989, DstEra::Dates, OnOrAfter(kSunday, 10, 8), OnOrAfter(kSunday, 3, 1)}, // New Zealand 1989-1989
    {20, 1990, 2006, DstEra::Dates, OnOrAfter(kSunday, 10, 1), OnOrAfter(kSunday, 3, 15)}, // New Zealand 1990-2006
    {20, 2007, 2007, DstEra::Dates, LastOf(kSunday, 9), OnOrAfter(kSunday, 3, 15)}, // New Zealand 2007-2007
    {20, 2008, kAnyYear, DstEra::Dates, LastOf(kSunday, 9), OnOrAfter(kSunday, 4, 1)}, // New Zealand 2008-2037
    {21, kAnyYear, 1971, DstEra::None, Never(), Never()}, // Paraguay 1970-1971
    {21, 1972, 1972, DstEra::Dates, OnOrAfter(kSunday, 10, 1), Never()}, // Paraguay 1972-1972
    {21, 1973, 1973, DstEra::AllYear, Never(), Never()}, // Paraguay 1973-1973
    {21, 1974, 1974, DstEra::Dates, Never(), OnOrAfter(kMonday, 4, 1)}, // Paraguay 1974-1974
    {21, 1975, 1975, DstEra::Dates, OnOrAfter(kWednesday, 10, 1), Never()}, // Paraguay 1975-1975
    {21, 1976, 1978, DstEra::Dates, Fixed(10, 1), Fixed(3, 1)}, // Paraguay 1976-1978
    {21, 1979, 1988, DstEra::Dates, Fixed(10, 1), Fixed(4, 1)}, // Paraguay 1979-1988
    {21, 1989, 1989, DstEra::Dates, OnOrAfter(kSunday, 10, 22), OnOrAfter(kShabbat, 4, 1)}, // Paraguay 1989-1989
    {21, 1990, 1990, DstEra::Dates, OnOrAfter(kMonday, 10, 1), OnOrAfter(kSunday, 4, 1)}, // Paraguay 1990-1990
    {21, 1991, 1991, DstEra::Dates, OnOrAfter(kSunday, 10, 1), OnOrAfter(kMonday, 4, 1)}, // Paraguay 1991-1991
    {21, 1992, 1992, DstEra::Dates, OnOrAfter(kMonday, 10, 1), OnOrAfter(kSunday, 3, 1)}, // Paraguay 1992-1992
    {21, 1993, 1993, DstEra::Dates, OnOrAfter(kFriday, 10, 1), LastOf(kWednesday, 3)}, // Paraguay 1993-1993
    {21, 1994, 1995, DstEra::Dates, Fixed(10, 1), LastOf(kSunday, 2)}, // Paraguay 1994-1995
    {21, 1996, 1996, DstEra::Dates, OnOrAfter(kSunday, 10, 1), OnOrAfter(kFriday, 3, 1)}, // Paraguay 1996-1996
    {21, 1997, 1998, DstEra::Dates, OnOrAfter(kSunday, 10, 1), LastOf(kShabbat, 2, 1)}, // Paraguay 1997-1998
    {21, 1999, 2001, DstEra::Dates, OnOrAfter(kSunday, 10, 1), OnOrAfter(kSunday, 3, 1)}, // Paraguay 1999-2001
    {21, 2002, 2003, DstEra::Dates, OnOrAfter(kSunday, 9, 1), OnOrAfter(kSunday, 4, 1)}, // Paraguay 2002-2003
    {21, 2004, 2004, DstEra::Dates, OnOrAfter(kSunday, 10, 15), OnOrAfter(kSunday, 4, 1)}, // Paraguay 2004-2004
    {21, 2005, 2009, DstEra::Dates, OnOrAfter(kSunday, 10, 15), OnOrAfter(kSunday, 3, 8)}, // Paraguay 2005-2009
    {21, 2010, 2012, DstEra::Dates, OnOrAfter(kSunday, 10, 1), OnOrAfter(kSunday, 4, 8)}, // Paraguay 2010-2012
    {21, 2013, 2024, DstEra::Dates, OnOrAfter(kSunday, 10, 1), OnOrAfter(kSunday, 3, 22)}, // Paraguay 2013-2024
    {21, 2025, kAnyYear, DstEra::AllYear, Never(), Never()}, // Paraguay 2025-2037
    {22, kAnyYear, 1980, DstEra::None, Never(), Never()}, // Russia 1970-1980
    {22, 1981, 1983, DstEra::Dates, Fixed(4, 1), Fixed(10, 1)}, // Russia 1981-1983
    {22, 1984, 1989, DstEra::Dates, LastOf(kShabbat, 3, 1), LastOf(kSunday, 9)}, // Russia 1984-1989
    {22, 1990, 1990, DstEra::Dates, LastOf(kSunday, 3), LastOf(kSunday, 9)}, // Russia 1990-1990
    {22, 1991, 1991, DstEra::None, Never(), Never()}, // Russia 1991-1991
    {22, 1992, 1995, DstEra::Dates, LastOf(kSunday, 3), LastOf(kSunday, 9)}, // Russia 1992-1995
    {22, 1996, 2010, DstEra::Dates, LastOf(kSunday, 3), LastOf(kSunday, 10)}, // Russia 1996-2010
    {22, 2011, 2011, DstEra::Dates, LastOf(kSunday, 3), Never()}, // Russia 2011-2011
    {22, 2012, 2013, DstEra::AllYear, Never(), Never()}, // Russia 2012-2013
    {22, 2014, 2014, DstEra::Dates, Never(), LastOf(kSunday, 10)}, // Russia 2014-2014
    {22, 2015, kAnyYear, DstEra::None, Never(), Never()}, // Russia 2015-2037
    {23, kAnyYear, 1976, DstEra::Dates, Fixed(5, 1), Fixed(10, 1)}, // Syria 1970-1976
    {23, 1977, 1978, DstEra::Dates, Fixed(5, 1), Fixed(9, 1)}, // Syria 1977-1978
    {23, 1979, 1982, DstEra::None, Never(), Never()}, // Syria 1979-1982
    {23, 1983, 1984, DstEra::Dates, Fixed(4, 9), Fixed(10, 1)}, // Syria 1983-1984
    {23, 1985, 1985, DstEra::None, Never(), Never()}, // Syria 1985-1985
    {23, 1986, 1986, DstEra::Dates, OnOrAfter(kSunday, 2, 15), OnOrAfter(kThursday, 10, 8)}, // Syria 1986-1986
    {23, 1987, 1987, DstEra::Dates, OnOrAfter(kSunday, 3, 1), LastOf(kShabbat, 10)}, // Syria 1987-1987
    {23, 1988, 1988, DstEra::Dates, OnOrAfter(kTuesday, 3, 15), LastOf(kMonday, 10)}, // Syria 1988-1988
    {23, 1989, 1989, DstEra::Dates, LastOf(kFriday, 3), OnOrAfter(kSunday, 10, 1)}, // Syria 1989-1989
    {23, 1990, 1990, DstEra::Dates, OnOrAfter(kSunday, 4, 1), LastOf(kSunday, 9)}, // Syria 1990-1990
    {23, 1991, 1991, DstEra::Dates, OnOrAfter(kMonday, 4, 1), OnOrAfter(kTuesday, 10, 1)}, // Syria 1991-1991
    {23, 1992, 1992, DstEra::Dates, OnOrAfter(kWednesday, 4, 8), OnOrAfter(kThursday, 10, 1)}, // Syria 1992-1992
    {23, 1993, 1994, DstEra::Dates, LastOf(kThursday, 3, 1), LastOf(kFriday, 9, 1)}, // Syria 1993-1994
    {23, 1995, 1996, DstEra::Dates, Fixed(4, 1), Fixed(10, 1)}, // Syria 1995-1996
    {23, 1997, 1998, DstEra::Dates, LastOf(kMonday, 3), Fixed(10, 1)}, // Syria 1997-1998
    {23, 1999, 2005, DstEra::Dates, Fixed(4, 1), Fixed(10, 1)}, // Syria 1999-2005
    {23, 2006, 2006, DstEra::Dates, OnOrAfter(kShabbat, 4, 1), OnOrAfter(kFriday, 9, 22)}, // Syria 2006-2006
    {23, 2007, 2007, DstEra::Dates, LastOf(kFriday, 3), OnOrAfter(kFriday, 11, 1)}, // Syria 2007-2007
    {23, 2008, 2008, DstEra::Dates, OnOrAfter(kFriday, 4, 1), OnOrAfter(kShabbat, 11, 1)}, // Syria 2008-2008
    {23, 2009, 2015, DstEra::Dates, LastOf(kWednesday, 3, 2), LastOf(kFriday, 10)}, // Syria 2009-2015
    {23, 2016, 2021, DstEra::Dates, LastOf(kFriday, 3), LastOf(kFriday, 10)}, // Syria 2016-2021
    {23, 2022, 2022, DstEra::Dates, LastOf(kFriday, 3), Never()}, // Syria 2022-2022
    {23, 2023, kAnyYear, DstEra::AllYear, Never(), Never()}, // Syria 2023-2037
    {24, kAnyYear, 1971, DstEra::Dates, LastOf(kSunday, 10), OnOrAfter(kSunday, 3, 8)}, // Tasmania 1970-1971
    {24, 1972, 1972, DstEra::Dates, LastOf(kSunday, 10), LastOf(kSunday, 2)}, // Tasmania 1972-1972
    {24, 1973, 1981, DstEra::Dates, LastOf(kSunday, 10), OnOrAfter(kSunday, 3, 1)}, // Tasmania 1973-1981
    {24, 1982, 1983, DstEra::Dates, LastOf(kSunday, 10), LastOf(kSunday, 3)}, // Tasmania 1982-1983
    {24, 1984, 1985, DstEra::Dates, LastOf(kSunday, 10), OnOrAfter(kSunday, 3, 1)}, // Tasmania 1984-1985
    {24, 1986, 1986, DstEra::Dates, OnOrAfter(kSunday, 10, 15), OnOrAfter(kSunday, 3, 1)}, // Tasmania 1986-1986
    {24, 1987, 1990, DstEra::Dates, LastOf(kSunday, 10), OnOrAfter(kSunday, 3, 15)}, // Tasmania 1987-1990
    {24, 1991, 1999, DstEra::Dates, OnOrAfter(kSunday, 10, 1), LastOf(kSunday, 3)}, // Tasmania 1991-1999
    {24, 2000, 2000, DstEra::Dates, LastOf(kSunday, 8), LastOf(kSunday, 3)}, // Tasmania 2000-2000
    {24, 2001, 2005, DstEra::Dates, OnOrAfter(kSunday, 10, 1), LastOf(kSunday, 3)}, // Tasmania 2001-2005
    {24, 2006, 2006, DstEra::Dates, OnOrAfter(kSunday, 10, 1), OnOrAfter(kSunday, 4, 1)}, // Tasmania 2006-2006
    {24, 2007, 2007, DstEra::Dates, OnOrAfter(kSunday, 10, 1), LastOf(kSunday, 3)}, // Tasmania 2007-2007
    {24, 2008, kAnyYear, DstEra::Dates, OnOrAfter(kSunday, 10, 1), OnOrAfter(kSunday, 4, 1)}, // Tasmania 2008-2037
    {25, kAnyYear, 1973, DstEra::Dates, LastOf(kSunday, 4), LastOf(kSunday, 10)}, // USA 1970-1973
    {25, 1974, 1974, DstEra::Dates, OnOrAfter(kSunday, 1, 1), LastOf(kSunday, 10)}, // USA 1974-1974
    {25, 1975, 1975, DstEra::Dates, LastOf(kSunday, 2), LastOf(kSunday, 10)}, // USA 1975-1975
    {25, 1976, 1986, DstEra::Dates, LastOf(kSunday, 4), LastOf(kSunday, 10)}, // USA 1976-1986
    {25, 1987, 2006, DstEra::Dates, OnOrAfter(kSunday, 4, 1), LastOf(kSunday, 10)}, // USA 1987-2006
    {25, 2007, kAnyYear, DstEra::Dates, OnOrAfter(kSunday, 3, 8), OnOrAfter(kSunday, 11, 1)}, // USA 2007-2037
};

// Views the 23 zone rows, rules 3 through 25 in ascending order, as a span whose length comes from
// the array, so adding a row needs no count kept by hand. An array's address and size are constant
// expressions, so the span is constant-initialized before any dynamic initialization runs,
// including the static initializers of other files.
const std::span<const DST_RULE_ZONE> kDstRuleZones{kDstRuleZoneRows};
// Era rows are grouped by rule in rule order, and each rule's rows run in rising years. AllYear
// and None rows carry Never() at both ends, while a Dates row may carry it at one end only: Brazil
// 2019 has only an end day and Fiji 1998 only a start. A start can fall in a later month than its
// end, as with rule 3's October start and April end. For example, rule 10 in 2025 falls in the row
// from 1996 on, with LastOf(kSunday, 3) and LastOf(kSunday, 10).
const std::span<const DST_ERA_ROW> kDstEras{kDstEraRows};

} // namespace vessant
