// Connected users: the display and relay views of the table, a relay's client listed under its relay with its
// machine cut before the first ":", the table filled from the server's clients with their exclusive-mode flags, the
// counts leaving guests out, the actions; window capture: the commands' bytes and bounds, the pending request found
// by identifier and connection, the folder written ("Infos.txt" with its mark, one file per window).

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "DossierTemporaire.h"
#include "EtatModeExclusifEssai.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "OctetsOrdres.h"
#include "ServeurDouble.h"
#include "platform/RegistrePlateforme.h"
#include "serialisation/BinaryFormatter.h"
#include "serveur/ActionUtilisateursConnectesServeur.h"
#include "serveur/ImplServiceInfosServeur.h"
#include "tables/ArticleXi.h"

namespace korvo::tests {
namespace {

using TLigne = TypeAffUtilisateurConnecte;
constexpr uint8_t kTcp = static_cast<uint8_t>(TypeDefinitionProtocole::TCP);
constexpr uint8_t kUdp = static_cast<uint8_t>(TypeDefinitionProtocole::UDP);

TLigne Ligne(uint32_t ident, uint32_t parent, uint8_t protocole = kTcp, std::string identite = "x") {
  TLigne l;
  l.IdentConnexion = ident;
  l.IdentConnexionParent = parent;
  l.Protocole = protocole;
  l.StrIdentite = std::move(identite);
  return l;
}

std::vector<uint32_t> OrdreAffiche(TAffichageListeUtilisateurConnecte& table) {
  std::vector<uint32_t> idents;
  TLigne ligne;
  uint32_t numero = 0;
  for (int32_t r = 1; table.LigneAffichee(r, numero, ligne); ++r) idents.push_back(ligne.IdentConnexion);
  return idents;
}

TEST(AffichageListeUtilisateurConnecte, DisplayOrderRelayChildrenAndHiddenLines) {
  TAffichageListeUtilisateurConnecte table;
  const uint32_t udp = table.Ajouter(Ligne(1, 1, kUdp));
  const uint32_t relais = table.Ajouter(Ligne(5, 5));
  const uint32_t enfantB = table.Ajouter(Ligne(9, 5));
  const uint32_t direct = table.Ajouter(Ligne(3, 3));
  const uint32_t enfantA = table.Ajouter(Ligne(7, 5));
  EXPECT_TRUE(table.Lire(relais).Affiche);
  EXPECT_TRUE(table.Lire(relais).Deploye);
  // TCP before UDP, each client under its relay.
  EXPECT_EQ(OrdreAffiche(table), (std::vector<uint32_t>{3, 5, 7, 9, 1}));
  EXPECT_EQ(table.Enfants(relais), (std::vector<uint32_t>{enfantB, enfantA}));
  EXPECT_TRUE(table.Enfants(direct).empty());
  EXPECT_TRUE(table.Enfants(udp).empty());

  // A hidden line leaves the display order, not the relay view.
  table.SetAffiche(enfantA, false);
  EXPECT_EQ(OrdreAffiche(table), (std::vector<uint32_t>{3, 5, 9, 1}));
  EXPECT_EQ(table.Enfants(relais), (std::vector<uint32_t>{enfantB, enfantA}));
  table.SetDeploye(relais, false);
  EXPECT_FALSE(table.Lire(relais).Deploye);
  table.SetAffiche(999, false);  // no such line: nothing
  EXPECT_THROW(table.Lire(999), EExceptionArticleInexistant);
  uint32_t numero = 1;
  TLigne ligne;
  EXPECT_FALSE(table.LigneAffichee(5, numero, ligne));
  EXPECT_EQ(numero, 0u);
}

TypeClientIP Client(uint32_t ident, uint32_t parent, std::string host, uint32_t ipv4, uint16_t port,
                    std::string identite, TypeGenreProcess genre = GP_Client) {
  TypeClientIP c;
  c.IdentConnexion = ident;
  c.IdentConnexionParent = parent;
  c.Host = std::move(host);
  c.Adresse = {ipv4, port};
  c.StrIdentiteClient = std::move(identite);
  c.GenreClient = genre;
  c.Statut = AutoriseModif;
  return c;
}

TEST(ActionUtilisateursConnectes, MachineText) {
  EXPECT_EQ(PosteClient(Client(1, 1, "poste-a", 0, 50123, "")), "poste-a : 50123");
  EXPECT_EQ(PosteClient(Client(2, 2, "", 0x7F000001, 50124, "")), "127.0.0.1:50124");
  EXPECT_EQ(PosteClient(Client(3, 9, "poste-b", 0, 50125, "")), "poste-b ");
  EXPECT_EQ(PosteClient(Client(4, 9, "", 0x0A000002, 50126, "")), "10.0.0.2");
  EXPECT_EQ(PosteClient(Client(5, 5, "", 0, 0, "")), "");
  // No parent: a direct client.
  EXPECT_EQ(PosteClient(Client(6, 0, "poste-f", 0, 50127, "")), "poste-f : 50127");
  EXPECT_EQ(ConnexionParent(Client(6, 0, "", 0, 0, "")), 6u);
}

struct TServeurUtilisateurs {
  TProprio<TServeurDouble> Serveur{CreerProprio<TServeurDouble>()};
  TRef<TEtatModeExclusifEssai> Etat{CreerRef<TEtatModeExclusifEssai>()};
  TServeurUtilisateurs() {
    Serveur->Clients = {
        Client(10, 10, "poste-a", 0, 1, "Dupont"),        Client(11, 11, "", 0x7F000001, 2, "Invité"),
        Client(12, 12, "poste-e", 0, 6, "INV - poste-e"), Client(20, 20, "relais", 0, 3, "Relais", GP_Relais),
        Client(21, 20, "poste-c", 0, 4, "Martin"),        Client(22, 20, "poste-d", 0, 5, "Durand")};
    Serveur->Clients[2].GenreUtilisateur = GUC_Invite;  // a guest's login
    Etat->Detenteur = 10;
    Etat->Verrouille = 21;
    TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID,
                                                       static_cast<IConsultationEtatModeExclusif*>(Etat.get()));
  }
  ~TServeurUtilisateurs() { TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID); }
};

