#include "planning/placement/CalContexte.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

TAssociationCardinalDomaine* TPlacementsParCours::Domaines(uint32_t ACours, bool ACreer) {
  auto* domaines = static_cast<TAssociationCardinalDomaine*>(GetValeur(ACours));
  if (!domaines && ACreer) {
    domaines = Creer<TAssociationCardinalDomaine>().release();
    SetValeur(ACours, domaines);
  }
  return domaines;
}

TPlacementsTemporaires::TPlacementsTemporaires() : FPlacementsParCours(Creer<TPlacementsParCours>()) {}

void TPlacementsTemporaires::Placer(uint32_t ACours, uint32_t APlace, const TypeDomaine& ADomaine) {
  TAssociationCardinalDomaine* domaines = FPlacementsParCours->Domaines(ACours, true);
  domaines->AjouterDomaine(APlace, ADomaine);
  domaines->RetirerDomaine(ClePlacementsNonPlace, ADomaine);
}

void TPlacementsTemporaires::Deposer(TTableauOuvert<uint32_t> ACours, const TypeDomaine& ADomaine) {
  for (uint32_t cours : ACours) {
    TAssociationCardinalDomaine* domaines = FPlacementsParCours->Domaines(cours, true);
    // The places first, then the changes: the association must not change during a walk.
    std::vector<uint32_t> places;
    uint32_t place = 0;
    for (bool encore = domaines->PremiereCle(place); encore; encore = domaines->CleSuivante(place))
      if (place != ClePlacementsNonPlace) places.push_back(place);
    for (uint32_t p : places) domaines->RetirerDomaine(p, ADomaine);
    domaines->AjouterDomaine(ClePlacementsNonPlace, ADomaine);
  }
}

TypeNumerosEtDomaines TPlacementsTemporaires::GetPlacementsExplicites(uint32_t ACours, const TypeDomaine&,
                                                                      TypeDomaine& ADomaineNonPlace,
                                                                      TypeDomaine& ADomaineTmp) {
  TypeNumerosEtDomaines resultat;
  ADomaineNonPlace = DomaineVide;
  ADomaineTmp = DomaineVide;
  TAssociationCardinalDomaine* domaines = FPlacementsParCours->Domaines(ACours, false);
  if (!domaines) return resultat;
  uint32_t place = 0;
  TypeDomaine semaines;
  for (bool encore = domaines->Premier(place, semaines); encore; encore = domaines->Suivant(place, semaines)) {
    ADomaineTmp.AjouterDomaine(semaines);
    if (place == ClePlacementsNonPlace)
      ADomaineNonPlace.AjouterDomaine(semaines);
    else
      resultat.push_back({place, semaines, 0});
  }
  return resultat;
}

TContexteMaster::TContexteMaster(const TypeGrille& AGrilleMaster, const TypeDomaine& ADomaineEvaluation)
    : FGrilleMaster(AGrilleMaster), FDomaineEvaluation(ADomaineEvaluation), FGrilleUser(AGrilleMaster) {}

TContexteMaster::~TContexteMaster() = default;

TypeCoordGrille TContexteMaster::PlaceEnCoord(uint32_t APlace) const {
  // The range is tested on the whole quotient, before any narrowing; a grid without slots has no place.
  if (FGrilleMaster.EstVide()) return CoordHorsGrille();
  const uint32_t parJour = static_cast<uint32_t>(FGrilleMaster.FNbHoraires);
  const uint32_t jour = APlace / parJour;
  if (jour >= static_cast<uint32_t>(FGrilleMaster.FNbJours)) return CoordHorsGrille();
  return {static_cast<int32_t>(jour), static_cast<TypeHoraire>(APlace % parJour)};
}

uint32_t TContexteMaster::CoordEnPlace(const TypeCoordGrille& ACoord) const {
  if (!FGrilleMaster.Contient(ACoord)) return PlaceHorsGrille();
  return static_cast<uint32_t>(ACoord.Jour * FGrilleMaster.FNbHoraires + ACoord.Horaire);
}

