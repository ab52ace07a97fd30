#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/SpinField.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "support/GuiApplication.h"

namespace tablo::test {

// Keeps what each message box showed and answers `reponse`.
class BoiteScriptee : public MessageBoxService {
public:
    std::vector<std::pair<std::string, TypeMessage>> vus;
    Bouton reponse = Bouton::Ok;
    Bouton Afficher(const std::string&, const std::string& texte, TypeMessage type, Boutons, Bouton) override {
        vus.emplace_back(texte, type);
        return reponse;
    }
};

// Drives the modal dialogs a call opens, as a user would, with the English texts and a scripted
// message box.
class DialogDriver : public ::testing::Test {
protected:
    DialogDriver() {
        Application();
        langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
        setMessageBox(&boite);
    }
    ~DialogDriver() override {
        setMessageBox(nullptr);
        langue() = cLangue();
    }

    // Runs `action` on the next modal dialog once it shows; a dialog the action leaves open is
    // cancelled. Fails when no dialog opened.
    void Sur(std::function<void(QDialog&)> action) {
        auto vu = std::make_shared<bool>(false);
        QTimer::singleShot(0, [vu, action = std::move(action)] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr) << "no dialog opened";
            *vu = true;
            action(*d);
            if (d->isVisible()) d->reject();
        });
        attendus_.push_back(vu);
    }
    // After the call: every dialog announced with Sur opened.
    void ToutesOuvertes() {
        for (const auto& vu : attendus_) EXPECT_TRUE(*vu) << "a dialog did not open";
        attendus_.clear();
    }

    template <class W>
    static W* W_(QDialog& d, const char* nom) {
        W* w = d.findChild<W*>(nom);
        EXPECT_NE(w, nullptr) << nom;
        return w;
    }
    // Replaces the text of a field as typed: selects it all, then types.
    static void Taper(QWidget* champ, const QString& texte) {
        if (auto* f = qobject_cast<SpinField*>(champ)) champ = f->edit();
        champ->setFocus();
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(champ, Qt::Key_Delete);
        QTest::keyClicks(champ, texte);
    }
    static void Ok(QDialog& d) { QTest::mouseClick(W_<QPushButton>(d, "BT_OK"), Qt::LeftButton); }

    // OK was refused: the invalid-entry message, the dialog still open, the focus on `champ`
    // with its whole text selected.
    void Refuse(QDialog& d, QWidget* champ, const QString& texte) {
        SCOPED_TRACE(texte.toStdString());
        ASSERT_EQ(boite.vus.size(), 1u);
        EXPECT_EQ(boite.vus[0].first, Translate("Dlg-SaisieIncorrecte"));
        EXPECT_EQ(boite.vus[0].second, TypeMessage::Erreur);
        EXPECT_TRUE(d.isVisible());
        QWidget* edit = champ;
        if (auto* f = qobject_cast<SpinField*>(champ)) edit = f->edit();
        if (auto* liste = qobject_cast<QComboBox*>(champ)) {
            edit = liste->lineEdit();
            EXPECT_TRUE(d.focusWidget() == liste || d.focusWidget() == edit);
        } else {
            EXPECT_EQ(d.focusWidget(), edit);
        }
        if (auto* l = qobject_cast<QLineEdit*>(edit)) {
            EXPECT_EQ(l->selectedText(), l->text());
        }
        boite.vus.clear();
    }

    BoiteScriptee boite;

private:
    std::vector<std::shared_ptr<bool>> attendus_;
};

}  // namespace tablo::test
