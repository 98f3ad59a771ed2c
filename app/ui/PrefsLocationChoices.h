#pragma once
// The drop lists the location pages share: time zones, daylight-saving rules, shitot and
// candle-lighting times, each after "< Choose from list >" (data 0). An item's data is
// the value a LOC_STRUCT stores.

#include <cstdint>

class QComboBox;

namespace vessant {
class CShitotStore;
}

namespace vessant::ui {

void FillZoneChoices(QComboBox* combo);
void FillDstChoices(QComboBox* combo);
void FillShitaChoices(QComboBox* combo, const CShitotStore& shitot);
void FillCandleChoices(QComboBox* combo);

// Selects the item whose data is `value`, else "< Choose from list >".
void SelectChoice(QComboBox* combo, int value);
// The chosen item's data; 0 while "< Choose from list >" is chosen.
std::int16_t ChoiceValue(const QComboBox* combo);

} // namespace vessant::ui
