/*
 * Wraps the string table for Qt: lookups by resource id, template formatting with up to three
 * arguments, and the split of command strings into status prompt and tool tip. It also tags
 * QActions with dynamic properties, so RetranslateKeptTexts can reapply their texts after a
 * language change.
 */
#include "app/ui/UiText.h"

#include "calendar/TextTemplate.h"
#include "text/TextTable.h"

#include <array>
#include <QAction>

namespace vessant::ui {
namespace {

constexpr char kTextIdProperty[] = "vessantTextId";
constexpr char kCommandProperty[] = "vessantCommand";

void SetKeptText(QAction& action, int textId, int commandId) {
    action.setText(UiText(textId));
    // A zero command id sets only the text and leaves the action's status tip and tool tip as they
    // are.
    if (commandId == 0)
        return;
    // A command without a string of its own (a menu item) keeps no prompt.
    const QString prompt = CommandPrompt(commandId);
    action.setStatusTip(prompt);
    action.setToolTip(prompt.isEmpty() ? QString() : CommandTip(commandId));
}

} // namespace

QString UiText(int resourceId) { return Q(TextOfResource(resourceId)); }

QString UiFormat(int resourceId, std::initializer_list<QString> args) {
    std::array<std::wstring, 3> wide; // the template takes views: the texts live here
    std::size_t count = 0;
    // Arguments beyond the third are dropped.
    for (const QString& arg : args)
        if (count < wide.size())
            wide[count++] = arg.toStdWString();
    const std::wstring& pattern = TextOfResource(resourceId);
    switch (count) {
    case 0: return Q(FormatTemplate(pattern, {}));
    case 1: return Q(FormatTemplate(pattern, {wide[0]}));
    case 2: return Q(FormatTemplate(pattern, {wide[0], wide[1]}));
    default: return Q(FormatTemplate(pattern, {wide[0], wide[1], wide[2]}));
    }
}

// " Open a file\nOpen" gives the prompt "Open a file" and the tip "Open". A string with no newline
// serves as both prompt and tip, trimmed.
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
        // Only actions under root that carry the property set by KeepTextId are updated; the
        // others keep their text.
        if (textId.isValid())
            SetKeptText(*action, textId.toInt(), action->property(kCommandProperty).toInt());
    }
}

} // namespace vessant::ui
