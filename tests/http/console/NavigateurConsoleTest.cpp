// The console in a real browser: Debian's headless Chromium, driven by selenium from Debian's own python3, logs in
// on loopback (the console's certificate trusted by the pin of its key, in a temporary profile), loads the start
// page with every file it declares, reads back hostile start parameters, and uses the pages "Démarrer", "Suivi des
// connexions", "Historique", "Sauvegardes", "Autres bases" (when the menu has it) and "Sécurité" over the
// administration ports, the real workers, journal and security settings standing on doubles of the server and of
// the backup component. Screenshots go to captures/console in the build folder.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ArchivageSauvegardeEssai.h"
#include "ConsoleEssai.h"
#include "ListeBasesEssai.h"
#include "ServeurDouble.h"
#include "http/console/ImplAdminServeurJournalEvenement.h"
#include "http/console/ImplAuxSWEtatServeur.h"
#include "http/console/ImplAuxSWPublicationServeur.h"
#include "serveur/ErreursActivationDesactivationZKServeur.h"
#include "serveur/I_AdministrationGestionPublication.h"
#include "serveur/ParametreSecuriteClientServeur.h"

namespace korvo::tests {
namespace {

// The server double with a real black list, which its EffacerBlackList clears.
class TServeurNavigateurEssai : public TServeurDouble {
 public:
  void EffacerBlackList() override { ListeNoire.EffacerBlacklist(); }
  TClassBlackListageClientServeur ListeNoire;
};

// Puts in service and stops the server double; the first put in service is refused for want of the supervisor's
// password, a stop that checks the clients for the one connected. The put in service loads the base.
class TPublicationNavigateurEssai : public TObjetInterfacable, public virtual IAdministrationGestionPublication {
  KORVO_CLASSE(TPublicationNavigateurEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAdministrationGestionPublication)
 public:
  TPublicationNavigateurEssai(TServeurDouble& serveur, TNetBase& base)
      : TObjetInterfacable(false), FServeur(serveur), FBase(base) {}
  void ArreterMiseEnService(TContexteDesactivation& contexte) override {
    Arrets.push_back(contexte.FVerifierClients ? "verifier" : "force");
    if (contexte.FVerifierClients && !FServeur.Clients.empty()) {
      TypeNbJetons jetons{};
      jetons[GJ_Modif] = static_cast<uint32_t>(FServeur.Clients.size());
      throw EErreurArretMiseEnServiceClientsConnectesServeurZK("Planning 2026", jetons);
    }
    FServeur.Actif = false;
  }
  void MettreEnService(TContexteActivation&) override {
    if (MotDePasseDemande++ == 0)
      throw EErreurMiseEnServiceMdPAdminNonValide("Mise en service", "Aucun mot de passe SPR valide");
    FServeur.Actif = true;
    FBase.EntrerEtat(ENB_Chargee);
  }
  void InitialiserParametres() override {}
  void DeconnecterClient(uint32_t ident) override { Deconnexions.push_back(ident); }
  bool GetActiverUdp() override { return false; }
  void SetActiverUdp(bool) override {}
  std::string GetPortUdp() override { return {}; }
  void SetPortUdp(const std::string&) override {}
  std::string GetPortTcp() override { return {}; }
  void SetPortTcp(const std::string&) override {}
  bool GetRechargerDerniereBase() override { return false; }
  void SetRechargerDerniereBase(bool) override {}
  int MotDePasseDemande = 0;
  std::vector<std::string> Arrets;
  std::vector<uint32_t> Deconnexions;

