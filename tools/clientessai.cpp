// clientessai: connects to a data server over TLS with a pinned certificate fingerprint, prints its
// PRESENTATION, identifies itself and prints the answer, logs in when asked (the password is read from the
// environment variable KORVO_MOT_DE_PASSE, else from the first line of the standard input, never from the
// command line), then sends MAINTIEN, a raw frame read from a file, the test order TPremierOrdre (waiting for its
// answer), or calls the published test service (its proxy list filled from the server for planning clients, then
// IServiceEssai.Additionner), or creates a room through the served base's test service (IServiceEssaiServeur of
// serveurdonnees --service-essai), and prints what comes back.
//   clientessai --empreinte <SHA-256> [--hote 127.0.0.1] [--port 49500] [--application ZK] [--machine <nom>]
//               [--login <utilisateur> [--mode 0-5] | --invite]
//               [--maintien | --trame <fichier> | --ordre <n> | --service <a>,<b> | --salle <nom>] [--attente <ms>]
// Or searches over UDP for the servers that answer presence requests, and prints each answer:
//   clientessai --recherche [--adresse <adresse>]... [--port-udp 49501] [--sans-diffusion] [--application <nom>]
//               [--attente <ms>]
#include <arpa/inet.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/KvClientServeur.h"
#include "Librairies/ReseauKorvo/OrdresEssai.h"
#include "Librairies/ReseauKorvo/ServicesEssai.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "platform/BoucleEvenements.h"
#include "serveur/InstanciateurBaseServeur.h"
#include "serveur/ServiceEssaiServeur.h"

using namespace korvo;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage : clientessai --empreinte <SHA-256> [--hote <adresse>] [--port <port>] "
               "[--application <nom>] [--machine <nom>] [--login <utilisateur> [--mode 0-5] | --invite] "
               "[--maintien | --trame <fichier> | --ordre <entier> | --service <entier>,<entier> | --salle <nom>] "
               "[--attente <ms>]\n"
               "        clientessai --recherche [--adresse <adresse>]... [--port-udp <port>] [--sans-diffusion] "
               "[--application <nom>] [--attente <ms>]\n"
               "  le mot de passe du login est lu dans KORVO_MOT_DE_PASSE, sinon sur l'entrée standard\n");
  return 2;
}

std::string TexteVersion(const TypeNetVersion& v) {
  return Format("\"%s\" %d.%d.%d.%d",
                {v.NomApplication.Texte(), v.NoVersion, v.NoSousVersion, v.NoRelease, v.NoSousRelease});
}

void AfficherPair(const char* quoi, const TypePairPresence& pair) {
  const TypeClientIP& c = pair.Client;
  const TypeSignalPresence& s = pair.Signal;
  const std::string source = TIPEndPoint(ntohl(c.Adresse.IPv4), ntohs(c.Adresse.Port)).Texte();
  if (s.GenreRepondant == GP_Controleur) {
    std::printf("%s contrôleur %s tcp=%u nom=\"%s\" version=%s\n", quoi, source.c_str(), s.PortTcp,
                s.NomControleur.Texte().c_str(), TexteVersion(s.VersionControleur).c_str());
  } else {
    const TypeEnvoiHostServeur& h = s.InfosHost;
    std::printf("%s serveur %s genre=%u tcp=%u hote=\"%s\" fichier=\"%s\" base=\"%s\" version=%s serveur-donnees=%u\n",
                quoi, source.c_str(), s.GenreRepondant, h.PortTCP, h.Host.Texte().c_str(), h.NomFichier.Texte().c_str(),
                h.IdentifiantBase.Texte().c_str(), TexteVersion(h.VersionBase).c_str(), h.IdentServeurDonnees);
  }
  std::fflush(stdout);
}

