// Identification and login against a small user base: the login table with its events and score changes, the
// identification table, one login per connection, tokens, logout, the orders and frames refused before login,
// the black list at the medium level's numbers, the worker pool that keeps the main loop free, and the connected
// user of an order.
#include <thread>

#include "BancReseau.h"
#include "Librairies/ReseauKorvo/GestionJetonsLocale.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/Trames.h"
#include "Librairies/ReseauKorvo/VersionProduit.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

constexpr uint32_t kBoucleLocale = 0x7F000001;

// What the server's identification and login events said.
struct TEvenementsLogin {
  std::vector<std::pair<uint32_t, uint8_t>> Identifications, Authentifications;
  std::vector<TEvenementReponseLogin> Logins;
  std::vector<uint32_t> Annulations;
  explicit TEvenementsLogin(TKvServeur& serveur) {
    auto& g = serveur.GetGestionnaireEvenements();
    Ecouter<TEvenementReponseIdentification>(g, this, [this](const TEvenementReponseIdentification& e) {
      Identifications.emplace_back(e.IdentConnexion, e.ACode);
    });
    Ecouter<TEvenementReponseAuthentification>(g, this, [this](const TEvenementReponseAuthentification& e) {
      Authentifications.emplace_back(e.IdentConnexion, e.ACode);
    });
    Ecouter<TEvenementReponseLogin>(g, this, [this](const TEvenementReponseLogin& e) { Logins.push_back(e); });
    Ecouter<TEvenementAnnulationLogin>(
        g, this, [this](const TEvenementAnnulationLogin& e) { Annulations.push_back(e.IdentConnexion); });
  }
};

// The black list at the numbers of the medium security level (address only), with a shorter exit delay.
void NiveauMoyen(TClassBlackListageClientServeur& liste, std::chrono::milliseconds sortie) {
  const double jours = sortie.count() / MillisecondesParJour;
  liste.SetDelaiSortieBlackList(EntiteIP, jours);
  liste.SetDelaiSortieBlackList(EntiteMachine, jours);
  liste.SetDelaiSortieBlackList(kIndiceDelaiPurge, 31.0 / MinutesParJour);
  liste.FLimiteNombreEnregistrementBlackList = 1000;
  for (auto genre : {EntiteIP, EntiteMachine}) {
    liste.SetLimiteBlackListage(genre, 300);
    liste.SetValeurSortieBlacklistage(genre, 200);
  }
  liste.DeclarerEvenement(kEvenementConnexion, false, true, 20, 0);
  liste.DeclarerEvenement(kEvenementIdentificationMachine, true, false, 20, 0);
  liste.DeclarerEvenement(kEvenementIdentification, true, true, 100, 0);
  liste.DeclarerEvenement(kEvenementAuthentification, true, true, 100, 20);
  liste.DeclarerEvenement(kEvenementEchangeDonnees, true, true, 500, 0);
}

std::unique_ptr<TClientBanc> ClientSansLogin(TServeurBanc& banc,
                                             const std::function<void(TParametresClientTcp&)>& reglages = {}) {
  auto client = std::make_unique<TClientBanc>(banc.Port(), banc.Empreinte(), 60s, false, reglages);
  return client;
}

