/*
 * Builds the shared small-dialog frame and two text helpers. The constructor lays out a grid above
 * an OK/Cancel box. addRow and addWide append rows at the rows_ counter, and the field factories
 * create widgets parented to the dialog for the caller to place. The accept override runs the
 * check set by setCheck before closing. On failure it shows the check's own text or the generic
 * message, selects the offending field's text and leaves the dialog open. run executes the dialog
 * modally and reports whether OK was pressed.
 */
#include "app/dialogs/FormDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

#include "app/dialogs/SpinField.h"
#include "app/window/ParentOwned.h"
#include "config/Language.h"
#include "config/MessageBox.h"

namespace tablo {

// A missing slot or an empty one both give the fallback. For example, dialogText("DLG_000", 1,
// "&OK") gives "&OK" when the language has nothing there.
QString dialogText(std::string_view block, int slot, std::string_view fallback) {
    std::string text;
    if (langue().Slot(block, slot, text) && !text.empty()) return QString::fromStdString(text);
    return QString::fromUtf8(fallback.data(), static_cast<qsizetype>(fallback.size()));
}

// The text is trimmed first, so " 12 " gives 12. Empty text, "12a" or a number beyond int range
// give nothing, because toInt then reports failure.
std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

FormDialog::FormDialog(QWidget* parent, const QString& caption) : QDialog(parent) {
    setWindowTitle(caption);
    auto column = std::make_unique<QVBoxLayout>();
    auto grid = std::make_unique<QGridLayout>();
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // grid_ is kept as a raw pointer. Ownership passes to the column at release, and then to the
    // dialog at setLayout.
    grid_ = grid.get();
    column->addLayout(grid.release());
    column->addSpacing(6);
    auto* buttons = ParentOwned<QDialogButtonBox>(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    cancel_ = buttons->button(QDialogButtonBox::Cancel);
    ok_->setObjectName("BT_OK");
    cancel_->setObjectName("BT_Cancel");
    // setButtonTexts needs ok_ and cancel_, so it must follow the two lines that set them.
    setButtonTexts(dialogText("DLG_000", 1, "&OK"), dialogText("DLG_000", 2, "&Cancel"));
    ok_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &FormDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FormDialog::reject);
    column->addWidget(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(column.release());
}

// The label's buddy makes its mnemonic focus the field. With an empty label, column 0 stays empty
// but the row still advances.
void FormDialog::addRow(const QString& label, QWidget* field) {
    if (!label.isEmpty()) {
        auto* l = ParentOwned<QLabel>(this, label);
        l->setBuddy(field);
        grid_->addWidget(l, rows_, 0);
    }
    grid_->addWidget(field, rows_++, 1);
}

// The widget spans one row and both columns.
void FormDialog::addWide(QWidget* widget) { grid_->addWidget(widget, rows_++, 0, 1, 2); }

QSpinBox* FormDialog::spinField(int min, int max, int value) {
    auto* spin = ParentOwned<QSpinBox>(this);
    spin->setRange(min, max);
    spin->setValue(value);
    spin->setAccelerated(true);
    return spin;
}

// The range is given to SpinField at construction and the value is set afterwards.
SpinField* FormDialog::numberField(int min, int max, int value) {
    auto* field = ParentOwned<SpinField>(this, min, max);
    field->setValue(value);
    return field;
}

void FormDialog::setButtonTexts(const QString& ok, const QString& cancel) {
    ok_->setText(ok);
    cancel_->setText(cancel);
}

bool FormDialog::run() {
    const bool accepted = exec() == QDialog::Accepted;
    // Without a window manager nobody gives the keyboard back to the window after a dialog.
    if (parentWidget()) parentWidget()->activateWindow();
    return accepted;
}

// refusal_ is cleared before each check, so a reason given by an earlier failed check does not
// reappear. Returning early without QDialog::accept keeps the dialog open. Each selection cast is
// tried in turn, and only those the widget matches act.
void FormDialog::accept() {
    if (check_) {
        refusal_.clear();
        if (QWidget* wrong = check_()) {
            ShowMessageBox(refusal_.isEmpty() ? Translate("Dlg-SaisieIncorrecte") : refusal_.toStdString(), TypeMessage::Erreur);
            wrong->setFocus();
            if (auto* field = qobject_cast<SpinField*>(wrong)) field->focusAndSelect();
            if (auto* spin = qobject_cast<QSpinBox*>(wrong)) spin->selectAll();
            if (auto* edit = qobject_cast<QLineEdit*>(wrong)) edit->selectAll();
            // A combo box's text is selected only when it is editable, that is, when it has a line
            // edit.
            if (auto* list = qobject_cast<QComboBox*>(wrong); list && list->lineEdit()) list->lineEdit()->selectAll();
            return;
        }
    }
    QDialog::accept();
}

}  // namespace tablo
