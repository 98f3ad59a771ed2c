/*
 * Builds the preferences sheet by adding its pages in the order PrefsPageNumber counts them, with
 * Month and Colors nested under Display and the two location editors under Locations. Every page
 * gets the same session, so all of them edit one shared copy of the settings.
 */
#include "app/ui/PrefsSheet.h"

#include "app/ui/PrefsColors.h"
#include "app/ui/PrefsLocationPages.h"
#include "app/ui/PrefsOptionPages.h"
#include "app/ui/PrefsSession.h"
#include "app/ui/PrefsShitaList.h"
#include "app/ui/PrefsTextIds.h"
#include "app/ui/UiText.h"

#include <QTreeWidget>

namespace vessant::ui {

CPreferencesSheet::CPreferencesSheet(PREFS_SESSION& session, QWidget* parent)
    : CTreeSheet(UiText(kIdOptionsTitle), UiText(kIdOptionsCategories), parent) {
    setObjectName(QStringLiteral("preferencesSheet"));
    QTreeWidgetItem* display = AddPage(new CPreferencesDisplay(session, this));
    AddPage(new CPreferencesMonth(session, this), display);
    AddPage(new CPreferencesColorsFonts(session, this), display);
    AddPage(new CPreferencesInterface(session, this));
    AddPage(new CPreferencesPrintMonth(session, this));
    QTreeWidgetItem* locations = AddPage(new CLocationSelect(session, this));
    AddPage(new CLocationAdd(session, this), locations);
    AddPage(new CLocationEdit(session, this), locations);
    AddPage(new CShitaList(session, this));
    AddPage(new CGregorian(session, this));
    AddPage(new CSystemInfo(session, this));
    // Any nonzero expandOptions opens both parent items at start; zero leaves them collapsed.
    const bool expand = session.options.expandOptions != 0;
    display->setExpanded(expand);
    locations->setExpanded(expand);
    ShowPage(kPageDisplay);
    resize(760, 520);
}

} // namespace vessant::ui
