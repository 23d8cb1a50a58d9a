// The backups and archives window on real bases (three lines newest first and the base in service, a restore that
// leaves the base in service byte-identical, connected clients asked about, an archive extracted and displayed under
// its new name) and the settings frame on a double of the administration interface (no base, the backups a day, the
// next archive, the range of archives kept, the read-only debug option), offscreen with their screenshots.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "ArchivageSauvegardeEssai.h"
#include "ArchiveEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheCPArchivageEtSauvegarde.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheListeSauvegardesEtArchives.h"
#include "ExtensionsEssai.h"
#include "JournauxEssai.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/DialoguesKorvo/KvGroupBox.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"
#include "MessagesSimplesEssai.h"
#include "ServeurDouble.h"
#include "ServeurEssai.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "serveur/ErreursActivationDesactivationZKServeur.h"
#include "serveur/ImplGestionTraitementDiffere.h"
#include "serveur/ImplInfosBasePublieeServeur.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

void Dater(const fs::path& AChemin, int AJour) {
  // 3 June 2013 at noon UTC, one day per unit.
  const auto t = std::chrono::system_clock::from_time_t(1370260800 + static_cast<time_t>(AJour - 3) * 86400);
  fs::last_write_time(AChemin, std::chrono::file_clock::from_sys(t));
}

// Refuses while clients are checked for.
class TServeurAvecClients : public tests::TServeurDouble {
  KORVO_CLASSE(TServeurAvecClients, tests::TServeurDouble)
 public:
  void Desactiver(TContexteDesactivation& AContexte) override {
    if (AContexte.FVerifierClients && Clients)
      throw EErreurArretMiseEnServiceClientsConnectesServeurZK("Lycee", TypeNbJetons{});
    Actif = false;
  }
  bool Clients = false;
};

// Lycee.zek in service with Lycee01.sauv (1 June), Lycee02.sauv (3 June) and archives/2013-6-4/Lycee.arch.zip.
class ListeSauvegardes : public essai::TEssaiQt {
 protected:
  static void SetUpTestSuite() {
    essai::TEssaiQt::SetUpTestSuite();
    InitialiserRequetesPlanning();
  }
  ListeSauvegardes() {
    fs::create_directories(s.Dossier / "bases");
    fs::rename(s.FichierPlanning("Lycee.zek"), Courante());
    EXPECT_EQ(OuvrirBaseAffichee(Courante().string(), 0), kBaseAfficheeLue);
    TBaseXiZK* xi = s.Xi(0);
    GenererPlanning(*xi, TProfilPlanning::Echelle(10));
    xi->ParametresSauvegarde->SetRepertoireSauvegarde((s.Dossier / "sauv").string());
    xi->ParametresArchivage->SetRepertoireArchivage((s.Dossier / "archives").string());
    EXPECT_TRUE(EnregistrerBaseAffichee(0));
    Octets = tests::LireFichierEssai(Courante());
    fs::create_directories(s.Dossier / "sauv");
    fs::create_directories(s.Dossier / "archives" / "2013-6-4");
    tests::EcrireFichierEssai(s.Dossier / "sauv" / "Lycee01.sauv", Octets);
    tests::EcrireFichierEssai(s.Dossier / "sauv" / "Lycee02.sauv", Octets);
    tests::EcrireArchiveEssai(s.Dossier / "archives" / "2013-6-4" / "Lycee.arch.zip", {{"Lycee.zek", Octets, {}}});
    Dater(s.Dossier / "sauv" / "Lycee01.sauv", 1);
    Dater(s.Dossier / "sauv" / "Lycee02.sauv", 3);
    Dater(s.Dossier / "archives" / "2013-6-4" / "Lycee.arch.zip", 4);
  }
  ~ListeSauvegardes() override { s.Liste->DechargerToutesLesBases(); }
  fs::path Courante() const { return s.Dossier / "bases" / "Lycee.zek"; }
  std::string Affichee() const {
    TNetBase* base = s.Liste->NetBaseDuRang(0);
    return base && base->EstChargee() ? fs::path(base->GetChemin()).filename().string() : std::string();
  }

