#include "app/ui/IcsExportDlg.h"

#include "app/ui/IcsTextIds.h"
#include "app/ui/UiText.h"
#include "text/Language.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace vessant::ui {
namespace {

QDateEdit* DateEdit(const QDate& date, const QString& name, QWidget* parent) {
    auto* edit = new QDateEdit(date, parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("d MMMM yyyy"));
    // The month's name in the interface's language, as the rest of the dialog.
    if (IsHebrewInterface())
        edit->setLocale(QLocale(QLocale::Hebrew, QLocale::Israel));
    // iCalendar writes four-digit years, and the day after the range is looked at too.
    edit->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 30));
    return edit;
}

} // namespace

CIcsExportDlg::CIcsExportDlg(const QDate& from, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("icsExportDialog"));
    setWindowTitle(UiText(kIdIcsDialogTitle));
    from_ = DateEdit(from, QStringLiteral("icsFrom"), this);
    to_ = DateEdit(from.addMonths(12).addDays(-1), QStringLiteral("icsTo"), this);
    auto* range = new QFormLayout;
    range->addRow(UiText(kIdIcsFrom), from_);
    range->addRow(UiText(kIdIcsTo), to_);

    // The kinds of the day in two columns, the study programmes in a group of their own.
    auto* include = new QGroupBox(UiText(kIdIcsInclude), this);
    auto* kinds = new QGridLayout(include);
    auto* study = new QGroupBox(UiText(kIdIcsStudyGroup), this);
    auto* studyColumn = new QVBoxLayout(study);
    int row = 0;
    for (const ICS_KIND_ROW& kind : kIcsKindRows) {
        auto* box = new QCheckBox(UiText(kind.labelId), this);
        box->setObjectName(QStringLiteral("ics_%1").arg(QLatin1String(kind.key)));
        box->setChecked((kIcsDefault & kind.kind) != 0);
        connect(box, &QCheckBox::toggled, this, [this] { UpdateButton(); });
        boxes_[kind.kind] = box;
        if (kind.kind & kIcsStudy) {
            studyColumn->addWidget(box);
        } else {
            kinds->addWidget(box, row % 6, row / 6);
            ++row;
        }
    }

    // "Export" is a button of its own: a standard OK button takes the toolkit's own text
    // back whenever the language changes.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    export_ = buttons->addButton(UiText(kIdIcsExportButton), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(from_, &QDateEdit::dateChanged, this, [this] { UpdateButton(); });
    connect(to_, &QDateEdit::dateChanged, this, [this] { UpdateButton(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(include);
    layout->addWidget(study);
    layout->addWidget(buttons);
    UpdateButton();
}

std::int32_t CIcsExportDlg::FirstDay() const { return static_cast<std::int32_t>(from_->date().toJulianDay()); }
std::int32_t CIcsExportDlg::LastDay() const { return static_cast<std::int32_t>(to_->date().toJulianDay()); }

unsigned CIcsExportDlg::Kinds() const {
    unsigned kinds = 0;
    for (const auto& [kind, box] : boxes_)
        if (box->isChecked())
            kinds |= kind;
    return kinds;
}

void CIcsExportDlg::UpdateButton() {
    export_->setEnabled(Kinds() != 0 && IcsRangeValid(FirstDay(), LastDay()));
}

} // namespace vessant::ui
