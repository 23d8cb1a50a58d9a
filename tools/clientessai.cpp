// clientessai: connects to a data server over TLS with a pinned certificate fingerprint, prints its
// PRESENTATION, identifies itself and prints the answer, logs in when asked (the password is read from the
// environment variable KORVO_MOT_DE_PASSE, else from the first line of the standard input, never from the
// command line), then sends MAINTIEN, a raw frame read from a file, the test order TPremierOrdre (waiting for its
// answer), or calls the published test service (its proxy list filled from the server for planning clients, then
// IServiceEssai.Additionner), or creates a room through the served base's test service (IServiceEssaiServeur of
// zekora-serveur-essai --service-essai), or makes the administration checks' calls (connected users, a disconnection,
// the test service of administration: messages, application-state events, window capture), or works on the served base
// as a whole (asks for exclusive mode, sends a base file to replace the served base with external files to delete and
// to create, each by genre and path relative to the genre's root, gives exclusive mode back with or without validated
// changes, downloads the served base from a copy printing the bytes transferred), and prints what comes back. --base
// asks for the published base at identification (the server's broadcasts then come); with --copie-base a copy of the
// base is downloaded first, kept in that file (a later run starts from it) and the broadcasts are replayed on it, its
// rooms printed as they change (BaseClientEssai.h). --version sends another version of the product than this one.
// --appel calls the served base's planning services, in order (AppelsPlanningClientEssai.h). --pause-telechargement
// holds the download of the copy that many milliseconds once its first bytes came (a slow link).
// With the administration options the commands the server sends are executed: the messages shown are printed, a
// capture is answered with the windows given by --fenetre.
// --genre-process http (an administration option) identifies the program as the web front end (GP_ServeurHttp).
// --comparaison <dossier> (logged as an administrator) has the server and its clients write their copies of the
// served base for comparison into that folder below their comparison roots, the date's sub-folder added; prints
// "COMPARAISON ok repertoire=<dossier>/<yyyy-mm-dd>" or "COMPARAISON refus texte=\"<texte>\"". With
// --racine-comparaison (and --copie-base) the copy is written below that root when the server asks for it.
// --saisie sends the request file's text to the served base's data-entry service (IServiceZadadAva.TraiterSaisiesNet)
// with the attached files given by --flux, and prints "SAISIE ok <rapport>", "SAISIE refus classe=<classe>
// texte=\"<texte>\"" (a result raised by the server) or "SAISIE erreur texte=\"<texte>\""; the --appel calls follow.
//   clientessai --empreinte <SHA-256> [--hote 127.0.0.1] [--port 49500] [--application ZK] [--machine <nom>]
//               [--base-publiee]
//               [--login <utilisateur> [--mode 0-5] | --invite] [--version <a>.<b>.<c>.<d>]
//               [--maintien | --trame <fichier> | --ordre <n> | --service <a>,<b> | --salle <nom> [--repetitions <n>]
//               [--depart <fichier>]] [--attente <ms>] [--envoyer-base <fichier.zek> [--supprimer <genre>:<chemin>]...
//               [--creer <genre>:<chemin>=<fichier>]...] [--liberer 0|1] [--telecharger-base <copie.zek>]
//               [--base <nom> [--copie-base <copie.zek>]] [--appel <appel>]... [--pause-telechargement <ms>]
//               [--saisie <requete.xml> [--flux <id>=<fichier>]...] [--comparaison <dossier>]
//               [--racine-comparaison <dossier>]
// --base-publiee: identifies itself as asking for the published base, as a planning client does (such clients are
// locked when a holder gives exclusive mode back with validated changes).
// --repetitions: n rooms "<nom>-1" to "<nom>-n", one call after the other's answer, until one fails.
// --depart: once connected, prints "PRET" and waits (up to a minute) until that file exists before the first room, so
// that clients started one after the other create theirs together.
// Or searches over UDP for the servers that answer presence requests, and prints each answer:
//   clientessai --recherche [--adresse <adresse>]... [--port-udp 49501] [--sans-diffusion] [--application <nom>]
//               [--attente <ms>]
#include <arpa/inet.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AdministrationClientEssai.h"
#include "AppelsPlanningClientEssai.h"
#include "BaseClientEssai.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/CommandeVerificationBases.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/KvClientServeur.h"
#include "Librairies/ReseauKorvo/OrdresEssai.h"
#include "Librairies/ReseauKorvo/ServicesEssai.h"
#include "Librairies/ReseauKorvo/TransfertFlux.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "bases/Bases.h"
#include "bases/ListeNetBases.h"
#include "http/clientweb/ResultatSaisieHttp.h"
#include "http/clientweb/ServiceZK_Tests.h"
#include "http/clientweb/Service_ZadadAva.h"
#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/Erreur.h"
#include "serialisation/Resultat.h"
#include "serveur/InstanciateurBaseServeur.h"
#include "serveur/OrdresModeExclusif.h"
#include "serveur/ServiceEssaiServeur.h"

