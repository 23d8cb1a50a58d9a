// Fuzz target of the catalogue's table imports: the first byte picks a table (its low seven bits, in the order of
// Tables(): a new table goes at the end so that seeds keep theirs) and a simulation (its high bit); the rest is a
// delimited text file (TAB-separated, every column mapped in the table's field order) imported for real into a small
// generated planning served with its local services, then rolled back. Only the engine's import errors may leave the
// run, every course the run created passes the course checks, and the course, subject, student, parent, family,
// teacher, curriculum, module, calendar, period, personnel, resource and link counts come back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "CommunProduits/ImportExport/ImportExportTxt.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "ServicesFuzz.h"
#include "SourceUtilisateursEssai.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/importexport/PlanningImportExport.h"
#include "planning/importexport/SupImportExportBaseStatutaire.h"
#include "planning/importexport/SupImportExportCalendrier.h"
#include "planning/importexport/SupImportExportCours.h"
#include "planning/importexport/SupImportExportCursusEtModule.h"
#include "planning/importexport/SupImportExportEleve.h"
#include "planning/importexport/SupImportExportFamille.h"
#include "planning/importexport/SupImportExportGroupe.h"
#include "planning/importexport/SupImportExportLiensTDOptions.h"
#include "planning/importexport/SupImportExportLogisticien.h"
#include "planning/importexport/SupImportExportMatiere.h"
#include "planning/importexport/SupImportExportMatierePerso.h"
#include "planning/importexport/SupImportExportOptionsZK.h"
#include "planning/importexport/SupImportExportParent.h"
#include "planning/importexport/SupImportExportProfesseur.h"
#include "planning/importexport/SupImportExportPromotion.h"
#include "planning/importexport/SupImportExportSalle.h"
#include "planning/importexport/SupImportExportStage.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/stockage/NetBaseZK.h"
#include "planning/verification/SupTests.h"
#include "platform/ThreadPrincipal.h"