TEST(ActionUtilisateursConnectes, FillsTheTableWithExclusiveModeFlags) {
  TServeurUtilisateurs s;
  TRef<TActionUtilisateursConnectesServeur> action(
      CreerRef<TActionUtilisateursConnectesServeur>(static_cast<IServeur*>(s.Serveur.get())));
  TAffichageListeUtilisateurConnecte table;
  table.Ajouter(Ligne(99, 99));  // emptied first
  action->RemplirListe(table);
  EXPECT_TRUE(table.GetServeurModeExclusif());
  EXPECT_EQ(OrdreAffiche(table), (std::vector<uint32_t>{10, 11, 12, 20, 21, 22}));
  TLigne ligne;
  uint32_t numero = 0;
  ASSERT_TRUE(table.LigneAffichee(1, numero, ligne));
  EXPECT_TRUE(ligne.ModeExclusif);
  EXPECT_FALSE(ligne.ModeExclusifVerrouille);
  EXPECT_EQ(ligne.Poste, "poste-a : 1");
  ASSERT_TRUE(table.LigneAffichee(5, numero, ligne));
  EXPECT_FALSE(ligne.ModeExclusif);
  EXPECT_TRUE(ligne.ModeExclusifVerrouille);
  EXPECT_EQ(ligne.Poste, "poste-c ");
  EXPECT_EQ(ligne.IdentConnexionParent, 20u);
  ASSERT_TRUE(table.LigneAffichee(4, numero, ligne));
  EXPECT_EQ(table.Enfants(numero).size(), 2u);

  action->Deconnecter(21, MDA_DeconnexionParAdministrateur);
  EXPECT_EQ(s.Serveur->Deconnexions,
            (std::vector<std::pair<uint32_t, TypeModeDeconnexionApplicatif>>{{21, MDA_DeconnexionParAdministrateur}}));
}