  tests::TServeurEssai s;
  tests::TEnregistrementsEssai liste{IListeNetBases::IID, s.Liste.get()};
  tests::TPileMessagesEssai messages;
  TServeurAvecClients serveur;
  TRef<TGestionTraitementDiffere> differe{CreerRef<TGestionTraitementDiffere>()};
  tests::TEnregistrementsEssai composants{{IServeur::IID, static_cast<IServeur*>(&serveur)},
                                          {IGestionTraitementDiffere::IID, differe.get()}};
  std::string Octets;
};

// The text the list's column `ANom` draws on data row `ALigne` (from 1).
QString TexteCellule(TKvSkinListe* AListe, int32_t ALigne, const std::string& ANom) {
  auto* colonne = dynamic_cast<TInfoColonneZKListeSauvegardesEtArchives*>(
      AListe->Grille()->GetColParNum(AListe->GetNumColParNom(ANom)));
  return colonne ? QString::fromStdString(colonne->Texte(ALigne)) : QStringLiteral("<sans colonne>");
}

int32_t LignesDonnees(const TKvSkinListe* AListe) { return AListe->RowCount() - AListe->FixedRows(); }

TEST_F(ListeSauvegardes, TroisLignesLaPlusRecenteDAbordPuisRestauration) {
  serveur.Actif = true;
  TFicheListeSauvegardesEtArchivesServeur fiche;
  fiche.show();
  EXPECT_EQ(fiche.Caption(), QStringLiteral("Liste de sauvegardes et d'archives"));
  TKvSkinListe* l = fiche.ListeArchives();
  TKvSkinListe* actuelle = fiche.ListeBaseActuelle();
  ASSERT_EQ(LignesDonnees(l), 3);
  EXPECT_EQ(TexteCellule(l, 1, "Type"), QStringLiteral("Archive"));
  EXPECT_EQ(TexteCellule(l, 2, "Type"), QStringLiteral("Sauvegarde"));
  EXPECT_EQ(TexteCellule(l, 2, "Date").left(8), QStringLiteral("03/06/13"));
  EXPECT_EQ(TexteCellule(l, 3, "Date").left(8), QStringLiteral("01/06/13"));
  ASSERT_EQ(LignesDonnees(actuelle), 1);
  EXPECT_EQ(TexteCellule(actuelle, 1, "Type"), QStringLiteral("Base actuelle"));
  // The counts of the generated planning, in the backups' lines and the base in service's.
  const QString cours = TexteCellule(actuelle, 1, "DonneesCours");
  EXPECT_NE(cours, QStringLiteral("0"));
  EXPECT_EQ(TexteCellule(l, 2, "DonneesCours"), cours);
  // Nothing selected, no entry; the line chosen is the entry of that rank.
  EXPECT_EQ(fiche.EntreeSelectionnee(), nullptr);
  fiche.SelectionnerLigne(1);
  EXPECT_EQ(fiche.EntreeSelectionnee(), &fiche.Inventaire().EntreeParDate(2));
  TKvSkinPopupMenu* menu = fiche.ConstruireMenu();
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Ouvrir"));
  essai::EnregistrerCapture(fiche, "liste_sauvegardes_et_archives");
  // Clients connected: asked, No changes nothing.
  serveur.Clients = true;
  messages.Messages->Reponses = {mrNo};
  fiche.SelectionnerLigne(1);
  fiche.BtnRestauBaseClick();
  EXPECT_TRUE(serveur.Actif);
  EXPECT_TRUE(fiche.isVisible());
  EXPECT_FALSE(differe->EnAttente());
  // Yes: out of service, the restore queued, the window closed with OK; run once nothing else is open.
  messages.Messages->Reponses = {mrYes};
  fiche.BtnRestauBaseClick();
  EXPECT_FALSE(serveur.Actif);
  EXPECT_EQ(fiche.ResultatModal(), mrOk);
  EXPECT_TRUE(differe->EnAttente());
  EXPECT_TRUE(differe->EtapeSuivante());
  EXPECT_EQ(Affichee(), "Lycee_SauvegardeDu03-06-2013.zek");
  EXPECT_EQ(tests::LireFichierEssai(Courante()), Octets);
}

