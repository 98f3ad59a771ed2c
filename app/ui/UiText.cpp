#include "app/ui/UiText.h"

#include "text/TextTable.h"

#include <QAction>

namespace vessant::ui {
namespace {

constexpr char kTextIdProperty[] = "vessantTextId";
constexpr char kCommandProperty[] = "vessantCommand";

void SetKeptText(QAction& action, int textId, int commandId) {
    action.setText(UiText(textId));
    if (commandId == 0)
        return;
    // A command without a string of its own (a menu item) keeps no prompt.
    const QString prompt = CommandPrompt(commandId);
    action.setStatusTip(prompt);
    action.setToolTip(prompt.isEmpty() ? QString() : CommandTip(commandId));
}

} // namespace

QString UiText(int resourceId) { return Q(TextOfResource(resourceId)); }

QString CommandPrompt(int commandId) {
    const QString all = UiText(commandId);
    return all.section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString CommandTip(int commandId) {
    const QString all = UiText(commandId);
    const int newline = all.indexOf(QLatin1Char('\n'));
    return newline < 0 ? all.trimmed() : all.mid(newline + 1);
}

void KeepTextId(QAction* action, int textId, int commandId) {
    action->setProperty(kTextIdProperty, textId);
    action->setProperty(kCommandProperty, commandId);
    SetKeptText(*action, textId, commandId);
}

void RetranslateKeptTexts(const QObject& root) {
    for (QAction* action : root.findChildren<QAction*>()) {
        const QVariant textId = action->property(kTextIdProperty);
        if (textId.isValid())
            SetKeptText(*action, textId.toInt(), action->property(kCommandProperty).toInt());
    }
}

} // namespace vessant::ui