class TRafraichissementEssai : public IRafraichissementUtilisateursConnectes {
 public:
  void Rafraichir() override { ++Nombre; }
  int32_t Nombre = 0;
};

TEST(ActionUtilisateursConnectes, ListenerToldOfClientAndExclusiveModeChanges) {
  TServeurUtilisateurs s;
  TGestionnaireInvocateursMultiples application;
  TRafraichissementEssai ecouteur;
  {
    TRef<TActionUtilisateursConnectesServeur> action(
        CreerRef<TActionUtilisateursConnectesServeur>(static_cast<IServeur*>(s.Serveur.get()), true, &application));
    std::vector<TypeInfosConnexion> infos;
    InvocateurEvenement<TEvenementChangementsClientsConnectes>(s.Serveur->Evenements)
        ->Invoquer({nullptr, GCCC_Creation, infos});  // nobody listening yet
    action->SetRafraichissement(&ecouteur);
    InvocateurEvenement<TEvenementChangementsClientsConnectes>(s.Serveur->Evenements)
        ->Invoquer({nullptr, GCCC_Creation, infos});
    GetEvenementChangementModeExclusif(application)->Invoquer({});
    GetEvenementChangementVerrouModeExclusif(application)->Invoquer({});
    EXPECT_EQ(ecouteur.Nombre, 3);
  }
  // Gone: unsubscribed.
  EXPECT_EQ(GetEvenementChangementModeExclusif(application)->NombreEcouteurs(), 0);
  EXPECT_EQ(InvocateurEvenement<TEvenementChangementsClientsConnectes>(s.Serveur->Evenements)->NombreEcouteurs(), 0);
}

TEST(ServiceInfosServeur, CountsLeaveGuestsOutAndListEveryone) {
  TServeurUtilisateurs s;
  TListeProxiesServicesInvocables liste;
  TRef<IServiceInfosServeur> service =
      InscrireServiceInfosServeur(liste, static_cast<IServeur*>(s.Serveur.get()), nullptr);
  uint32_t directs = 9, viaRelais = 9, relais = 9;
  bool demandeurViaRelais = true;
  service->NombreClientsConnectes(directs, viaRelais, relais, demandeurViaRelais, 0);
  EXPECT_EQ(directs, 1u);
  EXPECT_EQ(viaRelais, 2u);
  EXPECT_EQ(relais, 1u);
  EXPECT_FALSE(demandeurViaRelais);
  service->NombreClientsConnectes(directs, viaRelais, relais, demandeurViaRelais, 22);
  EXPECT_TRUE(demandeurViaRelais);
  service->NombreClientsConnectes(directs, viaRelais, relais, demandeurViaRelais, 10);
  EXPECT_FALSE(demandeurViaRelais);

  bool exclusif = false;
  TAffUtilisateurConnecteDynArray tableau;
  service->GetInfosClientsConnectes(exclusif, tableau);
  EXPECT_TRUE(exclusif);
  ASSERT_EQ(tableau.size(), 6u);  // the guests included
  EXPECT_EQ(tableau[1].StrIdentite, "Invité");
  EXPECT_TRUE(tableau[0].ModeExclusif);
  bool modeServeur = false;
  service->GetModeExclusifServeur(modeServeur);
  EXPECT_TRUE(modeServeur);
  // Called in process, the disconnection is not guarded.
  service->DeconnecterClientConnecte(11, MDA_DeconnexionParAdministrateur);
  EXPECT_EQ(s.Serveur->Deconnexions.size(), 1u);
}

// ---- Window capture ----

TFenetreDecrite Fenetre(uintptr_t handle, std::string titre, std::vector<uint8_t> image = {}) {
  return TFenetreDecrite(handle, std::move(titre), "TFormEssai", {10, 20, 110, 220}, std::move(image));
}