// Searches until the wait passes, printing every server found, changed or lost.
int Rechercher(const TParametresRechercheUdp& parametres, int attenteMs) {
  auto client = CreerProprio<TKvClientServeur>();
  client->ParametresRecherche() = parametres;
  InvocateurEvenement<TEvenementChangementClientsPresents>(client->GetGestionnaireEvenements())
      ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementClientsPresents>>(
          &client, [&](const TEvenementChangementClientsPresents& e) {
            for (const TypeClientIP& c : e.AClients) {
              if (e.AChangement == GCCC_Suppression) {
                std::printf("perdu %s\n", TIPEndPoint(ntohl(c.Adresse.IPv4), ntohs(c.Adresse.Port)).Texte().c_str());
                continue;
              }
              for (const TypePairPresence& pair : client->ServeursTrouves())
                if (pair.Client.Adresse.IPv4 == c.Adresse.IPv4 && pair.Client.Adresse.Port == c.Adresse.Port)
                  AfficherPair(e.AChangement == GCCC_Creation ? "trouvé" : "modifié", pair);
            }
          }));
  try {
    TContexteActivation contexte(kProtocoleUdp, false, false);
    client->Activer(contexte);
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.Message().c_str());
    return 1;
  }
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(attenteMs);
  const auto tic = boucle.ProgrammerMinuterie(std::chrono::milliseconds(20), [] {});
  while (std::chrono::steady_clock::now() < limite) boucle.AttendreUnMessage();
  boucle.AnnulerMinuterie(tic);
  const TStatistiquesRechercheUdp& st = client->Recherche().Statistiques();
  std::printf(
      "%zu serveur(s) ; %llu demande(s), %llu réponse(s) reçue(s), %llu invalide(s), %llu nonce(s) inconnu(s)\n",
      client->ServeursTrouves().size(), static_cast<unsigned long long>(st.Demandes),
      static_cast<unsigned long long>(st.Recus), static_cast<unsigned long long>(st.Invalides),
      static_cast<unsigned long long>(st.NonceInconnu));
  return client->ServeursTrouves().empty() ? 1 : 0;
}

template <class E, class F>
void Ecouter(TKvClientServeur& client, F fonction) {
  InvocateurEvenement<E>(client.GetGestionnaireEvenements())
      ->Ajouter(TMethode<TGestionnaireEvenement<E>>(&client, fonction));
}

}  // namespace

