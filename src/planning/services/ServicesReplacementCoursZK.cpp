#include "planning/services/ServicesReplacementCoursZK.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/evaluation/EvaluateurCours.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"

namespace korvo {

namespace {

// The base made the planning base in use while the object lives; the previous one put back after.
class TBaseEnUsage {
 public:
  explicit TBaseEnUsage(TBaseXiZK& ABase) : FPrecedente(GetBaseXiZK()) {
    if (FPrecedente == &ABase) return;
    FMaj = CreerRef<TMajGlobalesTablesXiZK>();
    FMaj->MettreAJour(0, static_cast<TBaseXi*>(&ABase));
  }
  ~TBaseEnUsage() {
    if (FMaj) FMaj->MettreAJour(0, static_cast<TBaseXi*>(FPrecedente));
  }
  TBaseEnUsage(const TBaseEnUsage&) = delete;
  TBaseEnUsage& operator=(const TBaseEnUsage&) = delete;

 private:
  TBaseXiZK* FPrecedente;
  TRef<TMajGlobalesTablesXiZK> FMaj;
};

}  // namespace

TServicesReplacementCoursZK::TServicesReplacementCoursZK(TBaseXiZK& ABase) : TObjetInterfacable(true), FBase(ABase) {}

void TServicesReplacementCoursZK::ActiverDerniereOperationCours(bool AActif) {
  TGestionDerniereOperationCours::Activer(FBase, AActif);
}

bool TServicesReplacementCoursZK::EstSuperpose(uint32_t ANumeroCours, int32_t AJour, int32_t AHoraire,
                                               const TypeDomaine& ADomaine) {
  const TBaseEnUsage enUsage(FBase);
  const int32_t place = AJour * FBase.ParametresTemps->GetPlacesParJour() + AHoraire;
  return !GetGenantsDirects(FBase, ANumeroCours, ADomaine, static_cast<uint32_t>(place), TypeDomaine(), false, false)
              .empty();
}

void TServicesReplacementCoursZK::TenterModifierPlaceCours(uint32_t ANumeroCours, int32_t APlace,
                                                           const TypeDomaine& ADomaine) {
  const TBaseEnUsage enUsage(FBase);
  try {
    const TypeCours* cours = FBase.XiCours->Contenu(ANumeroCours);
    const TypeDomaine traitees = cours ? cours->DomaineCours : TypeDomaine();
    uint32_t dest = 0, hors = 0;
    // No weeks given: all the course's weeks (an empty set would place nothing).
    ServiceCours(FBase)->ModifierPlace(ANumeroCours, dest, hors, APlace, APoser,
                                       ADomaine.EstVide() ? traitees : ADomaine, false, false, false, false, traitees,
                                       TypeDomaine(), false);
  } catch (...) {
    JournaliserExceptionCourante("Base",
                                 Format(ServicesReplacementCours_RS_AppelEchoue, {"ModifierPlace", ANumeroCours}));
  }
}

void TServicesReplacementCoursZK::NotifierBatchCours() {
  GetEvenementBatchCours(FBase)->Invoquer(TEvenementBatchCours{});
}

bool TServicesReplacementCoursZK::ServiceCoursSuspendu() { return PlacementEnCours(); }

void TServicesReplacementCoursZK::CompacterTableau(const std::vector<uint32_t>& ANumerosCours) {
  if (ANumerosCours.empty()) return;
  const TBaseEnUsage enUsage(FBase);
  try {
    TypeTableauCours restants;
    const TRef<IResultat> resultat =
        ServiceCours(FBase)->CompacterTableau(ANumerosCours, restants, OOT_ContinuerSiErreurRetourSucces);
    if (resultat && resultat->EstErreur())
      JournaliserEchec("Base", Format(ServicesReplacementCours_RS_AppelEchoue, {"CompacterTableau", ANumerosCours[0]}),
                       resultat->GetTexte());
  } catch (...) {
    JournaliserExceptionCourante(
        "Base", Format(ServicesReplacementCours_RS_AppelEchoue, {"CompacterTableau", ANumerosCours[0]}));
  }
}

}  // namespace korvo
