// The automatic export to the grade-book product: its moments, the folder run, the hosted run against a loopback
// HTTPS service, the kept groups and the journal.
#include "planning/importexport/SupExportationAutoTaviron.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "CertificatDeTest.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "MessagesSimplesEssai.h"
#include "PlanningImportExportEssai.h"
#include "ServeurHttpDeTest.h"
#include "planning/entites/ServiceZK_ExportTaviron.h"
#include "planning/importexport/ExportDBF.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/ParametresZK_ExportTaviron.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

std::string ContenuFichier(const fs::path& AChemin) {
  std::ifstream flux(AChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

std::string Reussite(const std::string& AOperation, const std::string& AResultat) {
  return TServeurHttpDeTest::Reponse("200 OK",
                                     "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" +
                                         AOperation + "Response xmlns=\"http://tempuri.org/\"><" + AOperation +
                                         "Result>" + AResultat + "</" + AOperation + "Result></" + AOperation +
                                         "Response></s:Body></s:Envelope>",
                                     "text/xml; charset=utf-8");
}

class ExportAutoTaviron : public PlanningServi {
 protected:
  static void SetUpTestSuite() { gCertificat = new TCertificatDeTest(CreerCertificatDeTest("127.0.0.1", true, "")); }
  static void TearDownTestSuite() { delete gCertificat; }

  ExportAutoTaviron() : PlanningServi(TProfilPlanning::Echelle(150)) {
    Export = dossier / "export";
    fs::create_directories(Export);
    fs::create_directories(dossier / "donnees");
    Information = CreerRef<TInformationApplication>(TypeVersion::Create({11, 0}, "ZK"), "ZK");
    Information->SetRepertoireDonnees((dossier / "donnees").string());
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                       static_cast<IInformationApplication*>(Information.get()));
    { std::ofstream(dossier / "autorites.pem") << gCertificat->PemCertificat; }
    TSingletonSessionWinHttp::SetFichierAutorites((dossier / "autorites.pem").string());
    auto& r = ReglagesExportTavironHeberge();
    r.NumeroCompte.AffecterScelle("acc");
    r.CodesCompte.AffecterScelle("4711$9182");
    r.Connecte = [] { return true; };
    r.Resoudre = [](const std::string&) { return true; };
    r.VerifierConnexion = [](const std::string&) { return false; };
    Base = std::make_unique<TBaseExportAutoTaviron>(TBaseExportAutoTaviron{*Xi, (dossier / "Lycee.zek").string()});
  }
  ~ExportAutoTaviron() override {
    CoursExportesTaviron().clear();
    OptionsCommunProduits().UrlExportAutoHebergement.clear();
    ReglagesExportTavironHeberge() = TypeReglagesExportTavironHeberge();
    TSingletonSessionWinHttp::SetFichierAutorites("");
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }

  void NumeroHebergement(const std::string& ANumero) {
    Ligne([&] {
      uint32_t n = Xi->XiEtablissement->NumeroEtablissementPrincipal;
      if (n == 0) {
        TypeEtablissement e;
        e.Nom = "Lycée";
        n = Xi->XiEtablissement->Creer(e);
        Xi->XiEtablissement->NumeroEtablissementPrincipal = n;
      }
      TypeEtablissement e = *Xi->XiEtablissement->Contenu(n);
      e.NumeroHebergement = ANumero;
      Xi->XiEtablissement->ModifierArticle(n, e);
      return 0;
    });
  }

  // The service: Echo answers, the base check with that last path, the upload accepted.
  std::unique_ptr<TServeurHttpDeTest> Service(const std::string& ADernierChemin) {
    auto serveur = std::make_unique<TServeurHttpDeTest>(
        [ADernierChemin](const std::string& ARequete) {
          if (ARequete.find("IDbfFileUploaderWcfService/Echo\"") != std::string::npos)
            return Reussite("Echo", "Serveur_Actif");
          if (ARequete.find("IDbfFileUploaderWcfService/Upload\"") != std::string::npos) return Reussite("Upload", "");
          return Reussite("WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent",
                          "<a:CheminCompletBaseCouranteServeur xmlns:a=\"x\">" + ADernierChemin +
                              "</a:CheminCompletBaseCouranteServeur>"
                              "<a:CheminCompletBaseTravailDifferentBaseCouranteServeur xmlns:a=\"x\">" +
                              std::string(ADernierChemin.empty() ? "false" : "true") +
                              "</a:CheminCompletBaseTravailDifferentBaseCouranteServeur>");
        },
        &Tls);
    OptionsCommunProduits().UrlExportAutoHebergement =
        "https://127.0.0.1:" + std::to_string(serveur->Port()) + "/Televersement.svc";
    return serveur;
  }
  static int Uploads(TServeurHttpDeTest& AServeur) {
    int n = 0;
    for (const auto& r : AServeur.Requetes()) n += r.find("IDbfFileUploaderWcfService/Upload\"") != std::string::npos;
    return n;
  }
  TParametresExportAutoTaviron Parametres(const std::string& ARepertoire,
                                          TypeFrequenceImportExport AFrequence = FE_HeureFixe) {
    TParametresExportAutoTaviron p;
    p.Repertoire = ARepertoire;
    p.Actif = true;
    p.Frequence = AFrequence;
    p.Intervalle = 2;
    return p;
  }
  // No journal line, message or file written shows a credential.
  void SansIdentifiants(TJournalCapture& AJournal, TPileMessagesEssai& APile) {
    for (const std::string secret : {"4711", "9182", "acc$", "ACC$"}) {
      for (const auto& e : AJournal.journaux->Evenements)
        EXPECT_EQ((e.Information + e.Detail).find(secret), std::string::npos) << e.Information;
      for (const auto& m : APile.Messages->Messages) EXPECT_EQ(m.find(secret), std::string::npos) << m;
      EXPECT_EQ(ContenuFichier(dossier / "donnees" / "BaseZK.ini").find(secret), std::string::npos);
    }
  }

  // The lines of the automatic export itself (the run journals its own).
  static std::vector<TEvenementJournal> Resultats(TJournalCapture& AJournal) {
    std::vector<TEvenementJournal> lignes;
    for (const auto& e : AJournal.journaux->Evenements)
      if (e.Detail == "Export automatique Taviron") lignes.push_back(e);
    return lignes;
  }

  static inline TCertificatDeTest* gCertificat = nullptr;
  TTlsDeTest Tls{gCertificat->PemCertificat, gCertificat->PemCle, ""};
  fs::path Export;
  TRef<TInformationApplication> Information;
  std::unique_ptr<TBaseExportAutoTaviron> Base;
};

TEST_F(ExportAutoTaviron, MomentsEtDossier) {
  TPileMessagesEssai pile;
  TJournalCapture journal;
  NumeroHebergement("H42");
  auto serveur = Service("");
  const struct {
    TypeFrequenceImportExport Frequence, Moment;
    bool Actif;
    bool Attendu;
  } cas[] = {
      {FE_Fermeture, FE_Fermeture, true, false},          {FE_Enregistrement, FE_Enregistrement, true, false},
      {FE_HeureFixe, FE_IntervalleRegulier, true, false}, {FE_HeureFixe, FE_HeureFixe, false, false},
      {FE_HeureFixe, FE_HeureFixe, true, true},           {FE_IntervalleRegulier, FE_IntervalleRegulier, true, true},
  };
  for (const auto& c : cas) {
    fs::remove_all(Export);
    fs::create_directories(Export);
    TParametresExportAutoTaviron p = Parametres(Export.string(), c.Frequence);
    p.Actif = c.Actif;
    LancerExportAutomatiqueTaviron(*Base, p, c.Moment);
    EXPECT_EQ(!fs::is_empty(Export), c.Attendu) << c.Frequence << " " << c.Moment;
  }
  // With a folder and a hosting number only the folder receives the tables.
  EXPECT_TRUE(serveur->Requetes().empty());
  ASSERT_EQ(Resultats(journal).size(), 2u);
  for (const auto& e : Resultats(journal)) {
    EXPECT_EQ(e.Categorie, "Export");
    EXPECT_EQ(e.Priorite, "Informations");
    EXPECT_EQ(e.Information, "Succès de l'opération");
    EXPECT_EQ(e.Detail, "Export automatique Taviron");
  }
  // A folder that no longer exists: nothing at all.
  LancerExportAutomatiqueTaviron(*Base, Parametres((dossier / "absent").string()), FE_HeureFixe);
  EXPECT_EQ(Resultats(journal).size(), 2u);
  EXPECT_FALSE(fs::exists(dossier / "absent"));
  EXPECT_TRUE(serveur->Requetes().empty());
}

TEST_F(ExportAutoTaviron, GroupesConservesRecrees) {
  TPileMessagesEssai pile;
  auto groupes = [&] {
    const auto liste = Xi->XiRessource->ChercherParGenre(korvo::Groupe);
    return std::set<uint32_t>(liste.begin(), liste.end());
  };
  const std::set<uint32_t> avant = groupes();
  TParametresExportAutoTaviron p = Parametres(Export.string());
  p.GestionGroupe = GGEP_Suppression;
  ExporterAutomatiquementVersRepertoire(*Base, p);
  EXPECT_EQ(groupes(), avant);
  p.GestionGroupe = GGEP_ConservationDansListeGroupe;
  ExporterAutomatiquementVersRepertoire(*Base, p);
  const std::set<uint32_t> apres = groupes();
  ASSERT_GT(apres.size(), avant.size());
  // Each group made again has its components, and is grey.
  for (uint32_t g : apres) {
    if (avant.count(g)) continue;
    EXPECT_FALSE(RequetesZK(*Xi)->Ressources->ListeComposantesDeGroupe(g).empty()) << g;
    EXPECT_EQ(Xi->XiRessource->Contenu(g)->Couleur, static_cast<TColor>(CouleurGroupeExportTaviron));
  }
}

TEST_F(ExportAutoTaviron, PremierExportHeberge) {
  TPileMessagesEssai pile;
  TJournalCapture journal;
  NumeroHebergement("H42");
  auto serveur = Service("");
  LancerExportAutomatiqueTaviron(*Base, Parametres(""), FE_HeureFixe);
  EXPECT_EQ(Uploads(*serveur), 1);
  // No question; the success shown.
  ASSERT_EQ(pile.Messages->Messages.size(), 1u);
  EXPECT_EQ(pile.Messages->Messages[0].rfind("Export réussi", 0), 0u) << pile.Messages->Messages[0];
  EXPECT_NE(
      ContenuFichier(dossier / "donnees" / "BaseZK.ini").find("[SectionTaviron]\r\nNomCompletBase=" + Base->Chemin),
      std::string::npos);
  ASSERT_EQ(Resultats(journal).size(), 1u);
  EXPECT_EQ(Resultats(journal)[0].Information, "Succès de l'opération");
  // The user name is the account and the hosting number.
  for (const auto& r : serveur->Requetes())
    EXPECT_NE(r.find("Authorization: Basic QUNDJEg0Mjo0NzExJDkxODI="), std::string::npos);
  SansIdentifiants(journal, pile);
}

TEST_F(ExportAutoTaviron, AutreBaseSansConfirmationHeadless) {
  TJournalCapture journal;
  NumeroHebergement("H42");
  auto serveur = Service("/srv/autre/College.zek");
  TParametresExportAutoTaviron p = Parametres("");
  ServiceExportTaviron(*Xi)->ModifierParametres(p.Repertoire, true, p.Frequence, p.Heure, p.Intervalle,
                                                p.GestionGroupe);
  LancerExportAutomatiqueTaviron(*Base, p, FE_HeureFixe);
  EXPECT_EQ(Uploads(*serveur), 0);
  EXPECT_FALSE(Xi->ParametresExportTaviron->GetActif());
  bool ligne = false;
  for (const auto& e : journal.journaux->Evenements)
    ligne |= e.Information.find("/srv/autre/College.zek") != std::string::npos &&
             e.Information.find(Base->Chemin) != std::string::npos;
  EXPECT_TRUE(ligne);
  EXPECT_FALSE(fs::exists(dossier / "donnees" / "BaseZK.ini"));
}

TEST_F(ExportAutoTaviron, ChangementDeBaseRefuseOuAccepte) {
  TPileMessagesEssai pile;
  NumeroHebergement("H42");
  auto serveur = Service("/srv/autre/College.zek");
  TParametresExportAutoTaviron p = Parametres("");
  ServiceExportTaviron(*Xi)->ModifierParametres(p.Repertoire, true, p.Frequence, p.Heure, p.Intervalle,
                                                p.GestionGroupe);
  pile.Messages->Reponses = {mrNo};
  EXPECT_FALSE(ExporterAutomatiquementVersServeurHeberge(*Base, p, "H42", true));
  EXPECT_EQ(Uploads(*serveur), 0);
  EXPECT_FALSE(Xi->ParametresExportTaviron->GetActif());
  ASSERT_EQ(pile.Messages->Messages.size(), 2u);
  EXPECT_EQ(pile.Messages->Messages[0].rfind("Le dernier export automatisé vers Taviron concernait la base : "
                                             "/srv/autre/College.zek. Confirmez-vous",
                                             0),
            0u);
  EXPECT_EQ(pile.Messages->Messages[1], "L'export vers un serveur hébergé a été annulé");
  // Accepted: sent.
  pile.Messages->Reponses = {mrYes};
  EXPECT_TRUE(ExporterAutomatiquementVersServeurHeberge(*Base, p, "H42", false));
  EXPECT_EQ(Uploads(*serveur), 1);
}

TEST_F(ExportAutoTaviron, EchecsHeberges) {
  TPileMessagesEssai pile;
  TJournalCapture journal;
  // A silent service: no upload, the failure explained and journalled.
  TServeurHttpDeTest muet([](const std::string&) { return TServeurHttpDeTest::Reponse("404 Not Found", ""); }, &Tls);
  OptionsCommunProduits().UrlExportAutoHebergement = "https://127.0.0.1:" + std::to_string(muet.Port()) + "/x";
  EXPECT_FALSE(ExporterAutomatiquementVersServeurHeberge(*Base, Parametres(""), "H42", true));
  ASSERT_EQ(pile.Messages->Messages.size(), 1u);
  EXPECT_NE(pile.Messages->Messages[0].find("Veuillez vérifier votre numéro d'hébergement"), std::string::npos);
  ASSERT_EQ(Resultats(journal).size(), 1u);
  EXPECT_EQ(Resultats(journal)[0].Priorite, "Anomalie");
  SansIdentifiants(journal, pile);
}

TEST(FichierIniSimple, LectureEcriture) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "BaseZK.ini").string();
  {
    std::ofstream(chemin)
        << "; note\r\n[Autre]\r\nNomCompletBase=x\r\n[sectiontaviron]\r\n nomcompletbase = /a.zek \r\nligne libre\r\n";
  }
  TFichierIniSimple ini(chemin);
  EXPECT_EQ(ini.Lire("SectionTaviron", "NomCompletBase", "NoInfo"), "/a.zek");
  EXPECT_EQ(ini.Lire("SectionTaviron", "Absente", "NoInfo"), "NoInfo");
  EXPECT_EQ(ini.Lire("Manquante", "NomCompletBase", "NoInfo"), "NoInfo");
  ASSERT_TRUE(ini.Ecrire("SectionTaviron", "NomCompletBase", "/b.zek\r\n[Piege]"));
  ASSERT_TRUE(ini.Ecrire("Nouvelle", "Cle", "v"));
  TFichierIniSimple relu(chemin);
  EXPECT_EQ(relu.Lire("SectionTaviron", "NomCompletBase", ""), "/b.zek  [Piege]");
  EXPECT_EQ(relu.Lire("Autre", "NomCompletBase", ""), "x");
  EXPECT_EQ(relu.Lire("Nouvelle", "Cle", ""), "v");
  EXPECT_EQ(relu.Lire("Piege", "NomCompletBase", "NoInfo"), "NoInfo");
  EXPECT_NE(ContenuFichier(chemin).find("ligne libre"), std::string::npos);
  // A failed write leaves the file as it was.
  fs::permissions(dossier.Chemin(), fs::perms::owner_read | fs::perms::owner_exec);
  const bool ecrit = relu.Ecrire("Nouvelle", "Cle", "w");
  fs::permissions(dossier.Chemin(), fs::perms::owner_all);
  if (geteuid() != 0) {
    EXPECT_FALSE(ecrit);
    EXPECT_EQ(TFichierIniSimple(chemin).Lire("Nouvelle", "Cle", ""), "v");
  }
}