using namespace korvo;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage : clientessai --empreinte <SHA-256> [--hote <adresse>] [--port <port>] "
               "[--application <nom>] [--machine <nom>] [--base-publiee] "
               "[--login <utilisateur> [--mode 0-5] | --invite] "
               "[--version <a>.<b>.<c>.<d>] "
               "[--maintien | --trame <fichier> | --ordre <entier> | --service <entier>,<entier> | --salle <nom> "
               "[--repetitions <n>] [--depart <fichier>]] "
               "[--attente <ms>]\n"
               "               [--envoyer-base <fichier.zek> [--supprimer <genre>:<chemin>]... "
               "[--creer <genre>:<chemin>=<fichier>]...] [--liberer 0|1] [--telecharger-base <copie.zek>]\n"
               "               [--base <nom> [--copie-base <copie.zek>]] [--appel <appel>]... "
               "[--pause-telechargement <ms>]\n"
               "               [--saisie <requete.xml> [--flux <id>=<fichier>]...] [--comparaison <dossier>] "
               "[--racine-comparaison <dossier>]\n"
               "        clientessai --recherche [--adresse <adresse>]... [--port-udp <port>] [--sans-diffusion] "
               "[--application <nom>] [--attente <ms>]\n"
               "%s"
               "  le mot de passe du login est lu dans KORVO_MOT_DE_PASSE, sinon sur l'entrée standard\n",
               UsageAdministration());
  return 2;
}

std::optional<std::vector<uint8_t>> LireFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// The entry sent to the data-entry service, its line printed; false when it could not be sent or was refused.
bool EnvoyerSaisie(TListeProxiesServicesInvocables& liste, const std::string& requete, TDictionnaireFlux* flux) {
  try {
    TRef<IServiceZadadAva> service = liste.GetService<IServiceZadadAva>();
    if (!service) throw Exception("service de saisie non publié");
    TRef<IResultat> rapport = service->TraiterSaisiesNet(requete, flux);
    std::printf("SAISIE ok %s\n", rapport ? rapport->GetTexte().c_str() : "nil");
    return true;
  } catch (const EResultat& e) {
    TRef<IResultat> r = e.Resultat();
    TObjet* objet = r ? dynamic_cast<TObjet*>(r.get()) : nullptr;
    std::printf("SAISIE refus classe=%s texte=\"%s\"\n", objet ? std::string(objet->NomClasse()).c_str() : "nil",
                r ? r->GetTexte().c_str() : "");
  } catch (const std::exception& e) {
    std::printf("SAISIE erreur texte=\"%s\"\n", e.what());
  }
  return false;
}

void AttendreDepart(const std::filesystem::path& fichier) {
  std::printf("PRET\n");
  std::fflush(stdout);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!std::filesystem::exists(fichier) && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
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

std::vector<uint8_t> LireOctets(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) throw Exception("fichier illisible : " + chemin);
  return {std::istreambuf_iterator<char>(f), {}};
}

// "<genre>:<chemin>" (and "=<fichier>", whose content is read, for a creation).
bool LireFichierExterne(const std::string& v, bool creation, TypePartieFichiersExternes::TFichier& fichier) {
  const size_t deuxPoints = v.find(':');
  const size_t egal = creation ? v.find('=', deuxPoints) : std::string::npos;
  if (deuxPoints == std::string::npos || (creation && egal == std::string::npos)) return false;
  fichier.Genre = static_cast<uint32_t>(std::strtoul(v.substr(0, deuxPoints).c_str(), nullptr, 10));
  fichier.CheminRelatif = v.substr(deuxPoints + 1, creation ? egal - deuxPoints - 1 : std::string::npos);
  if (creation) fichier.Contenu = LireOctets(v.substr(egal + 1));
  return true;
}

