// External files (their relative paths confined, the external-file service's pending operations undone or
// forgotten), attached documents, print formats, translation changes, online-service accounts, import reports and
// automatic import runs: registration by version and product kind, SQL descriptions and rows, and a round trip.
#include <gtest/gtest.h>

#include <filesystem>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/stockage/NetTableZK_FichierExterne.h"
#include "planning/stockage/NetTableZK_Ressource.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

const TStructureFixture kStructureFichierExterne = {{"Ident", G::Cardinal},
                                                    {"Genre", G::Cardinal},
                                                    {"CheminRelatif", G::Chaine},
                                                    {"Taille", G::Date},
                                                    {"Checksum", G::Chaine}};

TSectionFixture SectionFichiers(const std::vector<std::pair<uint32_t, std::string>>& chemins) {
  TSectionFixture section{"FICHIEREXTERNE", true, {}};
  for (size_t i = 0; i < chemins.size(); ++i)
    section.Articles.push_back(EnregistrementFixture(
        kStructureFichierExterne,
        {{"Ident", int64_t(i + 1)}, {"Genre", int64_t{chemins[i].first}}, {"CheminRelatif", chemins[i].second}}));
  return section;
}

constexpr TNetXi* (*kInstanciateurs[])(TNetBase*) = {
    &TInstanciateurFichierExterne::Instancier,   &TInstanciateurDocumentJoint::Instancier,
    &TInstanciateurFormatImpression::Instancier, &TInstanciateurModificationTraduction::Instancier,
    &TInstanciateurSorelo::Instancier,           &TInstanciateurRapportDImport::Instancier,
    &TInstanciateurSourceImportAuto::Instancier};

// Which of the seven tables a base of each version stores (a table it lacks still hands out identifiers).
TEST(FichiersExternes, TablesSelonLaVersion) {
  struct Cas {
    std::vector<uint8_t> version;
    std::vector<bool> stockees;
  };
  for (const Cas& c : std::vector<Cas>{{{6, 0, 0, 0}, {false, false, false, false, false, false, false}},
                                       {{7, 5, 0, 0}, {true, true, false, false, false, false, false}},
                                       {{9, 0, 0, 0}, {true, true, true, false, false, false, false}},
                                       {{10, 5, 0, 0}, {true, true, true, false, true, true, true}},
                                       {{11, 0, 0, 0}, {true, true, true, true, true, true, true}}}) {
    TBaseTablesEssai b(VersionZK(c.version), {});
    b.net.SetVersionLue(VersionZK(c.version));
    std::vector<bool> stockees;
    for (auto instancier : kInstanciateurs) stockees.push_back(instancier(&b.net) != nullptr);
    EXPECT_EQ(stockees, c.stockees) << VersionZK(c.version).EnChaine();
  }
  TPlanningEssai p(VersionZK({9, 0, 0, 0}));
  TypeModificationTraduction m{0, "Classe", "Division"};
  EXPECT_NE(p.Xi->XiModificationTraduction->CreerArticle(m), 0u);
  EXPECT_NE(p.Xi->XiModificationTraduction->Contenu(1)->Ident, 0u);
}

// The two import tables are stored from a version that depends on the product kind.
TEST(FichiersExternes, VersionsDesImportsParProduit) {
  struct Cas {
    uint8_t produit;
    std::vector<uint8_t> rapports, sources;
  };
  for (const Cas& c : std::vector<Cas>{{1, {20, 0, 0, 0}, {21, 0, 0, 0}},
                                       {2, {20, 0, 0, 0}, {21, 0, 0, 0}},
                                       {3, {20, 0, 0, 0}, {22, 0, 0, 0}},
                                       {4, {10, 0, 0, 0}, {10, 0, 0, 0}},
                                       {7, {}, {}}}) {
    EXPECT_EQ(VersionCreationRapportDImport(c.produit), c.rapports) << int(c.produit);
    EXPECT_EQ(VersionCreationSourceImportAuto(c.produit), c.sources) << int(c.produit);
  }
  // A base of another product kind at 11.0.0 has no import section; an unknown kind stores them always.
  TBaseTablesEssai b(VersionZK({11, 0, 0, 0}), {});
  b.net.SetVersionLue(VersionZK({11, 0, 0, 0}));
  b.net.SetGenreProduit(1);
  EXPECT_EQ(TInstanciateurRapportDImport::Instancier(&b.net), nullptr);
  b.net.SetGenreProduit(9);
  EXPECT_NE(TInstanciateurSourceImportAuto::Instancier(&b.net), nullptr);
}