// A leading byte order mark is written back, so that what follows it reads back with the same meaning: a second
// mark keeps the first line from being a section.
TEST(FichierIniSimple, MarqueDOrdreConservee) {
  const std::string marque = "\xEF\xBB\xBF";
  struct Cas {
    std::string Texte, Lu;
  } cas[] = {
      {"[SectionTaviron]\r\nNomCompletBase=/a\r\n", "/a"},
      {marque + "[SectionTaviron]\r\nNomCompletBase=/a\r\n", "/a"},
      {marque + marque + "[SectionTaviron]\r\nNomCompletBase=/a\r\n", "NoInfo"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Texte);
    TFichierIniSimple ini;
    ini.Analyser(c.Texte);
    EXPECT_EQ(ini.Lire("SectionTaviron", "NomCompletBase", "NoInfo"), c.Lu);
    ASSERT_TRUE(ini.Ecrire("SectionTaviron", "NomCompletBase", "/b"));
    const std::string texte = ini.Texte();
    EXPECT_EQ(texte.starts_with(marque), c.Texte.starts_with(marque));
    EXPECT_EQ(texte.starts_with(marque + marque), c.Texte.starts_with(marque + marque));
    TFichierIniSimple relu;
    relu.Analyser(texte);
    EXPECT_EQ(relu.Lire("SectionTaviron", "NomCompletBase", "NoInfo"), "/b");
    EXPECT_EQ(relu.Texte(), texte);
  }
}

}  // namespace
}  // namespace korvo::tests