 private:
  TServeurDouble& FServeur;
  TNetBase& FBase;
};

// "nom=<JSON>" lines of the script, by name (a name may come back several times).
std::multimap<std::string, std::string> Faits(const std::string& sortie) {
  std::multimap<std::string, std::string> faits;
  size_t debut = 0;
  for (size_t fin = sortie.find('\n'); fin != std::string::npos; debut = fin + 1, fin = sortie.find('\n', debut)) {
    const std::string ligne = sortie.substr(debut, fin - debut);
    const size_t egal = ligne.find('=');
    if (egal != std::string::npos && egal > 0 && ligne.find(' ') > egal)
      faits.emplace(ligne.substr(0, egal), ligne.substr(egal + 1));
  }
  return faits;
}

std::vector<std::string> Tous(const std::multimap<std::string, std::string>& faits, const std::string& nom) {
  std::vector<std::string> valeurs;
  for (auto [i, fin] = faits.equal_range(nom); i != fin; ++i) valeurs.push_back(i->second);
  return valeurs;
}

std::string Un(const std::multimap<std::string, std::string>& faits, const std::string& nom) {
  const auto i = faits.find(nom);
  return i == faits.end() ? std::string("<absent>") : i->second;
}

// The JSON strings of a flat JSON array of strings, numbers and Booleans (the script writes ASCII only: \uXXXX
// escapes decoded to UTF-8).
std::vector<std::string> Elements(const std::string& json) {
  std::vector<std::string> elements;
  size_t i = 1;
  while (i < json.size() && json[i] != ']') {
    std::string valeur;
    if (json[i] == '"') {
      for (++i; i < json.size() && json[i] != '"'; ++i) {
        if (json[i] != '\\') {
          valeur += json[i];
          continue;
        }
        const char c = json[++i];
        if (c != 'u') {
          valeur += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
          continue;
        }
        unsigned long code = std::stoul(json.substr(i + 1, 4), nullptr, 16);
        i += 4;
        if (code >= 0xD800 && code < 0xDC00 && json.compare(i + 1, 2, "\\u") == 0) {
          code = 0x10000 + ((code - 0xD800) << 10) + (std::stoul(json.substr(i + 3, 4), nullptr, 16) - 0xDC00);
          i += 6;
        }
        if (code < 0x80) {
          valeur += static_cast<char>(code);
        } else if (code < 0x800) {
          valeur += static_cast<char>(0xC0 | (code >> 6));
          valeur += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
          valeur += static_cast<char>(0xE0 | (code >> 12));
          valeur += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
          valeur += static_cast<char>(0x80 | (code & 0x3F));
        } else {
          valeur += static_cast<char>(0xF0 | (code >> 18));
          valeur += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
          valeur += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
          valeur += static_cast<char>(0x80 | (code & 0x3F));
        }
      }
      ++i;
    } else {
      while (i < json.size() && json[i] != ',' && json[i] != ']') valeur += json[i++];
    }
    elements.push_back(valeur);
    while (i < json.size() && (json[i] == ',' || json[i] == ' ')) ++i;
  }
  return elements;
}

class NavigateurConsoleTest : public ConsoleServeurTest {
 protected:
  void SetUp() override {
    ConsoleServeurTest::SetUp();
    // A journal of 996 older events: with the test's own, the 1000th rotates it and the history gets a second page.
    const auto dossierJournal = Dossier.Chemin() / "Contexte" / "JournauxAdmin";
    std::filesystem::create_directories(dossierJournal);
    std::string evenements;
    for (int i = 1; i <= 996; ++i)
      evenements += "<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>Événement ancien " +
                    std::to_string(i) + "</MESSAGE><DATE>2026-12-16T10:00:00</DATE></EVENT>";
    std::ofstream(dossierJournal / "JournalAdmin.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><NBEVENTS>996</NBEVENTS><JOURNAUXPRECEDENTS/><EVENTS>"
        << evenements << "</EVENTS></ROOT>";
    Journal = CreerRef<TAdminServeurJournalEvenement>(Dossier.Chemin() / "Contexte");
    Journal->AjouterEvenement("HIST", 0, "Ligne de l'essai <b>&</b> é");
    Journal->AjouterEvenement("HIST", 2, "Échec de l'essai");
    Journal->AjouterEvenement("TRACE", 2, "Trace non affichée");
    TypeClientIP client;
    client.IdentConnexion = 7;
    client.Host = "poste-salle-12";
    client.Adresse.IPv4 = htonl(0xC0A8010C);
    client.Adresse.Port = htons(49500);
    client.Login = "dupont";
    client.Statut = AutoriseModif;
    client.GenreClient = GP_Client;
    client.StrBaseDemandee = "Planning 2026";
    client.HeureConnexion = Maintenant() - 65.0 / MinutesParJour;
    Serveur.Clients = {client};
    Base.GetFichier()->DefinirChemin("/srv/zk/bases/Planning 2026.zek", false);
    // The backup plans of the base, once loaded.
    Ouvrier.Sauvegarde = {true, 24, "/srv/zk/sauvegardes", 17, EncoderDateHeure(2026, 12, 16, 23, 0, 0, 0)};
    Ouvrier.Archivage.ArchivageActif = true;
    Ouvrier.Archivage.HeureArchivage = EncoderDateHeure(2026, 12, 17, 8, 15, 0, 0);
    Ouvrier.Archivage.NombreArchivesMax = 15;
    Ouvrier.Archivage.RepertoireArchivage = "/srv/zk/archives";
    Ouvrier.Archivage.AvecPhoto = true;
    Ouvrier.Archivage.AvecDocJoint = true;
    Ouvrier.VerdictArchivage = "Le dossier /srv/zk/archives est introuvable.";
    // The security settings over the server's black list: one address listed for its failures, one only counted.
    Securite->Lier(&Serveur.ListeNoire, nullptr);
    Serveur.ListeNoire.DeclarerEvenement("Echec", false, true, 100, 0);
    for (int i = 0; i < 100 && Serveur.ListeNoire.ConnexionAutorisee(0x0A010203); ++i)
      Serveur.ListeNoire.Signaler("Echec", 0x0A010203, "");
    Serveur.ListeNoire.Signaler("Echec", 0x0A010204, "");
    const std::pair<TGUID, IInterface*> composants[] = {
        {IServeur::IID, static_cast<IServeur*>(&Serveur)},
        {IListeNetBases::IID, static_cast<IListeNetBases*>(Liste.get())},
        {IAuxSWEtatServeur::IID, static_cast<IAuxSWEtatServeur*>(Etat.get())},
        {IAuxSWPublicationServeur::IID, static_cast<IAuxSWPublicationServeur*>(Publication.get())},
        {IAdministrationGestionPublication::IID, static_cast<IAdministrationGestionPublication*>(&Gestion)},
        {IAdminJournalEvenement::IID, static_cast<IAdminJournalEvenement*>(Journal.get())},
        {IInformationApplication::IID, Information.get()},
        {IAdminGestionArchivageSauvegarde::IID, static_cast<IAdminGestionArchivageSauvegarde*>(&Ouvrier)},
        {IAdminParametresSecuriteClientServeur::IID,
         static_cast<IAdminParametresSecuriteClientServeur*>(Securite.get())},
    };
    for (const auto& [guid, objet] : composants) {
      TSingletonDictionnaireExtensions::AjouterExtension(guid, objet);
      Enregistres.push_back(guid);
    }
  }
  void TearDown() override {
    for (const TGUID& guid : Enregistres) TSingletonDictionnaireExtensions::SupprimerExtension(guid);
    ConsoleServeurTest::TearDown();
  }
  // The reason to skip, or empty when the browser, its driver and selenium are all there.
  static std::string OutilsAbsents() {
    for (const char* chemin : {"/usr/bin/chromium", "/usr/bin/chromedriver", "/usr/bin/python3"})
      if (!std::filesystem::exists(chemin)) return std::string(chemin) + " absent";
    if (Commande("/usr/bin/python3 -c 'import selenium; print(1)' 2>/dev/null") != "1\n")
      return "python3-selenium absent";
    return {};
  }
  // The base64 SHA-256 of the certificate's public key, as the browser's pin wants it.
  std::string EmpreinteCle() {
    return Commande("openssl x509 -in '" + (Dossier.Chemin() / kNomFichierCertificatServeur).string() +
                    "' -pubkey -noout | openssl pkey -pubin -outform der | openssl dgst -sha256 -binary | "
                    "openssl base64 -A");
  }

  TServeurNavigateurEssai Serveur;
  TNetBase Base;
  TRef<TListeBasesEssai> Liste = CreerRef<TListeBasesEssai>(&Base);
  TRef<TAuxSWEtatServeur> Etat = CreerRef<TAuxSWEtatServeur>("2026");
  TRef<TAuxSWPublicationServeur> Publication = CreerRef<TAuxSWPublicationServeur>();
  TPublicationNavigateurEssai Gestion{Serveur, Base};
  TAdminArchivageSauvegardeEssai Ouvrier;
  TProprio<TParametreSecuriteClientServeur> Securite = CreerProprio<TParametreSecuriteClientServeur>(nullptr, false);
  TRef<TAdminServeurJournalEvenement> Journal;
  TRef<IInformationApplication> Information{
      CreerRef<TInformationApplication>(TypeVersion::Create({3, 1, 7, 2}, "ZK"), "ZK")};
  std::vector<TGUID> Enregistres;
};

TEST_F(NavigateurConsoleTest, ConnexionAccueilEtPages) {
  if (const std::string absent = OutilsAbsents(); !absent.empty()) GTEST_SKIP() << absent;
  const std::filesystem::path captures = std::filesystem::path(KORVO_DOSSIER_CONSTRUCTION) / "captures" / "console";
  std::filesystem::create_directories(captures);
  const std::vector<std::string> hostiles{"</script>", "\"", "\\'", "');alert(1);//"};
  const std::filesystem::path fichierProfils = Dossier.Chemin() / "profils.json";
  {
    std::ofstream f(fichierProfils);
    for (const std::string& p : hostiles) {
      f << '"';
      for (char c : p) f << (c == '"' || c == '\\' ? "\\" : "") << c;
      f << "\"\n";
    }
  }
  const std::string empreinte = EmpreinteCle();
  ASSERT_EQ(empreinte.size(), 44u) << empreinte;
  const std::string base =
      "https://127.0.0.1:" + std::to_string(Console->Serveur()->PortEcoute()) + std::string(kRacine) + "/";
  const std::string script = std::string(KORVO_DOSSIER_TESTS) + "/navigateur_console.py";
  const std::string sortie = PendantLaBoucle(
      [&] {
        return Commande("/usr/bin/python3 '" + script + "' '" + base + "' '" + empreinte + "' '" + captures.string() +
                        "' SPR secret '" + fichierProfils.string() + "' 2>&1");
      },
      std::chrono::seconds(240));
  const auto faits = Faits(sortie);
  ASSERT_EQ(Un(faits, "fin"), "true") << sortie;
  EXPECT_TRUE(Tous(faits, "attente_echouee").empty()) << sortie;
  // No script error, no refused policy, no failed load, in any page.
  EXPECT_TRUE(Tous(faits, "erreur_navigateur").empty()) << sortie;

  // Login, then the start page with every file it declares, each answered, the texts deflated.
  EXPECT_EQ(Un(faits, "url_accueil"), "\"index.html\"");
  EXPECT_EQ(Un(faits, "titre"), "\"Console d'Administration du serveur ZK\"");
  std::map<std::string, std::vector<std::string>> reponses;
  for (const std::string& r : Tous(faits, "reponse")) {
    const auto e = Elements(r);
    ASSERT_EQ(e.size(), 4u) << r;
    // The first reply of each address (later loads of a page may be revalidations, 304 without a body).
    reponses.emplace(e[3], e);
    EXPECT_LT(std::stoi(e[0]), 400) << r;
    // The media types the server compresses (the SOAP replies' text/xml is not among them) come deflated.
    const auto& compressibles = Console->Serveur()->TypesCompressibles();
    const bool compressible = std::find(compressibles.begin(), compressibles.end(), e[2]) != compressibles.end();
    if (e[0] == "200") EXPECT_EQ(e[1], compressible ? "deflate" : "") << r;
  }
  const std::vector<std::string> ressources = Tous(faits, "ressource");
  std::set<std::string> types;
  for (const std::string& r : ressources) {
    const std::string url = Elements("[" + r + "]").at(0);
    ASSERT_TRUE(reponses.contains(url)) << url << "\n" << sortie;
    EXPECT_EQ(reponses[url][0], "200") << url;
    types.insert(url.substr(url.rfind('.')));
  }
  // The loading script, the two bundles, the translations and the logo.
  EXPECT_GE(ressources.size(), 5u) << sortie;
  EXPECT_EQ(types, (std::set<std::string>{".css", ".js", ".png"}));
  for (const char* texte : {"index.html", "connexion.html"}) EXPECT_EQ(reponses[texte][1], "deflate") << texte;

  // Hostile profiles: the parameter equals the input, and no dialog opened.
  const std::vector<std::string> profils = Tous(faits, "profil");
  ASSERT_EQ(profils.size(), hostiles.size()) << sortie;
  for (size_t i = 0; i < hostiles.size(); ++i) {
    const auto e = Elements(profils[i]);
    ASSERT_EQ(e.size(), 3u) << profils[i];
    EXPECT_EQ(e[0], hostiles[i]);
    EXPECT_EQ(e[1], hostiles[i]) << profils[i];
    EXPECT_EQ(e[2], "false") << profils[i];
  }

  // "Démarrer": out of service, then the password window (a short password refused on the spot), then in service.
  EXPECT_EQ(Un(faits, "demarrer_etat_initial"), "\"Hors service\"");
  EXPECT_EQ(Un(faits, "demarrer_version"), "\"3.1.7.2 (2026)\"");
  EXPECT_EQ(Elements("[" + Un(faits, "demarrer_base") + "]").at(0), "Aucune base chargée");
  EXPECT_EQ(Elements("[" + Un(faits, "mdp_spr_court") + "]").at(0),
            "Le mot de passe doit contenir entre 8 et 32 caractères")
      << sortie;
  EXPECT_EQ(Un(faits, "demarrer_etat"), "\"En service\"");
  EXPECT_EQ(Elements("[" + Un(faits, "demarrer_message") + "]").at(0), "L'opération a été effectuée avec succès.");
  // A password of the right length goes to the users port, which has no user base here: its fault is shown.
  EXPECT_EQ(Elements("[" + Un(faits, "mdp_spr_refuse") + "]").at(0), "Echec lors de l'attribution du mot de passe SPR");
  EXPECT_EQ(Gestion.MotDePasseDemande, 2);

  // "Suivi des connexions": the double's client.
  const std::vector<std::string> connexions = Tous(faits, "connexion");
  ASSERT_EQ(connexions.size(), 1u) << sortie;
  const auto colonnes = Elements(connexions[0]);
  ASSERT_EQ(colonnes.size(), 8u) << connexions[0];
  EXPECT_EQ(colonnes[0], "poste-salle-12");
  EXPECT_EQ(colonnes[1], "192.168.1.12:49500");
  EXPECT_EQ(colonnes[2], "dupont");
  EXPECT_EQ(colonnes[4], "Connecté en modification");
  EXPECT_EQ(colonnes[5], "Planning 2026");
  EXPECT_TRUE(colonnes[6].starts_with("01:0")) << colonnes[6];
  EXPECT_EQ(colonnes[7], "Déconnecter");
  // Its disconnection, once confirmed, reaches the publication manager.
  EXPECT_EQ(Elements("[" + Un(faits, "deconnexion_question") + "]").at(0), "Confirmez-vous la déconnexion de dupont ?");
  EXPECT_EQ(Elements("[" + Un(faits, "deconnexion_message") + "]").at(0), "La déconnexion a été effectuée.");
  EXPECT_EQ(Gestion.Deconnexions, std::vector<uint32_t>{7});

  // "Historique": the "HIST" events, newest first, the test's own among them; the traces left out.
  std::vector<std::string> messages;
  for (const std::string& h : Tous(faits, "historique")) {
    const auto e = Elements(h);
    ASSERT_EQ(e.size(), 3u) << h;
    messages.push_back(e[1] + " | " + e[2]);
  }
  // The current journal: the newest first, down to the oldest event the rotation kept.
  ASSERT_EQ(messages.size(), 502u) << sortie;
  EXPECT_EQ(messages.back(), "Événement ancien 502 | Succès");
  messages.resize(8);
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "Déconnexion de l'utilisateur dupont | Succès", "Mise en service de la base courante | Succès",
                "Echec lors de l'attribution du mot de passe SPR | Échec", "Demande du mot de passe SPR | Succès",
                "Échec de l'essai | Échec", "Ligne de l'essai <b>&</b> é | Succès", "Redémarrage du serveur | Succès",
                "Événement ancien 996 | Succès"}))
      << sortie;

