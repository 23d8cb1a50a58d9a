#include "AdministrationClientEssai.h"

#include "AppelsPlanningClientEssai.h"
#include "BaseClientEssai.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/KvClientServeur.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "Librairies/ReseauKorvo/TransfertFlux.h"
#include "bases/GestionFlux.h"
#include "platform/BoucleEvenements.h"
#include "serveur/AdministrationServeurDonnees.h"
#include "serveur/ChargementProxiesBaseServeur.h"
#include "serveur/I_GestionModeExclusifServeur.h"
#include "serveur/OrdresModeExclusif.h"
#include "serveur/ServiceEssaiAdministration.h"

namespace korvo {

namespace {

// "<a>,<b>": false when the comma is missing.
bool Separer(const std::string& v, std::string& a, std::string& b) {
  const size_t virgule = v.find(',');
  if (virgule == std::string::npos) return false;
  a = v.substr(0, virgule);
  b = v.substr(virgule + 1);
  return true;
}

uint32_t Entier(const std::string& v) { return static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 10)); }

// Prints every message shown.
class TAffichageEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  KORVO_CLASSE(TAffichageEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  TAffichageEssai() : TObjetInterfacable(true) {}
  int32_t AfficherMessage(bool, const std::string& message, const std::string& titre, uint8_t, TypeBoutonsMessage,
                          TObjet*, bool, bool) override {
    Imprimer(message, titre, 0);
    return mrOk;
  }
  int32_t AfficherMessageAvecDelai(const std::string& message, const std::string& titre, int32_t delai, uint8_t,
                                   TypeBoutonsMessage, bool) override {
    Imprimer(message, titre, delai);
    return mrOk;
  }
  bool EstActif() override { return true; }

 private:
  static void Imprimer(const std::string& message, const std::string& titre, int32_t delai) {
    std::printf("MESSAGE titre=\"%s\" delai=%d texte=\"%s\"\n", titre.c_str(), delai, message.c_str());
    std::fflush(stdout);
  }
};

// Prints every field of a received broadcast, then shows it.
class TMessagerieEssai : public TMessagerieInterne {
  KORVO_CLASSE(TMessagerieEssai, TMessagerieInterne)
 public:
  void AfficherMessage(uint8_t genre, uint8_t genreEmetteur, uint32_t identEmetteur, uint32_t donnee,
                       const std::string& texte, TDateTime heureEnvoi, const TypeUtilisateurEtendu& u) override {
    std::printf("DIFFUSION genre=%u emetteur=%u/%u donnee=%u heure=%.17g utilisateur=%u/%u/\"%s\" texte=\"%s\"\n",
                genre, genreEmetteur, identEmetteur, donnee, heureEnvoi.Valeur(), u.Genre, u.Ident, u.Nom.c_str(),
                texte.c_str());
    std::fflush(stdout);
    TMessagerieInterne::AfficherMessage(genre, genreEmetteur, identEmetteur, donnee, texte, heureEnvoi, u);
  }
};

// The picture of every window of this process: a one-pixel bitmap ("BM", sizes and offsets, a 40-byte header for
// 1 x 1 pixel of 24 bits, the pixel and its padding).
const std::vector<uint8_t> kImageFenetre{'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40,   0, 0, 0, 1, 0,
                                         0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 4, 0, 0,    0, 0, 0, 0, 0,
                                         0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0xFF, 0, 0, 0};

// Prints the exclusive-mode and lock notices the server sends, with the global fields set just before them.
class TModeExclusifEssai : public TObjetInterfacable, public virtual IManipulationEtatModeExclusif {
  KORVO_CLASSE(TModeExclusifEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IManipulationEtatModeExclusif)
 public:
  TModeExclusifEssai() : TObjetInterfacable(true) {}
  bool ChangerModeExclusif(bool valeur, TypeGenreProcess genre, int32_t connexion) override {
    std::printf(
        "NOTIF_MODE_EXCLUSIF valeur=%d genre=%u connexion=%d validees=%d action=%u demandeur=%d "
        "utilisateur=%u\n",
        valeur, static_cast<unsigned>(genre), connexion, FValidees, static_cast<unsigned>(FAction), FDemandeur,
        FUtilisateur);
    std::fflush(stdout);
    return true;
  }
  bool ChangerVerrouModeExclusif(bool valeur, TypeGenreProcess genre, int32_t connexion) override {
    std::printf("NOTIF_VERROU valeur=%d genre=%u connexion=%d\n", valeur, static_cast<unsigned>(genre), connexion);
    std::fflush(stdout);
    return true;
  }
  void SetAction(TypeActionExclusive action) override { FAction = action; }
  void SetModificationsValidees(bool valeur) override { FValidees = valeur; }
  void SetIdentClientDemandeur(int32_t ident) override { FDemandeur = ident; }
  void SetIdentUtilisateurDemandeur(uint32_t ident) override { FUtilisateur = ident; }
  void AjouterDetenteurVerrouLocal(const void*) override {}
  void RetirerDetenteurVerrouLocal(const void*) override {}

