// serveuressai: a test data server for clientessai. It listens on one address over TLS (its certificate made in
// the given folder at first start), admits guest logins, runs the test orders, and serves the bootstrap list and a
// published list holding the test service IServiceEssai for planning clients. It prints its port and certificate
// fingerprint, then serves until SIGTERM, SIGINT or the given duration.
//   serveuressai --certificats <dossier> [--adresse 127.0.0.1] [--port 0] [--duree <ms>]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/KvServeurDonnees.h"
#include "Librairies/ReseauKorvo/OrdresEssai.h"
#include "Librairies/ReseauKorvo/ServicesEssai.h"
#include "platform/BoucleEvenements.h"

using namespace korvo;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage : serveuressai --certificats <dossier> [--adresse <adresse>] [--port <port>] [--duree <ms>]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dossier, adresse = "127.0.0.1", port = "0";
  int duree = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto valeur = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--certificats")
      dossier = valeur();
    else if (a == "--adresse")
      adresse = valeur();
    else if (a == "--port")
      port = valeur();
    else if (a == "--duree")
      duree = std::atoi(valeur().c_str());
    else
      return Usage();
  }
  if (dossier.empty()) return Usage();
  InitialiserFondation();
  InitialiserOrdresEssai();
  int code = 0;
  {
    TServeurServicesEssai services;
    auto serveur = CreerProprio<TKvServeurDonnees>();
    serveur->CoteTcp().Parametres().DossierCertificat = dossier;
    serveur->SetNomApplication("ZK");
    serveur->SetAdresseEcoute(adresse);
    serveur->SetPort(port);
    serveur->Login().Parametres().InviteAutorise = true;
    auto& boucle = plateforme::TBoucleEvenements::Principale();
    try {
      TContexteActivation contexte;
      serveur->Activer(contexte);
      boucle.EcouterSignauxTerminaison();
      std::printf("PORT %u\nEMPREINTE %s\n", serveur->CoteTcp().PortEcoute(),
                  TexteEmpreinteSha256(serveur->CoteTcp().EmpreinteCertificat()).c_str());
      std::fflush(stdout);
      if (duree > 0)
        boucle.ProgrammerMinuterie(
            std::chrono::milliseconds(duree), [&] { boucle.DemanderTerminaison(); }, false);
      while (!boucle.Terminee()) boucle.AttendreUnMessage();
      boucle.ArreterEcouteSignaux();
      TContexteDesactivation arret;
      serveur->TKvServeur::Desactiver(arret, true);
    } catch (const Exception& e) {
      std::fprintf(stderr, "%s\n", e.Message().c_str());
      code = 1;
    }
  }
  FinaliserFondation();
  return code;
}
