/*
 * Edits one SHITA_STRUCT as a tree sheet of ten pages: a name page and nine opinion pages. Each
 * opinion page binds radios to one code field of the sheet's record shita_ and, where some codes
 * need them, a minutes spin box or a degrees field bound to the matching value field. A page
 * re-enables those extra controls each time it is activated and each time one of its radios is
 * clicked. ReadDegrees parses typed degrees both while typing and in Validate, which returns false
 * after a warning when the chosen degrees code has text that does not read. A view-only sheet gets
 * a single Close button in place of the usual ones.
 */
#include "app/ui/PrefsShitaSheet.h"

#include "app/ui/Messages.h"
#include "app/ui/PrefsPage.h"
#include "app/ui/PrefsTextIds.h"
#include "app/ui/UiText.h"
#include "calendar/TextTemplate.h"
#include "zmanim/OpinionCodes.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace vessant::ui {
namespace {

// Upper bounds of the minutes spin box and of the degrees ReadDegrees accepts.
constexpr int kMaxMinutes = 120;
constexpr double kMaxDegrees = 90.0;
// Text id of the Close button a view-only sheet gets.
constexpr int kIdClose = 782;

// Pairs an opinion code with the text id of the radio that stands for it.
struct CODE_LABEL {
    std::int32_t code;
    int textId;
};

const std::vector<CODE_LABEL> kAlotLabels = {
    {kAlotRambam72, kIdAlotRambam},          {kAlotRishonim90, kIdAlotRishonim},
    {kAlotRegularMinutes, kIdAlotRegular},   {kAlotProportionalMinutes, kIdAlotProportional},
    {kAlotStrictMinutes, kIdAlotStrict},     {kAlotDegrees, kIdAlotDegrees}};
// The Alot codes that take minutes in alotVal; the degrees code uses the same field through
// AddDegrees.
const std::set<std::int32_t> kAlotMinuteCodes = {kAlotRegularMinutes, kAlotProportionalMinutes, kAlotStrictMinutes};

const std::vector<CODE_LABEL> kMisheyakirLabels = {
    {kMisheyakir11Degrees, kIdMisheyakir11}, {kMisheyakir10_2Degrees, kIdMisheyakir10_2},
    {kMisheyakir60Minutes, kIdMisheyakir60}, {kMisheyakir50Minutes, kIdMisheyakir50}};

const std::vector<CODE_LABEL> kShemaLabels = {
    {kShemaDayGra, kIdDayGra},           {kShemaDayMagenAvraham90, kIdDayMagenAvraham90},
    {kShemaDayMagenAvraham72, kIdDayMagenAvraham72}, {kShemaDayAlotToTzeit, kIdDayAlotToTzeit},
    {kShemaDayAlotToShkia, kIdDayAlotToShkia}};

const std::vector<CODE_LABEL> kMinchaLabels = {
    {kMinchaGedolahRegular30, kIdMincha30Regular}, {kMinchaGedolahProportional30, kIdMincha30Proportional},
    {kMinchaGedolahStrict30, kIdMincha30Strict}};

const std::vector<CODE_LABEL> kTzeitLabels = {
    {kTzeitGra, kIdTzeitGra},                   {kTzeitBaalHatanya24, kIdTzeitBaalHatanya24},
    {kTzeitBaalHatanya26, kIdTzeitBaalHatanya26}, {kTzeitRabbenuTam72, kIdTzeitRabbenuTam72},
    {kTzeitRabbenuTam90, kIdTzeitRabbenuTam90},   {kTzeit120, kIdTzeit120},
    {kTzeitRegularMinutes, kIdTzeitRegular},      {kTzeitProportionalMinutes, kIdTzeitProportional},
    {kTzeitStrictMinutes, kIdTzeitStrict}};
// The Tzeit codes whose value field holds minutes.
const std::set<std::int32_t> kTzeitMinuteCodes = {kTzeitRegularMinutes, kTzeitProportionalMinutes, kTzeitStrictMinutes};

// 7.5 degrees (code 2) comes only from a file: no radio stands for it.
const std::vector<CODE_LABEL> kTzeitShabbatLabels = {
    {kTzeitShabbatThreeSmallStars, kIdShabbatSmallStars}, {kTzeitShabbatAdotMizrach, kIdShabbatAdotMizrach},
    {kTzeitShabbatRabbenuTam, kIdShabbatRabbenuTam},      {kTzeitShabbatDegrees, kIdShabbatDegrees},
    {kTzeitShabbatMinutes, kIdShabbatMinutes}};

// Codes 4 and 5 belong to two built-in shitot only: no radio stands for them.
const std::vector<CODE_LABEL> kChametzLabels = {
    {kChametzDayGra, kIdDayGra},           {kChametzDayMagenAvraham90, kIdDayMagenAvraham90},
    {kChametzDayMagenAvraham72, kIdDayMagenAvraham72}, {kChametzDayAlotToTzeit, kIdDayAlotToTzeit},
    {kChametzDayAlotToShkia, kIdDayAlotToShkia}};

// One page of the sheet: the radios of one opinion, with the minutes or degrees some of
// its codes take.
class COpinionPage : public CSheetPage {
public:
    // Dialog id and caption are both captionId; code_ refers to the field in the sheet's record,
    // so radios write straight into it, and the enabling refresh reads code_ rather than the
    // radios, so its place among the refreshers does not matter.
    COpinionPage(int captionId, std::int32_t& code, QWidget* parent)
        : CSheetPage(captionId, captionId, parent), code_(code), layout_(new QVBoxLayout(this)) {
        OnActivate([this] { UpdateEnabled(); });
    }

