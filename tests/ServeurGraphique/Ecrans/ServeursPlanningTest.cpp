// The planning-server routines and the service commands on the user base fixture: the request handed to the
// configuration role per operation (its launcher doubled), the desktop entry's messages, the checks before a data
// server registers as a system service (the drive kind injected) and the credential it copies, free publication
// names, the fold mark's zone and the shared cell drawings (a screenshot).
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <string>
#include <vector>

#include "CapturesEssai.h"
#include "IdentificationEssai.h"
#include "JournauxEssai.h"
#include "Librairies/ComposantsTransitoires/CanvasListe.h"
#include "Librairies/ComposantsTransitoires/ListeDeGrille.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/LibrairiesKorvo/Fichiers/DisqueVolumeInformations.h"
#include "Librairies/LibrairiesKorvo/I_ParametresServicesNT.h"
#include "MessagesSimplesEssai.h"
#include "ServeurGraphique/Demarrage/ApplicationZK.h"
#include "ServeurGraphique/Ecrans/ConfigAdminServicesWindows.h"
#include "ServeurGraphique/Ecrans/InfoColonneZKCommun.h"
#include "ServeurGraphique/Ecrans/ReglesSupServeurs.h"
#include "ServeurGraphique/Ecrans/SupServeurs.h"
#include "serveur/I_AdminGestionArchivageSauvegarde.h"
#include "serveur/I_InfosBasePublieeServeur.h"
#include "serveur/I_ParametresConnexionServiceNTClient.h"
#include "serveur/ImplInformationsMachineAEtats.h"

namespace korvo {
namespace {

class TServiceNTEssai : public TObjetInterfacable, public virtual IParametresServicesNT {
  KORVO_CLASSE(TServiceNTEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IParametresServicesNT)
 public:
  TServiceNTEssai() : TObjetInterfacable(true) {}
  std::string GetNomService() override { return Lu("zekora-planning"); }
  std::string GetTitreService() override { return Lu("ZK Planning"); }
  std::string GetDescriptionService() override { return Lu("Serveur du planning"); }
  std::string GetLigneDeCommande() override { return Lu("-Serveur {G}"); }
  std::string GetGroupe() override { return Lu("Zekora"); }
  std::vector<std::string> GetDependances() override {
    Lu("");
    return {"network-online.target"};
  }
  std::vector<std::string> Ordre;

