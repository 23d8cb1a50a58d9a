// A SOAP client of another make (python3-zeep) reads the administration WSDL served, its certificate checked, and
// calls the state, journal and users ports over the loopback server.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DossierTemporaire.h"
#include "ExtensionsEssai.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "ServeurDouble.h"
#include "ServeurHttpEssai.h"
#include "http/console/AdministrationHttpServeurZK.h"
#include "http/console/ImplAdminServeurJournalEvenement.h"
#include "http/console/ImplAuxSWEtatServeur.h"
#include "http/soap/TraitementRequeteSoap.h"
#include "http/soap/TraitementRequeteWsdl.h"

namespace korvo::tests {
namespace {

class ZeepPortsAdministration : public ServeurHttpEssai {};

TEST_F(ZeepPortsAdministration, EtatJournalEtMotDePasse) {
  if (!std::filesystem::exists("/usr/bin/python3") ||
      Commande("/usr/bin/python3 -c 'import zeep; print(1)' 2>/dev/null") != "1\n")
    GTEST_SKIP() << "python3-zeep absent";
  TRegistreSoap registre;
  EnregistrerPortsAdministrationServeur(registre, kOptionSoapAvecEspaceDeNoms);
  TInvocateurSoap invocateur(registre);
  TAiguilleurHttp aiguilleur;
  aiguilleur.AjouterLien(GRH_Get, "AdminServeur.wsdl", TTraitementRequeteWsdl::DepuisTexte(registre.Wsdl("/zk")));
  aiguilleur.SetTraitementParDefaut(GRH_Post, std::make_unique<TTraitementRequeteSoap>(&invocateur));

  DossierTemporaire journaux;
  TRef<TAdminServeurJournalEvenement> journal = CreerRef<TAdminServeurJournalEvenement>(journaux.Chemin());
  TServeurDouble serveur;
  serveur.Actif = true;
  TypeClientIP client;
  client.IdentConnexion = 5;
  client.Statut = AutoriseModif;
  client.HeureConnexion = EncoderDateHeure(2026, 3, 9, 8, 5, 0, 0);
  serveur.Clients = {client};
  TRef<TAuxSWEtatServeur> etat = CreerRef<TAuxSWEtatServeur>();
  TRef<IInformationApplication> information(
      CreerRef<TInformationApplication>(TypeVersion::Create({3, 1, 7, 2}, "ZK"), "ZK"));
  // Unregistered on every way out (the server double lives on this frame).
  const TEnregistrementsEssai enregistrements{
      {IAdminJournalEvenement::IID, static_cast<IAdminJournalEvenement*>(journal.get())},
      {IServeur::IID, static_cast<IServeur*>(&serveur)},
      {IAuxSWEtatServeur::IID, static_cast<IAuxSWEtatServeur*>(etat.get())},
      {IInformationApplication::IID, information.get()},
  };

  ASSERT_TRUE(Demarrer(&aiguilleur));
  const std::string url = "https://127.0.0.1:" + std::to_string(Serveur->PortEcoute()) + "/zk/AdminServeur.wsdl";
  const std::string script = std::string(KORVO_DOSSIER_TESTS) + "/appel_zeep_admin.py";
  const std::string sortie = PendantLaBoucle(
      [&] { return Commande("/usr/bin/python3 '" + script + "' '" + url + "' '" + Certificat() + "' 2>&1"); },
      std::chrono::seconds(60));
  for (const char* attendu : {
           "etat=True,False,None,False\n",
           "version=3.1.7.2\n",
           "clients=5:SCC_AutoriseModif:2026-03-09T08:05:00\n",
           "faute=Le mot de passe saisi n'est pas valide.|{http://www.zekora.fr/frahtm/ZKAdminServeur.html}"
           "REMotDePasseNonValide\n",
       })
    EXPECT_NE(sortie.find(attendu), std::string::npos) << attendu << "\n" << sortie;
  // The journal's page, as the console reads it: the event added by the client among the history.
  const size_t debut = sortie.find("journal=");
  ASSERT_NE(debut, std::string::npos) << sortie;
  const std::string page = sortie.substr(debut + 8, sortie.find('\n', debut) - debut - 8);
  EXPECT_TRUE(page.starts_with("<ROOT><JOURNALPRECEDENT>false</JOURNALPRECEDENT>")) << page;
  EXPECT_NE(page.find("<MESSAGE>Appel de zeep é</MESSAGE>"), std::string::npos) << page;
}

}  // namespace
}  // namespace korvo::tests
