// A SOAP client of another make (python3-zeep) reads the WSDL served for the test port, its certificate checked, and
// calls every method over the loopback server.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PortSoapEssai.h"
#include "ServeurHttpEssai.h"
#include "http/soap/TraitementRequeteSoap.h"
#include "http/soap/TraitementRequeteWsdl.h"

namespace korvo::tests {
namespace {

class ZeepSoap : public ServeurHttpEssai {};

TEST_F(ZeepSoap, LitLeWsdlEtAppelle) {
  if (!std::filesystem::exists("/usr/bin/python3") ||
      Commande("/usr/bin/python3 -c 'import zeep; print(1)' 2>/dev/null") != "1\n")
    GTEST_SKIP() << "python3-zeep absent";
  TRegistreSoap registre;
  EnregistrerPortEssai(registre);
  TInvocateurSoap invocateur(registre);
  TAiguilleurHttp aiguilleur;
  aiguilleur.AjouterLien(GRH_Get, "AdminServeur.wsdl", TTraitementRequeteWsdl::DepuisTexte(registre.Wsdl("/zk")));
  aiguilleur.SetTraitementParDefaut(GRH_Post, std::make_unique<TTraitementRequeteSoap>(&invocateur));
  ASSERT_TRUE(Demarrer(&aiguilleur));
  const std::string url = "https://127.0.0.1:" + std::to_string(Serveur->PortEcoute()) + "/zk/AdminServeur.wsdl";
  const std::string script = std::string(KORVO_DOSSIER_TESTS) + "/soap/appel_zeep.py";
  const std::string sortie = PendantLaBoucle(
      [&] { return Commande("/usr/bin/python3 '" + script + "' '" + url + "' '" + Certificat() + "' 2>&1"); },
      std::chrono::seconds(60));
  for (const char* attendu : {
           "somme=42\n",
           "salut=Bonjour zeep é\n",
           "inverse=3:4,1:2\n",
           "division=3,2\n",
           "couleur=ceBleu\n",
           "fiche=n,True,5,ceBleu,2026-01-02T03:04:05,06:07:08,8,9,e,b'\\x00\\x01'\n",
           "faute=soapenv:Server|refusé|{http://www.zekora.fr/frahtm/ZKAdminServeur.html}RERefusEssai|7\n",
       })
    EXPECT_NE(sortie.find(attendu), std::string::npos) << attendu << "\n" << sortie;
}

}  // namespace
}  // namespace korvo::tests