TEST(Login, TableDesLogins) {
  TServeurBanc banc;
  banc.Serveur->Login().Parametres().InviteAutorise = false;
  TClassBlackListageClientServeur liste;
  NiveauMoyen(liste, 60s);
  liste.SetLimiteBlackListage(EntiteIP, 1'000'000);
  banc.Serveur->SetBlackListage(&liste);
  TEvenementsLogin evenements(*banc.Serveur);
  struct TCas {
    const char* Nom;
    TypeModeLogin Mode;
    std::string Login, MotDePasse;
    TypeResultatReponseLogin Distant, Vrai;
    TypeStatutConnection Statut;
    int64_t Points;  // change of the address's points made by the login
  };
  const std::vector<TCas> cas{
      {"superviseur", ML_Modification, "SPR", "secret", LoginOk, LoginOk, AutoriseModif, -20},
      {"consultation", ML_Modification, "consult", "lecture", LoginOk, LoginOk, AutoriseConsult, -20},
      {"restreinte", ML_ModificationRestreinte, "modif", "modif", LoginOk, LoginOk, AutoriseModifRestreinte, -20},
      {"mauvais mot de passe", ML_Consultation, "SPR", "faux", MotDePasseIncorrect, MotDePasseIncorrect, NonAutorise,
       100},
      {"login inconnu", ML_Modification, "personne", "x", MotDePasseIncorrect, LoginInconnu, NonAutorise, 100},
      {"mot de passe vide", ML_Modification, "SPR", "", MotDePasseIncorrect, MotDePasseIncorrect, NonAutorise, 100},
      {"utilisateur sans mot de passe", ML_Modification, "INV", "", MotDePasseIncorrect, MotDePasseIncorrect,
       NonAutorise, 100},
      {"sans affectation", ML_Modification, "errant", "errant", LoginSansAffectation, LoginSansAffectation, NonAutorise,
       100},
      {"groupe sans connexion", ML_Modification, "ferme", "ferme", ConnexionNonAutorisee, ConnexionNonAutorisee,
       NonAutorise, 100},
      {"invité refusé", ML_Invite, "", "", LoginRefuse, LoginRefuse, NonAutorise, 100},
      {"administrateur refusé", ML_Administrateur, "modif", "modif", LoginRefuse, LoginRefuse, NonAutorise, 100},
      {"administrateur", ML_Administrateur, "SPR", "secret", LoginOk, LoginOk, AutoriseModif, -20},
  };
  for (const TCas& c : cas) {
    auto client = ClientSansLogin(banc);
    ASSERT_TRUE(client->AttendrePret()) << c.Nom;
    const int64_t avant = liste.Points(kBoucleLocale);
    const size_t logins = evenements.Logins.size();
    EXPECT_EQ(client->Loguer(c.Mode, c.Login, c.MotDePasse), c.Distant) << c.Nom;
    const TypeReponseLogin& reponse = client->Logins.back();
    EXPECT_EQ(reponse.Statut, c.Statut) << c.Nom;
    ASSERT_EQ(evenements.Logins.size(), logins + 1) << c.Nom;
    EXPECT_EQ(evenements.Logins.back().IdentConnexion, client->Ident) << c.Nom;
    EXPECT_EQ(evenements.Logins.back().ACode, c.Vrai) << c.Nom;
    EXPECT_EQ(evenements.Logins.back().AMode, c.Mode) << c.Nom;
    EXPECT_EQ(liste.Points(kBoucleLocale) - avant, c.Points) << c.Nom;
    TypeClientIP enregistrement;
    ASSERT_TRUE(banc.Serveur->LireClient(client->Ident, enregistrement)) << c.Nom;
    EXPECT_EQ(enregistrement.Statut, c.Statut) << c.Nom;
    if (c.Vrai == LoginOk) {
      EXPECT_EQ(enregistrement.Login, c.Login) << c.Nom;
      EXPECT_EQ(enregistrement.IdentUtilisateur, reponse.IdentUtilisateur) << c.Nom;
      EXPECT_EQ(enregistrement.StrIdentiteClient, c.Login + " - poste-essai (127.0.0.1)") << c.Nom;
      EXPECT_TRUE(client->Echo({1, 2, 3})) << c.Nom;
    } else {
      EXPECT_EQ(enregistrement.IdentUtilisateur, 0u) << c.Nom;
      // A refused login leaves the connection identified: another attempt may follow.
      EXPECT_FALSE(client->Deconnecte) << c.Nom;
    }
  }
  // The password check's own event: 0, 3 or 4 (the true cause), only when a check ran.
  std::vector<uint8_t> codes;
  for (const auto& [ident, code] : evenements.Authentifications) codes.push_back(code);
  EXPECT_EQ(codes, (std::vector<uint8_t>{0, 0, 0, 3, 4, 3, 3, 0, 0, 0, 0}));
  // The guest, once the setting allows it: consultation, its own token.
  banc.Serveur->Login().Parametres().InviteAutorise = true;
  auto invite = ClientSansLogin(banc);
  ASSERT_TRUE(invite->AttendrePret());
  EXPECT_EQ(invite->Loguer(ML_Invite, "", ""), LoginOk);
  EXPECT_EQ(invite->Logins.back().Statut, AutoriseConsult);
  EXPECT_EQ(invite->Logins.back().GenreUtilisateur, GUC_Invite);
  EXPECT_EQ(banc.Serveur->Login().GetGestionJetons()->NombreJetons()[GJ_Invite], 1u);
}