TEST_F(ListeSauvegardes, ArchiveExtraiteEtRenommee) {
  TFicheListeSauvegardesEtArchivesServeur fiche;
  fiche.show();
  fiche.SelectionnerLigne(0);
  fiche.BtnRestauBaseClick();
  EXPECT_EQ(fiche.ResultatModal(), mrOk);
  EXPECT_TRUE(differe->EtapeSuivante());
  EXPECT_TRUE(fs::exists(s.Dossier / "archives" / "2013-6-4" / "Lycee.zek"));
  EXPECT_EQ(Affichee(), "Lycee_ArchiveDu04-06-2013.zek");
  EXPECT_EQ(tests::LireFichierEssai(Courante()), Octets);
}

// Its writes refused, as by a base without rights.
class TAdminRefus : public tests::TAdminArchivageSauvegardeEssai {
  KORVO_CLASSE(TAdminRefus, tests::TAdminArchivageSauvegardeEssai)
 public:
  void SetParametresArchivage(const TypeParametresArchivage&) override { throw Exception("droits insuffisants"); }
};

class EssaiQtParametres : public essai::TEssaiQt {};

class ParametresSauvegarde : public essai::TEssaiQt {
 protected:
  ParametresSauvegarde() {
    admin.Sauvegarde.FrequenceSauvegarde = 1;
    admin.Sauvegarde.RepertoireSauvegarde = "/srv/zekora/sauvegardes";
    admin.Archivage.RepertoireArchivage = "/srv/zekora/archives";
    admin.Archivage.HeureArchivage = EncoderHeure(22, 30, 0, 0);
    admin.Archivage.NombreArchivesMax = 7;
    admin.Archivage.AvecPhoto = true;
    admin.PeriodeEnHeures = 24;
  }
  ~ParametresSauvegarde() override { OptionsDebugZK().SauvegardeServeurChangementInterdit = false; }
  TGestionnaireInvocateursMultiples evenements;
  TRef<TImplInfosBasePublieeServeur> infos{CreerRef<TImplInfosBasePublieeServeur>(evenements)};
  tests::TAdminArchivageSauvegardeEssai admin;
  tests::TEnregistrementsEssai composants{
      {IInfosBasePublieeServeur::IID, infos.get()},
      {IAdminGestionArchivageSauvegarde::IID, static_cast<IAdminGestionArchivageSauvegarde*>(&admin)}};
  tests::TPileMessagesEssai messages;
};

TEST_F(ParametresSauvegarde, SansBaseSeulementLExplication) {
  TFicheArchivageEtSauvegarde fiche;
  fiche.show();
  EXPECT_FALSE(fiche.Cadre()->LabelPasDeBase()->isHidden());
  EXPECT_TRUE(fiche.Cadre()->PanelSauvegarde()->isHidden());
  EXPECT_TRUE(fiche.Cadre()->PanelArchivage()->isHidden());
  EXPECT_TRUE(fiche.Cadre()->BtnRestaurerBase()->isHidden());
  essai::EnregistrerCapture(fiche, "parametres_sans_base");
}