 private:
  std::string Lu(std::string AValeur) {
    Ordre.push_back(AValeur);
    return AValeur;
  }
};

// Records the requests instead of running the role.
struct TLanceurEssai {
  TLanceurEssai() {
    InstallerLanceurConfigAdminWindows(
        [this](TObjet*, const TypeParamConfigAdminWindows& AParam) { Requetes.push_back(AParam); });
  }
  ~TLanceurEssai() { InstallerLanceurConfigAdminWindows(nullptr); }
  std::vector<TypeParamConfigAdminWindows> Requetes;
};

TEST(ConfigAdminServicesWindows, UneRequeteParOperation) {
  TLanceurEssai lanceur;
  tests::TJournalCapture journal;
  auto service = CreerRef<TServiceNTEssai>();
  const struct {
    void (*Operation)(IParametresServicesNT*, const std::string&, bool);
    TypeGenreActionServiceWindows Action;
    bool Silencieux;
  } cas[] = {{CreerServiceWindows, TypeGenreActionServiceWindows::GASW_Creation, false},
             {SupprimerServiceWindows, TypeGenreActionServiceWindows::GASW_Suppression, true},
             {DemarrerServiceWindows, TypeGenreActionServiceWindows::GASW_Demarrage, false},
             {ArreterServiceWindows, TypeGenreActionServiceWindows::GASW_Arret, true}};
  for (const auto& c : cas) {
    service->Ordre.clear();
    c.Operation(service.get(), "Serveur Zekora (Lycée)", c.Silencieux);
    ASSERT_FALSE(lanceur.Requetes.empty());
    const TypeParamConfigAdminWindows& p = lanceur.Requetes.back();
    EXPECT_EQ(p.Titre, "Gestion des services Windows");
    EXPECT_EQ(p.ModeSilencieux, c.Silencieux);
    EXPECT_EQ(p.Affichages, 0);
    EXPECT_EQ(p.ServiceWindows.Action, c.Action);
    EXPECT_EQ(p.ServiceWindows.NomApplication, "Serveur Zekora (Lycée)");
    EXPECT_EQ(p.ServiceWindows.Identifiant, "zekora-planning");
    EXPECT_EQ(p.ServiceWindows.Titre, "ZK Planning");
    EXPECT_EQ(p.ServiceWindows.Description, "Serveur du planning");
    EXPECT_EQ(p.ServiceWindows.LigneDeCommande, "-Serveur {G}");
    EXPECT_EQ(p.ServiceWindows.Groupe, "Zekora");
    EXPECT_EQ(p.ServiceWindows.Dependances, std::vector<std::string>{"network-online.target"});
    EXPECT_TRUE(p.ServiceWindows.CritereTitre.empty());
    // The description read once, in the order of its operations.
    EXPECT_EQ(service->Ordre, (std::vector<std::string>{"zekora-planning", "ZK Planning", "Serveur du planning",
                                                        "-Serveur {G}", "Zekora", ""}));
  }
  EXPECT_EQ(lanceur.Requetes.size(), 4u);
  // Only the silent removal leaves its own line (the role says nothing of it).
  ASSERT_EQ(journal.journaux->Evenements.size(), 1u);
  EXPECT_NE(journal.journaux->Evenements[0].Information.find("Suppression silencieuse"), std::string::npos);
  EXPECT_NE(journal.journaux->Evenements[0].Detail.find("zekora-planning"), std::string::npos);

  // Removing every service: that criterion and nothing else.
  SupprimerServicesWindows("ZK");
  TypeParamConfigAdminWindows attendu;
  attendu.Titre = "Gestion des services Windows";
  attendu.ServiceWindows.Action = TypeGenreActionServiceWindows::GASW_SuppressionServicesWindowsKorvo;
  attendu.ServiceWindows.CritereTitre = "ZK";
  EXPECT_EQ(lanceur.Requetes.back(), attendu);
  // The request travels as the role's line.
  TypeParamConfigAdminWindows relu;
  LireParamConfigAdminWindows(EcrireParamConfigAdminWindows(lanceur.Requetes.back()), relu);
  EXPECT_EQ(relu, attendu);
}

TEST(ReglesSupServeurs, MessagesNomsEtZone) {
  EXPECT_EQ(MessageRaccourci(0), (TMessageSupServeurs{"", "Raccourci créé."}));
  EXPECT_EQ(MessageRaccourci(1), (TMessageSupServeurs{"", "Le raccourci n'a pas pu être créé !"}));
  EXPECT_EQ(MessageRaccourci(2).Texte,
            "Impossible de créer le raccourci car un raccourci portant le même nom existe déjà.");
  const TMessageSupServeurs trois{"Echec à la création du raccourci",
                                  "Le nom du planning ne doit pas comporter les caractères suivants : _:*?\"<>|"};
  EXPECT_EQ(MessageRaccourci(3), trois);
  EXPECT_EQ(MessageRaccourci(42), trois);

  std::vector<std::string> pris;
  const auto existe = [&](const std::string& n) { return std::find(pris.begin(), pris.end(), n) != pris.end(); };
  EXPECT_EQ(NomPublicationLibre("Service Web Zekora", existe), "Service Web Zekora");
  pris = {"Service Web Zekora", "Service Web Zekora (1)"};
  EXPECT_EQ(NomPublicationLibre("Service Web Zekora", existe), "Service Web Zekora (2)");
  EXPECT_EQ(RacinePublication(GSS_ServeurHttp), "zk");
  EXPECT_EQ(RacinePublication(GSS_ServeurServiceWeb), "zksw");
  EXPECT_EQ(NomPublicationParDefaut(GSS_ServeurServiceWeb), "Service Web Zekora");
  EXPECT_EQ(EchecCreationPublication(GSS_ServeurServiceWeb), "Le Service Web n'a pas pu être ajouté");

  const TZoneMarque zone = ZoneMarqueDeploiement(100, 40, 200, 19, 1);
  EXPECT_EQ(zone, (TZoneMarque{100, 40, 15, 19}));
  EXPECT_TRUE(zone.Contient(100, 40));
  EXPECT_TRUE(zone.Contient(114, 58));
  EXPECT_FALSE(zone.Contient(115, 50));
  EXPECT_FALSE(zone.Contient(105, 59));
  EXPECT_EQ(ZoneMarqueDeploiement(0, 0, 20, 19, 3).Width, 20);
}

// The drive kind of every mount point: remote for the one named and for a share.
std::string gRacineDistante;
uint32_t TypeLecteurEssai(std::string_view ARacine) {
  if (ARacine.starts_with("\\\\") || (!gRacineDistante.empty() && ARacine == gRacineDistante)) return DRIVE_REMOTE;
  return DRIVE_FIXED;
}

TEST(ReglesSupServeurs, RefusServiceParDisque) {
  DoublerTypeLecteur(TypeLecteurEssai);
  const std::string local = "/tmp/base.zk";
  const std::string partage = "\\\\nas\\sauvegardes";
  const struct {
    TEtatServiceServeur Etat;
    std::string Distant;
    const TChaineRessource* Refus;
  } cas[] = {
      {{false, local, "", false, "", false}, "", &SupServeurs_RS_BaseNonChargee},
      {{true, local, "", false, "", false}, "", nullptr},
      {{true, local, "", false, "", false}, PartieLecteur(local), &SupServeurs_RS_BaseSurReseau},
      {{true, "", "", false, "", false}, "", &SupServeurs_RS_BaseSurReseau},
      // A folder on a share stops only while its plan is active.
      {{true, local, partage, false, partage, false}, "", nullptr},
      {{true, local, partage, true, "", false}, "", &SupServeurs_RS_RepertoiresSurReseau},
      {{true, local, "", false, partage, true}, "", &SupServeurs_RS_RepertoiresSurReseau},
  };
  for (const auto& c : cas) {
    gRacineDistante = c.Distant;
    EXPECT_EQ(RefusServiceServeur(c.Etat), c.Refus ? LireChaine(*c.Refus) : std::string())
        << c.Etat.FichierBase << " " << c.Etat.RepertoireSauvegarde;
  }
  gRacineDistante.clear();
  DoublerTypeLecteur(nullptr);
}

class TInfosBaseEssai : public TObjetInterfacable, public virtual IInfosBasePublieeServeur {
  KORVO_CLASSE(TInfosBaseEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInfosBasePublieeServeur)
 public:
  TInfosBaseEssai() : TObjetInterfacable(true) {}
  bool GetChargee() override { return Chargee; }
  void SetChargee(bool c) override { Chargee = c; }
  std::string GetNomBase() override { return NomBase; }
  void SetNomBase(const std::string& n) override { NomBase = n; }
  std::string GetNomFichier() override { return {}; }
  void SetNomFichier(const std::string&) override {}
  bool Chargee = true;
  std::string NomBase = "/tmp/lycee.zk";
};

class TPlansEssai : public TObjetInterfacable, public virtual IAdminGestionArchivageSauvegarde {
  KORVO_CLASSE(TPlansEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAdminGestionArchivageSauvegarde)
 public:
  TPlansEssai() : TObjetInterfacable(true) {}
  TypeParametresArchivage GetParametresArchivage() override { return Archivage; }
  TypeParametresSauvegarde GetParametresSauvegarde() override { return Sauvegarde; }
  int32_t GetPeriodeSauvegardeEnHeures() override { return 1; }
  std::string VerifierRepertoireArchivage() override { return {}; }
  std::string VerifierRepertoireSauvegarde() override { return {}; }
  bool RepertoireArchivageOK() override { return true; }
  bool RepertoireSauvegardeOK() override { return true; }
  void Reinitialiser(bool) override {}
  void ReinitialiserArchivage(bool) override {}
  void ReinitialiserSauvegarde() override {}
  void SetParametresArchivage(const TypeParametresArchivage&) override {}
  void SetParametresSauvegarde(const TypeParametresSauvegarde&) override {}
  void LancerSauvegardeManuelle() override {}
  void LancerArchivageManuel() override {}
  void LancerArchivageSpecial() override {}
  TypeParametresArchivage Archivage;
  TypeParametresSauvegarde Sauvegarde;
};

class TConnexionServiceEssai : public TObjetInterfacable, public virtual IParametresConnexionServiceNTClient {
  KORVO_CLASSE(TConnexionServiceEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IParametresConnexionServiceNTClient)
 public:
  TConnexionServiceEssai() : TObjetInterfacable(true) {}
  std::string GetAdresseServeur() override { return {}; }
  void SetAdresseServeur(const std::string&) override {}
  std::string GetPortTcpServeur() override { return {}; }
  void SetPortTcpServeur(const std::string&) override {}
  TypeLoginChiffre GetLogin() override { return Login; }
  void SetLogin(const TypeLoginChiffre& l) override { Login = l; }
  TypeMotDePasseChiffre GetMotDePasse() override { return MotDePasse; }
  void SetMotDePasse(const TypeMotDePasseChiffre& m) override { MotDePasse = m; }
  TypeLoginChiffre Login;
  TypeMotDePasseChiffre MotDePasse;
};

// Answers the desktop entry's creation with the code given.
class TApplicationEssai : public TApplicationZK {
  KORVO_CLASSE(TApplicationEssai, TApplicationZK)