TEST(Login, UnSeulLoginParConnexionEtLimiteDesJetons) {
  // All three outlive the server, which gives the tokens back at its end.
  std::vector<TypeNbJetons> comptes;
  std::string identite;
  TClassBlackListageClientServeur liste;
  TServeurBanc banc;
  TRef<TGestionJetonsLocale> jetons(CreerRef<TGestionJetonsLocale>());
  jetons->SetLimite(GJ_Consult, 1);
  jetons->SetSurChangement([&](const TypeNbJetons& n) { comptes.push_back(n); });
  banc.Serveur->Login().SetGestionJetons(jetons);
  NiveauMoyen(liste, 60s);
  liste.SetLimiteBlackListage(EntiteIP, 1'000'000);
  banc.Serveur->SetBlackListage(&liste);
  TEvenementsLogin evenements(*banc.Serveur);
  auto a = ClientSansLogin(banc);
  ASSERT_TRUE(a->AttendrePret());
  EXPECT_EQ(a->Loguer(ML_Consultation, "modif", "modif"), LoginOk);
  EXPECT_EQ(jetons->NombreJetons()[GJ_Consult], 1u);
  // A second login on the same connection: refused with the authentication malus, the first stays, no second
  // token.
  int64_t points = liste.Points(kBoucleLocale);
  EXPECT_EQ(a->Loguer(ML_Modification, "SPR", "secret"), LoginDejaConnecte);
  EXPECT_EQ(evenements.Logins.back().ACode, LoginDejaConnecte);
  EXPECT_EQ(evenements.Logins.back().AMode, ML_Modification);
  EXPECT_EQ(liste.Points(kBoucleLocale) - points, 100);
  TypeClientIP enregistrement;
  ASSERT_TRUE(banc.Serveur->LireClient(a->Ident, enregistrement));
  EXPECT_EQ(enregistrement.Login, "modif");
  EXPECT_EQ(enregistrement.Statut, AutoriseConsult);
  EXPECT_EQ(jetons->NombreJetons()[GJ_Consult], 1u);
  EXPECT_EQ(jetons->NombreJetons()[GJ_SPR], 0u);
  // The limit of consultation tokens is reached: the next consultation login gets code 7.
  auto b = ClientSansLogin(banc);
  ASSERT_TRUE(b->AttendrePret());
  // The refusal comes from the server's side: no authentication malus.
  points = liste.Points(kBoucleLocale);
  EXPECT_EQ(b->Loguer(ML_Modification, "consult", "lecture"), LimiteJetonsAtteinte);
  EXPECT_EQ(evenements.Logins.back().ACode, LimiteJetonsAtteinte);
  EXPECT_EQ(evenements.Logins.back().AMode, ML_Modification);
  EXPECT_EQ(liste.Points(kBoucleLocale), points);
  // Other kinds are not limited: the supervisor's token.
  EXPECT_EQ(b->Loguer(ML_Modification, "SPR", "secret"), LoginOk);
  EXPECT_EQ(jetons->NombreJetons()[GJ_SPR], 1u);
  // Logout gives the token back and raises the cancellation while the record still names the user.
  Ecouter<TEvenementAnnulationLogin>(banc.Serveur->GetGestionnaireEvenements(), &identite,
                                     [&](const TEvenementAnnulationLogin& e) {
                                       TypeClientIP c;
                                       if (banc.Serveur->LireClient(e.IdentConnexion, c))
                                         identite = c.StrIdentiteClient;
                                     });
  const size_t annulations = a->Logins.size();
  ASSERT_TRUE(a->Client->Delogin());
  ASSERT_TRUE(AttendreQue([&] { return evenements.Annulations.size() == 1; }, 10s));
  EXPECT_EQ(evenements.Annulations[0], a->Ident);
  EXPECT_EQ(identite, "modif - poste-essai (127.0.0.1)");
  EXPECT_EQ(jetons->NombreJetons()[GJ_Consult], 0u);
  ASSERT_TRUE(banc.Serveur->LireClient(a->Ident, enregistrement));
  EXPECT_EQ(enregistrement.Statut, NonAutorise);
  EXPECT_EQ(enregistrement.Login, "");
  EXPECT_FALSE(banc.Serveur->UtilisateurEstConnecte(104));
  EXPECT_TRUE(banc.Serveur->UtilisateurEstConnecte(101));
  EXPECT_EQ(a->Logins.size(), annulations);
  // Logged out, the connection may log in again; now the consultation token is free for b's neighbour.
  EXPECT_EQ(a->Loguer(ML_Consultation, "consult", "lecture"), LoginOk);
  EXPECT_EQ(comptes.back()[GJ_Consult], 1u);
  // A dropped connection gives its token back.
  a.reset();
  EXPECT_TRUE(AttendreQue([&] { return jetons->NombreJetons()[GJ_Consult] == 0; }, 10s));
}

