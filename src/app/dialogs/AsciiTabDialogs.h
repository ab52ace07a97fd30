#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>
#include <string>

#include "app/commands/CommandHost.h"
#include "app/dialogs/SpinField.h"

namespace tablo {

class cPartition;

// `TFExportASCII`: the current track as text tablature in an editable box, with its line width.
// "Export" writes the box as it stands (the user may have touched it up) and closes only when the
// file was written.
class TFExportASCII : public QDialog {
    Q_OBJECT
public:
    TFExportASCII(const cPartition& song, int piste, CommandHost& host, QWidget* parent = nullptr);

    QPlainTextEdit* MemoASCII() const { return memo_; }
    SpinField* NbCol() const { return nbCol_; }
    QPushButton* BT_Repaginer() const { return repaginer_; }
    QPushButton* BT_Enregistrer() const { return enregistrer_; }

    // Applies the column count (80 when empty, 40 to 999), stores it and writes the text again.
    void Repaginer();

private:
    void Enregistrer();
    void Imprimer();

    const cPartition& song_;
    int piste_;
    CommandHost& host_;
    QPlainTextEdit* memo_ = nullptr;
    SpinField* nbCol_ = nullptr;
    QPushButton* repaginer_ = nullptr;
    QPushButton* enregistrer_ = nullptr;
};

// `TFImportASCII`: text tablature typed, pasted or opened from a file, read into the current
// track on "Import". The duration mode and the dashes are stored in the settings as they change.
class TFImportASCII : public QDialog {
    Q_OBJECT
public:
    explicit TFImportASCII(QWidget* parent = nullptr);

    QPlainTextEdit* MemoASCII() const { return memo_; }
    QComboBox* TypeImport() const { return typeImport_; }
    QComboBox* NbTirets() const { return nbTirets_; }
    QPushButton* BT_Importer() const { return importer_; }

    // What "Import" hands back: the box's text and the chosen reading.
    AsciiImportRequest Demande() const;
    // Shows the dialog modally: the request, or nothing on Cancel.
    static std::optional<AsciiImportRequest> Demander(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Ouvrir();
    void Imprimer();
    void ModeChange();

    QPlainTextEdit* memo_ = nullptr;
    QComboBox* typeImport_ = nullptr;
    QComboBox* nbTirets_ = nullptr;
    QPushButton* importer_ = nullptr;
    QString fichier_;
};

}  // namespace tablo
