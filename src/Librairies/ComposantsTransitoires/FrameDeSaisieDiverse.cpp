#include "Librairies/ComposantsTransitoires/FrameDeSaisieDiverse.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "Librairies/DialoguesKorvo/KvBoiteDeDialogue.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinPanel.h"
#include "Librairies/DialoguesKorvo/KvbsSkinBoxCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinDateEdit.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Reglages/EncodageSetOf.h"

namespace korvo {

namespace {

constexpr int kGauche = 10;
constexpr int kHaut = 10;
constexpr int kHauteurEditeur = 17;
constexpr int kHauteurCase = 15;

// Enter in the text or numeric edit gives the focus to the dialog's OK button.
class TEntreeVersOK : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
    if (AEvent->type() == QEvent::KeyRelease) {
      const int t = static_cast<QKeyEvent*>(AEvent)->key();
      if (t == Qt::Key_Return || t == Qt::Key_Enter)
        if (auto* d = TKvCustomBoiteDeDialogue::BoiteDeDialogueParente(qobject_cast<QWidget*>(AObjet)))
          d->DonnerFocusBouton(TKvBDBouton::KvBOK);
    }
    return QObject::eventFilter(AObjet, AEvent);
  }
};

}  // namespace

TFrameDeSaisieDiverse::TFrameDeSaisieDiverse(QWidget* AOwner) : TKvSkinFrame(AOwner) {
  setObjectName(QStringLiteral("FrameDeSaisieDiverse"));
  resize(396, 96);
  FPanel = new TKvSkinPanel(this);
  FPanel->setObjectName(QStringLiteral("PanelScrollBox"));
  auto* disposition = new QVBoxLayout(FPanel);
  disposition->setContentsMargins(0, 0, 0, 0);
  FScrollBox = new TKvbsSkinScrollBox(FPanel);
  FScrollBox->setObjectName(QStringLiteral("ScrollBoxSaisie"));
  // The contents fill the box; the bars come only when the boxes of a set need them.
  FScrollBox->setWidgetResizable(true);
  disposition->addWidget(FScrollBox);
  FContenu = new QWidget;
  FScrollBox->setWidget(FContenu);
  FCombo = new TKvbsSkinComboBox(FContenu);
  FCombo->setObjectName(QStringLiteral("ComboSaisie"));
  FChaine = new TKvbsSkinEdit(FContenu);
  FChaine->setObjectName(QStringLiteral("EditChaine"));
  FNumerique = new TKvbsSkinNumericEdit(FContenu);
  FNumerique->setObjectName(QStringLiteral("EditNumerique"));
  FDate = new TKvbsSkinDateEdit(FContenu);
  FDate->setObjectName(QStringLiteral("EditDate"));
  auto* entree = new TEntreeVersOK(this);
  FChaine->installEventFilter(entree);
  FNumerique->installEventFilter(entree);
  CacherEditeurs();
}

void TFrameDeSaisieDiverse::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFrame::resizeEvent(AEvent);
  FPanel->setGeometry(rect());
}

void TFrameDeSaisieDiverse::CacherEditeurs() {
  for (QWidget* w : {static_cast<QWidget*>(FCombo), static_cast<QWidget*>(FChaine), static_cast<QWidget*>(FNumerique),
                     static_cast<QWidget*>(FDate)})
    w->hide();
  for (TKvSkinCheckBox* c : FCases) c->hide();
}

void TFrameDeSaisieDiverse::Placer(QWidget* AEditeur, int32_t ALargeur) {
  AEditeur->setGeometry(kGauche, kHaut, ALargeur, kHauteurEditeur);
  AEditeur->show();
}

