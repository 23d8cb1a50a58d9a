// The dialogs over one planning base, offscreen, with their screenshots: the new base from an old one (nearest
// Monday, the options' enabling, no call for an unchanged date, an unreadable date keeping the dialog open), the base
// information (its lines, its caption, the history panel hidden without history) and the verification (no defect
// without the students check, defects found and repaired on Yes, a verifier that raises counting as no defect).
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/ArchivagesEtSauvegardes/NouvelleBaseAncienne.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/AProposBase.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheNouvelleBaseAncienne.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/VerificationBaseIHM.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinDateEdit.h"
#include "MessagesSimplesEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/services/I_ServiceParametresTemps.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

class TServiceTempsEssai : public TObjetInterfacable, public virtual IServiceParametresTemps {
  KORVO_CLASSE(TServiceTempsEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceParametresTemps)
 public:
  TServiceTempsEssai() : TObjetInterfacable(false) {}
  void ModifierPremiereDate(TDateTime ADate, int32_t, bool ADepositionner, bool ASupprimer) override {
    Appels.push_back(TexteDateCourte(ADate) + (ADepositionner ? " D" : " -") + (ASupprimer ? "S" : "-"));
  }
  void ModifierDomaineVerrouillage(const TypeDomaine&) override {}
  void ModifierClotureAutomatique(bool) override {}
  void CloturerLesSemainesEcoulees() override {}
  std::vector<std::string> Appels;
};

class FichesBase : public essai::TEssaiQt {
 protected:
  static void SetUpTestSuite() {
    essai::TEssaiQt::SetUpTestSuite();
    InitialiserRequetesPlanning();
  }
  FichesBase() {
    Xi->CreerArticlesInitiaux(nullptr, false);
    GenererPlanning(*Xi, TProfilPlanning::Echelle(10));
    fs::create_directories(dossier / "bases");
    std::ignore = Net->Creer((dossier / "bases" / "Lycee.zek").string());
    Net->EntrerEtat(ENB_Chargee);
  }
  tests::DossierTemporaire dossier;
  tests::TPileMessagesEssai messages;
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Lycee", TRef<IGestionUtilisateurConnecte>())};
  std::unique_ptr<TNetBaseZK> Net{std::make_unique<TNetBaseZK>(Xi.get())};
  TServiceTempsEssai service;
};

TEST_F(FichesBase, NouvelleBaseLundiLePlusProcheEtOptions) {
  TFicheNouvelleBaseAncienne fiche(Xi.get(), TRef<IServiceParametresTemps>(&service));
  fiche.show();
  EXPECT_EQ(fiche.Caption(), QStringLiteral("Nouvelle base à partir d'une ancienne base..."));
  EXPECT_EQ(fiche.Edit1erLundi()->text().toStdString(), TexteDateCourte(Xi->ParametresTemps->GetPremiereDate()));
  EXPECT_TRUE(fiche.RBConserverCours()->Checked());
  EXPECT_TRUE(fiche.CBDepositionnerCours()->Checked());
  // Thursday 3 September 2015 goes back to Monday 31 August; Friday 4 forward to Monday 7.
  fiche.Edit1erLundi()->SetDate(EncoderDate(2015, 9, 3));
  EXPECT_EQ(fiche.Edit1erLundi()->text(), QStringLiteral("31/08/2015"));
  fiche.Edit1erLundi()->SetDate(EncoderDate(2015, 9, 4));
  EXPECT_EQ(fiche.Edit1erLundi()->text(), QStringLiteral("07/09/2015"));
  fiche.RBSupprimerCours()->SetChecked(true);
  EXPECT_FALSE(fiche.CBDepositionnerCours()->isEnabled());
  fiche.RBConserverCours()->SetChecked(true);
  EXPECT_TRUE(fiche.CBDepositionnerCours()->isEnabled());
  EXPECT_TRUE(fiche.CBDepositionnerCours()->Checked());
  essai::EnregistrerCapture(fiche, "nouvelle_base_ancienne");
  fiche.OKBtnClick();
  EXPECT_EQ(fiche.ResultatModal(), mrOk);
  EXPECT_EQ(service.Appels, std::vector<std::string>{"07/09/2015 D-"});
}