  // The next page is the archive (the 501 oldest events, newest first); the previous one the journal again.
  EXPECT_EQ(Elements(Un(faits, "historique_page_courante")),
            (std::vector<std::string>{"Page 1", "Déconnexion de l'utilisateur dupont", "Événement ancien 502"}));
  EXPECT_EQ(Elements(Un(faits, "historique_page_suivante")),
            (std::vector<std::string>{"Page 2", "Événement ancien 501", "Événement ancien 1"}));
  EXPECT_EQ(Un(faits, "historique_page_precedente"), Un(faits, "historique_page_courante"));
  EXPECT_EQ(Un(faits, "historique_boutons_archive"), "[true, false]");

  // "Sauvegardes": before the base is loaded, the server's message and nothing to change; once it is, the plans as
  // the worker holds them (24 backups a day: every hour).
  EXPECT_EQ(Elements(Un(faits, "sauvegardes_sans_base")),
            (std::vector<std::string>{
                "Une base doit être chargée pour récupérer les paramètres d'archivage et de sauvegarde", "false"}));
  EXPECT_EQ(Elements(Un(faits, "sauvegardes")),
            (std::vector<std::string>{"true", "Toutes les heures", "/srv/zk/sauvegardes", "true", "08:15", "15", "true",
                                      "false", "true", "/srv/zk/archives"}))
      << sortie;
  EXPECT_EQ(Elements("[" + Un(faits, "sauvegarde_enregistree") + "]").at(0), "Les paramètres ont été enregistrés.");
  EXPECT_EQ(Elements("[" + Un(faits, "archivage_refuse") + "]").at(0),
            "Le nombre d'archives doit être compris entre 1 et 999.");
  EXPECT_EQ(Elements("[" + Un(faits, "archivage_enregistre") + "]").at(0), "Les paramètres ont été enregistrés.");
  // Read back after both saves: 6 a day is every 4 hours.
  EXPECT_EQ(Elements(Un(faits, "sauvegardes_relues")),
            (std::vector<std::string>{"true", "Toutes les 4 heures", "/srv/zk/sauvegardes/nouvelles", "true", "07:45",
                                      "20", "true", "true", "true", "/srv/zk/archives"}))
      << sortie;
  EXPECT_EQ(Ouvrier.Sauvegarde.FrequenceSauvegarde, 6);
  EXPECT_EQ(Ouvrier.Sauvegarde.CompteurDerniereSauvegarde, 17);
  EXPECT_NEAR(Ouvrier.Archivage.HeureArchivage.Valeur(), (7 * 60 + 45) / 1440.0, 1e-9);
  EXPECT_EQ(Ouvrier.Archivage.NombreArchivesMax, 20);
  EXPECT_TRUE(Ouvrier.Archivage.AvecLettreType);
  EXPECT_EQ(Elements("[" + Un(faits, "sauvegarde_lancee") + "]").at(0), "La sauvegarde a été effectuée.");
  EXPECT_EQ(Elements("[" + Un(faits, "archivage_verifie") + "]").at(0), "Le dossier /srv/zk/archives est introuvable.");
  EXPECT_EQ(Ouvrier.Appels,
            (std::vector<std::string>{"SetParametresSauvegarde", "SetParametresArchivage", "Sauvegarde"}));