// A relative path that leads out of the root of its genre is reported when read and the row kept as stored; a path
// below the root is accepted, "\" taken as a separator.
TEST(FichiersExternes, CheminsConfines) {
  DossierTemporaire dossier;
  TBaseTablesEssai b(VersionZK({11, 0, 5, 0}), {&TInstanciateurFichierExterne::Instancier});
  TXiFichierExterne* table = b.xi->XiFichierExterne;
  table->SetInstanciateurConfiguration(korvo::Creer<TInstanciateurConfigurationFichierExterneZK>(b.xi.get()).release());
  table->SetNomBase((dossier / "Lycee.zek").string());
  const std::string racine = table->GetRepertoireRacine(GFE_LettreType);
  ASSERT_FALSE(racine.empty());
  std::filesystem::create_directories(racine);
  std::filesystem::create_directories(dossier / "dehors");
  std::filesystem::create_directory_symlink(dossier / "dehors", std::filesystem::path(racine) / "lien");
  struct Cas {
    std::string chemin;
    bool accepte;
  };
  const std::vector<Cas> cas = {{"courriers/relance.rtf", true}, {"courriers\\convocation.rtf", true},
                                {"/etc/passwd", false},          {"../Lycee.zek", false},
                                {"a\\..\\..\\b.rtf", false},     {"lien/secret.txt", false}};
  std::vector<std::pair<uint32_t, std::string>> chemins;
  for (const Cas& c : cas) chemins.emplace_back(GFE_LettreType, c.chemin);
  const TRef<IResultat> erreurs = b.Lire(VersionZK({11, 0, 5, 0}), {SectionFichiers(chemins)});
  const std::string texte = TexteResultat(erreurs);
  for (const Cas& c : cas) EXPECT_EQ(texte.find(c.chemin) == std::string::npos, c.accepte) << c.chemin << "\n" << texte;
  ASSERT_EQ(table->Nombre(), cas.size());
  for (uint32_t n : *table) EXPECT_EQ(table->Contenu(n)->CheminRelatif, cas[table->Contenu(n)->Ident - 1].chemin);
}

class TRetourArriereEssai : public TObjetInterfacable, public virtual IRetourArriereFichierExterne {
  KORVO_CLASSE(TRetourArriereEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IRetourArriereFichierExterne)
 public:
  TRetourArriereEssai() : TObjetInterfacable(true) {}
  void RollBack() override {
    Appels.push_back("RollBack");
    if (Echec) throw std::runtime_error("disque plein");
  }
  void SupprimerRollBackInformations() override { Appels.push_back("Oubli"); }
  std::vector<std::string> Appels;
  bool Echec = false;
};

