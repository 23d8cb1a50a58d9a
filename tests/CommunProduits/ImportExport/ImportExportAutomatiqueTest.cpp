// The automatic text exports and imports on a catalogue double of two tables: the kinds and their labels, the refusals
// and their journal lines, the export folder and format files, the already-imported check against the sources of a
// planning base, and the delay before the next timed run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BaseServicesEssai.h"
#include "CommunProduits/ImportExport/I_ViewExportAutomatique.h"
#include "CommunProduits/ImportExport/I_ViewImportAutomatique.h"
#include "CommunProduits/ImportExport/ImportExportAutomatique.h"
#include "CommunProduits/ImportExport/ImportExportSauvegardeFormat.h"
#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "DossierTemporaire.h"
#include "ExtensionsEssai.h"
#include "ImportExportEssai.h"
#include "JournauxEssai.h"
#include "MessagesSimplesEssai.h"
#include "TexteEssai.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_ExportTexte.h"
#include "planning/schema/ParametresZK_ImportTexte.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/services/ImplServicesImportsCP.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

std::vector<std::vector<std::string>> GTuples;

// A tuple with no value at all is refused, as by a table's required field.
class TImportCatalogue : public essai::TImportBrut {
 public:
  TImportCatalogue() : TImportBrut(2) {}
  bool ValiderTuple(int32_t n, TCorrespondanceImport& c, const TypeHandlerImportExport& h) override {
    TImportBrut::ValiderTuple(n, c, h);
    if (Tuples.back() == std::vector<std::string>(2)) return false;
    GTuples.push_back(Tuples.back());
    return true;
  }
};

// The subjects and the teachers, each of two fields C1 and C2.
const char* TableDe(int32_t ATypeMatiereOuEnseignant) {
  return ATypeMatiereOuEnseignant == 0 ? "Matieres" : ATypeMatiereOuEnseignant == 1 ? "Enseignants" : "";
}
const TListeViewImportExportChamps GChamps{{"C1", "Un", 5}, {"C2", "Deux", 5}};

class TVueImportCatalogue : public TViewImportBaseAutomatique {
 public:
  TVueImportCatalogue() { Construire(); }
  void DeclarerTables() override {
    for (const char* table : {"Matieres", "Enseignants"})
      AjouterTable(
          table, std::string("Les ") + table, [] { return std::make_unique<TImportCatalogue>(); }, GChamps, table);
  }
  bool SetTableActivePourImportAutomatique(TypeImportAsciiAutomatique AType) override {
    const int32_t position = GetPositionParNomRefTable(TableDe(AType));
    if (position < 0) return false;
    SetTableActive(position);
    return true;
  }
};

class TVueExportCatalogue : public TViewExportBaseAutomatique {
 public:
  TVueExportCatalogue() { Construire(); }
  void DeclarerTables() override {
    for (const char* table : {"Matieres", "Enseignants"})
      AjouterTable(
          table, std::string("Les ") + table,
          [] {
            return std::make_unique<essai::TExportLignes>(
                std::vector<std::string>{"C1", "C2"},
                std::vector<std::vector<std::string>>{{"Dupont", "1"}, {"Martin", "2"}});
          },
          GChamps, table);
  }
  // Every field chosen, as the catalogue's automatic mode does.
  bool SetTableActivePourExportAutomatique(TypeExportAsciiAutomatique AType) override {
    const int32_t position = GetPositionParNomRefTable(TableDe(AType));
    if (position < 0) return false;
    SetTableActive(position);
    ViewTable()->SetChoixTous(true);
    return true;
  }
};

class TCibleCatalogue : public TViewExportCible {
 public:
  std::unique_ptr<TCibleExport> InitCibleExport(TStream& AStream, TViewImportExportTable&, bool) override {
    return std::make_unique<TCibleExportTxt>(AStream, EncodageDeFichier(TEF_Utf8), Separateur(), nullptr);
  }
};