bool TFrameDeSaisieDiverse::Initialiser(uint8_t AGenre, const TValeurDiverse& AValeur, int32_t ATailleEnsemble,
                                        int32_t ADecalage, const TypeListeString& ANoms) {
  CacherEditeurs();
  FAFocaliser = nullptr;
  if (AGenre > 6 || GenreValeurDiverse(AValeur) != AGenre) return false;
  if (AGenre == 5 && (ATailleEnsemble <= 0 || ATailleEnsemble > kTailleEnsembleMaximale)) return false;
  FGenre = AGenre;
  FTailleEnsemble = ATailleEnsemble;
  FDecalage = ADecalage;
  FNoms.clear();
  for (int32_t i = 0; i < ANoms.Count(); ++i) FNoms.push_back(ANoms.GetVal(i));
  const int32_t largeur = (FScrollBox->width() - 10) * 80 / 100;
  const bool avecNoms = !FNoms.empty();
  switch (AGenre) {
    case 0:
    case 1:
      if (avecNoms) {
        FCombo->ViderSansEvenement();
        for (const std::string& n : FNoms) FCombo->AjouterSansEvenement(QString::fromStdString(n));
        const int64_t index =
            AGenre == 0 ? int64_t{std::get<int32_t>(AValeur)} - ADecalage : int64_t{std::get<uint32_t>(AValeur)};
        FCombo->SelectionnerSansEvenement(
            index >= 0 && index < static_cast<int64_t>(FNoms.size()) ? static_cast<int>(index) : -1);
        Placer(FCombo, largeur);
        FAFocaliser = FCombo;
      } else {
        FNumerique->ValueType = TValueType::vtInteger;
        FNumerique->SetValue(AGenre == 0 ? static_cast<double>(std::get<int32_t>(AValeur))
                                         : static_cast<double>(std::get<uint32_t>(AValeur)));
        Placer(FNumerique, largeur);
        FAFocaliser = FNumerique;
      }
      break;
    case 2:
      FChaine->setText(QString::number(static_cast<qlonglong>(std::get<int64_t>(AValeur))));
      Placer(FChaine, largeur);
      FAFocaliser = FChaine;
      break;
    case 3:
      FNumerique->ValueType = TValueType::vtFloat;
      FNumerique->SetValue(static_cast<double>(std::get<long double>(AValeur)));
      Placer(FNumerique, largeur);
      FAFocaliser = FNumerique;
      break;
    case 4:
      FChaine->setText(QString::fromStdString(std::get<std::string>(AValeur)));
      Placer(FChaine, largeur);
      FAFocaliser = FChaine;
      break;
    case 5: {
      const TypeSetOfByte& ensemble = std::get<TypeSetOfByte>(AValeur);
      if (avecNoms) {
        for (TKvSkinCheckBox* c : FCases) delete c;
        FCases.clear();
        int32_t y = kHaut;
        for (size_t i = 0; i < FNoms.size(); ++i) {
          auto* c = new TKvSkinCheckBox(FContenu);
          c->SetCaption(QString::fromStdString(FNoms[i]));
          c->setGeometry(kGauche, y, largeur, kHauteurCase);
          const int64_t bit = static_cast<int64_t>(i) + ADecalage;
          c->SetCheckedSansEvenement(bit >= 0 && bit <= 255 && ensemble.Contient(static_cast<uint8_t>(bit)));
          c->show();
          FCases.push_back(c);
          y += c->height() + 5;
        }
        FContenu->setMinimumHeight(y);
        resize(width(), HauteurCadreEnsemble(static_cast<int32_t>(FNoms.size()), kHauteurCase, height()));
      } else {
        // Only the set's own bytes count.
        TypeSetOfByte propre;
        EcrireEnsemble(propre, ensemble, ATailleEnsemble);
        std::string texte;
        if (!TEncodageSetOf::EncoderSetOfEnCHaine(texte, propre)) texte.clear();
        FChaine->setText(QString::fromStdString(texte));
        Placer(FChaine, largeur);
        FAFocaliser = FChaine;
      }
      break;
    }
    case 6:
      FDate->SetDateSansEvenement(std::get<TDateTime>(AValeur));
      Placer(FDate, largeur);
      break;
    default:
      break;
  }
  return true;
}