// A base of the program's version (three numbers) read from its file undoes the pending operations; another
// version, or a base read from a stream, leaves them; writing the base forgets them.
TEST(FichiersExternes, RetourArriereEtOubli) {
  DossierTemporaire dossier;
  struct Cas {
    std::vector<uint8_t> version;
    bool flux;
    std::vector<std::string> appels;
  };
  for (const Cas& c :
       std::vector<Cas>{{{11, 0, 5, 7}, false, {"RollBack"}}, {{11, 0, 4, 0}, false, {}}, {{11, 0, 5, 0}, true, {}}}) {
    TBaseTablesEssai b(VersionZK(c.version), {&TInstanciateurFichierExterne::Instancier});
    TRef<TRetourArriereEssai> service(korvo::CreerRef<TRetourArriereEssai>());
    TServicesStockageZK::DeLaBase(b.xi.get()).SetServiceRetourArriereFichierExterne(service);
    const std::vector<uint8_t> parametres;
    const std::vector<uint8_t> octets =
        FichierFixture(VersionZK(c.version), 2, {SectionFichiers({{GFE_LettreType, "a.rtf"}})}, &parametres);
    const std::string chemin = (dossier / "Base.zek").string();
    EcrireOctetsFichier(chemin, octets);
    const TRef<IResultat> erreurs =
        c.flux ? b.net.LireBaseDepuisOctets(octets) : b.net.LireFichier(chemin, GOF_LectureEcriture);
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    EXPECT_EQ(service->Appels, c.appels) << VersionZK(c.version).EnChaine();
    if (c.flux) continue;
    service->Appels.clear();
    std::ignore = b.net.Ecrire();
    EXPECT_EQ(service->Appels, std::vector<std::string>{"Oubli"});
    TServicesStockageZK::DeLaBase(b.xi.get()).SetServiceRetourArriereFichierExterne(nullptr);
  }
  // A failing rollback is the table's error; the base is read.
  TBaseTablesEssai b(VersionZK({11, 0, 5, 0}), {&TInstanciateurFichierExterne::Instancier});
  TRef<TRetourArriereEssai> service(korvo::CreerRef<TRetourArriereEssai>());
  service->Echec = true;
  TServicesStockageZK::DeLaBase(b.xi.get()).SetServiceRetourArriereFichierExterne(service);
  const std::string chemin = (dossier / "Echec.zek").string();
  const std::vector<uint8_t> parametres;
  EcrireOctetsFichier(
      chemin, FichierFixture(VersionZK({11, 0, 5, 0}), 2, {SectionFichiers({{GFE_LettreType, "a.rtf"}})}, &parametres));
  const TRef<IResultat> erreurs = b.net.LireFichier(chemin, GOF_LectureEcriture);
  EXPECT_NE(TexteResultat(erreurs).find("disque plein"), std::string::npos) << TexteResultat(erreurs);
  EXPECT_EQ(b.xi->XiFichierExterne->Nombre(), 1u);
  TServicesStockageZK::DeLaBase(b.xi.get()).SetServiceRetourArriereFichierExterne(nullptr);
}

// An attached document whose teacher or file is missing is reported, its reference read as none.
TEST(FichiersExternes, DocumentSansProfesseur) {
  TBaseTablesEssai b(VersionZK({11, 0, 5, 0}),
                     {&TInstanciateurFichierExterne::Instancier, &TInstanciateurDocumentJoint::Instancier});
  const TStructureFixture s = {{"Ident", G::Cardinal},
                               {"IdentProfesseur", G::Cardinal},
                               {"IdentFichierExterne", G::Cardinal},
                               {"PathOriginalSurClient", G::Chaine}};
  const TRef<IResultat> erreurs = b.Lire(
      VersionZK({11, 0, 5, 0}), {SectionFichiers({{GFE_DocumentJoint, "cv.pdf"}}),
                                 {"DOJ",
                                  true,
                                  {EnregistrementFixture(s, {{"Ident", int64_t{1}},
                                                             {"IdentProfesseur", int64_t{12}},
                                                             {"IdentFichierExterne", int64_t{1}},
                                                             {"PathOriginalSurClient", std::string("C:\\cv.pdf")}})}}});
  EXPECT_FALSE(SansErreur(erreurs));
  EXPECT_NE(TexteResultat(erreurs).find("12"), std::string::npos) << TexteResultat(erreurs);
  const TypeDocumentJoint& d = *b.xi->XiDocumentJoint->Contenu(b.xi->XiDocumentJoint->NumeroDIdent(1));
  EXPECT_EQ(d.NumeroRessource, 0u);
  EXPECT_EQ(d.NumeroFichierExterne, b.xi->XiFichierExterne->NumeroDIdent(1));
}

