// Fuzz target of the automatic iCalendar export's options file: the bytes are read as "ExportAutoIcal.xml" into the
// teachers' options, then one teacher's calendar of a small planning is built with them and must parse back
// without error, with lines of at most 75 octets.
#include <libical/ical.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/importexport/PlanningImportExport.h"
#include "planning/impression/SupExportICAL.h"
#include "planning/impression/impZK_CibleEtOptionsICAL.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Ressource.h"
#include "platform/ThreadPrincipal.h"

namespace {

using namespace korvo;

struct TPetitPlanning {
  TPetitPlanning() {
    Base->ParametresTemps->AppliquerParametresInitiaux(EncoderDate(2026, 8, 31), 62, 2, 11);
    for (int32_t p = 0; p < 22; ++p) {
      Base->ParametresLibelleHeure->SetHoraire(H_Debut, p, std::to_string(8 + p / 2) + (p % 2 ? "h30" : "h00"));
      Base->ParametresLibelleHeure->SetHoraire(H_Fin, p, std::to_string(8 + (p + 1) / 2) + (p % 2 ? "h00" : "h30"));
    }
    const uint32_t matiere = P.Matiere("Maths; \"x\", y\\z");
    TypeMatiere m = *Base->XiMatiere->Contenu(matiere);
    m.EstPublie = true;
    Base->XiMatiere->Modifier(matiere, m);
    Prof = P.Ressource(Professeur, "Martin, Anne");
    const uint32_t classe = P.Ressource(Classe, "3A");
    const uint32_t salle = P.Ressource(Salle, "Salle;101");
    const uint32_t cours = P.Cours(Pose, 3, 2, TypeDomaine::Intervalle(1, 4), CoursSimple, matiere);
    for (uint32_t r : {Prof, classe, salle}) P.Affecter(cours, r);
  }
  std::unique_ptr<TBaseXiZK> Base{TBaseXiZK::Construire("Fuzz", TRef<IGestionUtilisateurConnecte>())};
  TConstructeurPlanning P{*Base};
  tests::TBaseEnCours EnCours{*Base};
  uint32_t Prof = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static TPetitPlanning& planning = *[] {
    plateforme::EnregistrerThreadPrincipal();
    InitialiserPlanningImportExport();
    return new TPetitPlanning();
  }();
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  TOptionsCibleICALZK options;
  LireReglagesExportICAL(texte, ProfesseurImp, options);
  TExportIcalZK export_(TypeDomaine::Intervalle(1, 5), &options.FRenduEvenement, &options.FRenduCours, "", false, false,
                        false, options.IgnorerCalendrierVide);
  export_.Horloge = [] { return std::time_t{1790856000}; };
  std::vector<std::string> textes;
  const uint32_t prof[] = {planning.Prof};
  export_.GenererFluxICAL(prof, options.FFiltreCours, textes);
  if (textes.empty() && !options.IgnorerCalendrierVide) __builtin_trap();
  for (const std::string& t : textes) {
    icalcomponent* c = icalparser_parse_string(t.c_str());
    if (c == nullptr) __builtin_trap();
    if (icalcomponent_count_errors(c) != 0) __builtin_trap();
    icalcomponent_free(c);
    size_t debut = 0;
    for (size_t p = t.find("\r\n"); p != std::string::npos; p = t.find("\r\n", debut)) {
      if (p - debut > 75) __builtin_trap();
      debut = p + 2;
    }
  }
  return 0;
}
