#include "ServeurGraphique/Ecrans/TST_ServicesBaseUtilisateurs.h"

#include <algorithm>
#include <chrono>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "ServeurGraphique/Ecrans/TestNonImplemente.h"
#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "planning/entites/RandomObjet.h"
#include "platform/BoucleEvenements.h"

namespace korvo {

namespace {

constexpr const char* kAleatoire = "ALEATOIRE";
constexpr const char* kNomPoste = "NomPoste";

[[noreturn]] void Echouer(const std::string& AMessage) { throw EEchecTest(AMessage); }

void Exiger(bool ACondition, const std::string& AMessage) {
  if (!ACondition) Echouer(AMessage);
}

// True when the call was refused (any exception); a refusal the check expects counts as a pass.
template <class F>
bool EstRefuse(F AAppel) {
  try {
    AAppel();
  } catch (const std::exception&) {
    return true;
  }
  return false;
}

template <class I>
TRef<I> Service(TRef<I> AService) {
  if (!AService) Echouer(Format("Service non disponible : %s", {I::IID.EnChaine()}));
  return AService;
}

// A pronounceable word of 2 to `ALongueurMax` letters.
std::string Mot(int32_t ALongueurMax) { return TRandomMot::GetMot(ALongueurMax + 1, 1); }

std::vector<uint8_t> Droits(uint8_t AValeur) { return std::vector<uint8_t>(10, AValeur); }

}  // namespace

TTestServicesBaseUtilisateurs::TTestServicesBaseUtilisateurs(TBaseXiUTI* ABase, uint32_t AIdentConnexion)
    : FBase(ABase), FIdentConnexion(AIdentConnexion) {}

std::span<const TTestServicesBaseUtilisateurs::TCas> TTestServicesBaseUtilisateurs::Cas() {
  using T = TTestServicesBaseUtilisateurs;
#define KORVO_CAS(Nom) \
  { #Nom, &T::Nom }
  static const TCas cas[] = {
      KORVO_CAS(TesterCreationServeurDonnees),
      KORVO_CAS(TesterModificationEtatServeurDonnees),
      KORVO_CAS(TesterModificationNomSystemeServeurDonnees),
      KORVO_CAS(TesterModificationNomPublieServeurDonnees),
      KORVO_CAS(TesterModificationAdresseIpEcouteServeurDonnees),
      KORVO_CAS(TesterModificationPortTcpServeurDonnees),
      KORVO_CAS(TesterModificationAdresseIpEcouteAdminServeurDonnees),
      KORVO_CAS(TesterModificationPortTcpAdminServeurDonnees),
      KORVO_CAS(TesterModificationAdressesIpLocalesServeurDonnees),
      KORVO_CAS(TesterModificationNomMachineLocaleServeurDonnees),
      KORVO_CAS(TesterModificationAdresseIpPubliqueServeurDonnees),
      KORVO_CAS(TesterModificationPortTcpPublicServeurDonnees),
      KORVO_CAS(TesterSuppressionAssociationPosteHoteServeurDonnees),
      KORVO_CAS(TesterSuppressionServeurDonnees),
      KORVO_CAS(TesterCreationServeurSecondaire),
      KORVO_CAS(TesterModificationEtatServeurSecondaire),
      KORVO_CAS(TesterModificationNomPublieServeurSecondaire),
      KORVO_CAS(TesterModificationAdresseIpEcouteServeurSecondaire),
      KORVO_CAS(TesterModificationPortTcpServeurSecondaire),
      KORVO_CAS(TesterModificationAdresseIpEcouteAdminServeurSecondaire),
      KORVO_CAS(TesterModificationPortTcpAdminServeurSecondaire),
      KORVO_CAS(TesterModificationAdressesIpLocalesServeurSecondaire),
      KORVO_CAS(TesterModificationNomMachineLocaleServeurSecondaire),
      KORVO_CAS(TesterModificationAdresseIpPubliqueServeurSecondaire),
      KORVO_CAS(TesterModificationPortTcpPublicServeurSecondaire),
      KORVO_CAS(TesterSuppressionAssociationPosteHoteServeurSecondaire),
      KORVO_CAS(TesterSuppressionServeurSecondaire),
      KORVO_CAS(TesterCreationGroupeUtilisateurs),
      KORVO_CAS(TesterModificationAutorisationGroupeUtilisateurs),
      KORVO_CAS(TesterModificationDroitsGroupeUtilisateurs),
      KORVO_CAS(TesterModificationConnexionAutoriseeGroupeUtilisateurs),
      KORVO_CAS(TesterModificationNomGroupeUtilisateurs),
      KORVO_CAS(TesterModificationOptionsDeconnexionAutomatiqueGroupeUtilisateurs),
      KORVO_CAS(TesterSuppressionGroupeUtilisateurs),
      KORVO_CAS(TesterCreationUtilisateur),
      KORVO_CAS(TesterModificationLoginUtilisateur),
      KORVO_CAS(TesterModificationMotDePasseUtilisateur),
      KORVO_CAS(TesterModificationAdminPotentielUtilisateur),
      KORVO_CAS(TesterModificationMDPModifiableUtilisateur),
      KORVO_CAS(TesterModificationEmailUtilisateur),
      KORVO_CAS(TesterModificationIdentifiantLDAPUtilisateur),
      KORVO_CAS(TesterModificationNomUtilisateur),
      KORVO_CAS(TesterSuppressionUtilisateur),
      KORVO_CAS(TesterCreationAffectationUtilisateur),
      KORVO_CAS(TesterModificationGroupeAffectationUtilisateur),
      KORVO_CAS(TesterSuppressionAffectationUtilisateur),
  };
#undef KORVO_CAS
  return cas;
}

TResultatTest ExecuterTestGarde(const std::function<void()>& ATest, const std::function<void()>& ANettoyage) {
  TResultatTest resultat;
  try {
    ATest();
    resultat.Resultat = RT_Reussi;
  } catch (const ETestNonImplemente& e) {
    resultat = {RT_NonImplemente, e.what()};
  } catch (const std::exception& e) {
    resultat = {RT_Echec, e.what()};
  }
  try {
    ANettoyage();
  } catch (const std::exception& e) {
    resultat = {RT_Echec, LireChaine(TestServicesBaseUtilisateurs_RS_Nettoyage) + " : " + e.what()};
  }
  return resultat;
}

TResultatTest TTestServicesBaseUtilisateurs::Executer(size_t AIndex) {
  SetUp();
  return ExecuterTestGarde([&] { (this->*Cas()[AIndex].Methode)(); }, [&] { TearDown(); });
}

void TTestServicesBaseUtilisateurs::SetUp() {
  FListeServeurDonneesASupprimer.clear();
  FListeServeurSecondaireASupprimer.clear();
  FListeGroupeUtilisateursASupprimer.clear();
  FListeUtilisateurASupprimer.clear();
  FListeAffectationUtilisateurASupprimer.clear();
}

// Every listed object still there is removed, whatever fails meanwhile; the first failure is raised at the end.
void TTestServicesBaseUtilisateurs::TearDown() {
  std::string erreur;
  auto supprimer = [&](const std::vector<uint32_t>& liste, auto* table, auto service) {
    for (uint32_t numero : liste) {
      if (!table->ArticleExiste(numero)) continue;
      try {
        Service(service)->Supprimer(numero);
      } catch (const std::exception& e) {
        if (erreur.empty()) erreur = e.what();
      }
    }
  };
  supprimer(FListeAffectationUtilisateurASupprimer, FBase->Affectations(), GetServiceAffectationUtilisateur(FBase));
  supprimer(FListeServeurSecondaireASupprimer, FBase->ServeursSecondaires(), GetServiceServeurSecondaire(FBase));
  supprimer(FListeServeurDonneesASupprimer, FBase->ServeursDonnees(), GetServiceServeurDonnees(FBase));
  supprimer(FListeUtilisateurASupprimer, FBase->Utilisateurs(), GetServiceUtilisateur(FBase));
  supprimer(FListeGroupeUtilisateursASupprimer, FBase->Groupes(), GetServiceGroupeUtilisateurs(FBase));
  // A copy of the base hears of the removals a little later.
  Relire([&] {
    auto absents = [](const std::vector<uint32_t>& liste, auto* table) {
      for (uint32_t n : liste)
        if (table->ArticleExiste(n)) return false;
      return true;
    };
    return absents(FListeAffectationUtilisateurASupprimer, FBase->Affectations()) &&
           absents(FListeServeurSecondaireASupprimer, FBase->ServeursSecondaires()) &&
           absents(FListeServeurDonneesASupprimer, FBase->ServeursDonnees()) &&
           absents(FListeUtilisateurASupprimer, FBase->Utilisateurs()) &&
           absents(FListeGroupeUtilisateursASupprimer, FBase->Groupes());
  });
  if (!erreur.empty()) throw Exception(erreur);
}

bool TTestServicesBaseUtilisateurs::EstMonoServeur() const { return FBase->ServeursDonnees()->EstMonoServeur(); }

bool TTestServicesBaseUtilisateurs::Relire(const std::function<bool()>& ACondition) const {
  if (ACondition()) return true;
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(FDelaiRelecture);
  // A timer so that the wait wakes up even when nothing arrives.
  const auto minuterie = boucle.ProgrammerMinuterie(std::chrono::milliseconds(10), [] {});
  bool vrai = false;
  while (!(vrai = ACondition()) && std::chrono::steady_clock::now() < fin) boucle.AttendreUnMessage();
  boucle.AnnulerMinuterie(minuterie);
  return vrai;
}

void TTestServicesBaseUtilisateurs::Verifier(const std::function<bool()>& ACondition,
                                             const std::string& AMessage) const {
  Exiger(Relire(ACondition), AMessage);
}

TypeServeurDonnees TTestServicesBaseUtilisateurs::ServeurDonnees(uint32_t ANumero) const {
  TypeServeurDonnees serveur;
  FBase->ServeursDonnees()->LireSiExiste(ANumero, serveur);
  return serveur;
}

// ---- Fixture builders ----

std::string TTestServicesBaseUtilisateurs::NomSystemeLibre() const {
  std::string nom;
  do nom = Mot(10);
  while (FBase->ServeursDonnees()->NumeroDeNomSysteme(nom) != 0);
  return nom;
}

std::string TTestServicesBaseUtilisateurs::NomPublieLibre() const {
  std::string nom;
  do nom = Mot(10);
  while (FBase->ServeursDonnees()->NumeroDeNomPublie(nom) != 0);
  return nom;
}

uint32_t TTestServicesBaseUtilisateurs::NouveauServeurDonnees(const std::string& ANom, uint8_t AAttente, bool AGarder,
                                                              const std::string& AMessage) {
  const std::string nom = ANom == kAleatoire ? NomSystemeLibre() : ANom;
  uint32_t numero = 0;
  try {
    Service(GetServiceServeurDonnees(FBase))->Creer(nom, numero);
  } catch (const std::exception& e) {
    if (AAttente == 2) return 0;
    Echouer(AMessage.empty() ? std::string(e.what()) : AMessage);
  }
  if (AGarder && numero != 0) FListeServeurDonneesASupprimer.push_back(numero);
  if (AAttente == 1) Verifier([&] { return numero != 0 && FBase->ServeursDonnees()->ArticleExiste(numero); }, AMessage);
  return numero;
}

uint32_t TTestServicesBaseUtilisateurs::ServeurDonneesQuelconque() {
  const TypeListeCardinal numeros = FBase->ServeursDonnees()->Numeros();
  if (!numeros.EstVide()) return numeros[static_cast<int32_t>(TirageEntier(static_cast<uint32_t>(numeros.Count())))];
  if (EstMonoServeur()) Echouer(LireChaine(TestServicesBaseUtilisateurs_RS_MonoSansServeur));
  return NouveauServeurDonnees(kAleatoire, 1, true,
                               LireChaine(TestServicesBaseUtilisateurs_RS_CreationServeurImpossible));
}

std::string TTestServicesBaseUtilisateurs::NomPublieSecondaireLibre(uint32_t AServeur,
                                                                    TypeGenreServeurSecondaire AGenre) const {
  std::string nom;
  do nom = Mot(10);
  while (FBase->ServeursSecondaires()->NumeroDeNom(AServeur, AGenre, nom) != 0);
  return nom;
}

uint32_t TTestServicesBaseUtilisateurs::NouveauServeurSecondaire(uint32_t AServeur, TypeGenreServeurSecondaire AGenre,
                                                                 uint8_t AAttente, const std::string& AMessage,
                                                                 const std::string& ANomPublie) {
  uint32_t numero = 0;
  const bool refuse =
      EstRefuse([&] { Service(GetServiceServeurSecondaire(FBase))->Creer(AServeur, AGenre, ANomPublie, "", numero); });
  if (numero != 0) FListeServeurSecondaireASupprimer.push_back(numero);
  auto existe = [&] { return numero != 0 && FBase->ServeursSecondaires()->ArticleExiste(numero); };
  if (AAttente == 1) Exiger(!refuse && Relire(existe), AMessage);
  if (AAttente == 2) Exiger(refuse || !existe(), AMessage);
  return numero;
}

uint32_t TTestServicesBaseUtilisateurs::NouveauGroupe(bool AGarder) {
  TypeConnexionAutoriseeGenreClientMetier connexion;
  connexion[GCM_VESK] = true;
  connexion[GCM_VIESCOLAIRE] = true;
  TypeDroitsGenreClientMetier droits;
  droits[GCM_VESK] = Droits(0);
  droits[GCM_VIESCOLAIRE] = Droits(0);
  std::string nom;
  do nom = Mot(10);
  while (FBase->Groupes()->NumeroDeNom(nom) != 0);
  uint32_t numero = 0;
  Service(GetServiceGroupeUtilisateurs(FBase))->Creer(GA_Modif, nom, connexion, droits, numero);
  if (AGarder && numero != 0) FListeGroupeUtilisateursASupprimer.push_back(numero);
  Verifier([&] { return numero != 0 && FBase->Groupes()->ArticleExiste(numero); }, "Impossible de créer un groupe");
  return numero;
}

uint32_t TTestServicesBaseUtilisateurs::NouvelUtilisateur(bool AGarder) {
  std::string nom, prenom, login;
  do {
    prenom = Mot(10);
    nom = Mot(10);
  } while (FBase->Utilisateurs()->NumeroDeNomPrenom(nom, prenom) != 0);
  do login = Mot(5);
  while (FBase->Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De(login)) != 0);
  uint32_t numero = 0;
  Service(GetServiceUtilisateur(FBase))->Creer("", nom, prenom, TypeLoginChiffre::De(login), GU_Standard, numero);
  if (AGarder && numero != 0) FListeUtilisateurASupprimer.push_back(numero);
  Verifier([&] { return numero != 0 && FBase->Utilisateurs()->ArticleExiste(numero); },
           "Impossible de créer un utilisateur");
  return numero;
}

uint32_t TTestServicesBaseUtilisateurs::NouvelleAffectation(bool AGarder, uint32_t AServeur, uint32_t AGroupe,
                                                            uint32_t AUtilisateur) {
  if (AServeur == 0) AServeur = ServeurDonneesQuelconque();
  if (AGroupe == 0) AGroupe = NouveauGroupe(true);
  if (AUtilisateur == 0) AUtilisateur = NouvelUtilisateur(true);
  uint32_t numero = 0;
  Service(GetServiceAffectationUtilisateur(FBase))->Creer(AServeur, AUtilisateur, AGroupe, numero);
  if (AGarder && numero != 0) FListeAffectationUtilisateurASupprimer.push_back(numero);
  Verifier([&] { return numero != 0 && FBase->Affectations()->ArticleExiste(numero); },
           "Impossible de créer une affectation");
  return numero;
}

void TTestServicesBaseUtilisateurs::AttendreEtat(uint32_t AServeur, TypeEtatServeur AEtat) {
  // The operator's message by wanted state (rows) and current state (columns).
  static const TChaineRessource* const messages[3][3] = {
      {nullptr, &TestServicesBaseUtilisateurs_RS_Arreter, &TestServicesBaseUtilisateurs_RS_DesactiverArreter},
      {&TestServicesBaseUtilisateurs_RS_Lancer, nullptr, &TestServicesBaseUtilisateurs_RS_Desactiver},
      {&TestServicesBaseUtilisateurs_RS_Lancer, &TestServicesBaseUtilisateurs_RS_Activer, nullptr}};
  for (;;) {
    const TypeServeurDonnees serveur = ServeurDonnees(AServeur);
    if (serveur.Etat == AEtat) return;
    const TChaineRessource* message = messages[AEtat][serveur.Etat];
    const int32_t reponse = AfficherMessageSimple(true, Format(*message, {serveur.NomSysteme}),
                                                  LireChaine(TestServicesBaseUtilisateurs_RS_Titre),
                                                  GenreMessageConfirmation, BoutonOui | BoutonNon);
    if (reponse != mrYes && reponse != mrOk) Echouer(LireChaine(TestServicesBaseUtilisateurs_RS_Annule));
    // What the operator did reaches a copy of the base a little later (a launch on the way to service is a step).
    Relire([&] { return ServeurDonnees(AServeur).Etat != serveur.Etat; });
  }
}

void TTestServicesBaseUtilisateurs::SignalerEtat(uint32_t AServeur, TypeEtatServeur AEtat) {
  TRef<IServiceEtatServeurDonnees> service = Service(GetServiceEtatServeurDonnees(FBase));
  switch (AEtat) {
    case ES_Arrete:
      service->ServeurDonneesArrete(AServeur, FIdentConnexion);
      break;
    case ES_Lance:
      service->ServeurDonneesLance(AServeur, FIdentConnexion, kNomPoste);
      break;
    case ES_EnService:
      service->ServeurDonneesEnService(AServeur, FIdentConnexion);
      break;
  }
}

// ---- Data servers ----

void TTestServicesBaseUtilisateurs::TesterCreationServeurDonnees() {
  if (EstMonoServeur()) {
    NouveauServeurDonnees(kAleatoire, 2, true, "Création de profil serveur en mono profil impossible");
    return;
  }
  const uint32_t numero = NouveauServeurDonnees(kAleatoire, 1, true, "Impossible de créer un Serveur Données");
  uint32_t doublon = 0;
  Exiger(
      EstRefuse([&] { Service(GetServiceServeurDonnees(FBase))->Creer(ServeurDonnees(numero).NomSysteme, doublon); }) ||
          doublon == 0,
      "Doublon non autorisé sur le nom");
  if (doublon != 0) FListeServeurDonneesASupprimer.push_back(doublon);
}

void TTestServicesBaseUtilisateurs::TesterModificationEtatServeurDonnees() {
  if (EstMonoServeur()) {
    const uint32_t numero = ServeurDonneesQuelconque();
    const std::string message = "On ne doit pas pouvoir modifier l'état du ServeurDonnées \"MonoServeur\" !!!";
    for (TypeEtatServeur etat : {ES_Lance, ES_EnService, ES_Arrete})
      Exiger(EstRefuse([&] { SignalerEtat(numero, etat); }), message);
    return;
  }
  const uint32_t numero = NouveauServeurDonnees(kAleatoire, 1, true, "Impossible de créer un Serveur Données");
  const bool refuse = EstRefuse([&] { SignalerEtat(numero, ES_EnService); });
  Exiger(refuse || ServeurDonnees(numero).Etat != ES_EnService,
         "Il est interdit de mettre en Service un ServeurDonnées arrêté !!!");
  SignalerEtat(numero, ES_Lance);
  Verifier(
      [&] {
        const TypeServeurDonnees s = ServeurDonnees(numero);
        return s.Etat == ES_Lance && s.ParametresPublication.NomMachineLocal == kNomPoste;
      },
      "Le nom de machine local n'est pas mis à jour après avoir lancé le Serveur Données");
  AttendreEtat(numero, ES_Lance);
  SignalerEtat(numero, ES_EnService);
  Verifier(
      [&] {
        const TypeServeurDonnees s = ServeurDonnees(numero);
        return s.Etat == ES_EnService && s.ParametresPublication.NomMachineLocal == kNomPoste;
      },
      "Le nom de machine local n'est pas correct après avoir mis en service le Serveur Données");
  AttendreEtat(numero, ES_Arrete);
  SignalerEtat(numero, ES_Arrete);
  Verifier(
      [&] {
        const TypeServeurDonnees s = ServeurDonnees(numero);
        return s.Etat == ES_Arrete && s.ParametresPublication.NomMachineLocal == kNomPoste;
      },
      "Le nom de machine local n'est correct après avoir arrêté le Serveur Données");
}

void TTestServicesBaseUtilisateurs::TesterModificationNomSystemeServeurDonnees() {
  if (EstMonoServeur()) return;
  const uint32_t numero = NouveauServeurDonnees(kAleatoire, 1, true, "Impossible de créer un Serveur Données");
  const std::string nom = NomSystemeLibre();
  Service(GetServiceServeurDonnees(FBase))->ModifierNomSysteme(numero, nom);
  Verifier([&] { return ServeurDonnees(numero).NomSysteme == nom; }, "Le nom système n'est pas relu");
  const uint32_t autre = NouveauServeurDonnees(kAleatoire, 1, true, "Impossible de créer un Serveur Données");
  Exiger(EstRefuse([&] { Service(GetServiceServeurDonnees(FBase))->ModifierNomSysteme(autre, nom); }),
         "doublon non autorisé sur le nom système");
}

void TTestServicesBaseUtilisateurs::TesterModificationNomPublieServeurDonnees() {
  if (EstMonoServeur()) return;
  TRef<IServiceServeurDonnees> service = Service(GetServiceServeurDonnees(FBase));
  const uint32_t numero = NouveauServeurDonnees(kAleatoire, 1, true, "Impossible de créer un Serveur Données");
  const std::string nom = NomPublieLibre();
  service->ModifierNomPublie(numero, nom);
  Verifier([&] { return ServeurDonnees(numero).NomPublie == nom; }, "Le nom publié n'est pas relu");
  const uint32_t autre = NouveauServeurDonnees(kAleatoire, 1, true, "Impossible de créer un Serveur Données");
  Exiger(EstRefuse([&] { service->ModifierNomPublie(autre, nom); }), "doublon non autorisé sur le nom publié");
  service->ModifierNomPublie(numero, "");
  service->ModifierNomPublie(autre, "");
}

// One text field of a data server's publication settings set on a new data server and read back.
#define KORVO_TEST_CHAMP_SERVEUR(Test, Methode, Valeur, Champ)                                                    \
  void TTestServicesBaseUtilisateurs::Test() {                                                                    \
    if (EstMonoServeur()) return;                                                                                 \
    const uint32_t numero = NouveauServeurDonnees(kAleatoire, 1, true, "Impossible de créer un Serveur Données"); \
    Service(GetServiceServeurDonnees(FBase))->Methode(numero, Valeur);                                            \
    Verifier([&] { return ServeurDonnees(numero).ParametresPublication.Champ == Valeur; },                        \
             "La valeur modifiée n'est pas relue : " Valeur);                                                     \
  }

KORVO_TEST_CHAMP_SERVEUR(TesterModificationAdresseIpEcouteServeurDonnees, ModifierAdresseIpEcoute, "127.0.0.1",
                         AdresseIPEcoute)
KORVO_TEST_CHAMP_SERVEUR(TesterModificationAdresseIpEcouteAdminServeurDonnees, ModifierAdresseIpEcouteAdmin,
                         "127.0.0.1", AdresseIPEcouteAdmin)
KORVO_TEST_CHAMP_SERVEUR(TesterModificationPortTcpAdminServeurDonnees, ModifierPortTcpEcouteAdmin, "32536",
                         PortTcpAdmin)
KORVO_TEST_CHAMP_SERVEUR(TesterModificationNomMachineLocaleServeurDonnees, ModifierNomMachineLocale, "Test",
                         NomMachineLocal)
KORVO_TEST_CHAMP_SERVEUR(TesterModificationAdresseIpPubliqueServeurDonnees, ModifierAdressePublique,
                         "TestAdresseIpPublique", AdressePublique)
KORVO_TEST_CHAMP_SERVEUR(TesterModificationPortTcpPublicServeurDonnees, ModifierPortTcpPublic, "TestPortPublic",
                         PortTcpPublic)
#undef KORVO_TEST_CHAMP_SERVEUR

void TTestServicesBaseUtilisateurs::TesterModificationPortTcpServeurDonnees() {
  if (EstMonoServeur()) return;
  TRef<IServiceServeurDonnees> service = Service(GetServiceServeurDonnees(FBase));
  for (int i = 0; i < 2; ++i) {
    const uint32_t numero = NouveauServeurDonnees(kAleatoire, 1, true, "Impossible de créer un Serveur Données");
    service->ModifierPortTcpEcoute(numero, "32536");
    Verifier([&] { return ServeurDonnees(numero).ParametresPublication.PortTcpEcoute == "32536"; },
             "Le port TCP n'est pas relu");
  }
}

void TTestServicesBaseUtilisateurs::TesterModificationAdressesIpLocalesServeurDonnees() {
  if (EstMonoServeur()) return;
  const uint32_t numero = NouveauServeurDonnees(kAleatoire, 1, true, "Impossible de créer un Serveur Données");
  const std::vector<std::string> adresses = ListerAdressesIpLocales();
  Service(GetServiceServeurDonnees(FBase))->ModifierAdressesIpLocales(numero, adresses);
  Verifier([&] { return ServeurDonnees(numero).ParametresPublication.AdressesIPLocale == adresses; },
           "Les adresses IP locales ne sont pas relues");
}

void TTestServicesBaseUtilisateurs::TesterSuppressionAssociationPosteHoteServeurDonnees() {
  // In single mode the one data server is the program's own.
  const uint32_t numero = EstMonoServeur()
                              ? ServeurDonneesQuelconque()
                              : NouveauServeurDonnees(kAleatoire, 1, true, "Impossible de créer un Serveur Données");
  TRef<IServiceServeurDonnees> service = Service(GetServiceServeurDonnees(FBase));
  if (!EstMonoServeur()) SignalerEtat(numero, ES_Lance);
  AttendreEtat(numero, ES_EnService);
  Exiger(EstRefuse([&] { service->SupprimerAssociationPosteHote(numero); }),
         "La suppression du poste hôte est interdite quand le Serveur est en service");
  AttendreEtat(numero, ES_Lance);
  Exiger(EstRefuse([&] { service->SupprimerAssociationPosteHote(numero); }),
         "La suppression du poste hôte est interdite quand le Serveur est lancé");
  AttendreEtat(numero, ES_Arrete);
  Exiger(!EstRefuse([&] { service->SupprimerAssociationPosteHote(numero); }), "Impossible de supprimer le poste hôte");
  Verifier([&] { return ServeurDonnees(numero).ParametresPublication.NomMachineLocal.empty(); },
           "Impossible de supprimer le poste hôte");
}

void TTestServicesBaseUtilisateurs::TesterSuppressionServeurDonnees() {
  TRef<IServiceServeurDonnees> service = Service(GetServiceServeurDonnees(FBase));
  if (EstMonoServeur()) {
    const uint32_t unique = ServeurDonneesQuelconque();
    Exiger(EstRefuse([&] { service->Supprimer(unique); }), "Interdit de supprimer LE serveur données en mono Serveur");
    return;
  }
  const uint32_t numero = NouveauServeurDonnees(kAleatoire, 1, true, "Impossible de créer un Serveur Données");
  service->Supprimer(numero);
  Verifier([&] { return !FBase->ServeursDonnees()->ArticleExiste(numero); }, "Le Serveur Données n'est pas supprimé");
  const uint32_t autre = NouveauServeurDonnees(kAleatoire, 1, true, "Impossible de créer un Serveur Données");
  const uint32_t a1 = NouvelleAffectation(true, autre), a2 = NouvelleAffectation(true, autre);
  service->Supprimer(autre);
  Verifier([&] { return !FBase->Affectations()->ArticleExiste(a1) && !FBase->Affectations()->ArticleExiste(a2); },
           "Les affectations du Serveur Données ne sont pas supprimées");
}

// ---- Secondary servers ----

void TTestServicesBaseUtilisateurs::TesterCreationServeurSecondaire() {
  const uint32_t serveur = ServeurDonneesQuelconque();
  const std::pair<TypeGenreServeurSecondaire, const char*> genres[] = {
      {GSS_ServeurHttp, "Impossible de créer un ServeurSecondaire de type ServeurHttp"},
      {GSS_ServeurServiceWeb, "Impossible de créer un ServeurSecondaire de type ServiceWeb"},
      {GSS_Relais, "Impossible de créer un ServeurSecondaire de type Relais"}};
  for (const auto& [genre, message] : genres)
    NouveauServeurSecondaire(serveur, genre, 1, message, NomPublieSecondaireLibre(serveur, genre));
}

void TTestServicesBaseUtilisateurs::TesterSuppressionServeurSecondaire() {
  if (EstMonoServeur()) return;
  const uint32_t serveur = ServeurDonneesQuelconque();
  const uint32_t numero =
      NouveauServeurSecondaire(serveur, GSS_ServeurHttp, 1, "Impossible de créer un ServeurSecondaire",
                               NomPublieSecondaireLibre(serveur, GSS_ServeurHttp));
  Service(GetServiceServeurSecondaire(FBase))->Supprimer(numero);
  Verifier([&] { return !FBase->ServeursSecondaires()->ArticleExiste(numero); },
           "Le ServeurSecondaire n'est pas supprimé");
}

// ---- User groups ----

void TTestServicesBaseUtilisateurs::TesterCreationGroupeUtilisateurs() {
  TRef<IServiceGroupeUtilisateurs> service = Service(GetServiceGroupeUtilisateurs(FBase));
  TypeConnexionAutoriseeGenreClientMetier connexion;
  TypeDroitsGenreClientMetier droits;
  droits[GCM_VESK] = Droits(0);
  droits[GCM_VIESCOLAIRE] = Droits(0);
  auto creer = [&](TypeGenreAutorisation autorisation, const std::string& nom) {
    uint32_t numero = 0;
    const bool refuse = EstRefuse([&] { service->Creer(autorisation, nom, connexion, droits, numero); });
    if (numero != 0) FListeGroupeUtilisateursASupprimer.push_back(numero);
    return refuse ? 0u : numero;
  };
  const uint32_t numero = creer(GA_Modif, "GrTest");
  Verifier([&] { return numero != 0 && FBase->Groupes()->ArticleExiste(numero); }, "Impossible de créer le groupe");
  Exiger(creer(GA_Modif, "GrTest") == 0, "doublon non autorisé sur le nom");
  Exiger(creer(GA_Admin, "Autres administrateurs") == 0, "doublon non autorisé sur le genre Admin");
}

void TTestServicesBaseUtilisateurs::TesterModificationAutorisationGroupeUtilisateurs() {
  const uint32_t groupe = NouveauGroupe(true);
  for (TypeGenreAutorisation autorisation : {GA_Consult, GA_Modif}) {
    Service(GetServiceGroupeUtilisateurs(FBase))->ModifierAutorisation(groupe, autorisation);
    Verifier([&] { return FBase->Groupes()->Contenu(groupe)->Autorisations == autorisation; },
             "L'autorisation n'est pas relue");
  }
}

void TTestServicesBaseUtilisateurs::TesterModificationDroitsGroupeUtilisateurs() {
  const uint32_t groupe = NouveauGroupe(true);
  for (TypeGenreClientMetier genre : {GCM_VESK, GCM_VIESCOLAIRE})
    for (uint8_t valeur : {uint8_t{1}, uint8_t{0}}) {
      Service(GetServiceGroupeUtilisateurs(FBase))->ModifierDroits(groupe, genre, Droits(valeur));
      Verifier(
          [&] {
            const std::vector<uint8_t>& lus = FBase->Groupes()->Contenu(groupe)->Droits[genre];
            return lus.size() >= 10 &&
                   std::all_of(lus.begin(), lus.begin() + 10, [&](uint8_t d) { return d == valeur; });
          },
          "Les droits ne sont pas relus");
    }
}

void TTestServicesBaseUtilisateurs::TesterModificationConnexionAutoriseeGroupeUtilisateurs() {
  const uint32_t groupe = NouveauGroupe(true);
  for (TypeGenreClientMetier genre : {GCM_VESK, GCM_VIESCOLAIRE})
    for (bool autorisee : {true, false}) {
      Service(GetServiceGroupeUtilisateurs(FBase))->ModifierConnexionAutorisee(groupe, genre, autorisee);
      Verifier([&] { return FBase->Groupes()->Contenu(groupe)->ConnexionAutorisee[genre] == autorisee; },
               "La connexion autorisée n'est pas relue");
    }
}

void TTestServicesBaseUtilisateurs::TesterModificationNomGroupeUtilisateurs() {
  TRef<IServiceGroupeUtilisateurs> service = Service(GetServiceGroupeUtilisateurs(FBase));
  const uint32_t groupe = NouveauGroupe(true);
  for (const char* nom : {"GrTest00", "GrTest01"}) {
    service->ModifierNom(groupe, nom);
    Verifier([&] { return FBase->Groupes()->Contenu(groupe)->Nom == nom; }, "Le nom du groupe n'est pas relu");
  }
  const uint32_t autre = NouveauGroupe(true);
  Exiger(EstRefuse([&] { service->ModifierNom(autre, "GrTest01"); }), "doublon non autorisé sur le nom");
}

void TTestServicesBaseUtilisateurs::TesterModificationOptionsDeconnexionAutomatiqueGroupeUtilisateurs() {
  const uint32_t groupe = NouveauGroupe(true);
  for (const std::pair<bool, uint32_t>& options : {std::pair{false, 12u}, std::pair{true, 20u}}) {
    const bool active = options.first;
    const uint32_t delai = options.second;
    Service(GetServiceGroupeUtilisateurs(FBase))->ModifierOptionsDeconnexionAutomatique(groupe, active, delai);
    Verifier(
        [&] {
          const TypeGroupeUtilisateurs* g = FBase->Groupes()->Contenu(groupe);
          return g->DeconnexionAuto == active && g->DelaiDeconnexion == delai;
        },
        "Les options de déconnexion automatique ne sont pas relues");
  }
}

void TTestServicesBaseUtilisateurs::TesterSuppressionGroupeUtilisateurs() {
  TRef<IServiceGroupeUtilisateurs> service = Service(GetServiceGroupeUtilisateurs(FBase));
  const uint32_t groupe = NouveauGroupe(true);
  service->Supprimer(groupe);
  Verifier([&] { return !FBase->Groupes()->ArticleExiste(groupe); }, "Le groupe n'est pas supprimé");
  const uint32_t autre = NouveauGroupe(true);
  const uint32_t a1 = NouvelleAffectation(true, 0, autre), a2 = NouvelleAffectation(true, 0, autre);
  service->Supprimer(autre);
  Verifier([&] { return !FBase->Affectations()->ArticleExiste(a1) && !FBase->Affectations()->ArticleExiste(a2); },
           "Les affectations du groupe ne sont pas supprimées");
}

// ---- Users ----

void TTestServicesBaseUtilisateurs::TesterCreationUtilisateur() {
  TRef<IServiceUtilisateur> service = Service(GetServiceUtilisateur(FBase));
  auto creer = [&](const char* civilite, const char* nom, const char* prenom, const std::string& login,
                   TypeGenreUtilisateur genre) {
    uint32_t numero = 0;
    const bool refuse =
        EstRefuse([&] { service->Creer(civilite, nom, prenom, TypeLoginChiffre::De(login), genre, numero); });
    if (numero != 0) FListeUtilisateurASupprimer.push_back(numero);
    return refuse ? 0u : numero;
  };
  auto loginLibre = [&] {
    std::string login;
    do login = std::to_string(10000000 + TirageEntier(90000000));
    while (FBase->Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De(login)) != 0);
    return login;
  };
  const std::string login = loginLibre();
  const uint32_t numero = creer("M.", "UtTest", "Marcel", login, GU_Standard);
  Verifier(
      [&] {
        const TypeUtilisateur* u = numero != 0 ? FBase->Utilisateurs()->Contenu(numero) : nullptr;
        return u && u->Civilite == "M." && u->Nom == "UtTest" && u->Prenom == "Marcel" &&
               u->GenreUtilisateur == GU_Standard;
      },
      "Impossible de créer l'utilisateur");
  Exiger(creer("M.", "UtTest", "Marcel", loginLibre(), GU_Standard) == 0, "doublon non autorisé sur le nom");
  Exiger(creer("Mme", "UtTest12", "Françoise", login, GU_Standard) == 0, "doublon non autorisé sur le login");
  Exiger(creer("Mlle", "UTSPR2", "Paulette", loginLibre(), GU_SuperUtilisateur) == 0,
         "doublon non autorisé sur certains genres");
}

