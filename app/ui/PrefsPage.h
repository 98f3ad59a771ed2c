#pragma once
// A page of a tree-style sheet (the preferences and the shita editor), and the small
// helpers the pages build their controls with. A page fills its controls from its values
// each time it becomes the page shown.

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QRadioButton;

namespace vessant::ui {

class CSheetPage : public QWidget {
    Q_OBJECT
public:
    CSheetPage(int dialogId, int captionId, QWidget* parent = nullptr);
    ~CSheetPage() override;
    int CaptionId() const { return captionId_; }
    // The page becomes the one shown: its controls show its values again.
    virtual void Activate();
    // Whether the page's values can be taken (a field that does not read): false after
    // telling the user why.
    virtual bool Validate() { return true; }

protected:
    // A check box that writes 1 or 0 into the value at each click and shows the value on
    // Activate.
    QCheckBox* AddCheck(int controlId, int textId, std::int32_t& value);
    // A radio button that stores `code` when chosen and is marked on Activate when the
    // value holds it.
    QRadioButton* AddRadio(int controlId, int textId, std::int32_t& value, std::int32_t code);
    // A drop list whose item i holds the text of textIds[i]; value = index + offset.
    QComboBox* AddChoice(int controlId, const std::vector<int>& textIds, std::int32_t& value,
                         int offset = 0);
    // Something to run on Activate after the bound controls are shown again.
    void OnActivate(std::function<void()> refresh) { refreshers_.push_back(std::move(refresh)); }

private:
    int captionId_;
    std::vector<std::function<void()>> refreshers_;
};

// The object name a control of the given id gets ("c1095"), so tests and screenshots
// find it by the number the system gives it.
QString ControlName(int controlId);

// A drop list's item whose data equals `data`, or -1.
int FindData(const QComboBox* combo, int data);

} // namespace vessant::ui

namespace vessant::ui {

// A question with Yes and No, run through RunModal under the given object name; true for
// Yes.
bool AskYesNo(QWidget* parent, int captionId, int textId, const QString& objectName);

} // namespace vessant::ui