// The user's registry in a folder of the test while it lives.
class TRegistreEssai {
 public:
  TRegistreEssai() {
    const char* ancien = std::getenv("KORVO_DOSSIER_CONFIGURATION");
    if (ancien) FAncien = ancien;
    setenv("KORVO_DOSSIER_CONFIGURATION", FDossier.Chemin().c_str(), 1);
  }
  ~TRegistreEssai() {
    if (FAncien)
      setenv("KORVO_DOSSIER_CONFIGURATION", FAncien->c_str(), 1);
    else
      unsetenv("KORVO_DOSSIER_CONFIGURATION");
  }
  void Ecrire(const char* nom, const char* valeur) {
    ASSERT_EQ(plateforme::EcrireValeurRegistre(plateforme::TRacineRegistre::UtilisateurCourant, kCleRegistreCapture,
                                               nom, valeur),
              plateforme::TResultatRegistre::Ok);
  }

 private:
  DossierTemporaire FDossier;
  std::optional<std::string> FAncien;
};

class TDemandeurEssai : public IDemandeurCaptureFenetres {
 public:
  void SurInfosFenetres(const TCommandeEnvoyerInfosFenetres& reponse) override {
    Titres.clear();
    for (const auto& f : reponse.FFenetres) Titres.push_back(f.Titre);
    ++Reponses;
  }
  std::vector<std::string> Titres;
  int32_t Reponses = 0;
};