 private:
  TypeActionExclusive FAction = AE_ChangementManuelMode;
  bool FValidees = false;
  int32_t FDemandeur = 0;
  uint32_t FUtilisateur = 0;
};

// Runs the call; on an exception prints "<quoi> en échec : <text>" and answers false.
template <class F>
bool Essayer(const char* quoi, F&& appel) {
  bool reussi = true;
  try {
    appel();
  } catch (const std::exception& e) {
    std::printf("%s en échec : %s\n", quoi, e.what());
    reussi = false;
  }
  std::fflush(stdout);
  return reussi;
}

const TGUID kExtensionsClient[] = {IPileGestionMessageSimple::IID, IMessagerieInterne::IID,
                                   IServiceMessagerieInterne::IID, IGestionnaireInterlocuteurs::IID,
                                   IManipulationEtatModeExclusif::IID};

}  // namespace

bool TOptionsAdministration::Actif() const {
  return Ecouter || AAppel() || !Fenetres.empty() || GenreProcess || BasePubliee;
}

bool TOptionsAdministration::AAppel() const {
  return Exclusif || Utilisateurs || Deconnecter || MessageA || Diffuser || Capturer || Publier || Collecter ||
         !Commandes.empty();
}

int LireOptionAdministration(int argc, char** argv, int& i, TOptionsAdministration& o) {
  const std::string a = argv[i];
  if (a == "--ecouter") {
    o.Ecouter = true;
    return 1;
  }
  if (a == "--utilisateurs") {
    o.Utilisateurs = true;
    return 1;
  }
  if (a == "--collecter") {
    o.Collecter = true;
    return 1;
  }
  if (a == "--exclusif") {
    o.Exclusif = true;
    return 1;
  }
  if (a == "--base-publiee") {
    o.BasePubliee = true;
    return 1;
  }
  if (a != "--deconnecter" && a != "--message-a" && a != "--diffuser" && a != "--capturer" && a != "--publier" &&
      a != "--fenetre" && a != "--commandes" && a != "--genre-process")
    return 0;
  if (i + 1 >= argc) return -1;
  const std::string v = argv[++i];
  std::string x, y, z;
  if (a == "--commandes") {
    o.Commandes = v;
  } else if (a == "--genre-process") {
    // By name for the web front end and a planning client, else by number.
    const uint32_t genre = v == "http" ? GP_ServeurHttp : v == "client" ? GP_Client : Entier(v);
    if (genre > GP_ServiceWeb) return -1;
    o.GenreProcess = static_cast<uint8_t>(genre);
  } else if (a == "--deconnecter") {
    o.Deconnecter = Entier(v);
  } else if (a == "--capturer") {
    o.Capturer = Entier(v);
  } else if (a == "--fenetre") {
    o.Fenetres.push_back(v);
  } else if (!Separer(v, x, y)) {
    return -1;
  } else if (a == "--message-a") {
    o.MessageA.emplace(Entier(x), y);
  } else if (a == "--publier") {
    o.Publier.emplace(static_cast<uint8_t>(Entier(x)), y);
  } else {
    std::string donnee;
    if (!Separer(y, donnee, z)) return -1;
    o.Diffuser.emplace(static_cast<uint8_t>(Entier(x)), Entier(donnee), z);
  }
  return 1;
}

const char* UsageAdministration() {
  return "        administration : [--ecouter] [--fenetre <titre>]... [--exclusif] [--utilisateurs] "
         "[--deconnecter <connexion>] "
         "[--message-a <connexion>,<texte>] [--diffuser <genre>,<donnée>,<texte>] [--capturer <connexion>] "
         "[--publier <genre>,<argument>] [--collecter] [--commandes <fichier>] [--genre-process <0-6>|client|http] "
         "[--base-publiee]\n"
         "          commandes, une par ligne : exclusif | liberer <0|1> | appel <0|4|8> | recharger | verrous | "
         "planning <appel> | empreinte-copie\n";
}

