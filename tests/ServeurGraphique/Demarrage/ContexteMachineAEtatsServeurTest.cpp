// The program's side of the state machine on a registered user base: a data server found by its GUID and read, made
// the current one, its associated machine reset to this one and its listen address set through the user base's
// service, a login mapped to its user; the drive of a base file by the drive type (a network one is not a fixed local
// drive); no system service without its parameters; an empty list of bases has nothing to serve.
#include "ServeurGraphique/Demarrage/ContexteMachineAEtatsServeur.h"

#include <gtest/gtest.h>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "ExtensionsEssai.h"
#include "Librairies/LibrairiesKorvo/Fichiers/DisqueVolumeInformations.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "serveur/InstanciateurBaseServeur.h"

namespace korvo {
namespace {

uint32_t LecteurReseau(std::string_view) { return DRIVE_REMOTE; }
uint32_t LecteurFixe(std::string_view) { return DRIVE_FIXED; }

class ContexteMachineAEtatsServeur : public testing::Test {
 protected:
  ContexteMachineAEtatsServeur() { FBase->CreerArticlesInitiaux(false); }

  tests::DossierTemporaire FDossier;
  tests::TCleInstallationEssai FCle{FDossier.Chemin()};
  tests::TBaseUTIEssai FBase;
  TRef<tests::TBaseEnregistree> FEnregistree{CreerRef<tests::TBaseEnregistree>(FBase.Xi.get())};
  tests::TEnregistrementsEssai FEnregistrements{IGestionBaseUtilisateurs::IID,
                                                static_cast<IGestionBaseUtilisateurs*>(FEnregistree.get())};
  TGestionnaireInvocateursMultiples FApplication;
  TRef<TListeNetBases> FListe = CreerRef<TListeNetBases>(8, CreerRef<TInstanciateurBaseServeur>(FApplication).get());
  std::vector<std::string> FArrets;
  TContexteMachineAEtatsServeur FContexte{
      [this](const std::string& titre, const std::string& message) { FArrets.push_back(titre + "|" + message); },
      "{CLE}", *FListe};
};

TEST_F(ContexteMachineAEtatsServeur, ServeurDeDonneesDeLaBaseDesUtilisateurs) {
  FBase.Serveurs()->SetMonoServeur(false);
  uint32_t cree = 0;
  GetServiceServeurDonnees(FBase.Xi.get())->Creer("Lycée", cree);
  TypeServeurDonnees enregistrement;
  ASSERT_TRUE(FContexte.LireServeurDonnees(cree, enregistrement));
  // The controller gives the GUID.
  enregistrement.GUID = "{0B7B7C36-5E11-4C8B-9E0A-3E0F4D2A1C55}";
  FBase.Serveurs()->ModifierArticle(cree, enregistrement);
  uint32_t numero = 0;
  ASSERT_TRUE(FContexte.ChercherServeurDonnees(enregistrement.GUID, numero));
  EXPECT_EQ(numero, cree);
  EXPECT_FALSE(FContexte.ChercherServeurDonnees("{00000000-0000-0000-0000-000000000000}", numero));
  FContexte.DefinirServeurDonneesCourant(cree);
  EXPECT_EQ(FBase.Xi->IdentifiantServeurDonneesCourant(), enregistrement.GUID);
  FContexte.ReinitialiserPosteAssocie(cree);
  FContexte.DefinirAdresseEcoute(cree, "127.0.0.1");
  ASSERT_TRUE(FContexte.LireServeurDonnees(cree, enregistrement));
  EXPECT_EQ(enregistrement.ParametresPublication.NomMachineLocal, GetNomDnsMachine());
  EXPECT_EQ(enregistrement.ParametresPublication.AdressesIPLocale, ListerAdressesIpLocales());
  EXPECT_EQ(enregistrement.ParametresPublication.AdresseIPEcoute, "127.0.0.1");
  FContexte.DefinirAdresseEcoute(cree, "");
  ASSERT_TRUE(FContexte.LireServeurDonnees(cree, enregistrement));
  EXPECT_TRUE(enregistrement.ParametresPublication.AdresseIPEcoute.empty());
  EXPECT_EQ(FContexte.NumeroUtilisateurDeLogin(TypeLoginChiffre::De("SPR")), FBase.Utilisateurs()->NumeroSuperviseur());
  EXPECT_EQ(FContexte.NumeroUtilisateurDeLogin(TypeLoginChiffre()), 0u);
  EXPECT_EQ(FContexte.ClePlanning(), "{CLE}");
  FContexte.ArretCritique("titre", "message");
  EXPECT_EQ(FArrets, std::vector<std::string>{"titre|message"});
}

TEST_F(ContexteMachineAEtatsServeur, LecteurServiceEtBaseAbsente) {
  DoublerTypeLecteur(&LecteurReseau);
  EXPECT_FALSE(FContexte.EstSurLecteurLocalFixe((FDossier / "Lycée.zek").string()));
  DoublerTypeLecteur(&LecteurFixe);
  EXPECT_TRUE(FContexte.EstSurLecteurLocalFixe((FDossier / "Lycée.zek").string()));
  DoublerTypeLecteur(nullptr);
  EXPECT_FALSE(FContexte.ServiceInstalle());
  EXPECT_FALSE(FContexte.BaseUtilisable());
  EXPECT_FALSE(FContexte.BaseServable());
}

}  // namespace
}  // namespace korvo