void TContexteMaster::SetGrillePlaceUnique(uint32_t APlace) {
  const TypeCoordGrille coord = PlaceEnCoord(APlace);
  if (coord.EstInvalide())
    FGrilleUser.InitVide();
  else
    FGrilleUser.InitPlaceUnique(coord);
}

void TContexteMaster::SetPlacementsTmp(TPlacementsTemporaires* AVal) {
  if (FPlacementsTmpPossedes.get() != AVal) FPlacementsTmpPossedes.reset();
  FPlacementsTmp = AVal;
}

TPlacementsTemporaires& TContexteMaster::PlacementsTmpPropres() {
  if (!FPlacementsTmp) {
    FPlacementsTmpPossedes = std::make_unique<TPlacementsTemporaires>();
    FPlacementsTmp = FPlacementsTmpPossedes.get();
  }
  return *FPlacementsTmp;
}

void TContexteMaster::Deposer(TTableauOuvert<uint32_t> ACours, const TypeDomaine& ADomaine) {
  if (ACours.empty() || ADomaine.EstVide()) return;
  PlacementsTmpPropres().Deposer(ACours, ADomaine);
}

void TContexteMaster::Placer(uint32_t ACours, uint32_t APlace, const TypeDomaine& ADomaine) {
  PlacementsTmpPropres().Placer(ACours, APlace, ADomaine);
}

void TRessourceEvaluee::DeclarerCousinage(TCousinage* ACousinage, TypeDependanceCousinage ADependance) {
  const bool horsDomaine =
      ADependance == TypeDependanceCousinage::cHorsDomaine || ADependance == TypeDependanceCousinage::cHorsDomaineSelf;
  if (horsDomaine || !ACousinage->DomaineCousinageMemeJour.EstVide() || !ACousinage->DomaineCousinageParJour.empty())
    FCousinages[static_cast<size_t>(ADependance)].Append(ACousinage);
}

void TRessourceEvaluee::ClearCousinages() {
  for (TCousinages& l : FCousinages) l.Clear();
}

const TypeDomaine& TCousinage::GetDomaineCousinage(int32_t AJour) const {
  if (DomaineCousinageParJour.empty()) return DomaineCousinageTousJours;
  if (AJour < 0 || static_cast<size_t>(AJour) >= DomaineCousinageParJour.size()) ErreurEtendue();
  return DomaineCousinageParJour[static_cast<size_t>(AJour)];
}

TypeGrille TContexteEval::GrilleEvaluation(const TContexteMaster& AContexteMaster, TypeHoraire ADuree) {
  const TypeGrille& user = AContexteMaster.GrilleUser();
  const int64_t finHoraire =
      std::min<int64_t>(int64_t{AContexteMaster.GrilleMaster().FCoordFin.Horaire} - ADuree + 1, user.FCoordFin.Horaire);
  return TypeGrille::Rectangle(
      user.FCoordDebut, {user.FCoordFin.Jour, static_cast<TypeHoraire>(std::max<int64_t>(finHoraire, INT32_MIN))});
}

TContexteEval::TContexteEval(TContexteMasterTenu AContexteMaster, uint32_t ANumeroEvalue, TypeHoraire ADureeEvaluee)
    : FCoursEvalue(ANumeroEvalue),
      FGrilleEval(GrilleEvaluation(*AContexteMaster.get(), ADureeEvaluee)),
      FContexteMaster(std::move(AContexteMaster)),
      FDomaineEvalue(FContexteMaster.get()->DomaineEvaluation()),
      FDureeEvaluee(ADureeEvaluee) {}

TContexteEval::~TContexteEval() = default;

void TContexteEval::AjouterGenantDirect(const TypeCoordGrille& ACoord, uint32_t ANumeroCousin,
                                        const TypeDomaine& ADomaineCousinage) {
  if (!FGenantsDirects) FGenantsDirects = std::make_unique<TDomaineParIdParPlace>(FGrilleEval, Recycleur());
  FGenantsDirects->AjouterDomaine(ACoord, ANumeroCousin, ADomaineCousinage);
}

}  // namespace korvo