TEST(Login, TableDesIdentifications) {
  TServeurBanc banc;
  TypeNetVersion version;
  version.NomApplication = "Zekora";
  version.NoVersion = 11;
  version.NoRelease = 5;
  version.NoSousRelease = 6;
  banc.Serveur->SetVersion(version);
  banc.Serveur->SetNomsApplicationsCompatibles({"ZKAncien"});
  TClassBlackListageClientServeur liste;
  NiveauMoyen(liste, 60s);
  liste.FBLackListageUniquementParIP = false;
  liste.SetLimiteBlackListage(EntiteIP, 1'000'000);
  liste.SetLimiteBlackListage(EntiteMachine, 1000);
  liste.FFiltrageDesApplications = true;
  liste.InterdictionApplication(ParametreSecuriteClientServeur_Aucune, ParametreSecuriteClientServeur_AdresseRelais);
  liste.DeclarerEvenement("Essai", true, false, 1000, 0);
  liste.Signaler("Essai", 0x0A000001, "poste-banni");
  banc.Serveur->SetBlackListage(&liste);
  TEvenementsLogin evenements(*banc.Serveur);
  struct TCas {
    const char* Nom;
    std::function<void(TypeOrdreIdentification&)> Changer;
    TypeResultatIdentification Code;
  };
  const std::vector<TCas> cas{
      {"acceptée", [](TypeOrdreIdentification&) {}, IdentificationOk},
      {"application compatible", [](TypeOrdreIdentification& o) { o.NomApplication = "ZKAncien"; }, IdentificationOk},
      {"service web", [](TypeOrdreIdentification& o) { o.GenreProcess = GP_ServiceWeb; }, IdentificationOk},
      {"application inconnue", [](TypeOrdreIdentification& o) { o.NomApplication = "Autre"; },
       IdentificationApplicationRefusee},
      {"autre version", [](TypeOrdreIdentification& o) { o.Version.NoRelease = 4; }, IdentificationVersionRefusee},
      {"autre produit", [](TypeOrdreIdentification& o) { o.Version.NomApplication = "Autre"; },
       IdentificationVersionRefusee},
      {"autre build", [](TypeOrdreIdentification& o) { o.Version.NoSousRelease = 9; }, IdentificationOk},
      {"produit en capitales", [](TypeOrdreIdentification& o) { o.Version.NomApplication = "ZEKORA"; },
       IdentificationOk},
      {"autre sous-version", [](TypeOrdreIdentification& o) { o.Version.NoSousVersion = 1; },
       IdentificationVersionRefusee},
      {"genre non accepté", [](TypeOrdreIdentification& o) { o.GenreProcess = GP_Controleur; },
       IdentificationGenreProcessRefuse},
      {"genre interdit pour la plage", [](TypeOrdreIdentification& o) { o.GenreProcess = GP_Relais; },
       IdentificationGenreProcessRefuse},
      {"poste sur liste noire", [](TypeOrdreIdentification& o) { o.NomMachine = "Poste-Banni"; },
       IdentificationAdresseRefusee},
  };
  for (const TCas& c : cas) {
    auto client = ClientSansLogin(banc, [&](TParametresClientTcp& p) {
      p.Identification.Version = version;
      c.Changer(p.Identification);
    });
    EXPECT_TRUE(AttendreQue([&] { return !client->Identifications.empty() || client->Deconnecte; }, 20s)) << c.Nom;
    ASSERT_EQ(client->Identifications.size(), 1u) << c.Nom;
    EXPECT_EQ(client->Identifications[0], c.Code) << c.Nom;
    ASSERT_FALSE(evenements.Identifications.empty()) << c.Nom;
    EXPECT_EQ(evenements.Identifications.back().second, c.Code) << c.Nom;
    if (c.Code == IdentificationOk) {
      EXPECT_TRUE(client->AttendrePret()) << c.Nom;
    } else {
      // Refused: closed once the answer is written, never ready.
      EXPECT_TRUE(client->AttendreDeconnexion()) << c.Nom;
      EXPECT_FALSE(client->Communication) << c.Nom;
    }
  }
  // A forbidden range is closed at accept, before any identification.
  liste.AutorisationPlageIP("127.0.0.1", "127.0.0.1", ParametreSecuriteClientServeur_AdresseInderdite);
  const size_t avant = evenements.Identifications.size();
  auto refuse = ClientSansLogin(banc, [&](TParametresClientTcp& p) { p.Identification.Version = version; });
  EXPECT_TRUE(refuse->AttendreDeconnexion());
  EXPECT_TRUE(refuse->Identifications.empty());
  EXPECT_EQ(evenements.Identifications.size(), avant);
}

