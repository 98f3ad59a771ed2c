/*
 * Builds the Colors page and writes every choice straight into the session's options: a grid of
 * colour buttons, a scheme combo box and a hover-offset slider. Each button's click handler keeps
 * a pointer to its setting, edits it through a colour dialog and repaints the button's swatch.
 * Activate repaints all swatches from the current options and sets the slider without emitting.
 * Choosing a scheme overwrites the eleven scheme colours, repaints and sets the offset to -15.
 */
#include "app/ui/PrefsColors.h"

#include "app/ui/Messages.h"
#include "app/ui/MonthScreen.h"
#include "app/ui/PrefsColorSchemes.h"
#include "app/ui/PrefsSession.h"
#include "app/ui/PrefsTextIds.h"
#include "app/ui/UiText.h"

#include <QColorDialog>
#include <QSignalBlocker>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace vessant::ui {
namespace {

// One row per button: its control name id, its label text id and the OPTIONS_STRUCT member it
// edits.
struct COLOR_BUTTON {
    int controlId;
    int textId;
    std::int32_t OPTIONS_STRUCT::*setting;
};
constexpr COLOR_BUTTON kColorButtons[] = {
    {1110, kIdColorHebrew, &OPTIONS_STRUCT::colorHebrew},
    {1111, kIdColorCivil, &OPTIONS_STRUCT::colorCivil},
    {1112, kIdShowParshiot, &OPTIONS_STRUCT::colorParshiot},
    {1113, kIdColorMoadim, &OPTIONS_STRUCT::colorMoadim},
    {1114, kIdShowEvents, &OPTIONS_STRUCT::colorEvents},
    {1115, kIdColorZmanim, &OPTIONS_STRUCT::colorZmanim},
    {1116, kIdColorRegularBg, &OPTIONS_STRUCT::colorRegularBg},
    {1117, kIdColorTodayBg, &OPTIONS_STRUCT::colorTodayBg},
    {1118, kIdColorSelectedBg, &OPTIONS_STRUCT::colorSelectedBg},
    {1119, kIdColorZmanimBg, &OPTIONS_STRUCT::colorZmanimBg},
    {1029, kIdColorLimud, &OPTIONS_STRUCT::colorLimud},
    {1146, kIdColorSystray, &OPTIONS_STRUCT::colorSystrayDate},
};

// Slider positions 0..30 stand for hover offsets 0..-30.
constexpr int kSliderMax = 30;
constexpr int kSliderTick = 5;

} // namespace

// Red is the low byte: (255, 0, 0) gives 255 and (0, 0, 255) gives 16711680.
std::int32_t ColourRef(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

CPreferencesColorsFonts::CPreferencesColorsFonts(PREFS_SESSION& session, QWidget* parent)
    : CSheetPage(123, kIdPageColors, parent), session_(session) {
    auto* grid = new QGridLayout;
    int n = 0;
    for (const COLOR_BUTTON& c : kColorButtons) {
        auto* button = new QPushButton(UiText(c.textId), this);
        button->setObjectName(ControlName(c.controlId));
        // The click handler and buttons_ keep this address, so each edit lands directly in the
        // session's options.
        std::int32_t* colour = &(session.options.*c.setting);
        connect(button, &QPushButton::clicked, this, [this, button, colour] {
            // The dialog opens at the colour currently stored.
            QColorDialog dialog(ColourOf(static_cast<std::uint32_t>(*colour)), this);
            dialog.setObjectName(QStringLiteral("colorDialog"));
            dialog.setOption(QColorDialog::DontUseNativeDialog, true);
            // A cancelled dialog leaves the setting and the swatch unchanged.
            if (RunModal(dialog) != QDialog::Accepted)
                return;
            const QColor chosen = dialog.currentColor();
            *colour = ColourRef(chosen.red(), chosen.green(), chosen.blue());
            Paint(button, *colour);
        });
        buttons_.push_back({button, colour});
        // Fills columns of six rows: the seventh button (n = 6) goes to row 0, column 1.
        grid->addWidget(button, n % 6, n / 6);
        ++n;
    }

    schemes_ = new QComboBox(this);
    schemes_->setObjectName(ControlName(1002));
    schemes_->addItem(UiText(kIdSchemeNewLook));
    schemes_->addItem(UiText(kIdSchemeRussianSteel));
    // activated fires only on a user's choice, so the setCurrentIndex in Activate applies no
    // scheme.
    connect(schemes_, &QComboBox::activated, this, &CPreferencesColorsFonts::ApplyScheme);

    hover_ = new QSlider(Qt::Horizontal, this);
    hover_->setObjectName(ControlName(1120));
    hover_->setRange(0, kSliderMax);
    hover_->setTickInterval(kSliderTick);
    hover_->setTickPosition(QSlider::TicksBelow);
    // The offset is stored negated: position 15 gives hoverOffset -15.
    connect(hover_, &QSlider::valueChanged, this, [this](int position) { session_.options.hoverOffset = -position; });

    auto* bottom = new QGridLayout;
    bottom->addWidget(new QLabel(UiText(kIdColorScheme), this), 0, 0);
    bottom->addWidget(schemes_, 0, 1);
    bottom->addWidget(new QLabel(UiText(kIdHoverOffset), this), 1, 0);
    bottom->addWidget(hover_, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    layout->addStretch(1);
}

void CPreferencesColorsFonts::Paint(QPushButton* button, std::int32_t colour) {
    QPixmap swatch(28, 14);
    swatch.fill(ColourOf(static_cast<std::uint32_t>(colour)));
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
}

void CPreferencesColorsFonts::RepaintButtons() {
    for (const BUTTON& b : buttons_)
        Paint(b.button, *b.colour);
}

void CPreferencesColorsFonts::Activate() {
    CSheetPage::Activate();
    RepaintButtons();
    // The first scheme is shown, not applied.
    schemes_->setCurrentIndex(0);
    // Showing the offset is no choice of one: a stored value outside the slider stays.
    const QSignalBlocker quiet(hover_);
    // A stored offset of 5 shows as position 0, and -40 as 30.
    hover_->setValue(std::clamp(-session_.options.hoverOffset, 0, kSliderMax));
}

void CPreferencesColorsFonts::ApplyScheme(int scheme) {
    // Index kSchemeRussianSteel picks the second set of values; any other index picks the first.
    for (const COLOR_SCHEME_VALUE& v : kColorSchemes)
        session_.options.*v.setting = scheme == kSchemeRussianSteel ? v.russianSteel : v.newLook;
    RepaintButtons();
    // setValue emits valueChanged, whose handler already stores -15 unless the slider stood at 15;
    // the next line stores it in either case.
    hover_->setValue(-kSchemeHoverOffset);
    session_.options.hoverOffset = kSchemeHoverOffset;
}

} // namespace vessant::ui