  // "Autres bases", when the menu has it: some text shown.
  if (Un(faits, "autresbases_menu") == "true") {
    EXPECT_NE(Un(faits, "autresbases_texte"), "<absent>") << sortie;
    EXPECT_GT(std::filesystem::file_size(captures / "autresbases.png"), 10000u);
  }

  // "Sécurité": the listed address and the counted one (the time of their last event, their points); the default
  // settings.
  const std::vector<std::string> adresses = Tous(faits, "securite_adresse");
  ASSERT_EQ(adresses.size(), 2u) << sortie;
  std::vector<std::vector<std::string>> lignesAdresses;
  for (const std::string& a : adresses) {
    auto e = Elements(a);
    ASSERT_EQ(e.size(), 6u) << a;
    // "dd/mm/yyyy hh:mm:ss".
    EXPECT_TRUE(e[3].size() == 19 && e[3][2] == '/' && e[3][5] == '/' && e[3][13] == ':') << a;
    e[3] = "date";
    lignesAdresses.push_back(e);
  }
  std::sort(lignesAdresses.begin(), lignesAdresses.end());
  EXPECT_EQ(lignesAdresses, (std::vector<std::vector<std::string>>{{"Bloquée", "10.1.2.3", "", "date", "1", "300"},
                                                                   {"Surveillée", "10.1.2.4", "", "date", "0", "100"}}))
      << sortie;
  EXPECT_EQ(Elements(Un(faits, "securite_parametres")),
            (std::vector<std::string>{"3 : normal", "true", "false", "false", "false", "Aucune"}));
  // Cleared through the server, journalled.
  EXPECT_EQ(Elements("[" + Un(faits, "securite_videe") + "]").at(0), "La liste des adresses bloquées a été vidée.");
  EXPECT_EQ(Elements("[" + Un(faits, "securite_liste") + "]").at(0), "Aucune adresse n'est surveillée.");
  EXPECT_EQ(Serveur.ListeNoire.NombreEnregistrements(), 0u);
  EXPECT_NE(Journal->GetJournal({"HIST"}, 0).find("<MESSAGE>Déblocage des IP suspendues</MESSAGE>"), std::string::npos);
  // The settings text the page builds goes through the port's filter and the worker takes it.
  EXPECT_EQ(Elements("[" + Un(faits, "securite_enregistree") + "]").at(0), "Les paramètres ont été enregistrés.")
      << sortie;
  EXPECT_EQ(Securite->GetParametres(),
            "version 1.0;NiveauSecurite:4;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:1;");
  EXPECT_EQ(Securite->GetNiveauSecurite(), 4);
  EXPECT_EQ(Elements("[" + Un(faits, "securite_mode") + "]").at(0), "Les paramètres ont été enregistrés.");
  EXPECT_TRUE(Securite->GetModePasDeBlacklistage());
  // The service connection: a port out of range refused on the spot; without the shell's component, said plainly;
  // the login and password emptied once sent.
  EXPECT_EQ(Elements("[" + Un(faits, "service_refuse") + "]").at(0), "Indiquez l'adresse et un port entre 1 et 65535.");
  EXPECT_EQ(Elements("[" + Un(faits, "service_envoye") + "]").at(0),
            "La connexion du service n'est pas disponible sur ce serveur.");
  EXPECT_EQ(Elements(Un(faits, "service_champs")), (std::vector<std::string>{"serveur.ecole", "49501", "", ""}));

  // A stop refused for the connected client, its message shown in the confirmation window, then forced.
  EXPECT_NE(Un(faits, "arret_confirmation").find("utilisateur"), std::string::npos) << sortie;
  EXPECT_EQ(Un(faits, "arret_etat"), "\"Hors service\"");
  EXPECT_EQ(Gestion.Arrets, (std::vector<std::string>{"verifier", "force"}));
  EXPECT_FALSE(Serveur.Actif);
  EXPECT_NE(Journal->GetJournal({"HIST"}, 0).find("<MESSAGE>Arrêt de la mise en service</MESSAGE>"), std::string::npos);

  // Logout from the pages' button: the login page, the session gone.
  EXPECT_EQ(Un(faits, "url_deconnexion"), "\"connexion.html\"");
  EXPECT_EQ(Console->Authentification().Sessions().Nombre(), 0u);
  for (const char* capture : {"connexion.png", "accueil.png", "demarrer.png", "connexions.png", "historique.png",
                              "sauvegardes.png", "securite.png"})
    EXPECT_GT(std::filesystem::file_size(captures / capture), 10000u) << capture;
}

}  // namespace
}  // namespace korvo::tests