TEST(FichiersExternes, DescriptionsEtLignesSQL) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TPlanningEssai p;
  TStructureTable cible;
  Colonne<TStructureChampCardinal>(cible, "IDENT", true);
  const TDictionnaireStructures tables = {{"TXiRessource", &cible}, {"TXiFichierExterne", &cible}};
  const uint32_t fichier =
      p.Xi->XiFichierExterne->CreerArticle(TypeFichierExterne{0, GFE_DocumentJoint, "cv.pdf", 1234, "AB12"});
  TypeRessource prof;
  p.Ressources()->InitialiserArticle(prof);
  prof.Nom = "Martin";
  const uint32_t professeur = p.Ressources()->CreerArticle(prof);
  p.Xi->XiDocumentJoint->CreerArticle(TypeDocumentJoint{0, professeur, fichier, "C:\\cv.pdf"});
  p.Xi->XiFormatImpression->CreerArticle(
      TypeFormatImpression{0, "Paysage", GFI_FormatPerso, fichier, TDateTime(45300)});
  p.Xi->XiModificationTraduction->CreerArticle(TypeModificationTraduction{0, "Classe", "Division"});
  TypeSorelo compte;
  compte.Email = "vie.scolaire@lycee.fr";
  compte.MotDePasse.AffecterScelle("secret-du-compte");
  compte.Guid = "G-1";
  compte.Etat = 2;
  p.Xi->XiSorelo->CreerArticle(compte);
  const std::vector<TCasSQL> cas = {
      {11,
       {"ZEK_FICHIEREXTERNE",
        "IDENT!,GENRE!,CHEMINRELATIF!,TAILLE,CHECKSUM",
        "PK_ZEK_FICHIEREXTERNE",
        {"IX_ZEK_FICHIEREXTERNE:GENRE,CHEMINRELATIF:1"},
        {}},
       {{"GENRE", "1"}, {"CHEMINRELATIF", "'cv.pdf'"}, {"TAILLE", "1234"}, {"CHECKSUM", "'AB12'"}}},
      {66,
       {"ZEK_DOCUMENTJOINT",
        "IDENT!,IDENTPROFESSEUR!,IDENTFICHIEREXTERNE!,PATHORIGINALSURCLIENT",
        "PK_ZEK_DOCUMENTJOINT",
        {},
        {"FK_DOCUMENTJOINTPROFESSEUR:IDENTPROFESSEUR", "FK_DOCUMENTJOINTFICHIEREXT:IDENTFICHIEREXTERNE"}},
       {{"IDENTPROFESSEUR", "1"}, {"IDENTFICHIEREXTERNE", "1"}, {"PATHORIGINALSURCLIENT", "'C:\\cv.pdf'"}}},
      {13,
       {"ZEK_FORMATIMPRESSION",
        "IDENT!,NOMFORMAT!,GENREFORMAT!,IDENTFICHIEREXTERNE,DATEMODIFICATION",
        "PK_ZEK_FORMATIMPRESSION",
        {"IX_ZEK_FORMATIMPRESSION:GENREFORMAT,NOMFORMAT:1"},
        {"FK_FORMATIMPRFICHIEREXTERNE:IDENTFICHIEREXTERNE"}},
       {{"NOMFORMAT", "'Paysage'"}, {"GENREFORMAT", "1"}, {"IDENTFICHIEREXTERNE", "1"}}},
      {24,
       {"ZEK_MODIDFTRADUCTION", "IDENT!,VALEURDEFAUT,VALEURMODIFIEE", "PK_ZEK_MODIDFTRADUCTION", {}, {}},
       {{"VALEURDEFAUT", "'Classe'"}, {"VALEURMODIFIEE", "'Division'"}}},
      {19,
       {"ZEK_SORELO", "IDENT!,EMAIL,MOTDEPASSE,GUID,ETAT,DETAILS", "PK_ZEK_SORELO", {}, {}},
       {{"EMAIL", "'vie.scolaire@lycee.fr'"}, {"MOTDEPASSE", "NULL"}, {"GUID", "'G-1'"}, {"ETAT", "2"}}},
  };
  VerifierDescriptionsSQL(p.Net, tables, cas);
  // The import tables have no SQL description.
  for (size_t position : {42u, 60u}) {
    TStructureTable t;
    EXPECT_FALSE(dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(position))->DecrireStructureSQL(tables, t));
  }
}