class TFabriqueCatalogue : public TObjetInterfacable,
                           public virtual IFabriqueViewImportAutomatique,
                           public virtual IFabriqueViewExportAutomatique {
  KORVO_CLASSE(TFabriqueCatalogue, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueViewImportAutomatique, IFabriqueViewExportAutomatique)
 public:
  TFabriqueCatalogue() : TObjetInterfacable(false) {}
  std::unique_ptr<TViewImportBaseAutomatique> CreerViewImportAutomatique() override {
    return std::make_unique<TVueImportCatalogue>();
  }
  std::unique_ptr<TViewExportBaseAutomatique> CreerViewExportAutomatique() override {
    return std::make_unique<TVueExportCatalogue>();
  }
  std::unique_ptr<TViewExportCible> CreerViewExportCible() override { return std::make_unique<TCibleCatalogue>(); }
};

TDateTime Jour(double AHeures) { return TDateTime(46000.0 + AHeures / 24.0); }

class ImportExportAuto : public ::testing::Test {
 protected:
  void SetUp() override {
    GTuples.clear();
    Sources = TServiceInvocable::CreerService<TServiceSourceImportAuto>(&Liste, Xi.get());
  }
  void TearDown() override { GTuples.clear(); }

  // The last journal line's priority and text.
  std::pair<std::string, std::string> Derniere() const {
    if (FJournal.journaux->Evenements.empty()) return {};
    const auto& e = FJournal.journaux->Evenements.back();
    return {e.Priorite, e.Detail};
  }
  std::vector<TypeSourceImportAuto> Enregistrements() {
    std::vector<TypeSourceImportAuto> v;
    for (TypeParcoursXi<TypeSourceImportAuto> p = Xi->XiSourceImportAuto->ParcourirTout(); p.ParcoursSuivant();)
      v.push_back(p.Article->Contenu);
    return v;
  }
  TSourcesImportAuto Contexte() { return {Xi->XiSourceImportAuto, Sources.get()}; }
  void Ecrire(const fs::path& AFichier, const std::string& ATexte) {
    std::ofstream(AFichier, std::ios::binary) << ATexte;
  }
  // The teachers' import format beside the file: separator ';', one header line, columns 1 and 2 to C1 and C2.
  void EcrireFormatImport(const fs::path& AFichier) {
    TVueImportCatalogue vue;
    ASSERT_TRUE(vue.SetTableActivePourImportAutomatique(tiaEnseignant));
    TViewImportSimulation simulation(TypeSourceImport::tsiTexteAvecSeparateur);
    simulation.ViewSourceTxt()->SetSeparateur(u';');
    TCorrespondanceImport correspondance;
    static_cast<TImportCatalogue*>(vue.Table())->Associer(correspondance);
    TImportExportSauvegardeFormat format;
    format.EcrireLesParametresDImport(AFichier.string(), &vue, &simulation, &correspondance);
  }
  static void ReglagesImport(TParametresImportTexte& p, const fs::path& AFichier) {
    p.SetRepertoire(tiaEnseignant, AFichier.string());
    p.SetNomFormat(tiaEnseignant, "");
    p.SetActif(tiaEnseignant, true);
    p.SetFrequence(tiaEnseignant, FE_HeureFixe);
  }

  tests::DossierTemporaire Dossier;
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TListeProxiesServicesInvocables Liste;
  TRef<TServiceSourceImportAuto> Sources;
  TFabriqueCatalogue FObjet;
  tests::TEnregistrementsEssai FFabrique{
      {{IFabriqueViewImportAutomatique::IID, static_cast<IFabriqueViewImportAutomatique*>(&FObjet)},
       {IFabriqueViewExportAutomatique::IID, static_cast<IFabriqueViewExportAutomatique*>(&FObjet)}}};
  tests::TJournalCapture FJournal;
};

