/*
 * Builds the option pages for display, month view, month printing, interface, the Gregorian
 * transition and system information. Most controls are bound straight to a field of the session's
 * OPTIONS_STRUCT through the page helpers AddCheck, AddRadio and AddChoice. The few that need more
 * are wired by hand, with callbacks registered through OnActivate to bring them back in step with
 * the options when the page is activated. One table of month lines drives both the month page and
 * the print-month page through pointers to members.
 */
#include "app/ui/PrefsOptionPages.h"

#include "app/ui/PrefsLanguages.h"
#include "app/ui/PrefsSession.h"
#include "app/ui/PrefsShortcuts.h"
#include "app/ui/PrefsTextIds.h"
#include "app/ui/UiText.h"
#include "text/Language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vessant::ui {
namespace {

// These are values of clockFormat. Only 12 is tested; any other stored value counts as the 24-hour
// clock.
constexpr int kClock12 = 12;
constexpr int kClock24 = 24;
// Values stored in view by the two month-view radios.
constexpr int kViewCivil = 2;
constexpr int kViewHebrew = 3;

constexpr int kIdHaftarahAshkenazi = 710; // the four customs, 710..713
constexpr int kIdFontBig = 883;           // "Big", "Medium", "Small"
constexpr int kIdDayDetails = 753;
constexpr int kIdAddEvent = 754;
constexpr int kIdMinimizedChoice = 830;   // 830..832
constexpr int kIdIconChoice = 833;        // 833, 834, then 865
constexpr int kIdIconHebrewLetters = 865;
constexpr int kIdTransitionHistory = 403;
constexpr int kIdTransitionInstruction = 404;

// A text id of 0 gives a box with no title.
QGroupBox* Group(QWidget* parent, int textId, QLayout* layout) {
    auto* box = new QGroupBox(textId ? UiText(textId) : QString(), parent);
    box->setLayout(layout);
    return box;
}

QLabel* Wrapped(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The study cycles and the other lines a month may show, with the control ids the month
// and print pages give them.
struct MONTH_LINE {
    int controlId;
    int textId;
    // A pointer to the OPTIONS_STRUCT field the month page edits, with printed holding the print
    // page's field. One row therefore serves both pages.
    std::int32_t OPTIONS_STRUCT::*shown;
    std::int32_t OPTIONS_STRUCT::*printed;
    // This equals controlId except for Tanach Yomi. Its 1127 keeps clear of 1126, which the print
    // page gives its weekly zmanim check.
    int printControlId;
};
constexpr MONTH_LINE kMonthLines[] = {
    {1125, kIdShowParshiot, &OPTIONS_STRUCT::showParshiot, &OPTIONS_STRUCT::printParshiot, 1125},
    {1130, kIdShowMoadim, &OPTIONS_STRUCT::showMoadim, &OPTIONS_STRUCT::printMoadim, 1130},
    {1131, kIdShowEvents, &OPTIONS_STRUCT::showEvents, &OPTIONS_STRUCT::printEvents, 1131},
    {1008, kIdShowDafYomi, &OPTIONS_STRUCT::dafYomi, &OPTIONS_STRUCT::printDafYomi, 1008},
    {1036, kIdShowMishnaYomit, &OPTIONS_STRUCT::mishnaYomit, &OPTIONS_STRUCT::printMishnaYomit, 1036},
    {1037, kIdShowHalachaYomit, &OPTIONS_STRUCT::halachaYomit, &OPTIONS_STRUCT::printHalachaYomit, 1037},
    {1124, kIdShowYerushalmiYomi, &OPTIONS_STRUCT::yerushalmiYomi, &OPTIONS_STRUCT::printYerushalmiYomi, 1124},
    {1126, kIdShowTanachYomi, &OPTIONS_STRUCT::tanachYomi, &OPTIONS_STRUCT::printTanachYomi, 1127},
};

} // namespace

// ---- Display ----

CPreferencesDisplay::CPreferencesDisplay(PREFS_SESSION& session, QWidget* parent)
    : CSheetPage(122, kIdPageDisplay, parent), session_(session) {
    OPTIONS_STRUCT& o = session.options;

    auto* clock = new QVBoxLayout;
    // AddRadio binds the 12-hour button to the value 12. The 24-hour button is wired by hand
    // because it has to match every other value.
    auto* amPm = AddRadio(1095, kIdClockAmPm, o.clockFormat, kClock12);
    auto* hours24 = new QRadioButton(UiText(kIdClock24), this);
    hours24->setObjectName(ControlName(1096));
    // Any value but 12 is the 24-hour clock.
    connect(hours24, &QRadioButton::clicked, this, [&o] { o.clockFormat = kClock24; });
    // On activation the 24-hour button is checked for any stored value but 12, such as 0 or 24,
    // while clicking it always stores 24.
    OnActivate([hours24, &o] { hours24->setChecked(o.clockFormat != kClock12); });
    clock->addWidget(amPm);
    clock->addWidget(hours24);

    auto* view = new QVBoxLayout;
    auto* civil = AddRadio(1097, kIdViewCivilMonth, o.view, kViewCivil);
    auto* hebrew = AddRadio(1098, kIdViewHebrewMonth, o.view, kViewHebrew);
    view->addWidget(civil);
    view->addWidget(hebrew);

    auto* radios = new QHBoxLayout;
    radios->addWidget(Group(this, kIdClockGroup, clock));
    radios->addWidget(Group(this, kIdViewGroup, view));

    auto* form = new QFormLayout;
    form->addRow(UiText(kIdHaftarahShita),
                 AddChoice(1002, {kIdHaftarahAshkenazi, kIdHaftarahAshkenazi + 1, kIdHaftarahAshkenazi + 2,
                                  kIdHaftarahAshkenazi + 3},
                           o.shitaHaftarah));
    // As on the Gregorian page, the trailing 1 makes the stored value the index plus one: Medium,
    // at index 1, is stored as 2.
    form->addRow(UiText(kIdFontSize), AddChoice(1005, {kIdFontBig, kIdFontBig + 1, kIdFontBig + 2}, o.fontSize, 1));

    languages_ = new QComboBox(this);
    languages_->setObjectName(ControlName(1009));
    // Each item's data is the language id. It carries kLanguageNotInstalledFlag for a language
    // that cannot be shown.
    for (const LANGUAGE_CHOICE& choice : LanguageChoices(session.languageFolders))
        languages_->addItem(choice.name, choice.id);
    connect(languages_, &QComboBox::activated, this, &CPreferencesDisplay::ChooseLanguage);
    form->addRow(UiText(kIdLanguage), languages_);

    message1_ = Wrapped(this, UiText(kIdNoHebrewSupport));
    message1_->setObjectName(ControlName(1026));
    message2_ = Wrapped(this, UiText(kIdHebrewSupportHow));
    message2_->setObjectName(ControlName(1027));
    go_ = new QPushButton(UiText(kIdGo), this);
    go_->setObjectName(ControlName(1029));
    // Hides the help, then runs the language settings. If they cannot be run, message1_ is reused
    // to say so, and Activate later restores its usual text.
    connect(go_, &QPushButton::clicked, this, [this] {
        message1_->hide();
        message2_->hide();
        go_->hide();
        if (!RunLanguageSettings()) {
            message1_->setText(UiText(kIdNoLanguageTool));
            message1_->show();
        }
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(radios);
    layout->addWidget(AddCheck(1008, kIdHoverTracking, o.hoverEnabled));
    layout->addLayout(form);
    layout->addWidget(message1_);
    layout->addWidget(message2_);
    layout->addWidget(go_, 0, Qt::AlignLeft);
    layout->addStretch(1);
}

// Calls the base page's Activate first. It then hides the help with its usual text and selects the
// loaded language, or the first item when that language is not in the list.
void CPreferencesDisplay::Activate() {
    CSheetPage::Activate();
    message1_->setText(UiText(kIdNoHebrewSupport));
    message1_->hide();
    message2_->hide();
    go_->hide();
    const int loaded = FindData(languages_, LanguageState().loadedLanguage);
    languages_->setCurrentIndex(loaded >= 0 ? loaded : 0);
}

// An installed language is stored as chosen. For one flagged as not installed, the page shows the
// help and stores the first item's id in its place.
void CPreferencesDisplay::ChooseLanguage(int index) {
    const int id = languages_->itemData(index).toInt();
    if ((id & kLanguageNotInstalledFlag) == 0) {
        session_.options.language = id;
        return;
    }
    // Hebrew cannot be shown here: say what is missing and stay with English.
    message1_->show();
    message2_->show();
    go_->show();
    languages_->setCurrentIndex(0);
    session_.options.language = languages_->itemData(0).toInt();
}

// ---- Month view and Print Month ----

CPreferencesMonth::CPreferencesMonth(PREFS_SESSION& session, QWidget* parent)
    : CSheetPage(175, kIdPageMonth, parent) {
    OPTIONS_STRUCT& o = session.options;
    auto* lines = new QVBoxLayout;
    for (const MONTH_LINE& line : kMonthLines)
        lines->addWidget(AddCheck(line.controlId, line.textId, o.*line.shown));
    auto* doubleClick = new QVBoxLayout;
    // The two double-click actions: showing the day's details or adding an event.
    doubleClick->addWidget(AddChoice(1002, {kIdDayDetails, kIdAddEvent}, o.dayDoubleClick));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Group(this, kIdShowGroup, lines));
    layout->addWidget(Group(this, kIdDoubleClickGroup, doubleClick));
    layout->addStretch(1);
}

CPreferencesPrintMonth::CPreferencesPrintMonth(PREFS_SESSION& session, QWidget* parent)
    : CSheetPage(1000, kIdPagePrintMonth, parent) {
    OPTIONS_STRUCT& o = session.options;
    auto* lines = new QVBoxLayout;
    // The same lines as the month page, bound to the printed fields and the print control ids.
    for (const MONTH_LINE& line : kMonthLines)
        lines->addWidget(AddCheck(line.printControlId, line.textId, o.*line.printed));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Group(this, kIdPrintGroup, lines));
    layout->addWidget(AddCheck(1126, kIdPrintWeeklyZmanim, o.printWeeklyZmanim));
    layout->addStretch(1);
}

// ---- Interface ----

CPreferencesInterface::CPreferencesInterface(PREFS_SESSION& session, QWidget* parent)
    : CSheetPage(125, kIdPageInterface, parent) {
    OPTIONS_STRUCT& o = session.options;
    QCheckBox* tray = AddCheck(1008, kIdSystrayMinimize, o.systrayMinimize);
    QComboBox* when = AddChoice(1002, {kIdMinimizedChoice, kIdMinimizedChoice + 1, kIdMinimizedChoice + 2},
                                o.minimize, 1);
    QComboBox* icon = AddChoice(1005, {kIdIconChoice, kIdIconChoice + 1, kIdIconHebrewLetters}, o.systrayIcon);
    // The two lists mean something only with the tray; "Minimize" keeps its last choice.
    auto enable = [when, icon](bool on) {
        when->setEnabled(on);
        icon->setEnabled(on);
    };
    // The lists follow the check box live while the page is open. On activation they are set from
    // the stored option.
    connect(tray, &QCheckBox::toggled, this, enable);
    OnActivate([enable, &o] { enable(o.systrayMinimize != 0); });

    auto* form = new QFormLayout;
    form->addRow(UiText(kIdMinimizeWhen), when);
    form->addRow(UiText(kIdMinimizeTo), icon);

    // The shortcuts are written when the sheet closes with OK.
    auto shortcutBox = [this](int controlId, int textId, ShortcutPlace place, std::optional<bool>& wanted) {
        auto* box = new QCheckBox(UiText(textId), this);
        box->setObjectName(ControlName(controlId));
        // A click stores the wish in the session's optional. Until one is stored it stays empty,
        // and each activation shows whether the shortcut exists now.
        connect(box, &QCheckBox::clicked, this, [&wanted](bool on) { wanted = on; });
        OnActivate([box, place, &wanted] { box->setChecked(wanted.value_or(ShortcutExists(place))); });
        return box;
    };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tray);
    layout->addLayout(form);
    layout->addWidget(AddCheck(1036, kIdMinimizeStartup, o.minimizeStartup));
    layout->addWidget(shortcutBox(1126, kIdAutostart, ShortcutPlace::Autostart, session.autostart));
    layout->addWidget(shortcutBox(1127, kIdDesktopShortcut, ShortcutPlace::Desktop, session.desktopShortcut));
    layout->addStretch(1);
}