// Left to their defaults, the server presents the product's version and the client identifies itself with it: the
// client passes. A client of another release is refused.
TEST(Login, ClientEtServeurDuProduitParDefaut) {
  TServeurBanc banc;
  auto client = ClientSansLogin(banc);
  ASSERT_TRUE(client->AttendrePret());
  ASSERT_EQ(client->Identifications.size(), 1u);
  EXPECT_EQ(client->Identifications[0], IdentificationOk);
  const TypeNetVersion presentee = client->Client->Presentation()->VersionServeur;
  EXPECT_EQ(presentee.NomApplication.Texte(), kNomProduit);
  EXPECT_EQ(presentee.NoVersion, VersionProduit().NoVersion);
  EXPECT_EQ(presentee.NoRelease, VersionProduit().NoRelease);
  auto ancien = ClientSansLogin(banc, [](TParametresClientTcp& p) { p.Identification.Version.NoRelease -= 1; });
  EXPECT_TRUE(ancien->AttendreDeconnexion());
  ASSERT_EQ(ancien->Identifications.size(), 1u);
  EXPECT_EQ(ancien->Identifications[0], IdentificationVersionRefusee);
}

TEST(Login, AvantLeLoginSeulsLesOrdresDeConnexion) {
  TServeurBanc banc;
  // Order 7 before login: closed, reported.
  auto ordre = ClientSansLogin(banc);
  ASSERT_TRUE(ordre->AttendrePret());
  ordre->Client->Envoyer({OT_Ordre, GEN_Requete, 1, 0}, std::vector<uint8_t>{1, 2, 3});
  EXPECT_TRUE(ordre->AttendreDeconnexion());
  EXPECT_TRUE(ordre->Recus.empty());
  ASSERT_EQ(banc.RapportsSecurite.size(), 1u);
  EXPECT_EQ(banc.RapportsSecurite[0], kEvenementEchangeDonnees);
  // Frames before login: 64 KiB pass, 64 KiB + 1 close the connection.
  auto trame = ClientSansLogin(banc);
  ASSERT_TRUE(trame->AttendrePret());
  auto maintien = [](size_t taille) {
    std::vector<uint8_t> charge = EcrireEnregistrement({OT_Maintien, GEN_Commande, 0, 0}, {});
    charge.resize(taille, 0);
    std::vector<uint8_t> f;
    AjouterTrameBrute(f, kVersionTrame, kFormatTrameBrut, charge);
    return f;
  };
  trame->Client->EnvoyerOctets(maintien(64 * 1024));
  EXPECT_EQ(trame->Loguer(ML_Invite, "", ""), LoginOk);
  auto grande = ClientSansLogin(banc);
  ASSERT_TRUE(grande->AttendrePret());
  grande->Client->EnvoyerOctets(maintien(64 * 1024 + 1));
  EXPECT_TRUE(grande->AttendreDeconnexion());
  EXPECT_EQ(banc.RapportsSecurite.size(), 2u);
  // Logged in, the limit is the protocol's: a 1 MiB order comes back.
  EXPECT_TRUE(trame->Echo(std::vector<uint8_t>(1 << 20, 7)));
  // LOGIN before IDENTIFICATION, or a second IDENTIFICATION: closed as out of place.
  auto deux = ClientSansLogin(banc);
  ASSERT_TRUE(deux->AttendrePret());
  deux->Client->Envoyer({OT_Identification, GEN_Requete, 9, 0},
                        EcrireIdentification(deux->Client->Parametres().Identification));
  EXPECT_TRUE(deux->AttendreDeconnexion());
  EXPECT_EQ(banc.RapportsSecurite.size(), 3u);
}

