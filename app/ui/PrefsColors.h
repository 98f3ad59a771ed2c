#pragma once
// The Colors page (dialog 123): twelve colour buttons, the colour schemes and the hover
// offset slider.

#include "app/ui/PrefsPage.h"

#include <vector>

class QComboBox;
class QPushButton;
class QSlider;

namespace vessant::ui {

struct PREFS_SESSION;

class CPreferencesColorsFonts : public CSheetPage {
    Q_OBJECT
public:
    explicit CPreferencesColorsFonts(PREFS_SESSION& session, QWidget* parent = nullptr);
    void Activate() override;
    // Writes the eleven colours of a scheme and the hover offset -15.
    void ApplyScheme(int scheme);

private:
    void Paint(QPushButton* button, std::int32_t colour);
    void RepaintButtons();
    PREFS_SESSION& session_;
    struct BUTTON {
        QPushButton* button;
        std::int32_t* colour;
    };
    std::vector<BUTTON> buttons_;
    QComboBox* schemes_;
    QSlider* hover_;
};

// 0x00BBGGRR and back.
std::int32_t ColourRef(int red, int green, int blue);

} // namespace vessant::ui
