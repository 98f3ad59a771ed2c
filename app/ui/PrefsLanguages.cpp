#include "app/ui/PrefsLanguages.h"

#include "app/ui/PrefsTextIds.h"
#include "app/ui/UiText.h"
#include "text/Language.h"

#include <QFontDatabase>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace vessant::ui {
namespace {

std::function<bool()>& HebrewCheck() {
    static std::function<bool()> check;
    return check;
}

// Language settings programs of the common desktops, with the argument that opens their
// language page.
struct SETTINGS_TOOL {
    const char* program;
    const char* argument;
};
constexpr SETTINGS_TOOL kSettingsTools[] = {
    {"gnome-control-center", "region"},
    {"systemsettings", "kcm_regionandlang"},
    {"xfce4-settings-manager", ""},
};

} // namespace

QString NativeLanguageName(int languageId) {
    // The language itself, not the English of one country ("American English").
    if (languageId == kLanguageEnglish)
        return QLocale::languageToString(QLocale::English);
    const std::string code = LocaleOfLanguage(languageId);
    if (!code.empty()) {
        const QString name = QLocale(QString::fromStdString(code)).nativeLanguageName();
        if (!name.isEmpty() && QLocale(QString::fromStdString(code)).language() != QLocale::C)
            return name;
    }
    return QStringLiteral("0x%1").arg(languageId, 2, 16, QLatin1Char('0'));
}

bool SystemHasHebrewSupport() {
    if (HebrewCheck())
        return HebrewCheck()();
    return !QFontDatabase::families(QFontDatabase::Hebrew).isEmpty();
}

void SetHebrewSupportCheck(std::function<bool()> check) { HebrewCheck() = std::move(check); }

std::vector<LANGUAGE_CHOICE> LanguageChoices(const std::vector<std::filesystem::path>& folders) {
    std::vector<LANGUAGE_CHOICE> choices;
    for (const int id : AvailableLanguages(folders)) {
        LANGUAGE_CHOICE choice{id, NativeLanguageName(id)};
        if (id == kLanguageHebrew && !SystemHasHebrewSupport()) {
            // Without Hebrew letters the name would show as boxes; written backwards it at
            // least reads in the right order where there is no right-to-left support.
            std::reverse(choice.name.begin(), choice.name.end());
            choice.name += UiText(kIdNotInstalled);
            choice.id |= kLanguageNotInstalledFlag;
        }
        choices.push_back(choice);
    }
    return choices;
}

bool RunLanguageSettings() {
    for (const SETTINGS_TOOL& tool : kSettingsTools) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool.program));
        if (program.isEmpty())
            continue;
        QStringList arguments;
        if (*tool.argument)
            arguments << QString::fromLatin1(tool.argument);
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForStarted())
            continue;
        process.waitForFinished(-1);
        return true;
    }
    return false;
}

} // namespace vessant::ui
