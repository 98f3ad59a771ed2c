/*
 * Fills the shared choice lists so that item 0 is the prompt with data 0 and every other item
 * carries the value a LOC_STRUCT stores. SelectChoice and ChoiceValue map between those values and
 * the current item, with 0 meaning nothing is chosen.
 */
#include "app/ui/PrefsLocationChoices.h"

#include "app/ui/PrefsPage.h"
#include "app/ui/PrefsTextIds.h"
#include "app/ui/UiText.h"
#include "zmanim/DstRules.h"
#include "zmanim/ShitotStore.h"
#include "zmanim/TimeZones.h"

#include <QComboBox>

namespace vessant::ui {
namespace {

// Candle lighting choice n (1..6) is this many minutes before sunset.
constexpr int kCandleMinutes[] = {15, 18, 21, 22, 30, 40};

void Start(QComboBox* combo) {
    combo->clear();
    combo->addItem(UiText(kIdChooseFromList), 0);
}

} // namespace

void FillZoneChoices(QComboBox* combo) {
    Start(combo);
    for (int zone = 1; zone <= kTimeZoneCount; ++zone)
        combo->addItem(Q(ZoneName(zone)), zone);
}

void FillDstChoices(QComboBox* combo) {
    Start(combo);
    for (int rule = 1; rule <= kDstRuleCount; ++rule)
        combo->addItem(Q(DstRuleName(rule)), rule);
}

void FillShitaChoices(QComboBox* combo, const CShitotStore& shitot) {
    Start(combo);
    for (const SHITA_DISPLAY_NAME& name : ShitaDisplayNames(shitot))
        combo->addItem(Q(name.name), name.shita);
}

void FillCandleChoices(QComboBox* combo) {
    Start(combo);
    // The data is the 1-based choice number, not minutes: data 2 shows "18".
    for (int i = 0; i < static_cast<int>(std::size(kCandleMinutes)); ++i)
        combo->addItem(QString::number(kCandleMinutes[i]), i + 1);
}

void SelectChoice(QComboBox* combo, int value) {
    // A value of 0 skips the lookup. A miss, or any result not above index 0, selects the prompt.
    const int index = value == 0 ? -1 : FindData(combo, value);
    combo->setCurrentIndex(index > 0 ? index : 0);
}

std::int16_t ChoiceValue(const QComboBox* combo) {
    return static_cast<std::int16_t>(combo->currentData().toInt());
}

} // namespace vessant::ui