    void AddText(int textId) {
        auto* label = new QLabel(UiText(textId), this);
        label->setWordWrap(true);
        layout_->addWidget(label);
    }

    void AddCodes(const std::vector<CODE_LABEL>& labels, int groupTextId = 0) {
        // A groupTextId of 0 gives a box with no title.
        auto* box = new QGroupBox(groupTextId ? UiText(groupTextId) : QString(), this);
        auto* inner = new QVBoxLayout(box);
        for (const CODE_LABEL& label : labels) {
            // Control ids are 100 plus the code, e.g. code 3 gives c103; the radio is made on the
            // page and then moved into the box.
            QRadioButton* radio = AddRadio(100 + label.code, label.textId, code_, label.code);
            radio->setParent(box);
            inner->addWidget(radio);
            // A click changes code_, so minutes, degrees and dependent groups are re-enabled at
            // once, not only at the next activation.
            connect(radio, &QRadioButton::clicked, this, [this] { UpdateEnabled(); });
        }
        layout_->addWidget(box);
    }

    // Minutes for the given codes, from 0 to 120.
    void AddMinutes(std::int32_t& value, std::set<std::int32_t> codes) {
        auto* spin = new QSpinBox(this);
        spin->setObjectName(QStringLiteral("minutes"));
        spin->setRange(0, kMaxMinutes);
        connect(spin, &QSpinBox::valueChanged, this, [&value](int v) { value = v; });
        // Minutes and degrees may share one value: showing it must not write it back.
        OnActivate([spin, &value] {
            const QSignalBlocker quiet(spin);
            // A shared value out of range is only shown clamped: hundredths of degrees such as 850
            // show as 120 minutes, and with signals blocked the stored 850 stays.
            spin->setValue(std::clamp(value, 0, kMaxMinutes));
        });
        AddLabelled(kIdMinutes, spin);
        // The set of codes is captured by value, so it lives as long as the enabler.
        enablers_.push_back([this, spin, codes] { spin->setEnabled(codes.count(code_) != 0); });
    }