struct TClientAdministration::TEtat {
  TRef<TPileGestionMessageSimple> Pile;
  TRef<TMessagerieEssai> Messagerie;
  TRef<TServiceMessagerieInterne> Service;
  TRef<TGestionnaireInterlocuteurs> Interlocuteurs;
  TRef<TModeExclusifEssai> ModeExclusif;
  std::vector<std::unique_ptr<TFenetreDecrite>> Fenetres;
  // The commands file: the connection, the served base's services, the bytes already run, the timer.
  TRef<IInterlocuteur> Serveur;
  TListeProxiesServicesInvocables Base;
  TRef<IServiceEssaiAdministration> Essai;
  const TCopieBaseClientEssai* Copie = nullptr;
  size_t Lus = 0;
  int Numero = 0;
  bool EnCours = false;
  std::optional<plateforme::TBoucleEvenements::TIdMinuterie> Minuterie;

  void LireCommandes(const std::string& chemin);
  void Executer(const std::string& ligne);
};

void TClientAdministration::TEtat::LireCommandes(const std::string& chemin) {
  // A command waits for its answers in a nested loop, where this timer comes again.
  if (EnCours) return;
  std::ifstream f(chemin, std::ios::binary);
  const std::string texte{std::istreambuf_iterator<char>(f), {}};
  EnCours = true;
  for (size_t fin; texte.size() > Lus && (fin = texte.find('\n', Lus)) != std::string::npos; Lus = fin + 1) {
    Executer(texte.substr(Lus, fin - Lus));
    std::printf("COMMANDE %d finie\n", ++Numero);
    std::fflush(stdout);
  }
  EnCours = false;
}

void TClientAdministration::TEtat::Executer(const std::string& ligne) {
  std::istringstream lecture(ligne);
  std::string commande;
  int32_t valeur = 0;
  lecture >> commande >> valeur;
  if (commande == "exclusif") {
    Essayer("MODE_EXCLUSIF", [&] {
      auto demande = CreerProprio<TDemanderModeExclusif>(Serveur.get());
      TRef<IResultat> resultat;
      demande->Envoyer(nullptr, 0, resultat);
      std::printf("MODE_EXCLUSIF accorde=%d\n", demande->FAccorde);
    });
  } else if (commande == "liberer") {
    Essayer("LIBERER", [&] {
      auto liberation = CreerProprio<TLibererModeExclusif>(Serveur.get());
      liberation->FModificationsValidees = valeur != 0;
      TRef<IResultat> resultat;
      liberation->Envoyer(nullptr, 0, resultat);
      std::printf("LIBERER libere=%d\n", liberation->FLibere);
    });
  } else if (commande == "appel" && (valeur == 0 || valeur == 4 || valeur == 8)) {
    const std::string quoi = "APPEL " + std::to_string(valeur);
    Essayer(quoi.c_str(), [&] {
      if (!Essai) throw Exception("IServiceEssaiAdministration absent");
      const int32_t reponse = valeur == 0   ? Essai->AppelSansAutorisation(valeur)
                              : valeur == 4 ? Essai->AppelAutoriseAutres(valeur)
                                            : Essai->AppelAutoriseDetenteur(valeur);
      std::printf("%s reponse=%d\n", quoi.c_str(), reponse);
    });
  } else if (commande == "recharger") {
    // As a client reloads: the served base, then its user's settings file (whose delivery ends the lock).
    Essayer("RECHARGE", [&] {
      std::string nom;
      const std::vector<uint8_t> image = TelechargerBase(Serveur.get(), {}, {}, nom);
      TProprio<TInfosFluxParametresUtilisateur> parametres(Creer<TInfosFluxParametresUtilisateur>());
      const std::vector<uint8_t> reglages = TelechargerFlux(Serveur.get(), parametres.get());
      std::printf("RECHARGE base=%zu parametres=%zu\n", image.size(), reglages.size());
    });
  } else if (commande == "planning") {
    // The rest of the line is one call of AppelsPlanningClientEssai.h.
    const std::string appel = ligne.substr(std::min(ligne.size(), ligne.find(' ') + 1));
    if (AppelPlanningValide(appel))
      FaireAppelPlanning(Base, appel, Copie);
    else
      std::printf("COMMANDE inconnue \"%s\"\n", ligne.c_str());
  } else if (commande == "empreinte-copie") {
    Essayer("COPIE", [&] {
      if (!Copie) throw Exception("pas de copie de la base");
      std::printf("COPIE empreinte=%016" PRIx64 "\n", Copie->Empreinte());
    });
  } else if (commande == "verrous") {
    Essayer("VERROUS", [&] {
      if (!Essai) throw Exception("IServiceEssaiAdministration absent");
      std::vector<std::string> lignes;
      Essai->LireVerrous(lignes);
      std::printf("VERROUS %zu\n", lignes.size());
      for (const std::string& l : lignes) std::printf("VERROU %s\n", l.c_str());
    });
  } else {
    std::printf("COMMANDE inconnue \"%s\"\n", ligne.c_str());
  }
}

