// Fuzz target of the saved formats: the bytes are a format file, read as an export format into a table view and its
// target's settings, then as an import format into an import view, its source's settings and a correspondence, and
// written back; then as an SQL import format (the connection with its sealed password, the queries per table), its
// connection string opened, masked and sealed again; then through the planning base's catalogue (over an empty base
// in use): the table whose sub-tree the file holds (the courses, the teachers when none), the product's export
// options with the courses' fixed column set reloaded as the export screen does, the import options and the log
// option. Nothing may escape (failures are shown and journaled, never raised); a file that reads is written and read
// again to the same tree and the same options.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "BaseEnCoursEssai.h"
#include "CommunProduits/ImportExport/ChaineConnexionSQL.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "CommunProduits/ImportExport/ImportExportSauvegardeFormat.h"
#include "CommunProduits/ImportExport/ViewImportSimulationSQL.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "planning/importexport/PlanningImportExport.h"
#include "planning/importexport/SupImportExportBaseZK.h"
#include "platform/RemplacementFichier.h"
#include "platform/ThreadPrincipal.h"

namespace {

using namespace korvo;

class TExportFuzz : public TExport {
 public:
  TExportFuzz() { Construire(); }
  void DeclarerChamps() override {
    AjouterChamp(std::make_unique<TChampExportString>("NOM", "Nom", false));
    AjouterChamp(std::make_unique<TChampExportString>("AGE", "Age", false));
  }
  void InitialiserExport(TCibleExport&) override {}
  bool ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override { return false; }
};

class TImportFuzz : public TImport {
 public:
  TImportFuzz() { Construire(); }
  void DeclarerChamps() override {
    AjouterChamp(std::make_unique<TChampImportString>("NOM", true, 8));
    AjouterChamp(std::make_unique<TChampImportInteger>("AGE", false, 0, 120, 0));
  }
  void InitialiserImport(TCorrespondanceImport&) override {}
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  bool ValiderTuple(int32_t, TCorrespondanceImport&, const TypeHandlerImportExport&) override { return true; }
};

class TVueExport : public TViewExportBase {
 public:
  TVueExport() { Construire(); }
  void DeclarerTables() override {
    AjouterTable(
        "ELEVES", "Élèves", [] { return std::make_unique<TExportFuzz>(); },
        TListeViewImportExportChamps{{"NOM", "Nom", 10}, {"AGE", "Age", 3}}, "eleves");
  }
};

class TVueImport : public TViewImportBase {
 public:
  TVueImport() { Construire(); }
  void DeclarerTables() override {
    AjouterTable(
        "ELEVES", "Élèves", [] { return std::make_unique<TImportFuzz>(); },
        TListeViewImportExportChamps{{"NOM", "Nom", 10}, {"AGE", "Age", 3}}, "eleves");
  }
};

class TCible : public TViewExportCible {
 public:
  std::unique_ptr<TCibleExport> InitCibleExport(TStream&, TViewImportExportTable&, bool) override { return nullptr; }
};

// The same replacement without the fsyncs, which would slow every run down.
class TFormatFuzz : public TImportExportSauvegardeFormat {
 protected:
  bool EcrireFichier(const std::string& AFile, const std::string& ATexte, std::string& AErreur) override {
    return plateforme::PublierFichier(AFile, ATexte, &AErreur);
  }
};

const std::string& Dossier() {
  static const std::string d = [] {
    const auto chemin = std::filesystem::temp_directory_path() / ("fuzz_format_" + std::to_string(getpid()));
    std::filesystem::create_directories(chemin);
    // The sealed passwords are opened under a key of the run's own.
    TCleInstallation::DefinirChemin(chemin / "cle-installation");
    return chemin.string();
  }();
  return d;
}

// An empty planning base in use, for the catalogue's tables.
struct TBaseFuzz {
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Fuzz", TRef<IGestionUtilisateurConnecte>())};
  tests::TBaseEnCours EnCours{*Xi};
};

TContexteCatalogueZK ToutActif() {
  TContexteCatalogueZK c;
  c.ModulesEtCursusActives = c.GestionParEleves = c.GestionDesStages = c.DroitAccesStages = true;
  return c;
}

// The first table of the view whose key names a sub-tree of the file, else the default position. A key ending with
// a full stop ("MatieresPerso.") is stored as its name holding an unnamed sub-tree.
void ActiverTableDuFichier(TViewImportExportBase& AVue, const TProprietes& AArbre, int32_t ADefaut) {
  for (int32_t i = 0; i < AArbre.NbProprietes(); ++i) {
    std::string nom;
    TypeValeurProp valeur;
    AArbre.GetPropNumero(i, nom, valeur);
    int32_t position = AVue.GetPositionParNomRefTable(nom);
    if (position < 0) position = AVue.GetPositionParNomRefTable(nom + ".");
    if (position >= 0) {
      AVue.SetTableActive(position);
      return;
    }
  }
  AVue.SetTableActive(ADefaut);
}

void CatalogueDuProduit(const std::string& AFichier, const std::string& ACopie) {
  TFormatFuzz arbre;
  arbre.LireLesParametresDExport(AFichier, nullptr, nullptr, false);

  TViewExportBaseZK vue(true, ToutActif());
  ActiverTableDuFichier(vue, arbre.Proprietes(), vue.ChoisirTableSelonContexte({}, {}, false));
  TViewExportCibleZK cible;
  TFormatFuzz format;
  format.LireLesParametresDExport(AFichier, &vue, &cible, false);
  if (vue.GetOptionsActivesTableCourante() & BitOption(TypeOptionsExport::toeChampsCapValey))
    vue.RelireCapValley(cible.OptionsFormatZK().ExportCapValley);
  format.EcrireLesParametresDExport(ACopie, &vue, &cible);
  TViewExportCibleZK cibleRelue;
  TFormatFuzz relu;
  relu.LireLesParametresDExport(ACopie, nullptr, &cibleRelue, false);
  if (cibleRelue.OptionsFormatZK().ExportCapValley != cible.OptionsFormatZK().ExportCapValley ||
      cibleRelue.Separateur() != cible.Separateur() || cibleRelue.FormatExport() != cible.FormatExport())
    __builtin_trap();

  TFormatFuzz arbreImport;
  arbreImport.LireLesParametresDImport(AFichier, nullptr, nullptr, nullptr, false);
  TViewImportBaseZK vueImport(true, ToutActif());
  ActiverTableDuFichier(vueImport, arbreImport.Proprietes(), vueImport.ChoisirTableSelonContexte({}, {}));
  TViewImportSimulationZK simulation(TypeSourceImport::tsiTexteAvecSeparateur);
  TCorrespondanceImport corresp;
  TFormatFuzz import;
  import.LireLesParametresDImport(AFichier, &vueImport, &simulation, &corresp, false);
  import.EcrireLesParametresDImport(ACopie, &vueImport, &simulation, &corresp);
  TViewImportSimulationZK simulationRelue(TypeSourceImport::tsiTexteAvecSeparateur);
  TCorrespondanceImport correspRelue;
  TFormatFuzz reluImport;
  reluImport.LireLesParametresDImport(ACopie, &vueImport, &simulationRelue, &correspRelue, false);
  if (simulationRelue.AvecFichierDeLog() != simulation.AvecFichierDeLog()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  static TBaseFuzz* base = [] {
    plateforme::EnregistrerThreadPrincipal();
    InitialiserPlanningImportExport();
    return new TBaseFuzz();
  }();
  (void)base;
  const std::string fichier = Dossier() + "/f.xml", copie = Dossier() + "/copie.xml";
  {
    std::ofstream f(fichier, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(AData), static_cast<std::streamsize>(ATaille));
  }
  try {
    TFormatFuzz format;
    TVueExport vue;
    vue.SetTableActive(0);
    TCible cible;
    format.LireLesParametresDExport(fichier, &vue, &cible, false);
    format.EcrireLesParametresDExport(copie, &vue, &cible);
    TFormatFuzz relu;
    relu.LireLesParametresDExport(copie, nullptr, nullptr, false);
    if (relu.Proprietes().NbProprietes() != format.Proprietes().NbProprietes()) __builtin_trap();

    TFormatFuzz import;
    TVueImport vueImport;
    vueImport.SetTableActive(0);
    TViewImportSimulation source(TypeSourceImport::tsiTexteAvecSeparateur);
    TCorrespondanceImport corresp;
    import.LireLesParametresDImport(fichier, &vueImport, &source, &corresp, false);
    import.EcrireLesParametresDImport(copie, &vueImport, &source, &corresp);

    TFormatFuzz sql;
    TViewImportSimulationSQL vueSQL;
    TCorrespondanceImport correspSQL;
    sql.LireLesParametresDImport(fichier, &vueImport, &vueSQL, &correspSQL, false);
    const std::string connexion = vueSQL.ViewSourceSQL()->ConnectionString();
    const std::string masquee = TChaineConnexionSQL::Masquer(connexion);
    const std::string motDePasse = TChaineConnexionSQL::MotDePasse(connexion);
    if (motDePasse.size() > 3 && masquee.find(motDePasse) != std::string::npos) __builtin_trap();
    (void)TChaineConnexionSQL::Desceller(connexion);
    sql.EcrireLesParametresDImport(copie, &vueImport, &vueSQL, &correspSQL);
    TFormatFuzz reluSQL;
    TViewImportSimulationSQL vueRelue;
    reluSQL.LireLesParametresDImport(copie, &vueImport, &vueRelue, &correspSQL, false);
    // What is saved is sealed: it opens to the same password.
    if (TChaineConnexionSQL::MotDePasse(vueRelue.ViewSourceSQL()->ConnectionString()) != motDePasse) __builtin_trap();
    if (vueRelue.ViewSourceSQL()->RequeteSQL() != vueSQL.ViewSourceSQL()->RequeteSQL()) __builtin_trap();
  } catch (const EExceptionImportExport&) {
    // A correspondence naming fields the table does not have.
  }
  try {
    CatalogueDuProduit(fichier, copie);
  } catch (const EExceptionImportExport&) {
    // A correspondence naming fields the table does not have.
  }
  return 0;
}