TEST_F(FichesBase, NouvelleBaseDateInchangeeOuIllisible) {
  {
    TFicheNouvelleBaseAncienne fiche(Xi.get(), TRef<IServiceParametresTemps>(&service));
    fiche.RBSupprimerCours()->SetChecked(true);
    fiche.OKBtnClick();
    EXPECT_EQ(fiche.ResultatModal(), mrOk);
    EXPECT_TRUE(service.Appels.empty());
  }
  TFicheNouvelleBaseAncienne fiche(Xi.get(), TRef<IServiceParametresTemps>(&service));
  fiche.show();
  fiche.Edit1erLundi()->setText(QStringLiteral("31/02/2015"));
  fiche.OKBtnClick();
  EXPECT_EQ(fiche.ResultatModal(), 0);
  EXPECT_TRUE(fiche.isVisible());
  ASSERT_EQ(messages.Messages->Messages.size(), 1u);
  EXPECT_EQ(messages.Messages->Messages[0], "''31/02/2015'' n'est pas une date correcte");
  EXPECT_TRUE(service.Appels.empty());
}

TEST_F(FichesBase, InformationsSurLaBase) {
  TAProposBase fiche(Net.get(), Xi.get());
  fiche.show();
  EXPECT_EQ(fiche.Caption(), QStringLiteral("Informations sur Lycee"));
  const std::vector<std::string>& lignes = fiche.Lignes();
  ASSERT_GT(lignes.size(), 10u);
  EXPECT_EQ(lignes[1].rfind("Version de la base :\tZEKORA ", 0), 0u) << lignes[1];
  EXPECT_EQ(lignes[3], "Emplacement :\t\t" + (dossier / "bases").string());
  // No history: the panel hidden.
  EXPECT_TRUE(fiche.PanelHistoImport()->isHidden());
  essai::EnregistrerCapture(fiche, "apropos_base_sans_historique");
  // With one import: the panel shown.
  TypeSourceImportAuto s;
  s.TypeDonnees = "Enseignants";
  s.DateDImport = EncoderDateHeure(2026, 3, 2, 8, 15, 0, 0);
  s.SansErreur = true;
  s.CheminFichier = "/srv/imports/";
  s.NomFichier = "profs.csv";
  Xi->XiSourceImportAuto->CreerArticle(s);
  TAProposBase avec(Net.get(), Xi.get());
  avec.show();
  EXPECT_FALSE(avec.PanelHistoImport()->isHidden());
  EXPECT_EQ(avec.PanelHistoImport()->height(), 18 + 68);
  essai::EnregistrerCapture(avec, "apropos_base_avec_historique");
}

TEST_F(FichesBase, VerificationSansDefautPuisAvecReparation) {
  tests::TJournalCapture journal;
  std::vector<TypeGenreVerificationIHM> genres;
  bool defauts = false;
  TVerificateurBaseIHM verificateur = [&](TypeGenreVerificationIHM AGenre, std::vector<uint32_t>& ACours, bool& AR) {
    genres.push_back(AGenre);
    ACours = {7};
    AR = defauts;
  };
  EXPECT_FALSE(VerifierEtReparerBase(*Xi, verificateur));
  EXPECT_EQ(genres, std::vector<TypeGenreVerificationIHM>{GV_AvecArret});
  ASSERT_EQ(messages.Messages->Messages.size(), 1u);
  EXPECT_EQ(messages.Messages->Messages[0], "Aucun défaut n'a été détecté !");
  // Defects: the question, then the repair on Yes.
  defauts = true;
  genres.clear();
  messages.Messages->Reponses = {mrNo};
  EXPECT_FALSE(VerifierEtReparerBase(*Xi, verificateur));
  EXPECT_EQ(messages.Messages->Messages.back(), "Des défauts ont été détectés !\nVoulez-vous réparer la base ?");
  EXPECT_EQ(genres, std::vector<TypeGenreVerificationIHM>{GV_AvecArret});
  std::vector<uint32_t> repares;
  EXPECT_TRUE(VerifierBaseAvecPatience(*Xi, verificateur, GV_AvecReparation, true, repares));
  EXPECT_EQ(repares, std::vector<uint32_t>{7});
  // A verifier that raises: no defect, journaled.
  const TVerificateurBaseIHM enPanne = [](TypeGenreVerificationIHM, std::vector<uint32_t>&, bool&) {
    throw Exception("service absent");
  };
  EXPECT_FALSE(VerifierBaseIHM(*Xi, enPanne, GV_AvecArret, false));
  EXPECT_FALSE(journal.journaux->Evenements.empty());
}

}  // namespace
}  // namespace korvo
