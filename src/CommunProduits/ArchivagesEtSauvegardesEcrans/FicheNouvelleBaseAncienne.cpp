#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheNouvelleBaseAncienne.h"

#include <QtWidgets/QLabel>
#include <memory>

#include "CommunProduits/ArchivagesEtSauvegardes/NouvelleBaseAncienne.h"
#include "Librairies/DialoguesKorvo/KvGroupBox.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinDateEdit.h"
#include "Librairies/DialoguesKorvo/Patience.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/ListeNetBases.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/services/I_ServiceParametresTemps.h"
#include "serialisation/Valeurs/Calendrier.h"

namespace korvo {

namespace {

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }

TDateTime PremiereDate(TBaseXiZK* ABase) {
  return ABase && ABase->ParametresTemps ? ABase->ParametresTemps->GetPremiereDate() : TDateTime();
}

}  // namespace

TFicheNouvelleBaseAncienne::TFicheNouvelleBaseAncienne(TBaseXiZK* ABase, TRef<IServiceParametresTemps> AService,
                                                       QWidget* AOwner)
    : TFicheModaleArchivage(AOwner),
      FBase(ABase),
      FService(std::move(AService)),
      FGroupBox1(new TKvSkinGroupBox(this)),
      FLabel1erLundi(new QLabel(FGroupBox1)),
      FEdit1erLundi(new TKvbsSkinDateEdit(FGroupBox1)),
      FGroupBox2(new TKvSkinGroupBox(this)),
      FLabelSupprimer(new QLabel(FGroupBox2)),
      FRBConserverCours(new TKvSkinRadioButton(FGroupBox2)),
      FCBDepositionnerCours(new TKvSkinCheckBox(FGroupBox2)),
      FRBSupprimerCours(new TKvSkinRadioButton(FGroupBox2)),
      FOKBtn(new TKvbsSkinButton(this)),
      FCancelBtn(new TKvbsSkinButton(this)) {
  SetCaption(Q(FicheNouvelleBaseAncienne_RS_Titre));
  const int haut = HauteurBandeTitre() + 8;
  FGroupBox1->SetCaption(Q(FicheNouvelleBaseAncienne_RS_PremierJour));
  FGroupBox1->setGeometry(10, haut, 400, 60);
  FLabel1erLundi->setText(Q(FicheNouvelleBaseAncienne_RS_PremierLundi));
  FLabel1erLundi->setGeometry(12, 26, 230, 20);
  FEdit1erLundi->setGeometry(250, 24, 130, 22);
  FGroupBox2->SetCaption(Q(FicheNouvelleBaseAncienne_RS_Options));
  FGroupBox2->setGeometry(10, haut + 70, 400, 140);
  FLabelSupprimer->setText(Q(FicheNouvelleBaseAncienne_RS_Supprimes));
  FLabelSupprimer->setWordWrap(true);
  FLabelSupprimer->setGeometry(12, 22, 376, 34);
  FRBConserverCours->SetCaption(Q(FicheNouvelleBaseAncienne_RS_Conserver));
  FRBConserverCours->setGeometry(12, 60, 376, 20);
  FCBDepositionnerCours->SetCaption(Q(FicheNouvelleBaseAncienne_RS_Depositionner));
  FCBDepositionnerCours->setGeometry(36, 82, 350, 20);
  FRBSupprimerCours->SetCaption(Q(FicheNouvelleBaseAncienne_RS_Supprimer));
  FRBSupprimerCours->setGeometry(12, 106, 376, 20);
  FOKBtn->SetCaption(Q(FicheNouvelleBaseAncienne_RS_Valider));
  FOKBtn->SetModalResult(mrOk);
  FOKBtn->setGeometry(220, haut + 222, 90, 26);
  FCancelBtn->SetCaption(Q(FicheNouvelleBaseAncienne_RS_Annuler));
  FCancelBtn->SetModalResult(mrCancel);
  FCancelBtn->setGeometry(320, haut + 222, 90, 26);
  resize(420, haut + 260);

  FEdit1erLundi->setEnabled(true);
  FEdit1erLundi->SetDateSansEvenement(PremiereDate(FBase));
  FRBConserverCours->SetCheckedSansEvenement(true);
  FCBDepositionnerCours->SetCheckedSansEvenement(true);
  FRBConserverCours->OnClick = [this](QWidget*) { RBClick(); };
  FRBSupprimerCours->OnClick = [this](QWidget*) { RBClick(); };
  FEdit1erLundi->OnDateChange = [this](TKvbsSkinDateEdit*) { Edit1erLundiDateChange(); };
  FOKBtn->OnClick = [this](QWidget*) { OKBtnClick(); };
  FCancelBtn->OnClick = [this](QWidget*) { Fermer(mrCancel); };
}

void TFicheNouvelleBaseAncienne::RBClick() { FCBDepositionnerCours->setEnabled(FRBConserverCours->Checked()); }

void TFicheNouvelleBaseAncienne::Edit1erLundiDateChange() {
  const TDateTime lundi = TMethodesCalendrier::LundiLePlusProche(FEdit1erLundi->Date());
  if (lundi != FEdit1erLundi->Date()) FEdit1erLundi->SetDateSansEvenement(lundi);
}

void TFicheNouvelleBaseAncienne::OKBtnClick() {
  const std::string texte = FEdit1erLundi->text().toStdString();
  TDateTime date;
  if (!LireDateCourte(texte, date)) {
    AfficherMessageSimple(true, Format(FicheNouvelleBaseAncienne_RS_DateIncorrecte, {texte}), {},
                          GenreMessageInformation, BoutonFermer);
    return;
  }
  const bool supprimer = FRBSupprimerCours->Checked();
  const bool depositionner = FCBDepositionnerCours->Checked();
  FairePatienterStandard(LireChaine(FicheNouvelleBaseAncienne_RS_Traitement), [&] {
    try {
      TRef<IServiceParametresTemps> service = FService ? FService : ServiceDeBase<IServiceParametresTemps>(*FBase);
      std::ignore = AppliquerNouvellePremiereDate(*service, PremiereDate(FBase), date, supprimer, depositionner);
    } catch (...) {
      JournaliserExceptionCourante("Base", LireChaine(FicheNouvelleBaseAncienne_RS_Titre));
    }
  });
  Fermer(mrOk);
}

bool AfficherNouvelleBaseAncienne() {
  if (!AffichagePossible(LireChaine(FicheNouvelleBaseAncienne_RS_Titre))) return false;
  auto* base = dynamic_cast<TBaseXiZK*>(GetListeNetBases() ? GetListeNetBases()->BaseXiDuRang(0) : nullptr);
  if (!base) return false;
  auto fiche = std::make_unique<TFicheNouvelleBaseAncienne>(base);
  return fiche->ShowModal() == mrOk;
}

}  // namespace korvo