void TTestServicesBaseUtilisateurs::TesterModificationLoginUtilisateur() {
  TRef<IServiceUtilisateur> service = Service(GetServiceUtilisateur(FBase));
  const uint32_t utilisateur = NouvelUtilisateur(true);
  const TypeLoginChiffre login = TypeLoginChiffre::De("a€{");
  service->ModifierLogin(utilisateur, login);
  Verifier([&] { return FBase->Utilisateurs()->Contenu(utilisateur)->LoginUtilisateur.ValeurEnClair() == "a€{"; },
           "Le login n'est pas relu");
  const uint32_t autre = NouvelUtilisateur(true);
  Exiger(EstRefuse([&] { service->ModifierLogin(autre, login); }), "doublon non autorisé sur le login");
}

void TTestServicesBaseUtilisateurs::TesterModificationMotDePasseUtilisateur() {
  const uint32_t utilisateur = NouvelUtilisateur(true);
  const std::string clair = "\"'{}[€x";
  // The reversible form (the link is encrypted): the controller cannot open a value sealed under this machine's key.
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Affecter(clair);
  Service(GetServiceUtilisateur(FBase))->ModifierMotDePasse(utilisateur, motDePasse);
  // Stored as a verifier: read back by checking the clear text against it.
  Verifier([&] { return FBase->Utilisateurs()->Contenu(utilisateur)->MotDePasse.Verifier(clair); },
           "Le mot de passe n'est pas relu");
}