TEST(CaptureFenetres, AnswerCarriesTheWindowsCutAndBoundedAndFindsItsAsker) {
  InitialiserCommandesCaptureFenetre();
  TFenetreDecrite a = Fenetre(0xA1, std::string(300, 'T'), {1, 2, 3});
  TFenetreDecrite b = Fenetre(0xB2, "Deuxième");
  TRegistreFenetres::Inscrire(&a);
  TRegistreFenetres::Inscrire(&b);
  TDemandeurEssai demandeur;
  TRegistreEssai registre;
  TCommandeCapturerFenetres demande(nullptr, &demandeur, 42);
  EXPECT_EQ(demande.FMethode, MRIF_PrintWindow);  // nothing in the registry
  EXPECT_EQ(demande.FFlagsGetDCEx, 0);
  TProprio<TCommandeCapturerFenetres> recue = RelireRequete<TCommandeCapturerFenetres>(OctetsRequete(demande));
  ASSERT_TRUE(recue);
  EXPECT_EQ(recue->FIdentDemande, demande.FIdentDemande);

  TCommandeEnvoyerInfosFenetres reponse(nullptr, *recue);
  TRegistreFenetres::Retirer(&a);
  TRegistreFenetres::Retirer(&b);
  ASSERT_EQ(reponse.FFenetres.size(), 2u);
  EXPECT_EQ(reponse.FFenetres[0].Titre, std::string(255, 'T'));
  EXPECT_EQ(reponse.FFenetres[0].Contenu, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(reponse.FFenetres[0].Position, (TRectangleFenetre{10, 20, 110, 220}));

  const std::vector<uint8_t> octets = OctetsRequete(reponse);
  TProprio<TCommandeEnvoyerInfosFenetres> lue = RelireRequete<TCommandeEnvoyerInfosFenetres>(octets);
  ASSERT_TRUE(lue);
  // From another connection: dropped, the request still pending.
  lue->SetIdentifiantConnexion(43);
  lue->Executer();
  EXPECT_EQ(demandeur.Reponses, 0);
  lue->SetIdentifiantConnexion(42);
  lue->Executer();
  EXPECT_EQ(demandeur.Reponses, 1);
  EXPECT_EQ(demandeur.Titres, (std::vector<std::string>{std::string(255, 'T'), "Deuxième"}));
  // Once answered, the identifier is unknown: a second answer is dropped.
  lue->Executer();
  EXPECT_EQ(demandeur.Reponses, 1);

  // Bounds on reading: a window count or a picture size beyond them.
  TCommandeEnvoyerInfosFenetres trop;
  trop.FFenetres.resize(kNombreMaxFenetresCapture + 1);
  EXPECT_ANY_THROW(RelireRequete<TCommandeEnvoyerInfosFenetres>(OctetsRequete(trop)));
  std::vector<uint8_t> tronque(octets.begin(), octets.end() - 2);
  EXPECT_ANY_THROW(RelireRequete<TCommandeEnvoyerInfosFenetres>(tronque));
}

TEST(CaptureFenetres, MethodAndFlagsFromTheRegistry) {
  struct TCas {
    const char* Methode;
    const char* Flags;
    uint8_t MethodeAttendue;
    int32_t FlagsAttendus;
  };
  for (const TCas& c :
       {TCas{"0", "0", MRIF_GetDC, 0}, TCas{"1", "31", MRIF_GetDCEx, 31}, TCas{"1", "4294967295", MRIF_GetDCEx, -1},
        TCas{"7", "x", MRIF_PrintWindow, 0}, TCas{"deux", "12abc", MRIF_PrintWindow, 0}}) {
    TRegistreEssai registre;
    registre.Ecrire(kValeurMethodeCapture, c.Methode);
    registre.Ecrire(kValeurFlagsGetDCEx, c.Flags);
    TDemandeurEssai demandeur;
    TCommandeCapturerFenetres demande(nullptr, &demandeur, 1);
    EXPECT_EQ(demande.FMethode, c.MethodeAttendue) << c.Methode;
    EXPECT_EQ(demande.FFlagsGetDCEx, c.FlagsAttendus) << c.Flags;
    TDemandesCaptureFenetres::Retirer(&demandeur);
  }
}

std::string LireFichier(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(CaptureFenetres, WritesInfosAndOnePictureFilePerWindow) {
  DossierTemporaire dossier;
  TCommandeEnvoyerInfosFenetres reponse;
  reponse.FIconifiee = true;
  reponse.FFenetres.push_back({0xA1, "Planning", "TFormPlanning", {1, 2, 3, 4}, {9, 8, 7}, MRIF_PrintWindow, 0});
  reponse.FFenetres.push_back({0xB2, "../../x", "C", {0, 0, 0, 0}, {}, MRIF_GetDCEx, 0x1F});
  reponse.FFenetres.push_back({0xC3, "", "C", {0, 0, 0, 0}, {5}, MRIF_GetDC, 0});
  const std::filesystem::path ecrit = EcrireCapturesFenetres(reponse, dossier.Chemin());
  EXPECT_EQ(ecrit.parent_path(), dossier.Chemin());
  EXPECT_EQ(ecrit.filename().string().size(), 38u);  // a GUID in braces
  EXPECT_EQ(LireFichier(ecrit / "Infos.txt"),
            "\xEF\xBB\xBF"
            "L'application Taviron Client est iconifiée !!!\r\n"
            "Handle : a1 Titre : \"Planning\" Classe : \"TFormPlanning\" Position : (1,2)-(3,4), \r\n"
            "Handle : b2 Titre : \"../../x\" Classe : \"C\" Position : (0,0)-(0,0), \r\n"
            "Handle : c3 Titre : \"\" Classe : \"C\" Position : (0,0)-(0,0), \r\n");
  EXPECT_EQ(LireFichier(ecrit / "a1_PrintWindow.jpg"), "\x09\x08\x07");
  EXPECT_EQ(LireFichier(ecrit / "b2_GetDCEx_1f.jpg"), "");
  EXPECT_EQ(LireFichier(ecrit / "c3_GetDC.jpg"), "\x05");
  int32_t fichiers = 0;
  for (const auto& e : std::filesystem::directory_iterator(ecrit)) fichiers += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(fichiers, 4);
}

}  // namespace
}  // namespace korvo::tests