    // Degrees for one code, typed, kept in hundredths rounded up.
    void AddDegrees(std::int32_t& value, std::int32_t code) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("degrees"));
        // Text that does not read leaves the value as it was; Validate is what rejects it.
        connect(edit, &QLineEdit::textEdited, this, [&value](const QString& text) {
            double degrees = 0;
            if (ReadDegrees(text, degrees))
                value = DegreesToHundredths(degrees);
        });
        // Shows the hundredths as degrees with two decimals, e.g. 1650 as 16.50; setText does not
        // emit textEdited, so nothing is written back.
        OnActivate([edit, &value] { edit->setText(QString::asprintf("%.2f", value / 100.0)); });
        AddLabelled(kIdDegrees, edit);
        enablers_.push_back([this, edit, code] { edit->setEnabled(code_ == code); });
        // Only the last degrees field added is remembered for Validate; each page built here adds
        // at most one.
        degrees_ = edit;
        degreesCode_ = code;
    }

    // A group of radios that mean something only with one code (the addition of minutes).
    void AddDependentCodes(int groupTextId, std::int32_t& value, const std::vector<CODE_LABEL>& labels,
                           std::int32_t enablingCode, int firstControlId) {
        auto* box = new QGroupBox(UiText(groupTextId), this);
        auto* inner = new QHBoxLayout(box);
        // Ids run on from firstControlId: 200 and 201 for the From group, 210 to 212 for the Type
        // group.
        int id = firstControlId;
        for (const CODE_LABEL& label : labels) {
            QRadioButton* radio = AddRadio(id++, label.textId, value, label.code);
            radio->setParent(box);
            inner->addWidget(radio);
        }
        layout_->addWidget(box);
        // The whole group is enabled only while the page's code is enablingCode; its value keeps
        // what it held otherwise.
        enablers_.push_back([this, box, enablingCode] { box->setEnabled(code_ == enablingCode); });
    }

    void Finish() { layout_->addStretch(1); }

    bool Validate() override {
        // No check without a degrees field or when another code is chosen, so stale text in the
        // disabled field is ignored.
        if (!degrees_ || code_ != degreesCode_)
            return true;
        double degrees = 0;
        if (ReadDegrees(degrees_->text(), degrees))
            return true;
        // The warning quotes the text as typed, and focus goes back to the field for correcting
        // it.
        ShowMessage(this, MessageKind::Warning, UiText(kIdDegrees),
                    Q(FormatTemplate(UiText(kIdBadDegrees).toStdWString(), {degrees_->text().toStdWString()})));
        degrees_->setFocus();
        return false;
    }

private:
    void AddLabelled(int textId, QWidget* field) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(UiText(textId), this));
        row->addWidget(field);
        row->addStretch(1);
        layout_->addLayout(row);
    }
    void UpdateEnabled() {
        for (const auto& enable : enablers_)
            enable();
    }

    // Refers to the opinion field of the sheet's record; radios, enablers and Validate all go
    // through it.
    std::int32_t& code_;
    QVBoxLayout* layout_;
    std::vector<std::function<void()>> enablers_;
    QLineEdit* degrees_ = nullptr;
    std::int32_t degreesCode_ = 0;
};

// The first page: the shita's name.
class CShitaNamePage : public CSheetPage {
public:
    // The name is written only on typing (textEdited), so filling the field on activation writes
    // nothing back.
    CShitaNamePage(std::wstring& name, QWidget* parent) : CSheetPage(kIdShitaNamePage, kIdShitaNamePage, parent) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("name"));
        connect(edit, &QLineEdit::textEdited, this, [&name](const QString& text) { name = text.toStdWString(); });
        OnActivate([edit, &name] { edit->setText(Q(name)); });
        auto* layout = new QVBoxLayout(this);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(UiText(kIdName), this));
        row->addWidget(edit, 1);
        layout->addLayout(row);
        layout->addStretch(1);
    }
};

} // namespace

bool ReadDegrees(const QString& text, double& degrees) {
    // A decimal comma is as good as a point, whatever the desktop's language.
    QString typed = text.trimmed();
    // Commas become points only when no point is present, so 16,1 reads as 16.1.
    if (!typed.contains(QLatin1Char('.')))
        typed.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The C locale always parses a point; non-finite values and anything outside 0 to 90, such as
    // 95 or -3, are refused and leave degrees untouched.
    const double value = QLocale::c().toDouble(typed, &ok);
    if (!ok || !std::isfinite(value) || value < 0.0 || value > kMaxDegrees)
        return false;
    degrees = value;
    return true;
}