TEST(Login, ListeNoireAuNiveauMoyen) {
  TServeurBanc banc;
  TClassBlackListageClientServeur liste;
  NiveauMoyen(liste, 2500ms);
  liste.AutorisationPlageIP("127.0.0.3", "127.0.0.3", ParametreSecuriteClientServeur_AdressePrivilegiee);
  banc.Serveur->SetBlackListage(&liste);
  const auto depuis = [](const char* adresse) {
    return [adresse](TParametresClientTcp& p) { p.AdresseSource = adresse; };
  };
  constexpr uint32_t k2 = 0x7F000002, k3 = 0x7F000003;
  // Each failed login from 127.0.0.2 costs 20 (connection) + 100 (authentication): the third reaches 300, and its
  // answer tells the client that its address is refused, for the exit delay (2.5 s: 3 s).
  for (int i = 1; i <= 3; ++i) {
    auto client = ClientSansLogin(banc, depuis("127.0.0.2"));
    ASSERT_TRUE(client->AttendrePret()) << i;
    EXPECT_EQ(client->Loguer(ML_Modification, "SPR", "faux"), MotDePasseIncorrect) << i;
    EXPECT_EQ(liste.Points(k2), 120 * i) << i;
    EXPECT_EQ(client->Client->ReponseLogin()->DureeRefusSecondes, i == 3 ? 3u : 0u) << i;
  }
  // Its next connection is closed at accept, before TLS; 127.0.0.1 still gets in.
  auto refuse = ClientSansLogin(banc, depuis("127.0.0.2"));
  EXPECT_TRUE(refuse->AttendreDeconnexion());
  EXPECT_FALSE(refuse->Communication);
  auto autre = ClientSansLogin(banc);
  EXPECT_TRUE(autre->AttendrePret());
  // After the exit delay without event its points fall to 200: accepted again, and a good login takes 20 off.
  AttendreQue([] { return false; }, 2600ms);
  auto retour = ClientSansLogin(banc, depuis("127.0.0.2"));
  ASSERT_TRUE(retour->AttendrePret());
  EXPECT_EQ(retour->Loguer(ML_Modification, "SPR", "secret"), LoginOk);
  EXPECT_EQ(liste.Points(k2), 200);
  // A privileged address is never listed.
  for (int i = 0; i < 4; ++i) {
    auto client = ClientSansLogin(banc, depuis("127.0.0.3"));
    ASSERT_TRUE(client->AttendrePret()) << i;
    EXPECT_EQ(client->Loguer(ML_Modification, "SPR", "faux"), MotDePasseIncorrect);
  }
  EXPECT_EQ(liste.Points(k3), 0);
  // The server clears its black list on demand.
  banc.Serveur->EffacerBlackList();
  EXPECT_EQ(liste.NombreEnregistrements(), 0u);
}

