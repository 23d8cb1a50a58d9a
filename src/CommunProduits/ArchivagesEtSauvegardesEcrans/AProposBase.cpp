#include "CommunProduits/ArchivagesEtSauvegardesEcrans/AProposBase.h"

#include <QtWidgets/QFrame>
#include <filesystem>
#include <memory>

#include "CommunProduits/ArchivagesEtSauvegardes/InformationsBase.h"
#include "CommunProduits/ImportExportEcrans/FrameInformationImportAuto.h"
#include "Librairies/DialoguesKorvo/KvSkinMemo.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Proprietes.h"
#include "planning/stockage/CarteIdentiteZK.h"

namespace korvo {

namespace {

constexpr int kLargeur = 460;
constexpr int kHauteurBoutons = 40;

bool AvecEmplacement() {
  const TRef<IInformationApplication> info = GetInformationApplication();
  const uint8_t genre = info ? info->GetGenreApplication() : GenreApplicationServeur;
  return genre == 0 || genre == GenreApplicationServeur;
}

}  // namespace

TAProposBase::TAProposBase(TNetBase* ANetBase, TBaseXiZK* ABase, QWidget* AOwner)
    : TFicheModaleArchivage(AOwner),
      FMemo(new TKvSkinMemo(this)),
      FPanelHistoImport(new QFrame(this)),
      FPanelBouton(new QFrame(this)),
      FBtnFermer(new TKvbsSkinButton(FPanelBouton)) {
  const std::string chemin = ANetBase ? ANetBase->GetChemin() : std::string();
  const std::filesystem::path fichier(chemin);
  SetCaption(QString::fromStdString(TitreInformationsBase(chemin)));
  TCarteIdentiteZK carte;
  if (ABase) TCarteIdentiteBaseZK::Remplir(carte, ABase, fichier.stem().string());
  const TDateTime ecriture =
      ABase && ABase->ParametresProprietes ? ABase->ParametresProprietes->GetDateDerniereEcriture() : TDateTime();
  FLignes = LignesInformationsBase(carte, ANetBase ? TexteVersionBase(ANetBase->GetVersion()) : std::string(),
                                   TexteDateHeure(ecriture), fichier.parent_path().string(), AvecEmplacement());
  FMemo->setReadOnly(true);
  FMemo->setTabStopDistance(75);
  QStringList lignes;
  for (const std::string& l : FLignes) lignes << QString::fromStdString(l);
  FMemo->setPlainText(lignes.join(QLatin1Char('\n')));
  const int haut = HauteurBandeTitre() + 6;
  const int hauteurMemo = 14 * static_cast<int>(FLignes.size()) + 10;
  FMemo->setGeometry(8, haut, kLargeur - 16, hauteurMemo);
  AjouterHistoriqueImportsAuto(ABase);
  const int hauteurHisto = FPanelHistoImport->isHidden() ? 0 : FPanelHistoImport->height();
  FPanelHistoImport->move(8, haut + hauteurMemo + 4);
  FPanelBouton->setGeometry(0, haut + hauteurMemo + hauteurHisto + 8, kLargeur, kHauteurBoutons);
  FBtnFermer->SetCaption(QStringLiteral("&Fermer"));
  FBtnFermer->SetModalResult(mrOk);
  FBtnFermer->setGeometry(kLargeur - 100, 6, 90, 26);
  FBtnFermer->OnClick = [this](QWidget*) { Fermer(mrOk); };
  resize(kLargeur, haut + hauteurMemo + hauteurHisto + kHauteurBoutons + 12);
}

void TAProposBase::AjouterHistoriqueImportsAuto(TBaseXiZK* ABase) {
  FHistorique = new TFrameInformationImportAuto(FPanelHistoImport, ABase ? ABase->XiSourceImportAuto : nullptr);
  if (FHistorique->NombreLignes() == 0) {
    FPanelHistoImport->hide();
    return;
  }
  FPanelHistoImport->resize(kLargeur - 16, 18 * FHistorique->NombreLignes() + 68);
  FHistorique->setGeometry(FPanelHistoImport->rect());
}

bool AfficherAProposBase() {
  if (!AffichagePossible("A propos de la base")) return false;
  TRef<IListeNetBases> liste = GetListeNetBases();
  TNetBase* net = liste ? liste->NetBaseDuRang(0) : nullptr;
  auto* base = dynamic_cast<TBaseXiZK*>(liste ? liste->BaseXiDuRang(0) : nullptr);
  if (!net || !base) return false;
  auto fiche = std::make_unique<TAProposBase>(net, base);
  fiche->ShowModal();
  return true;
}

}  // namespace korvo
