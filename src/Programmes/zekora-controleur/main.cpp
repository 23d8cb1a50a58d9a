// zekora-controleur: the controller of the product (see Controleur/Controleur.h).
//
//   zekora-controleur [--dossier <chemin>] [--port-tcp <port>] [--port-udp <port>] [--adresse <adresse>]
//                     [--fichier-pret <chemin>]
//   zekora-controleur [--dossier <chemin>] --definir-mot-de-passe-superviseur   (the password on standard input)
//   zekora-controleur [--dossier <chemin>] --emettre-jeton-serveur <GUID>
//
// Port 0 takes any free port. The ready file is written once the controller listens (both ports and the
// certificate's fingerprint). SIGTERM and SIGINT end it through its loop; exit status 0 then. Status 2: bad usage;
// 1: a failure (said on the standard error).
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "Controleur/Controleur.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "bases/Bases.h"
#include "platform/BoucleEvenements.h"
#include "platform/RemplacementFichier.h"

using namespace korvo;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage : zekora-controleur [--dossier <chemin>] [--port-tcp <port>] [--port-udp <port>] "
               "[--adresse <adresse>] [--fichier-pret <chemin>]\n"
               "        zekora-controleur [--dossier <chemin>] --definir-mot-de-passe-superviseur "
               "(mot de passe sur l'entrée standard)\n"
               "        zekora-controleur [--dossier <chemin>] --emettre-jeton-serveur <GUID>\n");
  return 2;
}

int Servir(const TParametresControleur& parametres, const std::string& fichierPret) {
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  boucle.EcouterSignauxTerminaison();
  TProprio<TControleur> controleur(Creer<TControleur>(parametres));
  controleur->Demarrer();
  // The warning of a controller without the supervisor's password reaches the standard error through the network
  // journal's fallback (no event journal here).
  if (!fichierPret.empty()) {
    std::string erreur;
    if (!plateforme::PublierFichier(fichierPret, controleur->TextePret(), &erreur, 0600)) {
      std::fprintf(stderr, "fichier prêt %s : %s\n", fichierPret.c_str(), erreur.c_str());
      return 1;
    }
  }
  while (!boucle.Terminee()) boucle.GererMessage();
  controleur->Arreter();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  TParametresControleur parametres;
  std::string fichierPret, guid;
  bool motDePasse = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto valeur = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    std::optional<std::string> v;
    if (a == "--definir-mot-de-passe-superviseur") {
      motDePasse = true;
      continue;
    }
    if (a != "--dossier" && a != "--port-tcp" && a != "--port-udp" && a != "--adresse" && a != "--fichier-pret" &&
        a != "--emettre-jeton-serveur")
      return Usage();
    if (!(v = valeur())) return Usage();
    if (a == "--dossier")
      parametres.Dossier = *v;
    else if (a == "--port-tcp")
      parametres.PortTcp = *v;
    else if (a == "--port-udp")
      parametres.PortUdp = *v;
    else if (a == "--adresse")
      parametres.Adresse = *v;
    else if (a == "--fichier-pret")
      fichierPret = *v;
    else
      guid = *v;
  }
  if (motDePasse && !guid.empty()) return Usage();
  if (parametres.Dossier.empty()) parametres.Dossier = DossierControleurParDefaut();
  InitialiserFondation();
  InitialiserBases();
  int code = 0;
  try {
    if (motDePasse) {
      // Never from the command line: the standard input, one line.
      std::string texte;
      if (isatty(STDIN_FILENO)) std::fprintf(stderr, "Mot de passe du superviseur : ");
      std::getline(std::cin, texte);
      if (!texte.empty() && texte.back() == '\r') texte.pop_back();
      DefinirMotDePasseSuperviseur(parametres.Dossier, texte);
      std::fprintf(stderr, "Mot de passe du superviseur défini.\n");
    } else if (!guid.empty()) {
      std::printf("%s\n", EmettreCredentielServeur(parametres.Dossier, guid).c_str());
    } else {
      code = Servir(parametres, fichierPret);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zekora-controleur : %s\n", e.what());
    code = 1;
  }
  FinaliserFondation();
  return code;
}