TEST(Login, VerificationsHorsDeLaBoucle) {
  TServeurBanc banc;
  // Checks of 300 ms, one at a time, one waiting at most.
  banc.Source->Cout = [] { std::this_thread::sleep_for(300ms); };
  banc.Serveur->Login().Parametres().VerificationsSimultanees = 1;
  banc.Serveur->Login().Parametres().FileVerifications = 1;
  TClassBlackListageClientServeur liste;
  NiveauMoyen(liste, 60s);
  liste.SetLimiteBlackListage(EntiteIP, 1'000'000);
  banc.Serveur->SetBlackListage(&liste);
  TClientBanc temoin(banc.Port(), banc.Empreinte());
  ASSERT_TRUE(temoin.AttendrePret());
  std::vector<std::unique_ptr<TClientBanc>> clients;
  for (int i = 0; i < 4; ++i) {
    clients.push_back(ClientSansLogin(banc));
    ASSERT_TRUE(clients.back()->AttendrePret());
  }
  const int64_t avant = liste.Points(kBoucleLocale);
  for (auto& c : clients)
    c->Client->Login(ML_Modification, {}, {CredentielLogin("modif"), CredentielMotDePasse("modif")});
  // While the checks run, the loop answers at once.
  ASSERT_TRUE(AttendreQue([&] { return banc.Serveur->Login().LoginsEnCours() > 0; }, 10s));
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_TRUE(temoin.Echo({5}));
  EXPECT_LT(std::chrono::steady_clock::now() - debut, 250ms);
  ASSERT_TRUE(AttendreQue(
      [&] { return std::all_of(clients.begin(), clients.end(), [](const auto& c) { return !c->Logins.empty(); }); },
      20s));
  int acceptes = 0, refuses = 0;
  for (auto& c : clients) (c->Logins[0].Code == LoginOk ? acceptes : refuses) += 1;
  // One check ran, one waited; the two others were refused with code 1 and the authentication malus.
  EXPECT_EQ(acceptes, 2);
  EXPECT_EQ(refuses, 2);
  EXPECT_EQ(liste.Points(kBoucleLocale) - avant, 2 * 100 - 2 * 20);
  // A server destroyed while a check runs: the late answer finds nobody.
  auto dernier = ClientSansLogin(banc);
  ASSERT_TRUE(dernier->AttendrePret());
  dernier->Client->Login(ML_Modification, {}, {CredentielLogin("modif"), CredentielMotDePasse("modif")});
  ASSERT_TRUE(AttendreQue([&] { return banc.Serveur->Login().LoginsEnCours() == 1; }, 10s));
}

TEST(Login, UtilisateurConnecteDUnOrdre) {
  TServeurBanc banc;
  TRef<IGestionUtilisateurConnecte> gestion(
      CreerRef<TGestionUtilisateurConnecte>(TRef<ISourceUtilisateurs>(banc.Source)));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, gestion.get());
  std::vector<std::pair<uint32_t, std::string>> vus;
  banc.Serveur->SetSurOrdre(
      [&](const TypeClientIP& client, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps) {
        vus.emplace_back(GetGestionUtilisateurConnecte()->GetIdentUtilisateur(),
                         GetGestionUtilisateurConnecte()->GetLogin());
        EXPECT_EQ(GetGestionUtilisateurConnecte()->GetStatut(), client.Statut);
        EXPECT_EQ(GetGestionUtilisateurConnecte()->GetIdentConnexion(), static_cast<int32_t>(client.IdentConnexion));
        if (corps.size() == 1) throw Exception("ordre en échec");
        banc.Serveur->CoteTcp().Envoyer(client.IdentConnexion, {entete.NumeroOrdre, GEN_Reponse, entete.IdRequete, 0},
                                        corps);
      });
  auto client = ClientSansLogin(banc);
  ASSERT_TRUE(client->AttendrePret());
  ASSERT_EQ(client->Loguer(ML_Modification, "consult", "lecture"), LoginOk);
  // An order that fails is journalled; the context comes back in either case.
  client->Client->Envoyer({OT_Ordre, GEN_Commande, 0, 0}, std::vector<uint8_t>{1});
  EXPECT_TRUE(client->Echo({1, 2}));
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[0], std::make_pair(102u, std::string("consult")));
  EXPECT_EQ(vus[1], vus[0]);
  EXPECT_EQ(gestion->GetIdentUtilisateur(), 0u);
  EXPECT_EQ(gestion->GetStatut(), NonAutorise);
  EXPECT_FALSE(client->Deconnecte);
  EXPECT_TRUE(banc.Serveur->UtilisateurEstConnecte(102));
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
}

}  // namespace
}  // namespace korvo::tests