CShitaSheet::CShitaSheet(int titleId, const SHITA_STRUCT& shita, bool viewOnly, QWidget* parent)
    : CTreeSheet(UiText(titleId), UiText(titleId), parent), shita_(shita) {
    setObjectName(QStringLiteral("shitaSheet"));
    Tree()->setRootIsDecorated(false); // ten pages, no groups
    SHITA_STRUCT& s = shita_;
    AddPage(new CShitaNamePage(s.name, this));

    // Pages are made with the sheet as parent; add finishes a page with its closing stretch before
    // AddPage, so all its controls must be added first.
    auto opinion = [this](int captionId, std::int32_t& code) {
        auto* page = new COpinionPage(captionId, code, this);
        return page;
    };
    auto add = [this](COpinionPage* page) {
        page->Finish();
        AddPage(page);
    };

    COpinionPage* page = opinion(kIdAlotPage, s.alotShita);
    page->AddCodes(kAlotLabels);
    // alotVal holds minutes or hundredths of degrees according to the code; both controls bind it
    // and only the one matching the code is enabled.
    page->AddMinutes(s.alotVal, kAlotMinuteCodes);
    page->AddDegrees(s.alotVal, kAlotDegrees);
    add(page);

    page = opinion(kIdMisheyakirPage, s.misheyakirShita);
    page->AddText(kIdMisheyakirText);
    page->AddCodes(kMisheyakirLabels);
    add(page);

    page = opinion(kIdShemaPage, s.shemaShita);
    page->AddCodes(kShemaLabels);
    add(page);

    page = opinion(kIdMinchaPage, s.minchaGedolahShita);
    page->AddCodes(kMinchaLabels, kIdMinchaGedolahGroup);
    add(page);

    page = opinion(kIdTzeitPage, s.tzeitShita);
    page->AddCodes(kTzeitLabels);
    page->AddMinutes(s.tzeitVal, kTzeitMinuteCodes);
    add(page);

    page = opinion(kIdTzeitShabbatPage, s.tzeitShabbatShita);
    page->AddCodes(kTzeitShabbatLabels);
    // tzeitShabbatVal is shared the same way by the degrees field and the minutes box.
    page->AddDegrees(s.tzeitShabbatVal, kTzeitShabbatDegrees);
    page->AddMinutes(s.tzeitShabbatVal, {kTzeitShabbatMinutes});
    // The tosefet From and Type choices count only with the minutes code, so both groups are
    // enabled only while it is chosen.
    page->AddDependentCodes(kIdFrom, s.tosefetFrom,
                            {{kTosefetFromShkia, kIdFromShkia}, {kTosefetFromTzeit, kIdFromTzeit}},
                            kTzeitShabbatMinutes, 200);
    page->AddDependentCodes(kIdType, s.tosefetType,
                            {{kTosefetRegularMinutes, kIdTypeRegular},
                             {kTosefetProportionalMinutes, kIdTypeProportional},
                             {kTosefetStrictMinutes, kIdTypeStrict}},
                            kTzeitShabbatMinutes, 210);
    add(page);

    page = opinion(kIdTchilatTaanitPage, s.tchilatTaanitShita);
    // The start of a fast offers the Alot choices, minute codes and degrees, with its own code and
    // value fields.
    page->AddCodes(kAlotLabels);
    page->AddMinutes(s.tchilatTaanitVal, kAlotMinuteCodes);
    page->AddDegrees(s.tchilatTaanitVal, kAlotDegrees);
    add(page);

    page = opinion(kIdSofTaanitPage, s.sofTaanitShita);
    // The end of a fast offers the Tzeit choices and minutes, with no degrees field.
    page->AddCodes(kTzeitLabels);
    page->AddMinutes(s.sofTaanitVal, kTzeitMinuteCodes);
    add(page);

    page = opinion(kIdChametzPage, s.chametzShita);
    page->AddCodes(kChametzLabels);
    add(page);

    // With only a Close in the reject role, a view-only sheet cannot be accepted, whatever its
    // controls were set to.
    if (viewOnly) {
        Buttons()->clear();
        Buttons()->addButton(UiText(kIdClose), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("close"));
    }
    ShowPage(0);
    resize(620, 420);
}

} // namespace vessant::ui