void TTestServicesBaseUtilisateurs::TesterModificationAdminPotentielUtilisateur() {
  const uint32_t utilisateur = NouvelUtilisateur(true);
  for (bool valeur : {false, true}) {
    Service(GetServiceUtilisateur(FBase))->ModifierAdminPotentiel(utilisateur, valeur);
    Verifier([&] { return FBase->Utilisateurs()->Contenu(utilisateur)->AdminPotentiel == valeur; },
             "AdminPotentiel n'est pas relu");
  }
}

void TTestServicesBaseUtilisateurs::TesterModificationMDPModifiableUtilisateur() {
  const uint32_t utilisateur = NouvelUtilisateur(true);
  for (bool valeur : {false, true}) {
    Service(GetServiceUtilisateur(FBase))->ModifierMDPModifiable(utilisateur, valeur);
    Verifier([&] { return FBase->Utilisateurs()->Contenu(utilisateur)->MDPModifiable == valeur; },
             "MDPModifiable n'est pas relu");
  }
}

void TTestServicesBaseUtilisateurs::TesterModificationEmailUtilisateur() {
  const uint32_t utilisateur = NouvelUtilisateur(true);
  const std::string email = "test.essai@exemple.fr";
  Service(GetServiceUtilisateur(FBase))->ModifierEmail(utilisateur, email);
  Verifier([&] { return FBase->Utilisateurs()->Contenu(utilisateur)->Email == email; }, "L'e-mail n'est pas relu");
}

