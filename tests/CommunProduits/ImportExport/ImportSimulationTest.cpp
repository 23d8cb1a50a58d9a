// The simulated import: rows and verdicts, the correspondence check, the French messages of every error, the
// source settings, and the export preview grid.
#include <gtest/gtest.h>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "ImportExportEssai.h"
#include "TexteEssai.h"
#include "serialisation/Valeurs/Times.h"

namespace korvo {
namespace {

using enum TypeSolutionErreurImportation;

// NOM (mandatory, 5 characters at most), PRENOM (mandatory), AGE (0 to 120).
class TImportEleves : public TImport {
 public:
  TImportEleves() { Construire(); }
  void DeclarerChamps() override {
    AjouterChamp(std::make_unique<TChampImportString>("NOM", true, 5));
    AjouterChamp(std::make_unique<TChampImportString>("PRENOM", true));
    AjouterChamp(std::make_unique<TChampImportInteger>("AGE", false, 0, 120, 0));
  }
  void InitialiserImport(TCorrespondanceImport&) override { ++Initialisations; }
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override { ++Transferts; }
  int32_t Initialisations = 0;
  int32_t Transferts = 0;
};

struct TSimulation {
  explicit TSimulation(const std::string& ATexte, std::vector<std::pair<std::string, std::string>> AAssociations,
                       bool AToutVoir = false)
      : Flux(essai::FluxDe(ATexte)),
        VueTable("Élèves", [] { return std::make_unique<TImportEleves>(); },
                 {{"NOM", "Nom", 10}, {"PRENOM", "Prénom", 10}, {"AGE", "Âge", 3}}, {}),
        Vue(TypeSourceImport::tsiTexteAvecSeparateur) {
    TProprietes options;
    options.Affecter("TOUTVOIR", TypeValeurProp(AToutVoir));
    options.Affecter("AVECENTETE", TypeValeurProp(false));
    options.Affecter("SEPARATEUR", TypeValeurProp(int32_t{';'}));
    Vue.LireOptions(options);
    Vue.SetFichier(Flux.get(), "eleves.csv");
    Vue.SetViewTable(&VueTable);
    Source = Vue.InitSourceImport(true);
    Source->InitialiserCorrespondance(Corresp);
    for (auto& [colonne, champ] : AAssociations) Corresp.Associer(colonne, Import.ChercherChampParNomRef(champ));
    Lignes = SimulerImport(Import, Corresp, *Source, Vue);
  }
  // Value, verdict and message of a cell (row from 1).
  std::tuple<std::string, TypeSolutionErreurImportation, std::string> Cellule(const std::string& AColonne,
                                                                              int32_t ARow) const {
    std::string valeur, message;
    TypeSolutionErreurImportation solution;
    Vue.GetInfosChamp(AColonne, ARow, valeur, solution, &message);
    return {valeur, solution, message};
  }
  std::unique_ptr<TMemoryStream> Flux;
  TViewImportExportTable VueTable;
  TViewImportSimulation Vue;
  TImportEleves Import;
  TCorrespondanceImport Corresp;
  std::unique_ptr<TSourceImport> Source;
  int32_t Lignes = 0;
};

const std::vector<std::pair<std::string, std::string>> Complet = {{"1", "NOM"}, {"2", "PRENOM"}, {"3", "AGE"}};

std::string Lignes(int32_t ANombre) {
  std::string texte;
  for (int32_t i = 1; i <= ANombre; ++i) texte += "N" + std::to_string(i) + ";Jean;" + std::to_string(i) + "\r\n";
  return texte;
}

TEST(ImportSimulation, DixLignesASimulerEnMontrentOnze) {
  TSimulation s(Lignes(25), Complet);
  EXPECT_EQ(s.Vue.GetNbLignes(), 11);
  EXPECT_EQ(s.Vue.GetNbColonnes(), 3);
  EXPECT_EQ(s.Lignes, 11);
  EXPECT_FALSE(s.Import.EnSimulation());
  EXPECT_EQ(s.Import.Initialisations, 1);
  EXPECT_EQ(s.Import.Transferts, 0);  // nothing is written
  EXPECT_EQ(s.Cellule("1", 11), std::make_tuple(std::string("N11"), SEI_OK, std::string()));
  EXPECT_EQ(s.Cellule("3", 2), std::make_tuple(std::string("2"), SEI_OK, std::string()));
  TSimulation tout(Lignes(25), Complet, true);
  EXPECT_EQ(tout.Vue.GetNbLignes(), 25);
}

TEST(ImportSimulation, ChampsObligatoiresManquants) {
  struct Cas {
    std::vector<std::pair<std::string, std::string>> Associations;
    std::string Message;
  };
  const Cas cas[] = {
      {{{"1", "NOM"}, {"3", "AGE"}}, "Le champ obligatoire \"Prénom\" n'est pas spécifié"},
      {{{"3", "AGE"}}, "Les champs obligatoires \"Nom\", \"Prénom\" ne sont pas spécifiés"},
  };
  for (const Cas& c : cas) {
    TSimulation s(Lignes(3), c.Associations);
    ASSERT_EQ(s.Vue.GetNbLignes(), 3);
    for (int32_t r = 1; r <= 3; ++r)
      for (const char* colonne : {"1", "2", "3"}) EXPECT_EQ(std::get<1>(s.Cellule(colonne, r)), SEI_ImportImpossible);
    EXPECT_EQ(std::get<2>(s.Cellule("3", 2)), c.Message);
    EXPECT_EQ(std::get<0>(s.Cellule("3", 2)), "2");  // the raw value stays
  }
}

TEST(ImportSimulation, ValeurTropLongueMarqueSaSeuleCellule) {
  TSimulation s("Dupontel;Jean;12\r\nMa;Luc;x\r\n", Complet);
  ASSERT_EQ(s.Vue.GetNbLignes(), 2);
  const auto [valeur, solution, message] = s.Cellule("1", 1);
  EXPECT_EQ(valeur, "Dupontel");
  EXPECT_NE(solution, SEI_OK);
  EXPECT_EQ(message, "La valeur \"Dupontel\" est trop longue (8 caractères pour 5 caractères maximum)");
  EXPECT_EQ(s.Cellule("2", 1), std::make_tuple(std::string("Jean"), SEI_OK, std::string()));
  EXPECT_EQ(std::get<1>(s.Cellule("3", 1)), SEI_OK);
  EXPECT_EQ(std::get<2>(s.Cellule("3", 2)), "La valeur \"x\" n'est pas un nombre entier valide.");
  EXPECT_EQ(std::get<1>(s.Cellule("1", 2)), SEI_OK);
  // A row verdict hides the column verdicts of its row only.
  s.Vue.SetInfosChamp("", 0, SEI_PasDeSolution, "ligne refusée");
  EXPECT_EQ(s.Cellule("1", 1),
            std::make_tuple(std::string("Dupontel"), SEI_PasDeSolution, std::string("ligne refusée")));
  EXPECT_EQ(s.Cellule("2", 1), std::make_tuple(std::string("Jean"), SEI_PasDeSolution, std::string("ligne refusée")));
  EXPECT_EQ(std::get<1>(s.Cellule("3", 2)), SEI_ValeurDefaut);
  // Out of range: nothing set, OK read.
  s.Vue.SetInfosChamp("1", 7, SEI_PasDeSolution, "x");
  s.Vue.SetInfosChamp("9", 1, SEI_PasDeSolution, "x");
  EXPECT_EQ(s.Cellule("1", 8), std::make_tuple(std::string(), SEI_OK, std::string()));
}

TEST(ImportSimulation, UneLigneParClasseDException) {
  essai::THorlogeEssai horloge(TDateTime(46000.75));  // 18:00:00
  TSimulation s(Lignes(20), Complet, true);
  TChampImportExport* nom = s.Import.ChercherChampParNomRef("NOM");
  const std::string date = DateEnTexte(TDateTime(46000.0));
  const std::string heure =
      "18" + ParametresRegionaux().SeparateurHeure + "00" + ParametresRegionaux().SeparateurHeure + "00";
  struct Cas {
    std::function<void()> Lever;
    bool Ligne;  // the row's cell rather than the column's
    TypeSolutionErreurImportation Solution;
    std::string Message;
  };
  const Cas cas[] = {
      {[] { throw EExceptionImportExportChaineTropLongue(SEI_Modification, 3, "abcd"); }, false, SEI_Modification,
       "La valeur \"abcd\" est trop longue (4 caractères pour 3 caractères maximum)"},
      {[] { throw EExceptionImportExportChaineTropCourte(SEI_AIgnorer, 3, "é"); }, false, SEI_AIgnorer,
       "La valeur \"é\" n'est pas assez longue (1 caractères pour 3 caractères minimum)"},
      {[] { throw EExceptionImportExportHorsBornes(SEI_ValeurDefaut, "1", "9", "12"); }, false, SEI_ValeurDefaut,
       "La valeur \"12\" est hors bornes.\r\nElle doit être supérieure ou égale à 1 et inférieure ou égale à 9."},
      {[] { throw EExceptionImportExportChaineObligatoireVide(SEI_PasDeSolution, "NOM", "m"); }, true,
       SEI_PasDeSolution, "Le champ obligatoire \"Nom\" est vide"},
      {[] { throw EExceptionImportExportChaineVide(SEI_ValeurDefaut, "NOM", "m"); }, false, SEI_ValeurDefaut,
       "Le champ est vide et sera remplacé par la valeur par défaut"},
      {[] { throw EExceptionImportExportEnumere(SEI_AIgnorer, "A, B.", "m"); }, false, SEI_AIgnorer,
       "La valeur doit appartenir à la liste de valeurs suivantes : \r\n A, B."},
      {[] { throw EExceptionImportExportDureeIncorrecte(SEI_ValeurDefaut, "1h9x", "m"); }, false, SEI_ValeurDefaut,
       "La valeur \"1h9x\" ne peut être convertie en durée.\r\nExemples corrects : 1" +
           std::string(TCustomTime::SeparateurHeure()) + "15 ou 1" + std::string(TCustomTime::SeparateurDecimal()) +
           "25 pour 1 heure 15 minutes"},
      {[] { throw EExceptionImportExportDureeMultiplePasHoraire(SEI_Modification, "1h07", "0h15"); }, false,
       SEI_Modification, "La durée doit être un multiple du pas horaire 0h15"},
      {[] { throw EExceptionImportExportFormatDate(SEI_ValeurDefaut, "32/13", "m"); }, false, SEI_ValeurDefaut,
       "Le format de date est incorrect.\r\nExemple correct : " + date},
      {[] { throw EExceptionImportExportFormatTime(SEI_ValeurDefaut, "25h", "m"); }, false, SEI_ValeurDefaut,
       "Le format d'heure est incorrect.\r\nExemple correct : " + heure},
      {[] { throw EExceptionImportExportFormatEntier(SEI_ValeurDefaut, "1,5", "m"); }, false, SEI_ValeurDefaut,
       "La valeur \"1,5\" n'est pas un nombre entier valide."},
      {[] { throw EExceptionImportExportFormatDouble(SEI_ValeurDefaut, "x", "m"); }, false, SEI_ValeurDefaut,
       "La valeur \"x\" n'est pas un nombre réel valide."},
      {[] { throw EExceptionImportExportTrim(SEI_Modification, "\" ab\t\"", "m"); }, false, SEI_Modification,
       "Les espaces présents au début ou à la fin seront supprimés.\r\n\" ab\t\" devient \"ab\""},
      {[] { throw EExceptionImportStatut(SEI_AIgnorer, "v", "statut colonne"); }, false, SEI_AIgnorer,
       "statut colonne"},
      {[] { throw EExceptionImportStatut(SEI_ImportImpossible, "v", "statut ligne"); }, true, SEI_ImportImpossible,
       "statut ligne"},
      {[] { throw EExceptionImportExport("autre erreur"); }, true, SEI_PasDeSolution, "autre erreur"},
  };
  int32_t r = 0;
  for (const Cas& c : cas) {
    try {
      c.Lever();
    } catch (EExceptionImportExport& e) {
      s.Vue.HandlerErreurImportSimulation(4, nom, &e, r, {});
    }
    EXPECT_EQ(std::get<1>(s.Cellule("1", r + 1)), c.Solution) << c.Message;
    EXPECT_EQ(std::get<2>(s.Cellule("1", r + 1)), c.Message);
    // A row verdict shows in every column; a column verdict only in its own.
    EXPECT_EQ(std::get<1>(s.Cellule("2", r + 1)), c.Ligne ? c.Solution : SEI_OK) << c.Message;
    ++r;
  }
}

TEST(ImportSimulation, CodesDuRapport) {
  TSimulation s(Lignes(4), Complet);
  TChampImportExport* prenom = s.Import.ChercherChampParNomRef("PRENOM");
  struct Cas {
    int32_t Code;
    int32_t Tuple;
    std::vector<std::string> Liste;
    int32_t Ligne;  // row shown, from 1
    std::string Colonne;
    TypeSolutionErreurImportation Solution;
    std::string Message;
  };
  const Cas cas[] = {
      {1, 0, {}, 1, "3", SEI_PasDeSolution, "Le champ obligatoire \"Prénom\" est vide"},
      {2, 1, {"NOM", "AGE"}, 2, "2", SEI_AIgnorer, "Champ(s) complémentaire(s) \"Nom, Âge\" manquant(s) ou vide(s)"},
      {3, 2, {}, 3, "2", SEI_AIgnorer, "Le champ obligatoire \"Prénom\" est vide"},
      {11, 3, {}, 4, "1", SEI_PasDeSolution, "Problème de correspondance"},
      {99, 0, {}, 1, "3", SEI_PasDeSolution, "Erreur non répertoriée. La ligne sera ignorée"},
  };
  for (const Cas& c : cas) {
    s.Vue.HandlerErreurImportSimulation(c.Code, prenom, nullptr, c.Tuple, c.Liste);
    EXPECT_EQ(std::get<1>(s.Cellule(c.Colonne, c.Ligne)), c.Solution) << c.Code;
    EXPECT_EQ(std::get<2>(s.Cellule(c.Colonne, c.Ligne)), c.Message) << c.Code;
  }
  // Reports of the run carry its tuple number: the row made for that tuple, else a new row.
  TSimulation t(Lignes(3), Complet);
  t.Vue.HandlerErreurImportSimulation(32, nullptr, nullptr, 2, {});
  EXPECT_EQ(std::get<1>(t.Cellule("1", 2)), SEI_PasDeSolution);
  EXPECT_EQ(std::get<1>(t.Cellule("1", 1)), SEI_OK);
  EXPECT_EQ(std::get<1>(t.Cellule("1", 3)), SEI_OK);
  EXPECT_EQ(t.Vue.GetNbLignes(), 3);
  t.Vue.HandlerErreurImportSimulation(31, prenom, nullptr, 3, {});
  EXPECT_EQ(std::get<2>(t.Cellule("1", 3)), "Le champ obligatoire \"Prénom\" est vide");
  EExceptionImportExport lecture("Import demandé après fin des données");
  t.Vue.HandlerErreurImportSimulation(21, &t.Import, &lecture, 9, {});
  ASSERT_EQ(t.Vue.GetNbLignes(), 4);
  EXPECT_EQ(t.Cellule("2", 4), std::make_tuple(std::string(), SEI_PasDeSolution, std::string()));
}

TEST(ImportSimulation, CompositeObligatoireSansSousChampObligatoire) {
  class TImportAdresse : public TImport {
   public:
    TImportAdresse() { Construire(); }
    void DeclarerChamps() override {
      std::vector<std::unique_ptr<TChampImportExport>> sous;
      sous.push_back(std::make_unique<TChampImportString>("RUE", false));
      sous.push_back(std::make_unique<TChampImportString>("VILLE", false));
      AjouterChamp(TChampImportExport::CreerComposite<TChampImportString>(std::move(sous), "ADRESSE", true));
    }
    void InitialiserImport(TCorrespondanceImport&) override {}
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  } import;
  TViewImportSimulation vue(TypeSourceImport::tsiTexteAvecSeparateur);
  TCorrespondanceImport corresp;
  corresp.Associer("1", nullptr);
  vue.InitSimulation(&corresp);
  import.ValiderCorrespondance(corresp, vue.HandlerCorrespondance());
  EXPECT_TRUE(vue.ErreursCorrespondance());
  EXPECT_EQ(vue.NombresChampsObligatoiresManquants(), 1);
  EXPECT_EQ(vue.MsgErreurCorrespondance(), "\"RUE ou VILLE\"");
}

TEST(ViewImportSimulation, ReglagesEtSources) {
  TViewImportSimulation vue(TypeSourceImport::tsiTexteAvecSeparateur);
  EXPECT_EQ(vue.GetExtensionSource(), "txt");
  EXPECT_EQ(vue.GetFiltreSource(), "Fichier texte (*.txt) |*.txt|Fichier CSV (*.csv) |*.csv|Autre format texte |*.*|");
  EXPECT_EQ(vue.InitSourceImport(true), nullptr);  // no stream yet
  TProprietes vide;
  vue.LireOptions(vide);
  EXPECT_TRUE(vue.ViewSourceTxt()->AvecEntete());
  EXPECT_EQ(vue.ViewSourceTxt()->NePasImporterXPremieresLignes(), 1);
  EXPECT_EQ(vue.ViewSourceTxt()->Separateur(), u'\t');
  EXPECT_EQ(vue.ViewSource()->NombreLignesASimuler(), 10);
  EXPECT_FALSE(vue.ViewSource()->MasquerChampsIgnores());
  vue.ViewSourceTxt()->SetNePasImporterXPremieresLignes(2);
  vue.ViewSourceTxt()->SetSeparateur(u',');
  vue.ViewSource()->SetNombreLignesASimuler(-1);
  vue.ViewSource()->SetMasquerChampsIgnores(true);
  TProprietes arbre;
  vue.EcrireOptions(arbre);
  TViewImportSimulation relue(TypeSourceImport::tsiClipboard);
  relue.LireOptions(arbre);
  EXPECT_EQ(relue.ViewSourceTxt()->NePasImporterXPremieresLignes(), 2);
  EXPECT_EQ(relue.ViewSourceTxt()->Separateur(), u',');
  EXPECT_EQ(relue.ViewSource()->NombreLignesASimuler(), -1);
  EXPECT_TRUE(relue.ViewSource()->MasquerChampsIgnores());
  EXPECT_EQ(relue.GetExtensionSource(), "");
  // The text source skips the header lines only with AvecEntete; the view answers on its columns.
  auto flux = essai::FluxDe("a,b\r\nc,d\r\ne,f\r\n");
  vue.SetFichier(flux.get(), "x.txt");
  auto source = vue.InitSourceImport(false);
  auto* texte = dynamic_cast<TSourceImportTxt*>(source.get());
  ASSERT_NE(texte, nullptr);
  EXPECT_EQ(texte->NbLignesIgnorees(), 2);
  EXPECT_EQ(texte->NombreTuplesAImporter(), -1);
  EXPECT_EQ(vue.ViewSourceTxt()->SourceTxt(), texte);
  TCorrespondanceImport corresp;
  texte->InitialiserCorrespondance(corresp);
  EXPECT_EQ(vue.ViewSource()->GetNbChampsSources(), 2);
  EXPECT_EQ(vue.ViewSource()->IndexDuChamp("2"), 1);
  EXPECT_EQ(vue.ViewSource()->IndexDuChamp("3"), -1);
  vue.ViewSourceTxt()->SetAvecEntete(false);
  EXPECT_EQ(dynamic_cast<TSourceImportTxt*>(vue.InitSourceImport(true).get())->NbLignesIgnorees(), 0);
  // Headless, the clipboard kind raises the clear error.
  EXPECT_THROW(relue.InitSourceImport(true), EExceptionImportExport);
  TViewImportSimulation sql(TypeSourceImport::tsiSQL);
  EXPECT_EQ(sql.ViewSource(), nullptr);
  EXPECT_EQ(sql.InitSourceImport(true), nullptr);
}

TEST(CibleExportSimul, GrilleDApercu) {
  essai::TExportLignes exp({"A", "B"}, {{"1", "x"}, {"2", ""}});
  TCibleExportSimul cible(nullptr);
  TCorrespondanceExport corresp = exp.Correspondance("T");
  exp.LancerExport(cible, corresp, {}, nullptr);
  EXPECT_EQ(cible.GetNombreLigne(), 3);
  EXPECT_EQ(cible.GetNombreColonne(), 2);
  EXPECT_EQ(cible.GetValue(0, 1), "B");
  EXPECT_EQ(cible.GetNomColonne(0), "A");
  EXPECT_EQ(cible.GetValue(1, 1), "x");
  EXPECT_EQ(cible.GetValue(2, 0), "2");
  EXPECT_EQ(cible.GetValue(3, 0), "");
  EXPECT_EQ(cible.GetValue(1, -1), "");
  EXPECT_EQ(cible.GetNomColonne(2), "");
}

}  // namespace
}  // namespace korvo
