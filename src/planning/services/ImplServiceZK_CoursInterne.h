// The course service's templates that its operations in several source files share. Main thread only.
#pragma once

#include <utility>
#include <vector>

#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ResultatBase.h"

namespace korvo {

// Counts the service's nested public operations: the remote checks hold at the outermost only.
class TServiceCours::TEntree {
 public:
  explicit TEntree(TServiceCours& AService) : FService(AService) { ++FService.FProfondeur; }
  ~TEntree() { --FService.FProfondeur; }
  TEntree(const TEntree&) = delete;
  TEntree& operator=(const TEntree&) = delete;

 private:
  TServiceCours& FService;
};

// The weeks of the course's potential weeks that are not locked are empty.
inline bool SemainesToutesVerrouillees(TBaseXiZK& ABase, const TypeCours& ACours) {
  return (ACours.DomainePotentiel - ABase.ParametresTemps->GetDomaineVerrouillage()).EstVide();
}

// The base's query objects; raises when the base has none.
inline TRequetesZK& RequetesBaseCours(TBaseXiZK& ABase) {
  TRequetesZK* requetes = RequetesZK(ABase);
  if (!requetes) throw Exception("Requêtes de la base absentes");
  return *requetes;
}

template <class F>
void TServiceCours::EcrireChaque(const std::vector<uint32_t>& ACours, F&& AModification) {
  for (uint32_t n : ACours) {
    TypeCours c = LireCours(n);
    AModification(c);
    EcrireCours(n, c);
  }
}

template <class F>
TRef<IResultat> TServiceCours::TableauCours(const TTableau& ACours, TypeOperationUtilisateur AOperation,
                                            TypeOptionOperationTableau AOption, F&& AItem) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiCours, ACours, AOption, [&](uint32_t n) {
    AItem(n);
    JournaliserOperationCours(AOperation, n);
  });
}

}  // namespace korvo