namespace {

using namespace korvo;

struct TPlanningFuzz {
  TPlanningFuzz() {
    GenererPlanning(*Xi, TProfilPlanning::Echelle(20));
    TRef<ISourceUtilisateurs> source(tests::TSourceUtilisateursEssai::Standard());
    // No user connected: the server's own work, as an automatic import runs.
    Utilisateur = fuzz::InscrireUtilisateurConnecte(source);
    Liste = std::make_unique<TProxiesServicesLocauxZK>(Xi.get(), &Net, source);
    TSetupBaseXi::SetListeProxies(Xi.get(), Liste.get());
    Net.SetListeProxies(Liste.get());
  }
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Fuzz", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseZK Net{Xi.get()};
  tests::TBaseEnCours EnCours{*Xi};
  TRef<TGestionUtilisateurConnecte> Utilisateur;
  std::unique_ptr<TProxiesServicesLocauxZK> Liste;
};

std::unique_ptr<TImportZK> ImportLiens(TypeModeCreationImport AMode) {
  auto import = std::make_unique<TImportLienTdOptions>();
  import->SetModeCreation(AMode);
  return import;
}

// The catalogue's tables built so far; a new one goes at the end.
using TFabriqueImport = std::function<std::unique_ptr<TImportZK>()>;
const std::vector<TFabriqueImport>& Tables() {
  // clang-format off
  static const std::vector<TFabriqueImport> tables = {
      [] { return std::make_unique<TImportCours>(); },
      [] { return std::make_unique<TImportMatiere>(); },
      [] { return std::make_unique<TImportMatierePerso>(); },
      [] { return std::make_unique<TImportEleve>(); },
      [] { return std::make_unique<TImportParent>(); },
      [] { return std::make_unique<TImportFamille>(); },
      [] { return std::make_unique<TImportProfesseur>(); },
      [] { return std::make_unique<TImportBaseStatutaire>(); },
      [] { return std::make_unique<TImportCursusEtModules>(); },
      [] { return std::make_unique<TImportCalendrier>(); },
      [] { return std::make_unique<TImportLogisticien>(); },
      [] { return std::make_unique<TImportEntreprise>(); },
      [] { return std::make_unique<TIMportMaitreDeStage>(); },
      [] { return std::make_unique<TImportStagiaire>(); },
      [] { return std::make_unique<TImportPromotion>(); },
      [] { return std::make_unique<TImportSalle>(); },
      [] { return std::make_unique<TImportGroupe>(); },
      [] { return ImportLiens(TypeModeCreationImport::mciAjout); },
      [] { return ImportLiens(TypeModeCreationImport::mciRemplacementPartiel); },
      [] { return ImportLiens(TypeModeCreationImport::mciRemplacementTotal); }};
  // clang-format on
  return tables;
}

// The fields that take a source column, in the table's order.
void Feuilles(TChampImportExport* AChamp, std::vector<TChampImportExport*>& AFeuilles) {
  if (AChamp->GetListeSousChamps().empty()) {
    AFeuilles.push_back(AChamp);
    return;
  }
  for (TChampImportExport* sous : AChamp->GetListeSousChamps()) Feuilles(sous, AFeuilles);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static TPlanningFuzz* planning = [] {
    plateforme::EnregistrerThreadPrincipal();
    InitialiserPlanningImportExport();
    return new TPlanningFuzz();
  }();
  if (taille < 1) return 0;
  std::unique_ptr<TImportZK> import = Tables()[(donnees[0] & 0x7F) % Tables().size()]();
  const bool simulation = (donnees[0] & 0x80) != 0;
  import->SetEnSimulation(simulation);
  TCorrespondanceImport corresp;
  std::vector<TChampImportExport*> feuilles;
  for (int32_t i = 0; i < import->GetNbChamps(); ++i) Feuilles(import->GetChamp(i), feuilles);
  for (size_t i = 0; i < feuilles.size(); ++i) corresp.Associer(std::to_string(i + 1), feuilles[i]);
  TMemoryStream flux;
  if (taille > 1) flux.WriteBuffer(donnees + 1, static_cast<int64_t>(taille - 1));
  flux.SetPosition(0);
  TOptionsFormatImportZK options;
  TSourceImportTxt source(flux, u'\t', 0, &options, &TEncodage::UTF8());
  TBaseXiZK& b = *planning->Xi;
  const std::vector<uint32_t> avant = b.XiCours->Numeros().Items();
  const size_t matieres = b.XiMatiere->Numeros().Items().size();
  const size_t eleves = b.XiEleve->Numeros().Items().size();
  const size_t responsables = b.XiResponsable->Numeros().Items().size();
  const size_t familles = b.XiFamille->Numeros().Items().size();
  const size_t professeurs = b.XiRessource->ChercherParGenre(Professeur).size();
  const size_t catalogue = b.XiCursus->Numeros().Items().size() + b.XiModule->Numeros().Items().size() +
                           b.XiCalendrier->Numeros().Items().size() + b.XiPeriode->Numeros().Items().size() +
                           b.XiPersonnel->Numeros().Items().size();
  // The internship tables' counts (companies, masters, internships, periods, benefit links) come back too.
  const uint32_t stages[] = {b.XiEntreprise->Nombre(), b.XiMaitreDeStage->Nombre(), b.XiStage->Nombre(),
                             b.XiDatesDeStage->Nombre(), b.XiRelationStageAvantageEnNature->Nombre()};
  const size_t ressources = b.XiRessource->Numeros().Items().size();
  const size_t liens = b.XiLiensPartie->Numeros().Items().size();
  TRef<ITransactionBase> t = b.CreerTransaction(false);
  try {
    import->LancerImport(source, corresp, {});
  } catch (const EExceptionImportExport&) {
  }
  for (uint32_t n : b.XiCours->Numeros().Items())
    if (std::find(avant.begin(), avant.end(), n) == avant.end() && !CoursEstCoherent(b, n)) __builtin_trap();
  t->Rollback();
  if (b.XiCours->Numeros().Items().size() != avant.size()) __builtin_trap();
  if (b.XiMatiere->Numeros().Items().size() != matieres) __builtin_trap();
  if (b.XiEleve->Numeros().Items().size() != eleves) __builtin_trap();
  if (b.XiResponsable->Numeros().Items().size() != responsables) __builtin_trap();
  if (b.XiFamille->Numeros().Items().size() != familles) __builtin_trap();
  if (b.XiRessource->ChercherParGenre(Professeur).size() != professeurs) __builtin_trap();
  if (b.XiCursus->Numeros().Items().size() + b.XiModule->Numeros().Items().size() +
          b.XiCalendrier->Numeros().Items().size() + b.XiPeriode->Numeros().Items().size() +
          b.XiPersonnel->Numeros().Items().size() !=
      catalogue)
    __builtin_trap();
  const uint32_t apres[] = {b.XiEntreprise->Nombre(), b.XiMaitreDeStage->Nombre(), b.XiStage->Nombre(),
                            b.XiDatesDeStage->Nombre(), b.XiRelationStageAvantageEnNature->Nombre()};
  if (!std::equal(std::begin(stages), std::end(stages), std::begin(apres))) __builtin_trap();
  if (b.XiRessource->Numeros().Items().size() != ressources) __builtin_trap();
  if (b.XiLiensPartie->Numeros().Items().size() != liens) __builtin_trap();
  return 0;
}
