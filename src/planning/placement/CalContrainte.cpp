#include "planning/placement/CalContrainte.h"

namespace korvo {

TContrainteCousins::~TContrainteCousins() = default;

bool TContrainteCousins::Appliquer() {
  FAvecSurDiagnostic = AvecSurDiagnostic();
  FGenantsParPlace.reset();
  if (GarderGenantsParPlace())
    FGenantsParPlace = std::make_unique<TInfosParPlace>(FContexte->GrilleMaster(), FContexte->Recycleur());
  Initialiser();
  const TypeDependancesCousinages gerees = DependancesGerees();
  for (int32_t d = 0; d < NombreDependancesCousinage; ++d) {
    const auto dependance = static_cast<TypeDependanceCousinage>(d);
    if (!gerees.Contient(dependance)) continue;
    for (TCousinage* c : FRessource->GetCousinages(dependance)) {
      if (!AccepterCousinage(*c, dependance)) continue;
      switch (dependance) {
        case TypeDependanceCousinage::cFixe:
          ContribuerCousinageFixe(*c);
          break;
        case TypeDependanceCousinage::cSynchrone:
        case TypeDependanceCousinage::cSynchroneSelf:
          ContribuerCousinageSynchrone(*c);
          break;
        case TypeDependanceCousinage::cHorsDomaine:
          ContribuerCousinageHorsDomaine(*c, false);
          break;
        case TypeDependanceCousinage::cHorsDomaineSelf:
          ContribuerCousinageHorsDomaine(*c, true);
          break;
        case TypeDependanceCousinage::cNonPlace:
          ContribuerCousinageNonPlace(*c);
          break;
      }
    }
  }
  return Finaliser();
}

bool TContrainteCousins::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) {
  using enum TypeDependanceCousinage;
  if (ADependance == cHorsDomaine || ADependance == cHorsDomaineSelf) return true;
  if (FContrainteMemeJour && (ADependance == cFixe || ADependance == cNonPlace))
    return !ACousinage.DomaineCousinageMemeJour.EstDisjoint(FContexte->DomaineEvalue()) &&
           CousinDansGrilleEval(ACousinage);
  return !ACousinage.DomaineCousinageTousJours.EstDisjoint(FContexte->DomaineEvalue());
}

TypeDomaine TContrainteCousins::DomaineDejaGenantDirect(const TypeCoordGrille& ACoord,
                                                        const TCousinage& ACousinage) const {
  const TDomaineParIdParPlace* directs = FContexte->GenantsDirects();
  if (FAvecSurDiagnostic || !directs) return DomaineVide;
  return directs->GetDomaine(ACoord, ACousinage.NumeroCousin);
}

TypeDomaine TContrainteCousins::AjouterGenantCousinage(const TypeCoordGrille& ACoord, TCousinage& ACousinage) {
  const TypeDomaine d = ACousinage.GetDomaineCousinage(ACoord.Jour) - DomaineDejaGenantDirect(ACoord, ACousinage);
  AjouterGenantSurDomaine(ACoord, ACousinage, d);
  return d;
}

void TContrainteCousins::AjouterGenantSurDomaine(const TypeCoordGrille& ACoord, TCousinage& ACousinage,
                                                 const TypeDomaine& ADomaine) {
  if (ADomaine.EstVide() || !FGenantsParPlace) return;
  FGenantsParPlace->AjouterReferenceSurDomaine(ACoord, reinterpret_cast<intptr_t>(&ACousinage), ADomaine);
}

bool TContrainteCousins::CousinDansGrilleEval(const TCousinage& ACousinage) const {
  return FContexte->GrilleEval().ContientJour(ACousinage.CoordCousin.Jour);
}

}  // namespace korvo