bool TFrameDeSaisieDiverse::LireValeur(TValeurDiverse& AValeur) const {
  const bool avecNoms = !FNoms.empty();
  switch (FGenre) {
    case 0: {
      if (avecNoms) {
        const int64_t index = int64_t{FCombo->currentIndex()} + FDecalage;
        if (FCombo->currentIndex() < 0 || index < 0) return false;
        AValeur = static_cast<int32_t>(index);
        return true;
      }
      AValeur = static_cast<int32_t>(std::trunc(FNumerique->Value()));
      return true;
    }
    case 1:
      if (avecNoms) {
        if (FCombo->currentIndex() < 0) return false;
        AValeur = static_cast<uint32_t>(FCombo->currentIndex());
        return true;
      }
      AValeur = static_cast<uint32_t>(std::max(0.0, std::trunc(FNumerique->Value())));
      return true;
    case 2: {
      int64_t v = 0;
      if (!LireEntier64(FChaine->text().toStdString(), v)) return false;
      AValeur = v;
      return true;
    }
    case 3:
      AValeur = static_cast<long double>(FNumerique->Value());
      return true;
    case 4:
      AValeur = FChaine->text().toStdString();
      return true;
    case 5: {
      TypeSetOfByte lu;
      if (avecNoms) {
        std::vector<bool> coches;
        for (const TKvSkinCheckBox* c : FCases) coches.push_back(c->Checked());
        lu = EnsembleDesCoches(coches, FDecalage);
      } else if (!TEncodageSetOf::DecoderChaineEnSetOf(FChaine->text().toStdString(), lu) || FTailleEnsemble <= 0) {
        return false;
      }
      TypeSetOfByte ecrit =
          std::holds_alternative<TypeSetOfByte>(AValeur) ? std::get<TypeSetOfByte>(AValeur) : TypeSetOfByte{};
      EcrireEnsemble(ecrit, lu, FTailleEnsemble);
      AValeur = ecrit;
      return true;
    }
    case 6:
      AValeur = FDate->Date();
      return true;
    default:
      return true;
  }
}

void TFrameDeSaisieDiverse::showEvent(QShowEvent* AEvent) {
  TKvSkinFrame::showEvent(AEvent);
  if (FAFocaliser && FAFocaliser->isVisible()) FAFocaliser->setFocus(Qt::OtherFocusReason);
  // The scroll box works its bars out again.
  FScrollBox->updateGeometry();
}

bool SaisirValeurDiverse(TKvbsSkinData* ASkinData, TValeurDiverse& AValeur, const std::string& ATitre,
                         int32_t ATailleEnsemble, int32_t ADecalage, const TypeListeString& ANoms, uint8_t AGenre,
                         QWidget* AControleReference) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    JournaliserEchec("Application", "Saisie d'une valeur", "aucun affichage", TGraviteEchec::Avertissement);
    return false;
  }
  TKvSkinBoiteDeDialogue dialogue(
      nullptr, {TKvBDBouton::KvBOK, TKvBDBouton::KvBCancel}, QString::fromStdString(ATitre),
      [](QWidget* AOwner) { return new TFrameDeSaisieDiverse(AOwner); }, ASkinData);
  auto* cadre = dynamic_cast<TFrameDeSaisieDiverse*>(dialogue.Cadre());
  if (!cadre || !cadre->Initialiser(AGenre, AValeur, ATailleEnsemble, ADecalage, ANoms)) return false;
  dialogue.AjusterTaille();
  if (AControleReference) {
    const QRect r(AControleReference->mapToGlobal(QPoint(0, 0)), AControleReference->size());
    dialogue.move(r.left() + (r.width() - dialogue.width()) / 2, r.top() + (r.height() - dialogue.height()) / 2);
  }
  if (dialogue.Executer(true) != 1) return false;
  TValeurDiverse lu = AValeur;
  if (!cadre->LireValeur(lu)) return false;
  AValeur = std::move(lu);
  return true;
}

}  // namespace korvo