 public:
  int32_t CreerRaccourciBureau(int32_t ANumero) override {
    Demandes.push_back(ANumero);
    return Reponse;
  }
  int32_t Reponse = RaccourciNonCree;
  std::vector<int32_t> Demandes;
};

class ServeursPlanning : public essai::TEssaiBaseUtilisateurs {
 protected:
  template <class I, class T>
  void Enregistrer(const TRef<T>& AObjet) {
    TSingletonDictionnaireExtensions::AjouterExtension(I::IID, static_cast<I*>(AObjet.get()));
    FEnregistres.push_back(I::IID);
  }
  ~ServeursPlanning() override {
    for (const TGUID& g : FEnregistres) TSingletonDictionnaireExtensions::SupprimerExtension(g);
  }
  tests::TPileMessagesEssai pile;
  TLanceurEssai lanceur;

 private:
  std::vector<TGUID> FEnregistres;
};

TEST_F(ServeursPlanning, RaccourciSelonLaReponse) {
  ASSERT_EQ(TInstanceApplicationKorvo::Instance(), nullptr);
  auto* application = Creer<TApplicationEssai>().release();
  ASSERT_TRUE(TInstanceApplicationKorvo::Definir(application));
  // Not in the user base: nothing asked, nothing said.
  CreerRaccourciServeur(Serveur + 100);
  EXPECT_TRUE(application->Demandes.empty());
  for (int32_t reponse : {3, 0, 2}) {
    application->Reponse = reponse;
    CreerRaccourciServeur(Serveur);
  }
  EXPECT_EQ(application->Demandes, std::vector<int32_t>(3, static_cast<int32_t>(Serveur)));
  EXPECT_EQ(pile.Messages->Messages,
            (std::vector<std::string>{
                "Le nom du planning ne doit pas comporter les caractères suivants : _:*?\"<>|", "Raccourci créé.",
                "Impossible de créer le raccourci car un raccourci portant le même nom existe déjà."}));
  EXPECT_EQ(pile.Messages->Titres[0], "Echec à la création du raccourci");
  TInstanceApplicationKorvo::Liberer();
}

TEST_F(ServeursPlanning, ServiceSystemeDuServeur) {
  auto infos = CreerRef<TInfosBaseEssai>();
  auto plans = CreerRef<TPlansEssai>();
  auto machine = CreerRef<TInformationsMachineAEtats>();
  auto connexion = CreerRef<TConnexionServiceEssai>();
  auto service = CreerRef<TServiceNTEssai>();
  Enregistrer<IInfosBasePublieeServeur>(infos);
  Enregistrer<IAdminGestionArchivageSauvegarde>(plans);
  Enregistrer<IInformationsMachineAEtats>(machine);
  Enregistrer<IParametresConnexionServiceNTClient>(connexion);
  Enregistrer<IParametresServicesNT>(service);
  DoublerTypeLecteur(TypeLecteurEssai);
  // Pair 1: the data server's own credential; pair 2: the administrator typed in the window.
  TypeMotDePasseChiffre propre, administrateur;
  propre.AffecterScelle("secret-du-serveur");
  administrateur.AffecterScelle("mot-de-l-administrateur");
  machine->SetLogin1(TypeLoginChiffre::De("{GUID-SERVEUR}"));
  machine->SetMotDePasse1(propre);
  machine->SetLogin2(TypeLoginChiffre::De("admin"));
  machine->SetMotDePasse2(administrateur);

  // Not loaded: its message, nothing handed over.
  infos->Chargee = false;
  EXPECT_FALSE(EnregistrerServiceWindowsServeur(Serveur));
  infos->Chargee = true;
  // Backups on a share: stops only while active.
  plans->Sauvegarde.RepertoireSauvegarde = "\\\\nas\\sauvegardes";
  plans->Sauvegarde.SauvegardeActive = true;
  EXPECT_FALSE(EnregistrerServiceWindowsServeur(Serveur));
  EXPECT_EQ(pile.Messages->Messages, (std::vector<std::string>{LireChaine(SupServeurs_RS_BaseNonChargee),
                                                               LireChaine(SupServeurs_RS_RepertoiresSurReseau)}));
  EXPECT_EQ(pile.Messages->Titres, std::vector<std::string>(2, "Création du service Windows impossible"));
  EXPECT_TRUE(lanceur.Requetes.empty());
  EXPECT_TRUE(connexion->Login.ValeurEnClair().empty());
  plans->Sauvegarde.SauvegardeActive = false;
  EXPECT_TRUE(EnregistrerServiceWindowsServeur(Serveur));
  ASSERT_EQ(lanceur.Requetes.size(), 1u);
  EXPECT_EQ(lanceur.Requetes[0].ServiceWindows.Action, TypeGenreActionServiceWindows::GASW_Creation);
  EXPECT_FALSE(lanceur.Requetes[0].ModeSilencieux);
  EXPECT_EQ(lanceur.Requetes[0].ServiceWindows.Identifiant, "zekora-planning");
  EXPECT_EQ(connexion->Login.ValeurEnClair(), "{GUID-SERVEUR}");
  EXPECT_TRUE(connexion->MotDePasse.Verifier("secret-du-serveur"));
  EXPECT_FALSE(connexion->MotDePasse.Verifier("mot-de-l-administrateur"));
  // Unknown planning: nothing at all.
  EXPECT_FALSE(EnregistrerServiceWindowsServeur(Serveur + 100));
  EXPECT_EQ(lanceur.Requetes.size(), 1u);
  DoublerTypeLecteur(nullptr);
}

TEST_F(ServeursPlanning, PublicationsAuxNomsLibres) {
  const uint32_t p1 = CreerPublicationServeurSecondaire(Serveur, GSS_ServeurServiceWeb);
  const uint32_t p2 = CreerPublicationServeurSecondaire(Serveur, GSS_ServeurServiceWeb);
  const uint32_t p3 = CreerPublicationServeurSecondaire(Serveur, GSS_ServeurHttp);
  ASSERT_NE(p1, 0u);
  ASSERT_NE(p2, 0u);
  ASSERT_NE(p3, 0u);
  TypeServeurSecondaire s;
  ASSERT_TRUE(base.Xi->ServeursSecondaires()->LireSiExiste(p1, s));
  EXPECT_EQ(s.NomPublie, "Service Web Zekora");
  EXPECT_EQ(s.ParametresPublication.Racine, "zksw");
  ASSERT_TRUE(base.Xi->ServeursSecondaires()->LireSiExiste(p2, s));
  EXPECT_EQ(s.NomPublie, "Service Web Zekora (1)");
  ASSERT_TRUE(base.Xi->ServeursSecondaires()->LireSiExiste(p3, s));
  EXPECT_EQ(s.NomPublie, "Zekora.net");
  EXPECT_EQ(s.ParametresPublication.Racine, "zk");
  EXPECT_TRUE(pile.Messages->Messages.empty());
  // A refused creation: 0 and its message.
  tests::TJournalCapture journal;
  EXPECT_EQ(CreerPublicationServeurSecondaire(Serveur + 100, GSS_ServeurServiceWeb), 0u);
  EXPECT_EQ(pile.Messages->Messages, std::vector<std::string>{"Le Service Web n'a pas pu être ajouté"});
  EXPECT_EQ(pile.Messages->Titres, std::vector<std::string>{"Création impossible !"});
}

TEST_F(ServeursPlanning, CellulesCommunes) {
  TVeskStringList grille;
  grille.resize(200, 80);
  QImage image(200, 80, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter peintre(&image);
  TCanvasListe& cv = grille.GetCanvas();
  cv.SetPeintre(&peintre);
  cv.CouleurBrosse = 0x00FFFFFF;
  // The light background only when not selected (a bare grid's light colour is white: the image starts grey).
  image.fill(qRgb(200, 200, 200));
  DessinerTexteCellule(&grille, QRect(0, 0, 200, 19), "Lycée Nord", TListVeskDrawState{}, true,
                       Qt::AlignLeft | Qt::AlignVCenter);
  const QRgb clair = CouleurQt(GetCouleurLegereListe(&grille)).rgb();
  EXPECT_EQ(image.pixel(190, 10), clair);
  DessinerTexteCelluleCouleur(&grille, QRect(0, 20, 200, 19), "En rouge",
                              TListVeskDrawState{TListVeskDrawStateItem::gdSelected}, true,
                              Qt::AlignLeft | Qt::AlignVCenter, true, 0x000000FF);
  EXPECT_EQ(image.pixel(190, 30), qRgb(200, 200, 200));
  bool rouge = false;
  for (int x = 3; x < 80 && !rouge; ++x)
    for (int y = 20; y < 39 && !rouge; ++y) rouge = qRed(image.pixel(x, y)) > 150 && qGreen(image.pixel(x, y)) < 100;
  EXPECT_TRUE(rouge);
  // Nothing of the text left of its 3-pixel margin.
  for (int y = 0; y < 39; ++y) EXPECT_EQ(image.pixel(1, y), y < 19 ? clair : qRgb(200, 200, 200));
  cv.CouleurBrosse = 0x00FFFFFF;
  DessinerCocheCellule(&grille, QRect(0, 40, 40, 19), true);
  DessinerCocheCellule(&grille, QRect(40, 40, 40, 19), false);
  bool vert = false;
  for (int x = 12; x < 28; ++x)
    for (int y = 40; y < 56; ++y) vert |= qGreen(image.pixel(x, y)) > 120 && qRed(image.pixel(x, y)) < 60;
  EXPECT_TRUE(vert);
  for (int x = 40; x < 80; ++x) EXPECT_EQ(image.pixel(x, 48), qRgb(255, 255, 255));
  QRect r(80, 40, 120, 19), r2(80, 60, 120, 19), r3(0, 60, 80, 19);
  DessinerMarqueDeploiement(&grille, r, true, true);
  EXPECT_EQ(r.left(), 80 + 16 + 5);
  DessinerMarqueDeploiement(&grille, r2, true, false);
  EXPECT_EQ(r2.left(), 101);
  DessinerMarqueDeploiement(&grille, r3, false, true);
  EXPECT_EQ(r3.left(), 0);
  cv.SetPeintre(nullptr);
  peintre.end();
  essai::EnregistrerCapture(image.scaled(600, 240), "cellules_communes");
}

}  // namespace
}  // namespace korvo