// Every table written, read and written again; an automatic import run keeps no line count nor error cause, an
// account its sealed password.
TEST(FichiersExternes, AllerRetour) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  const std::string chemin = (dossier / "Fichiers.zek").string();
  std::vector<uint8_t> premier;
  TypeSorelo compte;
  {
    TPlanningEssai p;
    p.Xi->CreerArticlesInitiaux(nullptr, false);
    const uint32_t fichier =
        p.Xi->XiFichierExterne->CreerArticle(TypeFichierExterne{0, GFE_RapportDImport, "import.txt", 10, "FF"});
    TypeRessource prof;
    p.Ressources()->InitialiserArticle(prof);
    prof.Nom = "Martin";
    prof.NumeroCivilite = *p.Xi->XiCivilite->begin();
    const uint32_t professeur = p.Ressources()->CreerArticle(prof);
    p.Xi->XiDocumentJoint->CreerArticle(TypeDocumentJoint{0, professeur, fichier, "D:\\import.txt"});
    p.Xi->XiFormatImpression->CreerArticle(TypeFormatImpression{0, "A3", GFI_FormatPerso, fichier, TDateTime(45301.5)});
    p.Xi->XiModificationTraduction->CreerArticle(TypeModificationTraduction{0, "Salle", "Local"});
    compte.Email = "cpe@lycee.fr";
    compte.MotDePasse.AffecterScelle("mot-de-passe");
    compte.Etat = 1;
    p.Xi->XiSorelo->CreerArticle(compte);
    p.Xi->XiRapportDImport->CreerArticle(TypeRapportDImport{0, "Import élèves", TDateTime(45302), 7, fichier, 3});
    TypeSourceImportAuto source;
    p.Xi->XiSourceImportAuto->InitialiserArticle(source);
    source.TypeDonnees = "ELEVES";
    source.SansErreur = true;
    source.LignesOK = 120;
    source.CauseErreur = "aucune";
    source.NomFichier = "eleves.csv";
    p.Xi->XiSourceImportAuto->CreerArticle(source);
    const TRef<IResultat> erreurs = p.Net.Creer(chemin);
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    premier = OctetsFichier(chemin);
  }
  TPlanningEssai relue;
  const TRef<IResultat> erreurs = relue.Net.LireFichier(chemin, GOF_LectureEcriture);
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  const TypeSourceImportAuto& source = *relue.Xi->XiSourceImportAuto->Contenu(1);
  EXPECT_EQ(std::tuple(source.TypeDonnees, source.SansErreur, source.LignesOK, source.CauseErreur, source.NomFichier),
            std::tuple(std::string("ELEVES"), true, 0, std::string(), std::string("eleves.csv")));
  const TypeSorelo& relu = *relue.Xi->XiSorelo->Contenu(1);
  EXPECT_EQ(relu.Email, compte.Email);
  EXPECT_EQ(relu.Etat, 1);
  EXPECT_EQ(relu.MotDePasse.Forme(), FMP_Scelle);
  EXPECT_EQ(relu.MotDePasse.ValeurEnClair(), "mot-de-passe");
  EXPECT_FALSE(relu.Synchronise);
  const TypeRapportDImport& rapport = *relue.Xi->XiRapportDImport->Contenu(1);
  EXPECT_EQ(std::tuple(rapport.Libelle, rapport.Createur, rapport.NumeroFichierExterne, rapport.ProduitsUtilisateurs),
            std::tuple(std::string("Import élèves"), 7u, 1u, TypeProduitsMessage{3}));
  EXPECT_EQ(relue.Xi->XiFormatImpression->Contenu(1)->GenreFormat, GFI_FormatPerso);
  EXPECT_EQ(relue.Xi->XiDocumentJoint->Contenu(1)->PathOriginalSurClient, "D:\\import.txt");
  EXPECT_EQ(relue.Xi->XiModificationTraduction->Contenu(1)->ValeurModifiee, "Local");
  std::ignore = relue.Net.Ecrire();
  EXPECT_EQ(OctetsFichier(chemin), premier);
}

// A report without a document (reference 0, which the table allows: the report service clears it before deleting the
// document) is written and read back without error.
TEST(FichiersExternes, RapportSansDocument) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  const std::string chemin = (dossier / "Fichiers.zek").string();
  {
    TPlanningEssai p;
    p.Xi->CreerArticlesInitiaux(nullptr, false);
    p.Xi->XiRapportDImport->CreerArticle(TypeRapportDImport{0, "Import", TDateTime(45302), 7, 0, 3});
    const TRef<IResultat> erreurs = p.Net.Creer(chemin);
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  }
  TPlanningEssai relue;
  const TRef<IResultat> erreurs = relue.Net.LireFichier(chemin, GOF_LectureEcriture);
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  ASSERT_EQ(relue.Xi->XiRapportDImport->Nombre(), 1u);
  EXPECT_EQ(relue.Xi->XiRapportDImport->Contenu(1)->NumeroFichierExterne, 0u);
}

}  // namespace
}  // namespace korvo::tests
