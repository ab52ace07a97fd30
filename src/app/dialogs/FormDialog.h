#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string_view>

class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tablo {

class SpinField;

// The frame every small edit dialog shares: rows of label and field, OK (the default, Enter) and
// Cancel (Esc) with the language's captions, and the invalid-entry rule: a check that fails
// shows "Dlg-SaisieIncorrecte", puts the focus back on its field with the text selected, and
// keeps the dialog open.
class FormDialog : public QDialog {
    Q_OBJECT
public:
    FormDialog(QWidget* parent, const QString& caption);

    // Adds a row: a label (may be empty) and a field spanning the rest.
    void addRow(const QString& label, QWidget* field);
    // Adds a widget across the whole width (an explanation, a check box).
    void addWide(QWidget* widget);
    // A spin field within [min, max] holding `value`.
    QSpinBox* spinField(int min, int max, int value);
    // A field of digits with up and down buttons within [min, max], holding `value`; what is
    // typed is kept as it stands for the check to judge.
    SpinField* numberField(int min, int max, int value);
    // The captions of the two buttons, for a dialog that asks Yes or No.
    void setButtonTexts(const QString& ok, const QString& cancel);
    QPushButton* okButton() const { return ok_; }
    // The check OK runs: it answers the field to go back to, or null when every entry is valid.
    void setCheck(std::function<QWidget*()> check) { check_ = std::move(check); }
    // Called by a check that fails for a reason of its own: that text is shown, under
    // "Dlg-Erreur", in place of the invalid-entry message.
    void refuseWith(const QString& text) { refusal_ = text; }
    // Runs the dialog; true on OK.
    bool run();

    QGridLayout* grid() const { return grid_; }

protected:
    void accept() override;

private:
    QGridLayout* grid_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::function<QWidget*()> check_;
    QString refusal_;
    int rows_ = 0;
};

// The text of slot `slot` of a language block, else `fallback`.
QString dialogText(std::string_view block, int slot, std::string_view fallback);
// The whole number a field holds, or nothing when it is empty or not a number.
std::optional<int> wholeNumber(const QString& text);

}  // namespace tablo