TEST(ImportExportAutoGenres, LibellesClesEtNomsParDefaut) {
  const std::vector<std::string> libelles{"Matières",
                                          "Enseignants",
                                          "Regroupements",
                                          "Promotions",
                                          "Salles",
                                          "Etudiants",
                                          "Cursus et Modules",
                                          "Cours",
                                          "Calendriers",
                                          "Base statutaire",
                                          "Matières personnalisées",
                                          "Liens entre TD/Options",
                                          "Parents",
                                          "Appariteurs",
                                          "Entreprises",
                                          "Maîtres de stage",
                                          "Stages"};
  ASSERT_EQ(libelles.size(), NombreImportsAsciiAutomatiques);
  for (size_t i = 0; i < libelles.size(); ++i)
    EXPECT_EQ(LibelleImportAsciiAutomatique(static_cast<TypeImportAsciiAutomatique>(i)), libelles[i]) << i;
  EXPECT_EQ(LibelleImportAsciiAutomatique(static_cast<TypeImportAsciiAutomatique>(17)), "");

  const std::vector<std::string> cles{"Matieres",     "Enseignants",    "Groupes",        "Promotions",
                                      "Salles",       "Etudiants",      "Cursus",         "Cours",
                                      "Calendrier",   "BaseStatutaire", "MatieresPerso.", "Parents",
                                      "Logisticiens", "Entreprises",    "MaitresDeStage", "Stages"};
  ASSERT_EQ(cles.size(), NombreExportsAsciiAutomatiques);
  const TypeParametresExportTexte defauts = TParametresExportTexte::ValeursParDefaut();
  for (size_t i = 0; i < cles.size(); ++i) {
    EXPECT_EQ(CleExportAsciiAutomatique(static_cast<TypeExportAsciiAutomatique>(i)), cles[i]) << i;
    EXPECT_EQ(defauts.Genres[i].NomFichier, "EXPAUTO_" + cles[i]) << i;
    EXPECT_EQ(defauts.Genres[i].Extension, ".txt");
    EXPECT_EQ(defauts.Genres[i].NomFormat, "ExportAuto.xml");
  }
  EXPECT_EQ(defauts.Genres[teaMatieresPerso].NomFichier + defauts.Genres[teaMatieresPerso].Extension,
            "EXPAUTO_MatieresPerso..txt");
  const TypeParametresImportTexte imports = TParametresImportTexte::ValeursParDefaut();
  EXPECT_EQ(imports.Genres[tiaLienTDOptions].NomFormat, "ImportAuto.xml");
  EXPECT_EQ(imports.Genres[tiaStage].Frequence, FE_Fermeture);
  EXPECT_EQ(imports.Genres[tiaStage].Heure, HeureImportExportParDefaut);
  EXPECT_EQ(imports.Genres[tiaStage].Intervalle, 12);
}

TEST(ImportExportAutoArmement, HeureFixeIntervalleOuAucun) {
  const TDateTime maintenant = Jour(10.5 + 20.0 / 3600);  // 10:30:20
  struct TCas {
    bool Actif;
    TypeFrequenceImportExport Frequence;
    double Heure;  // hours
    int32_t Intervalle;
    std::optional<int64_t> Attendu;
  };
  const std::vector<TCas> cas{
      {true, FE_HeureFixe, 12.0, 0, int64_t{(90 * 60 - 20) * 1000}},                     // later today
      {true, FE_HeureFixe, 10.5, 0, int64_t{(24 * 3600 - 20) * 1000}},                   // the current minute: tomorrow
      {true, FE_HeureFixe, 10.5 + 20.0 / 3600, 0, int64_t{24 * 3600 * 1000}},            // this very moment: tomorrow
      {true, FE_HeureFixe, 24.0 * 3 + 9.0, 0, int64_t{(22 * 3600 + 1800 - 20) * 1000}},  // only its time counts
      {true, FE_IntervalleRegulier, 0, 5, int64_t{5 * 3600000}},
      {true, FE_IntervalleRegulier, 0, 0, int64_t{3600000}},
      {true, FE_Fermeture, 12.0, 5, std::nullopt},
      {true, FE_Enregistrement, 12.0, 5, std::nullopt},
      {false, FE_HeureFixe, 12.0, 5, std::nullopt},
      {false, FE_IntervalleRegulier, 12.0, 5, std::nullopt}};
  for (size_t i = 0; i < cas.size(); ++i) {
    const TCas& c = cas[i];
    const auto delai =
        DelaiArmementAutomatique(c.Actif, c.Frequence, TDateTime(c.Heure / 24.0), c.Intervalle, maintenant);
    ASSERT_EQ(delai.has_value(), c.Attendu.has_value()) << i;
    if (delai) EXPECT_NEAR(static_cast<double>(*delai), static_cast<double>(*c.Attendu), 1.0) << i;
  }
  TParametresExportAutoASCII r;
  r.Actif = true;
  r.Frequence = FE_IntervalleRegulier;
  r.Intervalle = 2;
  EXPECT_EQ(DelaiArmementAutomatique(r, maintenant), 7200000);
}