// The work on the served base as a whole, in order: exclusive mode, the base sent, exclusive mode given back (with
// the changes validated or not), the base downloaded. False when a step failed (its text printed).
struct TTravailBase {
  std::string BaseEnvoyee;
  TypePartieFichiersExternes FichiersExternes;
  std::optional<bool> Liberer;
  std::optional<std::string> CopieTelechargee;
  bool Vide() const { return BaseEnvoyee.empty() && !Liberer && !CopieTelechargee; }

  bool Executer(IInterlocuteur* serveur) {
    try {
      if (!BaseEnvoyee.empty()) {
        const bool avecFichiers = !FichiersExternes.Suppressions.empty() || !FichiersExternes.Creations.empty();
        TMemoryStream flux;
        EcrireFluxBaseEnvoyee(std::filesystem::path(BaseEnvoyee).filename().string(), LireOctets(BaseEnvoyee),
                              avecFichiers ? &FichiersExternes : nullptr, flux);
        TInfosExploitationFluxNetBase description;
        description.AvecFichiersExternes = avecFichiers;
        EnvoyerFlux(serveur, &description, flux.Bytes(), false);
        std::printf("BASE envoyée (%zu octets)\n", static_cast<size_t>(flux.GetSize()));
      }
      if (Liberer) {
        auto liberation = CreerProprio<TLibererModeExclusif>(serveur);
        liberation->FModificationsValidees = *Liberer;
        TRef<IResultat> resultat;
        liberation->Envoyer(nullptr, 0, resultat);
        std::printf("MODE_EXCLUSIF libere=%d\n", liberation->FLibere);
      }
      if (CopieTelechargee) {
        int64_t transferes = 0;
        std::string nom;
        const std::vector<uint8_t> image =
            TelechargerBase(serveur, CopieTelechargee->empty() ? std::vector<uint8_t>() : LireOctets(*CopieTelechargee),
                            {}, nom, [&](int64_t, int64_t total) { transferes = total; });
        std::printf("BASE téléchargée \"%s\" image=%zu flux=%lld\n", nom.c_str(), image.size(),
                    static_cast<long long>(transferes));
      }
    } catch (const std::exception& e) {
      std::printf("BASE en échec : %s\n", e.what());
      std::fflush(stdout);
      return false;
    }
    std::fflush(stdout);
    return true;
  }
};

template <class E, class F>
void Ecouter(TKvClientServeur& client, F fonction) {
  InvocateurEvenement<E>(client.GetGestionnaireEvenements())
      ->Ajouter(TMethode<TGestionnaireEvenement<E>>(&client, fonction));
}

// The loaded bases of this client as the comparison command sees them: the copy at rank 0, once loaded.
class TListeCopieClient : public TObjetInterfacable, public virtual IListeNetBases {
  KORVO_CLASSE(TListeCopieClient, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IListeNetBases)
 public:
  explicit TListeCopieClient(const TCopieBaseClientEssai& copie) : TObjetInterfacable(true), FCopie(copie) {}
  TNetBase* NetBaseEnService() override { return nullptr; }
  int32_t PremierRangLibre() override { return 1; }
  int32_t NombreRangs() override { return 1; }
  TNetBase* CreerNetBaseAuRang(int32_t, IInstanciateurBase*) override { return nullptr; }
  void AjouterNetBaseAuRang(int32_t, TProprio<TNetBase>, std::unique_ptr<TBaseXi>) override {}
  TNetBase* NetBaseDuRang(int32_t rang) override { return rang == 0 ? FCopie.NetBase() : nullptr; }
  TBaseXi* BaseXiDuRang(int32_t) override { return nullptr; }
  bool BaseDuRangUtilisable(int32_t rang) override { return NetBaseDuRang(rang) != nullptr; }
  bool BaseDuRangModifiee(int32_t) override { return false; }
  // The copy has no file of its own: its name is the served base's.
  std::string NomFichierBaseDuRang(int32_t rang) override { return rang == 0 ? FCopie.NomBase() : std::string(); }
  std::string RepertoireBaseDuRang(int32_t) override { return {}; }
  void LibererNetBaseDuRang(int32_t) override {}
  void DechargerToutesLesBases() override {}
  TRef<IInstanciateurBase> GetInstanciateurParDefaut() override { return {}; }
  void SetInstanciateurParDefaut(IInstanciateurBase*) override {}
  void Abonner(TAbonneurEvenementListeNetBase*) override {}
  void Desabonner(TAbonneurEvenementListeNetBase*) override {}