TEST_F(ParametresSauvegarde, FrequenceHeureEtNombreDArchives) {
  infos->SetChargee(true);
  admin.VerdictSauvegarde = "absent";
  TFicheArchivageEtSauvegarde fiche;
  fiche.show();
  TFicheCPArchivageEtSauvegarde* cadre = fiche.Cadre();
  EXPECT_EQ(cadre->LabelFreq()->text(), QStringLiteral("(soit 1 sauvegarde)"));
  EXPECT_EQ(cadre->ComboBoxFrequenceSauvegardes()->currentIndex(), 5);
  EXPECT_EQ(cadre->PanelHoraireArchivage()->text(), QStringLiteral("22:30"));
  EXPECT_EQ(cadre->LabelRepertoireDestinationSauv()->text(),
            QStringLiteral("Répertoire de destination non accessible"));
  EXPECT_FALSE(cadre->BoutonReinitSauvegarde()->isHidden());
  EXPECT_TRUE(cadre->CBPhotos()->Checked());
  EXPECT_FALSE(cadre->CBActiverDesactiverSauvegarde()->isHidden());
  essai::EnregistrerCapture(fiche, "parametres_sauvegarde_archivage");
  cadre->ComboBoxFrequenceSauvegardes()->setCurrentIndex(2);
  EXPECT_EQ(admin.Sauvegarde.FrequenceSauvegarde, 6);
  EXPECT_EQ(cadre->LabelFreq()->text(), QStringLiteral("(soit 6 sauvegardes)"));
  // 07:00 entered at 09:00: tomorrow; 10:00: today.
  const TDateTime neufHeures = EncoderDateHeure(2015, 9, 3, 9, 0, 0, 0);
  cadre->AccepterHeureArchivage(EncoderHeure(7, 0, 0, 0), "07:00", neufHeures);
  EXPECT_EQ(admin.Archivage.DateProchainArchivage, EncoderDateHeure(2015, 9, 4, 7, 0, 0, 0));
  EXPECT_EQ(cadre->PanelHoraireArchivage()->text(), QStringLiteral("07:00"));
  cadre->AccepterHeureArchivage(EncoderHeure(10, 0, 0, 0), "10:00", neufHeures);
  EXPECT_EQ(admin.Archivage.DateProchainArchivage, EncoderDateHeure(2015, 9, 3, 10, 0, 0, 0));
  // 0 and 31 refused with the range message; 12 accepted; a text, the conversion message.
  for (const char* refuse : {"0", "31"}) {
    cadre->AccepterNombreArchives(refuse);
    EXPECT_EQ(messages.Messages->Messages.back(),
              "Valeur invalide : vous devez saisir une valeur comprise entre 1 et 30.");
    EXPECT_EQ(admin.Archivage.NombreArchivesMax, 7);
  }
  cadre->AccepterNombreArchives("ab");
  EXPECT_EQ(messages.Messages->Messages.back(), "''ab'' n'est pas une valeur entière valide");
  cadre->AccepterNombreArchives("12");
  EXPECT_EQ(admin.Archivage.NombreArchivesMax, 12);
  EXPECT_EQ(cadre->PanelNbArchivesConservees()->text(), QStringLiteral("12"));
  // A local folder is accepted under the system service too.
  SetModeServiceSysteme(true);
  cadre->AccepterRepertoire(2, " /tmp ");
  SetModeServiceSysteme(false);
  EXPECT_EQ(admin.Archivage.RepertoireArchivage, "/tmp");
}

TEST_F(ParametresSauvegarde, ChangementInterditToutDesactive) {
  infos->SetChargee(true);
  OptionsDebugZK().SauvegardeServeurChangementInterdit = true;
  TFicheArchivageEtSauvegarde fiche;
  fiche.show();
  TFicheCPArchivageEtSauvegarde* cadre = fiche.Cadre();
  EXPECT_FALSE(cadre->PanelSauvegardeEtArchivage()->isEnabled());
  EXPECT_FALSE(cadre->ComboBoxFrequenceSauvegardes()->isEnabled());
  EXPECT_FALSE(cadre->LabelParametresLectureSeule()->isHidden());
  admin.Appels.clear();
  cadre->ReinitSauvegardeClick();
  cadre->ReinitArchivageClick();
  cadre->BtnDefautClick();
  EXPECT_TRUE(admin.Appels.empty());
  essai::EnregistrerCapture(fiche, "parametres_changement_interdit");
}

TEST_F(EssaiQtParametres, EcritureRefuseeValeurInchangee) {
  TGestionnaireInvocateursMultiples evenements;
  TRef<TImplInfosBasePublieeServeur> infos(CreerRef<TImplInfosBasePublieeServeur>(evenements));
  infos->SetChargee(true);
  TAdminRefus refus;
  refus.Archivage.NombreArchivesMax = 7;
  tests::TEnregistrementsEssai composants{
      {IInfosBasePublieeServeur::IID, infos.get()},
      {IAdminGestionArchivageSauvegarde::IID, static_cast<IAdminGestionArchivageSauvegarde*>(&refus)}};
  tests::TPileMessagesEssai messages;
  tests::TJournalCapture journal;
  TFicheCPArchivageEtSauvegarde cadre;
  cadre.AccepterNombreArchives("12");
  EXPECT_EQ(refus.Archivage.NombreArchivesMax, 7);
  EXPECT_EQ(cadre.PanelNbArchivesConservees()->text(), QStringLiteral("7"));
  EXPECT_FALSE(journal.journaux->Evenements.empty());
}

}  // namespace
}  // namespace korvo
