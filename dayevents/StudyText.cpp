/*
 * Turns the day positions of the study programmes into display lines. Each text is a name from the
 * string table followed by numbers, written as Hebrew numerals in the Hebrew interface and as
 * decimal text otherwise. An empty name gives empty text, and LabelledStudyText drops the label
 * for empty text. So StudyLine gives an empty string for a day a programme has nothing for, such
 * as a daf of {0, 0}.
 */
#include "dayevents/StudyText.h"

#include "calendar/DecimalText.h"
#include "calendar/HebrewNumeral.h"
#include "text/Language.h"
#include "text/TextTable.h"

namespace vessant {
namespace {

// "<name> <number>" or "<name> <a>:<b>"; empty when the name is (the programme has
// nothing for the day).
std::wstring NameAndNumbers(const std::wstring& name, int first) {
    return name.empty() ? std::wstring() : name + L' ' + StudyNumberText(first);
}

std::wstring NameAndNumbers(const std::wstring& name, int first, int second) {
    // The name is checked before the first number is built, so an empty name never gets numbers.
    return name.empty() ? std::wstring() : NameAndNumbers(name, first) + L':' + StudyNumberText(second);
}

// The two halves of a split seder: "a9" and "b9", or the numeral followed by 1 and 2.
std::wstring SplitSeder(int shown, bool secondHalf) {
    // Hebrew: the numeral with 1 or 2 after it; otherwise a or b before the decimal, so the second
    // half of 9 reads "b9".
    if (IsHebrewInterface())
        return StudyNumberText(shown) + (secondHalf ? L'2' : L'1');
    return (secondHalf ? L"b" : L"a") + DecimalText(shown);
}

} // namespace

// Each name is the entry at its base plus the number, up to the count given as the last argument.
const std::wstring& DafTractateName(int tractate) { return NumberedResourceText(500, tractate, 37); }
const std::wstring& YerushalmiTractateName(int tractate) { return NumberedResourceText(537, tractate, 39); }
const std::wstring& MishnaTractateName(int tractate) { return NumberedResourceText(576, tractate, 63); }
const std::wstring& HalachaBookName(int book) { return NumberedResourceText(639, book, 2); }
const std::wstring& TanachBookName(int book) { return NumberedResourceText(930, book, 20); }

std::wstring StudyNumberText(int n) { return IsHebrewInterface() ? HebrewNumeral(n, false) : DecimalText(n); }

std::wstring DafYomiText(const DAF_YOMI& daf) {
    return NameAndNumbers(DafTractateName(daf.tractate), daf.page);
}

std::wstring YerushalmiYomiText(const YERUSHALMI_YOMI& page) {
    return NameAndNumbers(YerushalmiTractateName(page.tractate), page.page);
}

std::wstring MishnaYomitText(const MISHNA_YOMIT& mishna) {
    return NameAndNumbers(MishnaTractateName(mishna.tractate), mishna.chapter, mishna.mishna);
}

std::wstring HalachaYomitText(const HALACHA_YOMIT& halacha) {
    return NameAndNumbers(HalachaBookName(halacha.book), halacha.siman, halacha.seif);
}

std::wstring TanachSederText(int book, int seder, int variant) {
    // Seder 0 means nothing is read.
    if (seder == 0)
        return {};
    if (variant == 0 && book == 9) { // Tehillim: seder 9 covers the ninth and tenth
        if (seder == 9)
            return StudyNumberText(9) + L" & " + StudyNumberText(10);
        // Stored seders after 9 are shown one higher, so stored 10 reads 11.
        if (seder > 9)
            return StudyNumberText(seder + 1);
    }
    if ((variant == 4 || variant == 5) && book == 6) { // Yirmiyahu: seder 9 in two days
        if (seder == 9 || seder == 10)
            return SplitSeder(9, seder == 10);
        // Stored 9 and 10 are the halves of seder 9, and later ones are shown one lower, so stored
        // 11 reads 10.
        if (seder > 10)
            return StudyNumberText(seder - 1);
    }
    if (variant == 5 && book == 1) { // Yehoshua: seder 4 in two days
        if (seder == 4 || seder == 5)
            return SplitSeder(4, seder == 5);
        // Stored 4 and 5 are the halves of seder 4, and stored 6 reads 5.
        if (seder > 5)
            return StudyNumberText(seder - 1);
    }
    return StudyNumberText(seder);
}

std::wstring TanachYomiText(const TANACH_YOMI& tanach) {
    const std::wstring& name = TanachBookName(tanach.book);
    if (name.empty())
        return {};
    const std::wstring seder = TanachSederText(tanach.book, tanach.seder, tanach.variant);
    // With no seder the book name stands alone; otherwise the seder label goes between the name
    // and the seder.
    if (seder.empty())
        return name;
    return name + L' ' + TextOfResource(kSederLabel) + L' ' + seder;
}

std::wstring LabelledStudyText(int labelResource, const std::wstring& text) {
    if (text.empty())
        return {};
    return TextOfResource(labelResource) + L": " + text;
}

std::wstring StudyLine(StudyProgramme programme, std::int32_t jdn) {
    switch (programme) {
    case StudyProgramme::DafYomi: return LabelledStudyText(kDafYomiLabel, DafYomiText(DafYomi(jdn)));
    case StudyProgramme::YerushalmiYomi:
        return LabelledStudyText(kYerushalmiYomiLabel, YerushalmiYomiText(YerushalmiYomi(jdn)));
    case StudyProgramme::MishnaYomit: return LabelledStudyText(kMishnaYomitLabel, MishnaYomitText(MishnaYomit(jdn)));
    case StudyProgramme::HalachaYomit:
        return LabelledStudyText(kHalachaYomitLabel, HalachaYomitText(HalachaYomit(jdn)));
    case StudyProgramme::TanachYomi: return LabelledStudyText(kTanachYomiLabel, TanachYomiText(TanachYomi(jdn)));
    }
    // Reached only for a value outside the enumerators.
    return {};
}

} // namespace vessant