// ---- Gregorian Transition ----

CGregorian::CGregorian(PREFS_SESSION& session, QWidget* parent) : CSheetPage(121, kIdPageGregorian, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Wrapped(this, UiText(kIdTransitionHistory)));
    layout->addWidget(Wrapped(this, UiText(kIdTransitionInstruction)));
    // The page holds the index; the setting is index + 1.
    layout->addWidget(AddChoice(1005, {kIdTransitionUK, kIdTransitionPapal, kIdTransitionRussian},
                                session.options.gregorianTransition, 1));
    layout->addStretch(1);
}

// ---- System Information ----

CSystemInfo::CSystemInfo(PREFS_SESSION& session, QWidget* parent) : CSheetPage(1006, kIdPageSystemInfo, parent) {
    // The folder is read once, when the page is built. The button opens that folder through a
    // local file URL with the desktop's default handler.
    const QString folder = QString::fromStdWString(session.store.options().dataFolder.wstring());
    auto* path = new QLineEdit(folder, this);
    path->setObjectName(QStringLiteral("dataFolder"));
    path->setReadOnly(true);
    auto* open = new QPushButton(UiText(kIdOpenLocation), this);
    open->setObjectName(QStringLiteral("openLocation"));
    connect(open, &QPushButton::clicked, this, [folder] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
    auto* warning = Wrapped(this, UiText(kIdDataFolderWarning));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Wrapped(this, UiText(kIdDataFolderLabel)));
    layout->addWidget(path);
    layout->addWidget(open, 0, Qt::AlignLeft);
    layout->addWidget(warning);
    layout->addStretch(1);
}

} // namespace vessant::ui
