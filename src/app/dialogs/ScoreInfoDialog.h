#pragma once

#include <QDialog>

#include <array>

#include "model/Informations.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace tablo {

class ParolesEnDirect;

// `TFPartitionProprietes`, three pages: the song information, its lyrics and the information a
// new song starts with. The lyrics are applied to the song while the user types (after a blank,
// a line break or a hyphen), when a start bar or the lyrics track is chosen and when another
// page is shown; the caller takes them back on Cancel.
class TFPartitionProprietes : public QDialog {
    Q_OBJECT
public:
    // `actuelle`: the song's information; `defauts`: the default information of the settings.
    TFPartitionProprietes(const cInformations& actuelle, const cInformations& defauts, ParolesEnDirect& paroles,
                          QWidget* parent = nullptr);

    // The information texts as the dialog holds them (the lyric fields are the song's own).
    cInformations Valeurs() const;
    // The default information as the third page holds it.
    cInformations Defauts() const;

    QTabWidget* Pages() const { return pages_; }
    QTabWidget* Lignes() const { return lignes_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* PageInformations(const cInformations& i);
    QWidget* PageParoles();
    QWidget* PageDefauts(const cInformations& d);
    QWidget* PageLigne(int ligne);
    void LigneModifiee(int ligne);

    ParolesEnDirect& paroles_;
    cInformations actuelle_;
    QTabWidget* pages_ = nullptr;
    QTabWidget* lignes_ = nullptr;
    // Title, SubTitle, Artist, Album, Author, Copyright, Tab, Instructions.
    std::array<QLineEdit*, 8> textes_{};
    QPlainTextEdit* notice_ = nullptr;
    QCheckBox* triplet_ = nullptr;
    // Artist, Album, Author, Copyright, Tab, Instructions of a new song.
    std::array<QLineEdit*, 6> defauts_{};
    QPlainTextEdit* noticeDefaut_ = nullptr;
    QCheckBox* tripletDefaut_ = nullptr;
    std::array<QPlainTextEdit*, NbLignesParoles> lyrics_{};
    // Whether the last key typed in a lyric line ends a syllable.
    bool finSyllabe_ = false;
};

}  // namespace tablo