 private:
  const TCopieBaseClientEssai& FCopie;
};

}  // namespace

int main(int argc, char** argv) {
  std::string hote = "127.0.0.1", port = "49500", empreinte, fichierTrame, application = "ZK", machine, login;
  std::optional<int> mode;
  std::optional<int32_t> ordre;
  std::optional<std::pair<int32_t, int32_t>> service;
  std::optional<std::string> salle, base, version;
  std::string copieBase;
  std::optional<std::string> comparaison;
  std::string racineComparaison;
  std::vector<std::string> appels;
  int repetitions = 0;
  std::string fichierDepart;
  int pauseTelechargement = 0;
  std::optional<std::string> saisie;
  std::vector<std::pair<std::string, std::string>> fluxSaisie;
  bool maintien = false, invite = false, recherche = false, basePubliee = false;
  TTravailBase travail;
  int attenteMs = 2000;
  TParametresRechercheUdp parametresRecherche;
  TOptionsAdministration administration;
  for (int i = 1; i < argc; ++i) {
    if (const int lue = LireOptionAdministration(argc, argv, i, administration); lue != 0) {
      if (lue < 0) return Usage();
      continue;
    }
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
    else if (a == "--repetitions")
      repetitions = std::atoi(valeur().c_str());
    else if (a == "--depart")
      fichierDepart = valeur();
    else if (a == "--pause-telechargement")
      pauseTelechargement = std::atoi(valeur().c_str());
    else if (a == "--envoyer-base")
      travail.BaseEnvoyee = valeur();
    else if (a == "--telecharger-base")
      travail.CopieTelechargee = valeur();
    else if (a == "--liberer")
      travail.Liberer = valeur() == "1";
    else if (a == "--base")
      base = valeur();
    else if (a == "--comparaison")
      comparaison = valeur();
    else if (a == "--racine-comparaison")
      racineComparaison = valeur();
    else if (a == "--copie-base")
      copieBase = valeur();
    else if (a == "--appel") {
      appels.push_back(valeur());
      if (!AppelPlanningValide(appels.back())) return Usage();
    } else if (a == "--version")
      version = valeur();
    else if (a == "--saisie")
      saisie = valeur();
    else if (a == "--flux") {
      const std::string v = valeur();
      const size_t egal = v.find('=');
      if (egal == std::string::npos || egal == 0) return Usage();
      fluxSaisie.emplace_back(v.substr(0, egal), v.substr(egal + 1));
    } else if (a == "--supprimer" || a == "--creer") {
      TypePartieFichiersExternes::TFichier fichier;
      try {
        if (!LireFichierExterne(valeur(), a == "--creer", fichier)) return Usage();
      } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().c_str());
        return 2;
      }
      (a == "--creer" ? travail.FichiersExternes.Creations : travail.FichiersExternes.Suppressions)
          .push_back(std::move(fichier));
    } else if (a == "--service") {
      const std::string v = valeur();
      const size_t virgule = v.find(',');
      if (virgule == std::string::npos) return Usage();
      service.emplace(std::atoi(v.substr(0, virgule).c_str()), std::atoi(v.substr(virgule + 1).c_str()));
    } else if (a == "--application")
      application = valeur();
    else if (a == "--machine")
      machine = valeur();
    else if (a == "--base-publiee")
      basePubliee = true;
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
  if (empreinte.empty() || (invite && !login.empty()) || (mode && (*mode < 0 || *mode > kDernierModeLogin)) ||
      (!copieBase.empty() && !base) || (!fluxSaisie.empty() && !saisie) ||
      (!racineComparaison.empty() && copieBase.empty()))
    return Usage();
  std::string requeteSaisie;
  TDictionnaireFlux dictionnaireFlux;
  if (saisie) {
    const auto texte = LireFichier(*saisie);
    if (!texte) {
      std::fprintf(stderr, "fichier illisible : %s\n", saisie->c_str());
      return 2;
    }
    requeteSaisie.assign(texte->begin(), texte->end());
    for (const auto& [cle, chemin] : fluxSaisie) {
      const auto octets = LireFichier(chemin);
      if (!octets) {
        std::fprintf(stderr, "fichier illisible : %s\n", chemin.c_str());
        return 2;
      }
      auto flux = std::make_unique<TFluxSerialisable>();
      if (!octets->empty()) flux->WriteBuffer(octets->data(), static_cast<int64_t>(octets->size()));
      dictionnaireFlux.SetFlux(cle, std::move(flux));
    }
  }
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
  DeclarerAppelsPlanning();
  DeclarerProxyGenerique<IServiceZadadAva>();
  DeclarerProxyGenerique<IServiceTests>();
  InitialiserResultatSaisieHttp();
  InitialiserDictionnaireFlux();
  // The classes that travel with the calls of a served base's services.
  InitialiserClassesBaseServie();
  InitialiserTransfertFlux();
  InitialiserCommandeVerificationBases();
  if (travail.Liberer) InitialiserOrdresModeExclusif();
  if (!copieBase.empty()) {
    // The copy: a stored planning base of this process's main thread.
    plateforme::EnregistrerThreadPrincipal();
    InitialiserBases();
  }
  auto client = CreerProprio<TKvClientServeur>();
  std::unique_ptr<TClientAdministration> clientAdministration;
  if (administration.Actif()) clientAdministration = std::make_unique<TClientAdministration>(administration, *client);
  auto& p = client->Parametres();
  p.Hote = hote;
  p.Port = port;
  p.Identification.NomApplication = application;
  p.Identification.NomMachine = machine;
  if (basePubliee) p.Identification.GenreBase = GBD_BasePubliee;
  if (base) {
    p.Identification.GenreBase = GBD_BasePubliee;
    p.Identification.NomBase = *base;
  }
  if (version) {
    unsigned n[4] = {};
    char reste = 0;
    if (std::sscanf(version->c_str(), "%u.%u.%u.%u%c", &n[0], &n[1], &n[2], &n[3], &reste) != 4) return Usage();
    p.Identification.Version.NoVersion = n[0];
    p.Identification.Version.NoSousVersion = n[1];
    p.Identification.Version.NoRelease = n[2];
    p.Identification.Version.NoSousRelease = n[3];
  }
  std::unique_ptr<TCopieBaseClientEssai> copie;
  if (!copieBase.empty()) copie = std::make_unique<TCopieBaseClientEssai>(copieBase, pauseTelechargement, true);
  TRef<TListeCopieClient> listeComparaison;
  if (!racineComparaison.empty()) {
    SetRacineComparaisonBases(std::filesystem::absolute(racineComparaison).string());
    listeComparaison = CreerRef<TListeCopieClient>(*copie);
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, listeComparaison.get());
  }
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
  // What to send once the connection is ready (and logged in when asked), after the copy of the base when asked.
  auto agir = [&] {
    if (maintien) {
      client->Envoyer({OT_Maintien, GEN_Commande, 0, 0}, {});
      std::printf("MAINTIEN envoyé\n");
    } else if (!trame.empty()) {
      client->EnvoyerOctets(trame);
      std::printf("trame brute envoyée (%zu octets)\n", trame.size());
    } else if (comparaison) {
      boucle.Poster([&] {
        TRef<IInterlocuteur> serveur;
        TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, client.get(), false, serveur, 0);
        auto demande = CreerProprio<TOrdreDemanderEnregistrementBaseClientEtServeur>(*comparaison, serveur.get(), true);
        TRef<IResultat> resultat;
        try {
          demande->Envoyer(nullptr, 0, resultat);
          resultat = demande->GetResultat();
        } catch (const std::exception& e) {
          resultat = CreerErreur(e.what());
        }
        if (resultat && resultat->EstErreur()) {
          std::printf("COMPARAISON refus texte=\"%s\"\n", resultat->GetTexte().c_str());
          code = 1;
        } else {
          std::printf("COMPARAISON ok repertoire=%s\n", demande->FRepertoire.c_str());
        }
        std::fflush(stdout);
      });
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
    } else if (administration.AAppel() || !travail.Vide()) {
      // The administration's calls (exclusive mode among them), then the work on the served base.
      boucle.Poster([&] {
        TRef<IInterlocuteur> serveur;
        TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, client.get(), false, serveur, 0);
        if (administration.AAppel() && clientAdministration->Appeler(serveur.get(), copie.get()) != 0) code = 1;
        if (!travail.Vide() && !travail.Executer(serveur.get())) code = 1;
      });
    } else if (saisie) {
      // The entry, then the calls when asked (under the connection's own user).
      boucle.Poster([&] {
        TRef<IInterlocuteur> serveur;
        TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, client.get(), false, serveur, 0);
        TListeProxiesServicesInvocables liste;
        TRef<TFabriqueProxiesDistants>(CreerRef<TFabriqueProxiesDistants>())
            ->RemplirProxiesDistants(&liste, serveur.get(), 0, kClientPlanning, nullptr);
        if (!EnvoyerSaisie(liste, requeteSaisie, &dictionnaireFlux)) code = 1;
        std::fflush(stdout);
        if (!appels.empty() && FaireAppelsPlanning(serveur.get(), appels, copie.get()) != 0) code = 1;
      });
    } else if (!appels.empty()) {
      boucle.Poster([&] {
        TRef<IInterlocuteur> serveur;
        TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, client.get(), false, serveur, 0);
        if (FaireAppelsPlanning(serveur.get(), appels, copie.get()) != 0) code = 1;
      });
    } else if (salle || service) {
      // The services a planning client may call, filled from the server's published base; then the call.
      boucle.Poster([&] {
        TRef<IInterlocuteur> serveur;
        TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, client.get(), false, serveur, 0);
        const char* quoi = salle ? "SALLE" : "SERVICE IServiceEssai";
        try {
          TListeProxiesServicesInvocables liste;
          TRef<TFabriqueProxiesDistants>(CreerRef<TFabriqueProxiesDistants>())
              ->RemplirProxiesDistants(&liste, serveur.get(), 0, kClientPlanning, nullptr);
          if (salle) {
            if (!fichierDepart.empty()) AttendreDepart(fichierDepart);
            for (int i = repetitions > 0 ? 1 : 0; i <= repetitions; ++i) {
              const std::string nom = i > 0 ? *salle + "-" + std::to_string(i) : *salle;
              uint32_t numero = 0;
              liste.GetService<IServiceEssaiServeur>()->CreerSalle(nom, numero);
              std::printf("SALLE \"%s\" créée numero=%u\n", nom.c_str(), numero);
              std::fflush(stdout);
            }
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
  auto envoyer = [&] {
    pret = true;
    if (!copie) return agir();
    boucle.Poster([&] {
      TRef<IInterlocuteur> serveur;
      TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, client.get(), false, serveur, 0);
      if (copie->Charger(serveur.get(), *client))
        agir();
      else
        code = 1;
    });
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
    if (r.DureeRefusSecondes != 0)
      std::printf("%s\n", Format(OrdresIdentificationLogin_RS_AdresseRefuseePendant,
                                 {static_cast<int64_t>(r.DureeRefusSecondes)})
                              .c_str());
    std::fflush(stdout);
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
  if (!ordre && !service && !salle && appels.empty() && !copie && !administration.Actif() && travail.Vide() &&
      !comparaison)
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
    if (copie) copie->Suivre();
    if (pret && limite == std::chrono::steady_clock::time_point::max())
      limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(attenteMs);
    if (code && !pret) break;
  }
  boucle.AnnulerMinuterie(tic);
  clientAdministration.reset();
  if (listeComparaison) TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
  copie.reset();
  client.reset();
  FinaliserFondation();
  return code;
}