void TTestServicesBaseUtilisateurs::TesterModificationIdentifiantLDAPUtilisateur() {
  const uint32_t utilisateur = NouvelUtilisateur(true);
  Service(GetServiceUtilisateur(FBase))->ModifierIdentifiantLDAP(utilisateur, "ID_LDAP");
  Verifier([&] { return FBase->Utilisateurs()->Contenu(utilisateur)->IdentifiantLDAP == "ID_LDAP"; },
           "L'identifiant LDAP n'est pas relu");
}

void TTestServicesBaseUtilisateurs::TesterModificationNomUtilisateur() {
  TRef<IServiceUtilisateur> service = Service(GetServiceUtilisateur(FBase));
  const uint32_t utilisateur = NouvelUtilisateur(true);
  service->ModifierPrenom(utilisateur, "Dizevo");
  service->ModifierNom(utilisateur, "ZIDOZIRU");
  Verifier(
      [&] {
        const TypeUtilisateur* u = FBase->Utilisateurs()->Contenu(utilisateur);
        return u->Prenom == "Dizevo" && u->Nom == "ZIDOZIRU";
      },
      "Le nom et le prénom ne sont pas relus");
  const uint32_t autre = NouvelUtilisateur(true);
  Exiger(EstRefuse([&] {
           service->ModifierPrenom(autre, "Dizevo");
           service->ModifierNom(autre, "ZIDOZIRU");
         }),
         "doublon non autorisé sur le nom/prénom");
}