TEST(ImportExportAutoChemins, DossierEtNom) {
  EXPECT_EQ(CheminDuFichier("/imports/profs.csv"), "/imports/");
  EXPECT_EQ(NomDuFichier("/imports/profs.csv"), "profs.csv");
  EXPECT_EQ(CheminDuFichier("profs.csv"), "");
  EXPECT_EQ(NomDuFichier("profs.csv"), "profs.csv");
  EXPECT_EQ(NomDuFichier("/imports/"), "");
}

TEST_F(ImportExportAuto, ExportDansLeDossierSansSeparateurAvecTousLesChamps) {
  TParametresExportTexte p;
  const fs::path dossier = Dossier.Chemin() / "exports";
  fs::create_directory(dossier);
  p.SetRepertoire(teaEnseignant, dossier.string());  // no trailing separator
  p.SetNomFormat(teaEnseignant, "");
  p.SetNomFichier(teaEnseignant, "profs");
  p.SetExtension(teaEnseignant, ".txt");
  p.SetActif(teaEnseignant, true);
  p.SetFrequence(teaEnseignant, FE_HeureFixe);
  LancerExportAutomatique(p, teaEnseignant, FE_HeureFixe, false);
  const std::string texte = essai::LireFichier(dossier / "profs.txt");
  EXPECT_NE(texte.find("Dupont"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Martin;2"), std::string::npos) << texte;
  EXPECT_FALSE(fs::exists(Dossier.Chemin() / "profs.txt"));
  ASSERT_EQ(FJournal.journaux->Evenements.size(), 1u);
  const auto& e = FJournal.journaux->Evenements[0];
  EXPECT_EQ(e.Categorie, "Export");
  EXPECT_EQ(e.Information, "Export automatique : Les Enseignants");
  EXPECT_EQ(e.Priorite, "Informations");
  EXPECT_EQ(e.Detail, "Succès de l'opération");

  // "DefautExportAuto.xml" of the folder chooses the fields: only C2.
  {
    TVueExportCatalogue vue;
    ASSERT_TRUE(vue.SetTableActivePourExportAutomatique(teaEnseignant));
    vue.ViewTable()->SetChoixTous(false);
    vue.ViewTable()->SetExportChampParNom("C2");
    TCibleCatalogue cible;
    cible.SetSeparateur(u'|');
    TImportExportSauvegardeFormat format;
    format.EcrireLesParametresDExport((dossier / "DefautExportAuto.xml").string(), &vue, &cible);
  }
  ASSERT_TRUE(ExecuterExportAutomatique(teaEnseignant, p));
  const std::string choisi = essai::LireFichier(dossier / "profs.txt");
  EXPECT_EQ(choisi.find("Dupont"), std::string::npos) << choisi;
  EXPECT_NE(choisi.find("2"), std::string::npos) << choisi;
}

TEST_F(ImportExportAuto, RefusDExportJournalises) {
  TParametresExportTexte p;
  p.SetRepertoire(teaMatiere, (Dossier.Chemin() / "absent").string());
  p.SetFrequence(teaMatiere, FE_HeureFixe);
  struct TCas {
    bool Actif;
    TypeFrequenceImportExport Reglee, Demandee;
    bool Forcer;
    std::string Detail;  // empty: no line
  };
  const std::vector<TCas> cas{
      {false, FE_HeureFixe, FE_HeureFixe, false, "Echec de l'opération:Export auto inactif"},
      {true, FE_IntervalleRegulier, FE_HeureFixe, false, "Echec de l'opération:"},
      {true, FE_Fermeture, FE_Fermeture, false, "Echec de l'opération:Horaire d'export incohérent"},
      {true, FE_HeureFixe, FE_HeureFixe, false, "Echec de l'opération:Répertoire d'export introuvable"},
      {false, FE_Fermeture, FE_HeureFixe, true, "Echec de l'opération:Répertoire d'export introuvable"}};
  for (size_t i = 0; i < cas.size(); ++i) {
    FJournal.journaux->Evenements.clear();
    p.SetActif(teaMatiere, cas[i].Actif);
    p.SetFrequence(teaMatiere, cas[i].Reglee);
    LancerExportAutomatique(p, teaMatiere, cas[i].Demandee, cas[i].Forcer);
    ASSERT_EQ(FJournal.journaux->Evenements.size(), 1u) << i;
    EXPECT_EQ(FJournal.journaux->Evenements[0].Information, "Export automatique") << i;
    EXPECT_EQ(Derniere(), std::make_pair(std::string("Anomalie"), cas[i].Detail)) << i;
  }
  // Forced, a kind run at closing is exported.
  p.SetRepertoire(teaMatiere, Dossier.Chemin().string() + "/");
  FJournal.journaux->Evenements.clear();
  LancerExportAutomatique(p, teaMatiere, FE_HeureFixe, true);
  EXPECT_EQ(Derniere(), std::make_pair(std::string("Informations"), std::string("Succès de l'opération")));
  EXPECT_TRUE(fs::exists(Dossier.Chemin() / (p.GetNomFichier(teaMatiere) + ".txt")));
  // A kind the catalogue has no table for: only the run's failure line.
  p.SetRepertoire(teaStage, Dossier.Chemin().string());
  FJournal.journaux->Evenements.clear();
  LancerExportAutomatique(p, teaStage, FE_HeureFixe, true);
  ASSERT_EQ(FJournal.journaux->Evenements.size(), 1u);
  EXPECT_EQ(FJournal.journaux->Evenements[0].Information, "Export automatique : ");
  EXPECT_EQ(Derniere(), std::make_pair(std::string("Anomalie"), std::string("Echec de l'opération")));
}

TEST_F(ImportExportAuto, UnFichierInchangeNEstImporteQuUneFois) {
  const fs::path fichier = Dossier.Chemin() / "profs.csv";
  Ecrire(fichier, "nom;num\r\nDupont;1\r\nMartin;2\r\n");
  EcrireFormatImport(Dossier.Chemin() / "DefautImportAuto.xml");
  TParametresImportTexte p;
  ReglagesImport(p, fichier);
  {
    essai::THorlogeEssai horloge(Jour(9));
    LancerImportAutomatique(p, Contexte(), tiaEnseignant, FE_HeureFixe, false);
  }
  EXPECT_EQ(GTuples, (std::vector<std::vector<std::string>>{{"Dupont", "1"}, {"Martin", "2"}}));
  EXPECT_EQ(Derniere(), std::make_pair(std::string("Informations"), std::string("Succès de l'opération")));
  ASSERT_EQ(Enregistrements().size(), 1u);
  const TypeSourceImportAuto s = Enregistrements()[0];
  EXPECT_EQ(s.TypeDonnees, "Enseignants");
  EXPECT_TRUE(s.SansErreur);
  EXPECT_EQ(s.LignesOK, 2);
  EXPECT_EQ(s.CauseErreur, "");
  EXPECT_EQ(s.CheminFichier, Dossier.Chemin().string() + "/");
  EXPECT_EQ(s.NomFichier, "profs.csv");
  EXPECT_EQ(s.DateDImport, Jour(9));
  EXPECT_EQ(s.ProduitsUtilisateurs, ProduitsMessage(ProduitMessageZK));
  EXPECT_TRUE(FichierDejaImporte(Contexte(), tiaEnseignant, fichier.string()));
  EXPECT_FALSE(FichierDejaImporte(Contexte(), tiaMatiere, fichier.string()));

  // Unchanged: refused, nothing imported nor recorded.
  GTuples.clear();
  FJournal.journaux->Evenements.clear();
  {
    essai::THorlogeEssai horloge(Jour(10));
    LancerImportAutomatique(p, Contexte(), tiaEnseignant, FE_HeureFixe, false);
  }
  EXPECT_TRUE(GTuples.empty());
  ASSERT_EQ(FJournal.journaux->Evenements.size(), 1u);
  EXPECT_EQ(FJournal.journaux->Evenements[0].Information, "Import automatique");
  EXPECT_EQ(Derniere(),
            std::make_pair(std::string("Anomalie"), std::string("Echec de l'opération:Fichier déjà traité")));
  EXPECT_EQ(Enregistrements().size(), 1u);

  // A new modification time: imported again; the older record goes once a day old.
  fs::last_write_time(fichier, fs::last_write_time(fichier) + std::chrono::seconds(10));
  EXPECT_FALSE(FichierDejaImporte(Contexte(), tiaEnseignant, fichier.string()));
  {
    essai::THorlogeEssai horloge(Jour(9 + 25));
    LancerImportAutomatique(p, Contexte(), tiaEnseignant, FE_HeureFixe, false);
  }
  EXPECT_EQ(GTuples.size(), 2u);
  ASSERT_EQ(Enregistrements().size(), 1u);
  EXPECT_EQ(Enregistrements()[0].DateDImport, Jour(9 + 25));
}

TEST_F(ImportExportAuto, UnEchecNEmpechePasLImportSuivant) {
  const fs::path fichier = Dossier.Chemin() / "profs.csv";
  Ecrire(fichier, "nom;num\r\n;\r\n");  // no row accepted: a failure
  EcrireFormatImport(Dossier.Chemin() / "DefautImportAuto.xml");
  TParametresImportTexte p;
  ReglagesImport(p, fichier);
  {
    essai::THorlogeEssai horloge(Jour(9));
    LancerImportAutomatique(p, Contexte(), tiaEnseignant, FE_HeureFixe, false);
  }
  ASSERT_EQ(FJournal.journaux->Evenements.size(), 2u);
  EXPECT_EQ(FJournal.journaux->Evenements[0].Information, "Import automatique : Les Enseignants");
  EXPECT_EQ(FJournal.journaux->Evenements[0].Detail, "Echec de l'opération");
  EXPECT_EQ(Derniere(), std::make_pair(std::string("Anomalie"), std::string("Echec de l'opération:")));
  ASSERT_EQ(Enregistrements().size(), 1u);
  EXPECT_FALSE(Enregistrements()[0].SansErreur);
  EXPECT_EQ(Enregistrements()[0].LignesOK, 0);
  EXPECT_EQ(Enregistrements()[0].NomFichier, "profs.csv");

  // The same file, unchanged, is tried again (only successes are consulted) and now has a row.
  const auto date = fs::last_write_time(fichier);
  Ecrire(fichier, "nom;num\r\nDupont;1\r\n");
  fs::last_write_time(fichier, date);
  {
    essai::THorlogeEssai horloge(Jour(10));
    LancerImportAutomatique(p, Contexte(), tiaEnseignant, FE_HeureFixe, false);
  }
  EXPECT_EQ(GTuples.size(), 1u);
  EXPECT_EQ(Enregistrements().size(), 2u);
}

TEST_F(ImportExportAuto, RefusDImportEtEnregistrements) {
  const fs::path fichier = Dossier.Chemin() / "profs.csv";
  TParametresImportTexte p;
  ReglagesImport(p, fichier);  // the file is missing
  tests::TPileMessagesEssai messages;
  struct TCas {
    bool Actif;
    TypeFrequenceImportExport Reglee;
    bool Forcer;
    std::string Cause;
    bool Enregistre;
  };
  const std::vector<TCas> cas{{false, FE_HeureFixe, false, "Import auto inactif", false},
                              {true, FE_Fermeture, false, "Horaire d'import incohérent", true},
                              {true, FE_HeureFixe, false, "Répertoire d'import introuvable", true},
                              {true, FE_Fermeture, true, "Répertoire d'import introuvable", true}};
  for (size_t i = 0; i < cas.size(); ++i) {
    FJournal.journaux->Evenements.clear();
    messages.Messages->Messages.clear();
    const size_t avant = Enregistrements().size();
    p.SetActif(tiaEnseignant, cas[i].Actif);
    p.SetFrequence(tiaEnseignant, cas[i].Reglee);
    essai::THorlogeEssai horloge(Jour(static_cast<double>(i)));
    LancerImportAutomatique(p, Contexte(), tiaEnseignant, cas[i].Reglee, cas[i].Forcer);
    EXPECT_EQ(Derniere(), std::make_pair(std::string("Anomalie"), "Echec de l'opération:" + cas[i].Cause)) << i;
    ASSERT_EQ(Enregistrements().size(), avant + (cas[i].Enregistre ? 1 : 0)) << i;
    if (cas[i].Enregistre) {
      const auto v = Enregistrements();
      const auto it = std::find_if(v.begin(), v.end(), [&](const auto& s) { return s.DateDImport == Jour(i); });
      ASSERT_NE(it, v.end());
      EXPECT_EQ(it->CauseErreur, cas[i].Cause);
      EXPECT_FALSE(it->SansErreur);
      EXPECT_EQ(it->DateModifFichier, Jour(i));  // the file cannot be read: the time of the run
    }
    if (cas[i].Forcer) {
      ASSERT_EQ(messages.Messages->Messages.size(), 1u);
      EXPECT_EQ(messages.Messages->Messages[0], "Echec de l'opération: " + cas[i].Cause);
    } else {
      EXPECT_TRUE(messages.Messages->Messages.empty()) << i;
    }
  }

  // A forced run imports an active kind at closing, and a file already imported.
  Ecrire(fichier, "nom;num\r\nDupont;1\r\n");
  EcrireFormatImport(Dossier.Chemin() / "DefautImportAuto.xml");
  for (int32_t fois = 0; fois < 2; ++fois) {
    essai::THorlogeEssai horloge(Jour(20 + fois));
    LancerImportAutomatique(p, Contexte(), tiaEnseignant, FE_HeureFixe, true);
  }
  EXPECT_EQ(GTuples.size(), 2u);
  EXPECT_TRUE(messages.Messages->Messages.empty() || messages.Messages->Messages.size() == 1u);
}

TEST_F(ImportExportAuto, LesColonnesSontAssocieesParLeurNomSauve) {
  const fs::path fichier = Dossier.Chemin() / "profs.csv";
  Ecrire(fichier, "nom;num\r\nDupont;1\r\n");
  // A format of the kind's own name, relative: taken beside the file. It maps only column 2.
  {
    TVueImportCatalogue vue;
    ASSERT_TRUE(vue.SetTableActivePourImportAutomatique(tiaEnseignant));
    TViewImportSimulation simulation(TypeSourceImport::tsiTexteAvecSeparateur);
    simulation.ViewSourceTxt()->SetSeparateur(u';');
    TCorrespondanceImport correspondance;
    correspondance.Associer("2", vue.Table()->GetChamp(0));
    TImportExportSauvegardeFormat format;
    format.EcrireLesParametresDImport((Dossier.Chemin() / "Profs.xml").string(), &vue, &simulation, &correspondance);
  }
  TParametresImportTexte p;
  ReglagesImport(p, fichier);
  p.SetNomFormat(tiaEnseignant, "Profs.xml");
  int32_t lignes = 0;
  EXPECT_TRUE(ExecuterImportAutomatique(tiaEnseignant, p, lignes));
  EXPECT_EQ(lignes, 1);
  EXPECT_EQ(GTuples, (std::vector<std::vector<std::string>>{{"1", ""}}));
  // Without any format nothing is mapped: no row.
  p.SetNomFormat(tiaEnseignant, "Absent.xml");
  GTuples.clear();
  EXPECT_FALSE(ExecuterImportAutomatique(tiaEnseignant, p, lignes));
  EXPECT_EQ(lignes, 0);
  // A kind the catalogue has no table for.
  EXPECT_FALSE(ExecuterImportAutomatique(tiaStage, p, lignes));
}

}  // namespace
}  // namespace korvo
