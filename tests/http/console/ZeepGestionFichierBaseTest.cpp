// A SOAP client of another make (python3-zeep) reads the administration WSDL served and calls the base-file ports
// over the loopback server: records, days by name, an array of categories, base64 bytes, the remotable exception of
// an existing file and a new base with its grid.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ExtensionsEssai.h"
#include "ServeurHttpEssai.h"
#include "bases/GestionnaireRepertoire.h"
#include "http/console/AdministrationHttpServeurZK.h"
#include "http/soap/TraitementRequeteSoap.h"
#include "http/soap/TraitementRequeteWsdl.h"
#include "serveur/ImplAuxSWGestionFichierBase.h"

namespace korvo::tests {
namespace {

// Answers fixed values, writes down the categories and the preparation of a new base (refused: in service).
class TOuvrierFichiersEssai : public TObjetInterfacable, public virtual IAuxSWGestionFichierBase {
  KORVO_CLASSE(TOuvrierFichiersEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAuxSWGestionFichierBase)
 public:
  TOuvrierFichiersEssai() : TObjetInterfacable(false) {}
  void NouvelleBase(const std::string& nom, bool) override {
    throw REFichierDejaExistant("Le fichier " + nom + " existe déjà");
  }
  void ChargerBase(const std::string&) override {}
  void Enregistrer() override {}
  void EnregistrerSous(const std::string&) override {}
  void Renommer(const std::string&, const std::string&) override {}
  std::vector<uint8_t> EcrireCopieBase() override { return {'Z', 'e', 'k', 0, 0xFF}; }
  std::string GetBases(const std::vector<std::string>& categories) override {
    std::string t;
    for (const std::string& c : categories) t += (t.empty() ? "" : ",") + c;
    return "<BASES>" + t + "</BASES>";
  }
  std::string GetCarteIdentiteBase(const std::string&) override { return {}; }
  void GererRepertoire(const std::string&, const std::string&, const std::string&) override {}
  void SupprimerRepertoire(const std::string&) override {}
  void SupprimerBase(const std::string&) override {}
  void RemplacerBaseCourante(const std::string&, const std::string&, const std::string&) override {}
  void GererErreurBaseCourante(const std::string&) override {}
  void GetInfosDeconnexionAutomatique(bool&, uint32_t&) override {}
  void FabriquerZipPreparationAnneeSuivante(bool) override {}
  std::string TelechargerBase(const std::string&, TStream&) override { return {}; }
  bool PreparerNouvelleBase(TPileActions&) override {
    ++Preparations;
    return false;
  }
  int Preparations = 0;
};

class ZeepGestionFichierBase : public ServeurHttpEssai {};

TEST_F(ZeepGestionFichierBase, GrilleBasesCopieEtNouvelleBase) {
  if (!std::filesystem::exists("/usr/bin/python3") ||
      Commande("/usr/bin/python3 -c 'import zeep; print(1)' 2>/dev/null") != "1\n")
    GTEST_SKIP() << "python3-zeep absent";
  TRegistreSoap registre;
  EnregistrerPortsAdministrationServeur(registre, kOptionSoapAvecEspaceDeNoms);
  TInvocateurSoap invocateur(registre);
  TAiguilleurHttp aiguilleur;
  aiguilleur.AjouterLien(GRH_Get, "AdminServeur.wsdl", TTraitementRequeteWsdl::DepuisTexte(registre.Wsdl("/zk")));
  aiguilleur.SetTraitementParDefaut(GRH_Post, std::make_unique<TTraitementRequeteSoap>(&invocateur));

  TOuvrierFichiersEssai ouvrier;
  TRef<TGestionnaireRepertoire> repertoires = CreerRef<TGestionnaireRepertoire>(nullptr);
  const TEnregistrementsEssai enregistrements{
      {IAuxSWGestionFichierBase::IID, static_cast<IAuxSWGestionFichierBase*>(&ouvrier)},
      {IGestionnaireRepertoire::IID, static_cast<IGestionnaireRepertoire*>(repertoires.get())},
  };

  ASSERT_TRUE(Demarrer(&aiguilleur));
  const std::string url = "https://127.0.0.1:" + std::to_string(Serveur->PortEcoute()) + "/zk/AdminServeur.wsdl";
  const std::string script = std::string(KORVO_DOSSIER_TESTS) + "/appel_zeep_fichiers.py";
  const std::string sortie = PendantLaBoucle(
      [&] { return Commande("/usr/bin/python3 '" + script + "' '" + url + "' '" + Certificat() + "' 2>&1"); },
      std::chrono::seconds(60));
  for (const char* attendu : {
           "grille=ZK_Lundi:True,ZK_Mardi:True,ZK_Mercredi:True,ZK_Jeudi:True,ZK_Vendredi:True,ZK_Samedi:True,"
           "ZK_Dimanche:False|10|2\n",
           "bases=<BASES>CATBASES,CATSAUV</BASES>\n",
           "copie=5a656b00ff\n",
           "faute=Le fichier Lycee.zek existe déjà|{http://www.zekora.fr/frahtm/ZKAdminServeur.html}"
           "REFichierDejaExistant\n",
           "nouvelle=ok\n",
       })
    EXPECT_NE(sortie.find(attendu), std::string::npos) << attendu << "\n" << sortie;
  EXPECT_EQ(ouvrier.Preparations, 1);
}

}  // namespace
}  // namespace korvo::tests