int main(int argc, char** argv) {
  std::string hote = "127.0.0.1", port = "49500", empreinte, fichierTrame, application = "ZK", machine, login;
  std::optional<int> mode;
  std::optional<int32_t> ordre;
  std::optional<std::pair<int32_t, int32_t>> service;
  std::optional<std::string> salle;
  bool maintien = false, invite = false, recherche = false;
  int attenteMs = 2000;
  TParametresRechercheUdp parametresRecherche;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto valeur = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--hote")
      hote = valeur();
    else if (a == "--port")
      port = valeur();
    else if (a == "--empreinte")
      empreinte = valeur();
    else if (a == "--trame")
      fichierTrame = valeur();
    else if (a == "--maintien")
      maintien = true;
    else if (a == "--ordre")
      ordre = std::atoi(valeur().c_str());
    else if (a == "--salle")
      salle = valeur();
    else if (a == "--service") {
      const std::string v = valeur();
      const size_t virgule = v.find(',');
      if (virgule == std::string::npos) return Usage();
      service.emplace(std::atoi(v.substr(0, virgule).c_str()), std::atoi(v.substr(virgule + 1).c_str()));
    } else if (a == "--application")
      application = valeur();
    else if (a == "--machine")
      machine = valeur();
    else if (a == "--login")
      login = valeur();
    else if (a == "--invite")
      invite = true;
    else if (a == "--mode")
      mode = std::atoi(valeur().c_str());
    else if (a == "--attente")
      attenteMs = std::atoi(valeur().c_str());
    else if (a == "--recherche")
      recherche = true;
    else if (a == "--adresse")
      parametresRecherche.Adresses.push_back(valeur());
    else if (a == "--port-udp")
      parametresRecherche.Port = valeur();
    else if (a == "--sans-diffusion")
      parametresRecherche.Diffusion = false;
    else
      return Usage();
  }
  if (recherche) {
    parametresRecherche.NomApplication = application;
    InitialiserFondation();
    const int code = Rechercher(parametresRecherche, attenteMs);
    FinaliserFondation();
    return code;
  }
  if (empreinte.empty() || (invite && !login.empty()) || (mode && (*mode < 0 || *mode > kDernierModeLogin)))
    return Usage();
  std::string motDePasse;
  if (!login.empty()) {
    if (const char* env = std::getenv("KORVO_MOT_DE_PASSE"))
      motDePasse = env;
    else
      std::getline(std::cin, motDePasse);
  }
  InitialiserFondation();
  InitialiserOrdresEssai();
  DeclarerProxyGenerique<IServiceEssai>();
  DeclarerProxyGenerique<IServiceEssaiServeur>();
  // The classes that travel with the calls of a served base's services.
  InitialiserClassesBaseServie();
  auto client = CreerProprio<TKvClientServeur>();
  auto& p = client->Parametres();
  p.Hote = hote;
  p.Port = port;
  p.Identification.NomApplication = application;
  p.Identification.NomMachine = machine;
  try {
    p.EmpreinteServeur = LireEmpreinteSha256(empreinte);
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.Message().c_str());
    return 2;
  }
  std::vector<uint8_t> trame;
  if (!fichierTrame.empty()) {
    std::ifstream f(fichierTrame, std::ios::binary);
    if (!f) {
      std::fprintf(stderr, "fichier illisible : %s\n", fichierTrame.c_str());
      return 2;
    }
    trame.assign(std::istreambuf_iterator<char>(f), {});
  }
  bool fini = false, pret = false;
  int code = 0;
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  // What to send once the connection is ready (and logged in when asked).
  auto envoyer = [&] {
    pret = true;
    if (maintien) {
      client->Envoyer({OT_Maintien, GEN_Commande, 0, 0}, {});
      std::printf("MAINTIEN envoyé\n");
    } else if (!trame.empty()) {
      client->EnvoyerOctets(trame);
      std::printf("trame brute envoyée (%zu octets)\n", trame.size());
    } else if (ordre) {
      // Sent from the loop, not from inside the handling of the link's record that got here.
      boucle.Poster([&] {
        TRef<IInterlocuteur> serveur;
        TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, client.get(), false, serveur, 0);
        auto premier = CreerProprio<TPremierOrdre>(serveur.get());
        premier->Valeur = *ordre;
        try {
          TRef<IResultat> resultat;
          premier->Envoyer(nullptr, 0, resultat);
          std::printf("ORDRE TPremierOrdre double=%lld utilisateur=\"%s\" connexion=%u\n",
                      static_cast<long long>(premier->Double), premier->LoginExecutant.c_str(),
                      premier->ConnexionExecutant);
        } catch (const std::exception& e) {
          std::printf("ORDRE TPremierOrdre en échec : %s\n", e.what());
          code = 1;
        }
        std::fflush(stdout);
      });
    } else if (salle || service) {
      // The services a planning client may call, filled from the server's published base; then the call.
      boucle.Poster([&] {
        TRef<IInterlocuteur> serveur;
        TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, client.get(), false, serveur, 0);
        const char* quoi = salle ? "SALLE" : "SERVICE IServiceEssai";
        try {
          TListeProxiesServicesInvocables liste;
          TRef<TFabriqueProxiesDistants>(Creer<TFabriqueProxiesDistants>())
              ->RemplirProxiesDistants(&liste, serveur.get(), 0, kClientPlanning, nullptr);
          if (salle) {
            uint32_t numero = 0;
            liste.GetService<IServiceEssaiServeur>()->CreerSalle(*salle, numero);
            std::printf("SALLE \"%s\" créée numero=%u\n", salle->c_str(), numero);
          } else {
            const int32_t somme = liste.GetService<IServiceEssai>()->Additionner(service->first, service->second);
            std::printf("SERVICE IServiceEssai.Additionner(%d, %d) = %d (%d service(s) reçu(s))\n", service->first,
                        service->second, somme, liste.Nombre());
          }
        } catch (const std::exception& e) {
          std::printf("%s en échec : %s\n", quoi, e.what());
          code = 1;
        }
        std::fflush(stdout);
      });
    }
    std::fflush(stdout);
  };
  Ecouter<TEvenementReponseIdentification>(*client, [&](const TEvenementReponseIdentification& e) {
    std::printf("IDENTIFICATION code=%u (%s)\n", e.ACode, TexteResultatIdentification(e.ACode).c_str());
    if (e.ACode != IdentificationOk) code = 1;
    std::fflush(stdout);
  });
  Ecouter<TEvenementReponseLogin>(*client, [&](const TEvenementReponseLogin& e) {
    const TypeReponseLogin& r = *client->ReponseLogin();
    std::printf("LOGIN mode=%s code=%u (%s) statut=%u genre_utilisateur=%u utilisateur=%u connexion_serveur=%u\n",
                TexteModeLogin(e.AMode).c_str(), e.ACode, TexteResultatLogin(e.ACode).c_str(), r.Statut,
                r.GenreUtilisateur, r.IdentUtilisateur, r.IdentConnexionServeur);
    if (e.ACode != LoginOk) {
      code = 1;
      TContexteDesactivation arret;
      client->Desactiver(arret);
      return;
    }
    envoyer();
  });
  Ecouter<TEvenementCommunicationTcpPrete>(*client, [&](const TEvenementCommunicationTcpPrete& e) {
    const TypeOrdrePresentation& pr = *client->Presentation();
    const TypeNetVersion& v = pr.VersionServeur;
    std::printf(
        "PRESENTATION protocole=%u version=\"%s\" %u.%u.%u.%u application=\"%s\" genre=%u produit=%u "
        "connexion=%u\n",
        pr.Protocole, v.NomApplication.Texte().c_str(), v.NoVersion, v.NoSousVersion, v.NoRelease, v.NoSousRelease,
        pr.NomApplication.c_str(), pr.GenreApplication, pr.GenreProduit, e.IdentConnexion);
    std::printf("COMMUNICATION_PRETE connexion=%u\n", e.IdentConnexion);
    std::fflush(stdout);
    if (invite) {
      client->Login(ML_Invite, {}, {});
    } else if (!login.empty()) {
      const auto m = static_cast<TypeModeLogin>(mode.value_or(ML_Modification));
      client->Login(m, {}, {CredentielLogin(login), CredentielMotDePasse(motDePasse)});
    } else {
      envoyer();
    }
  });
  // The records are printed raw, unless an order is sent or a service called: then they go to the order channel.
  if (!ordre && !service && !salle)
    client->SetSurEnregistrement([](const TypeEnteteEnregistrement& en, std::span<const uint8_t> corps) {
      std::printf("enregistrement ordre=%u genre=%u requete=%u options=0x%x corps=%zu octets", en.NumeroOrdre, en.Genre,
                  en.IdRequete, en.Options, corps.size());
      for (size_t i = 0; i < corps.size() && i < 32; ++i) std::printf("%s%02X", i ? " " : " : ", corps[i]);
      std::printf("\n");
      std::fflush(stdout);
    });
  Ecouter<TEvenementDeconnexionApplicatif>(*client, [&](const TEvenementDeconnexionApplicatif& e) {
    std::printf("DECONNEXION motif=%u jours=%d\n", e.Genre, e.Jours);
  });
  Ecouter<TEvenementVersionServeurIncompatible>(*client, [&](const TEvenementVersionServeurIncompatible& e) {
    std::printf("version du serveur incompatible (protocole %u)\n", e.Protocole);
    code = 1;
  });
  Ecouter<TEvenementMauvaisFormatEchangeDonnees>(*client, [&](const TEvenementMauvaisFormatEchangeDonnees&) {
    std::printf("échange de données invalide\n");
    code = 1;
  });
  Ecouter<TEvenementErreurSocketTCP>(*client, [&](const TEvenementErreurSocketTCP& e) {
    std::printf("erreur de connexion (genre %u, code %d)\n", e.Genre, e.CodeErreur);
    code = 1;
  });
  Ecouter<TEvenementDeconnexionServeur>(*client, [&](const TEvenementDeconnexionServeur&) {
    std::printf("déconnecté\n");
    fini = true;
  });
  try {
    TContexteActivation contexte;
    client->Activer(contexte);
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.Message().c_str());
    return 1;
  }
  // Until the link ends, or the wait after the link is ready passes.
  std::chrono::steady_clock::time_point limite = std::chrono::steady_clock::time_point::max();
  const auto tic = boucle.ProgrammerMinuterie(std::chrono::milliseconds(20), [] {});
  while (!fini && std::chrono::steady_clock::now() < limite && (pret || code == 0)) {
    boucle.AttendreUnMessage();
    if (pret && limite == std::chrono::steady_clock::time_point::max())
      limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(attenteMs);
    if (code && !pret) break;
  }
  boucle.AnnulerMinuterie(tic);
  client.reset();
  FinaliserFondation();
  return code;
}