void TTestServicesBaseUtilisateurs::TesterSuppressionUtilisateur() {
  TRef<IServiceUtilisateur> service = Service(GetServiceUtilisateur(FBase));
  const uint32_t utilisateur = NouvelUtilisateur(true);
  service->Supprimer(utilisateur);
  Verifier([&] { return !FBase->Utilisateurs()->ArticleExiste(utilisateur); }, "L'utilisateur n'est pas supprimé");
  // A user has one assignment per data server: the second one on another data server (none in single mode).
  const uint32_t autre = NouvelUtilisateur(true);
  const uint32_t a1 = NouvelleAffectation(true, ServeurDonneesQuelconque(), 0, autre);
  const uint32_t a2 =
      EstMonoServeur()
          ? a1
          : NouvelleAffectation(
                true, NouveauServeurDonnees(kAleatoire, 1, true, "Impossible de créer un Serveur Données"), 0, autre);
  service->Supprimer(autre);
  Verifier([&] { return !FBase->Affectations()->ArticleExiste(a1) && !FBase->Affectations()->ArticleExiste(a2); },
           "Les affectations de l'utilisateur ne sont pas supprimées");
}

// ---- Assignments ----

void TTestServicesBaseUtilisateurs::TesterCreationAffectationUtilisateur() {
  const uint32_t serveur = EstMonoServeur()
                               ? ServeurDonneesQuelconque()
                               : NouveauServeurDonnees(kAleatoire, 1, true, "Impossible de créer un Serveur Données");
  NouvelleAffectation(true, serveur);
}

void TTestServicesBaseUtilisateurs::TesterModificationGroupeAffectationUtilisateur() {
  const uint32_t affectation = NouvelleAffectation(true);
  const uint32_t groupe = NouveauGroupe(true);
  Service(GetServiceAffectationUtilisateur(FBase))->ModifierGroupe(affectation, groupe);
  Verifier([&] { return FBase->Affectations()->Contenu(affectation)->NumeroGroupeUtilisateurs == groupe; },
           "Le groupe de l'affectation n'est pas relu");
}

void TTestServicesBaseUtilisateurs::TesterSuppressionAffectationUtilisateur() {
  const uint32_t affectation = NouvelleAffectation(true);
  Service(GetServiceAffectationUtilisateur(FBase))->Supprimer(affectation);
  Verifier([&] { return !FBase->Affectations()->ArticleExiste(affectation); }, "L'affectation n'est pas supprimée");
}

}  // namespace korvo
