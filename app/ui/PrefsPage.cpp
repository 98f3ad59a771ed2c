#include "app/ui/PrefsPage.h"

#include "app/ui/Messages.h"
#include "app/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QRadioButton>

namespace vessant::ui {

CSheetPage::CSheetPage(int dialogId, int captionId, QWidget* parent)
    : QWidget(parent), captionId_(captionId) {
    setObjectName(QStringLiteral("page%1").arg(dialogId));
}

CSheetPage::~CSheetPage() {
    // The controls outlive this part of the page while the widget deletes them: a signal
    // they send then (a list emptied, a selection cleared) must not reach the page.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void CSheetPage::Activate() {
    for (const auto& refresh : refreshers_)
        refresh();
}

QString ControlName(int controlId) { return QStringLiteral("c%1").arg(controlId); }

int FindData(const QComboBox* combo, int data) {
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toInt() == data)
            return i;
    return -1;
}

QCheckBox* CSheetPage::AddCheck(int controlId, int textId, std::int32_t& value) {
    auto* box = new QCheckBox(UiText(textId), this);
    box->setObjectName(ControlName(controlId));
    connect(box, &QCheckBox::clicked, this, [&value](bool on) { value = on ? 1 : 0; });
    OnActivate([box, &value] { box->setChecked(value != 0); });
    return box;
}

QRadioButton* CSheetPage::AddRadio(int controlId, int textId, std::int32_t& value, std::int32_t code) {
    auto* radio = new QRadioButton(UiText(textId), this);
    radio->setObjectName(ControlName(controlId));
    connect(radio, &QRadioButton::clicked, this, [&value, code] { value = code; });
    OnActivate([radio, &value, code] {
        // The checked radio of an exclusive set cannot be cleared; switching exclusivity off
        // for a moment lets a value that no radio stands for show none marked.
        const bool exclusive = radio->autoExclusive();
        radio->setAutoExclusive(false);
        radio->setChecked(value == code);
        radio->setAutoExclusive(exclusive);
    });
    return radio;
}

QComboBox* CSheetPage::AddChoice(int controlId, const std::vector<int>& textIds, std::int32_t& value,
                                 int offset) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(ControlName(controlId));
    for (int id : textIds)
        combo->addItem(UiText(id));
    connect(combo, &QComboBox::activated, this, [&value, offset](int index) { value = index + offset; });
    OnActivate([combo, &value, offset] {
        const int index = value - offset;
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    });
    return combo;
}

} // namespace vessant::ui

namespace vessant::ui {

bool AskYesNo(QWidget* parent, int captionId, int textId, const QString& objectName) {
    QMessageBox box(QMessageBox::Question, UiText(captionId), UiText(textId),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(objectName);
    box.setDefaultButton(QMessageBox::No);
    return RunModal(box) == QMessageBox::Yes;
}

} // namespace vessant::ui