TClientAdministration::TClientAdministration(const TOptionsAdministration& options, TKvClientServeur& client)
    : FOptions(options), FEtat(std::make_unique<TEtat>()) {
  InitialiserAdministrationServeur();
  InitialiserOrdresModeExclusif();
  DeclarerProxyGenerique<IServiceInfosServeur>();
  DeclarerProxyGenerique<IServiceEssaiAdministration>();
  FEtat->Pile = CreerRef<TPileGestionMessageSimple>(
      static_cast<IGestionMessageSimple*>(TRef<TAffichageEssai>(CreerRef<TAffichageEssai>()).get()));
  FEtat->Messagerie = CreerRef<TMessagerieEssai>();
  FEtat->Service = CreerRef<TServiceMessagerieInterne>();
  FEtat->Interlocuteurs = CreerRef<TGestionnaireInterlocuteurs>(true);
  FEtat->ModeExclusif = CreerRef<TModeExclusifEssai>();
  if (options.GenreProcess)
    client.Parametres().Identification.GenreProcess = static_cast<TypeGenreProcess>(*options.GenreProcess);
  if (options.BasePubliee) client.Parametres().Identification.GenreBase = GBD_BasePubliee;
  TRef<IInterlocuteur> reponse;
  TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurReponse, &client, true, reponse, 0);
  FEtat->Interlocuteurs->Inscrire(kInterlocuteurReponse, reponse.get());
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                     static_cast<IPileGestionMessageSimple*>(FEtat->Pile.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IMessagerieInterne::IID,
                                                     static_cast<IMessagerieInterne*>(FEtat->Messagerie.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IServiceMessagerieInterne::IID,
                                                     static_cast<IServiceMessagerieInterne*>(FEtat->Service.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, FEtat->Interlocuteurs.get());
  TSingletonDictionnaireExtensions::AjouterExtension(
      IManipulationEtatModeExclusif::IID, static_cast<IManipulationEtatModeExclusif*>(FEtat->ModeExclusif.get()));
  for (const std::string& titre : options.Fenetres) {
    FEtat->Fenetres.push_back(std::make_unique<TFenetreDecrite>(
        0x100 + FEtat->Fenetres.size(), titre, "TFormClientEssai", TRectangleFenetre{0, 0, 1, 1}, kImageFenetre));
    TRegistreFenetres::Inscrire(FEtat->Fenetres.back().get());
  }
}

TClientAdministration::~TClientAdministration() {
  if (FEtat->Minuterie) plateforme::TBoucleEvenements::Principale().AnnulerMinuterie(*FEtat->Minuterie);
  FEtat->Essai = nullptr;
  FEtat->Serveur = nullptr;
  for (const auto& f : FEtat->Fenetres) TRegistreFenetres::Retirer(f.get());
  FEtat->Interlocuteurs->Liberer();
  for (const TGUID& guid : kExtensionsClient) TSingletonDictionnaireExtensions::SupprimerExtension(guid);
}

int TClientAdministration::Appeler(IInterlocuteur* serveur, const TCopieBaseClientEssai* copie) {
  int code = 0;
  auto essayer = [&](const char* quoi, auto&& appel) {
    try {
      appel();
    } catch (const std::exception& e) {
      std::printf("%s en échec : %s\n", quoi, e.what());
      code = 1;
    }
    std::fflush(stdout);
  };
  if (FOptions.Exclusif)
    essayer("MODE_EXCLUSIF", [&] {
      auto demande = CreerProprio<TDemanderModeExclusif>(serveur);
      TRef<IResultat> resultat;
      demande->Envoyer(nullptr, 0, resultat);
      std::printf("MODE_EXCLUSIF accorde=%d\n", demande->FAccorde);
    });
  TListeProxiesServicesInvocables applicatifs;
  TListeProxiesServicesInvocables& base = FEtat->Base;
  const bool servicesBase = FOptions.MessageA || FOptions.Diffuser || FOptions.Capturer || FOptions.Publier ||
                            FOptions.Collecter || !FOptions.Commandes.empty();
  if (FOptions.Utilisateurs || FOptions.Deconnecter)
    essayer("SERVICES APPLICATIFS", [&] {
      TRef<TNetInvocateurService> invocateur(
          CreerRef<TNetInvocateurService>(serveur, kClientPlanning, kIdentifiantListeServicesApplicatifs));
      RemplirListeDepuisInvocateur(&applicatifs, invocateur.get(), nullptr);
    });
  // Filled now: during exclusive mode the list's orders may be refused.
  if (servicesBase)
    essayer("SERVICES DE LA BASE", [&] {
      TRef<TFabriqueProxiesDistants>(CreerRef<TFabriqueProxiesDistants>())
          ->RemplirProxiesDistants(&base, serveur, 0, kClientPlanning, nullptr);
    });
  if (FOptions.Utilisateurs)
    essayer("UTILISATEURS", [&] {
      TRef<IServiceInfosServeur> infos = applicatifs.GetService<IServiceInfosServeur>();
      bool exclusif = false;
      TAffUtilisateurConnecteDynArray tableau;
      infos->GetInfosClientsConnectes(exclusif, tableau);
      std::printf("SERVEUR exclusif=%d utilisateurs=%zu\n", exclusif, tableau.size());
      for (const TypeAffUtilisateurConnecte& u : tableau)
        std::printf(
            "UTILISATEUR connexion=%u parent=%u identite=\"%s\" poste=\"%s\" genre_client=%u statut=%u "
            "exclusif=%d verrou=%d\n",
            u.IdentConnexion, u.IdentConnexionParent, u.StrIdentite.c_str(), u.Poste.c_str(), u.GenreClient, u.Statut,
            u.ModeExclusif, u.ModeExclusifVerrouille);
      uint32_t directs = 0, viaRelais = 0, relais = 0;
      bool demandeurViaRelais = false;
      infos->NombreClientsConnectes(directs, viaRelais, relais, demandeurViaRelais, 0);
      std::printf("NOMBRE directs=%u via_relais=%u relais=%u\n", directs, viaRelais, relais);
    });
  if (FOptions.Deconnecter)
    essayer("DECONNECTER", [&] {
      applicatifs.GetService<IServiceInfosServeur>()->DeconnecterClientConnecte(*FOptions.Deconnecter,
                                                                                MDA_DeconnexionParAdministrateur);
      std::printf("DECONNECTER %u fait\n", *FOptions.Deconnecter);
    });
  TRef<IServiceEssaiAdministration> essai;
  if (servicesBase)
    essayer("SERVICE D'ADMINISTRATION", [&] {
      essai = base.GetService<IServiceEssaiAdministration>();
      if (!essai) throw Exception("IServiceEssaiAdministration absent");
    });
  if (!FOptions.Commandes.empty()) {
    FEtat->Serveur = serveur;
    FEtat->Essai = essai;
    FEtat->Copie = copie;
    FEtat->Minuterie = plateforme::TBoucleEvenements::Principale().ProgrammerMinuterie(
        std::chrono::milliseconds(20),
        [etat = FEtat.get(), chemin = FOptions.Commandes] { etat->LireCommandes(chemin); });
  }
  if (!essai) return code;
  if (FOptions.Publier)
    essayer("PUBLIER", [&] {
      essai->PublierEtatApplication(FOptions.Publier->first, FOptions.Publier->second);
      std::printf("PUBLIER fait\n");
    });
  if (FOptions.Collecter)
    essayer("COLLECTER", [&] {
      std::vector<std::string> textes;
      essai->CollecterMessages(textes);
      std::printf("MESSAGES %zu\n", textes.size());
      for (const std::string& t : textes) std::printf("MESSAGE_COLLECTE \"%s\"\n", t.c_str());
    });
  if (FOptions.MessageA)
    essayer("MESSAGE_A", [&] {
      essai->EnvoyerMessage(FOptions.MessageA->first, FOptions.MessageA->second);
      std::printf("MESSAGE_A fait\n");
    });
  if (FOptions.Diffuser)
    essayer("DIFFUSER", [&] {
      const auto& [genre, donnee, texte] = *FOptions.Diffuser;
      essai->DiffuserMessage(genre, donnee, texte);
      std::printf("DIFFUSER fait\n");
    });
  if (FOptions.Capturer)
    essayer("CAPTURER", [&] {
      essai->CapturerFenetres(*FOptions.Capturer);
      std::printf("CAPTURER fait\n");
    });
  return code;
}

}  // namespace korvo
