// Test doubles of the placement engine's product layer: a master context whose placements the test sets, evaluated
// and cousin resources, and an evaluation context that allocates them (and cousinages) in blocks it frees whole.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "planning/placement/CalContexte.h"
#include "tables/AllocateurParBloc.h"

namespace korvo::essais {

// Week sets written the short way.
inline TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t w : ASemaines) d.AjouterSemaine(w);
  return d;
}
inline TypeDomaine De(int32_t APremiere, int32_t ADerniere) { return TypeDomaine::Intervalle(APremiere, ADerniere); }

// Placements of courses as the test declares them, corrected by the temporary placements.
class TContexteMasterEssai : public TContexteMaster {
 public:
  TContexteMasterEssai(int32_t ANbJours, int32_t ANbHoraires, const TypeDomaine& ADomaine = DomaineAnneeComplete)
      : TContexteMaster(TypeGrille::Master(ANbJours, ANbHoraires), ADomaine) {}

  void SetEvaluerValeursPlaces(bool AValeur) { FEvaluerValeursPlaces = AValeur; }
  // Course ACours sits at APlace over ADomaine.
  void Poser(uint32_t ACours, uint32_t APlace, const TypeDomaine& ADomaine) {
    FPlaces[ACours].push_back({APlace, ADomaine, 0});
  }
  TypeNumerosEtDomaines GetPlacements(uint32_t ACours, const TypeDomaine& ADomaine,
                                      TypeDomaine& ADomaineNonPlace) override {
    TypeNumerosEtDomaines resultat;
    TypeDomaine nonPlace, touchees;
    if (FPlacementsTmp) resultat = FPlacementsTmp->GetPlacementsExplicites(ACours, ADomaine, nonPlace, touchees);
    TypeDomaine place;
    for (const TypeNumeroEtDomaine& p : FPlaces[ACours]) {
      const TypeDomaine w = (p.Domaine - touchees) * ADomaine;
      place.AjouterDomaine(p.Domaine);
      if (!w.EstVide()) resultat.push_back({p.Numero, w, 0});
    }
    ADomaineNonPlace = (nonPlace + (DomaineAnneeComplete - place - touchees)) * ADomaine;
    return resultat;
  }

 private:
  std::map<uint32_t, TypeNumerosEtDomaines> FPlaces;
};

class TRessourceCousineEssai : public TRessourceCousine {
 public:
  uint32_t Numero = 0;
};

// Covered by itself and by the cousin resources listed in Couvrantes.
class TRessourceEvalueeEssai : public TRessourceEvaluee {
 public:
  TypeCategorieCousinage GetCategorie() const override { return Categorie; }
  bool CouvertePar(const TRessourceCousine* ACousine) const override {
    const auto* c = static_cast<const TRessourceCousineEssai*>(ACousine);
    return c && (c->Numero == Numero || Couvrantes.count(c->Numero) > 0);
  }
  uint32_t Numero = 0;
  TypeCategorieCousinage Categorie = TypeCategorieCousinage::cParSuperposition;
  std::set<uint32_t> Couvrantes;
};

// Resources and cousinages from block allocators owned by the context and freed with it.
class TContexteEvalEssai : public TContexteEval {
 public:
  using TContexteEval::TContexteEval;

  TRessourceEvalueeEssai* AjouterRessource(uint32_t ANumero, const TypeDomaine& APresence = DomaineAnneeComplete) {
    TRessourceEvalueeEssai* r = FRessources.AllouerObjet();
    r->Numero = ANumero;
    r->DomainePresence = APresence;
    r->RelationsAssociees = {ANumero * 10};
    FRessourcesEvaluees.push_back(r);
    return r;
  }
  TRessourceCousineEssai* Cousine(uint32_t ANumero) {
    TRessourceCousineEssai* c = FCousines.AllouerObjet();
    c->Numero = ANumero;
    return c;
  }
  // A cousinage of course ACours on resource ARessource, declared under ADependance (which may drop it).
  TCousinage* CreerCousinage(TRessourceEvaluee* ARessource, uint32_t ACours, TypeDependanceCousinage ADependance,
                             const TypeCoordGrille& ACoord, TypeHoraire ADuree, const TypeDomaine& ATousJours,
                             const TypeDomaine& AMemeJour, TDomaineDynArray AParJour = {},
                             TRessourceCousine* ACousine = nullptr) {
    TCousinage* c = FCousinages.AllouerObjet();
    c->RessourceEvaluee = ARessource;
    c->RessourceCousine = ACousine;
    c->NumeroCousin = ACours;
    c->DureeCousin = ADuree;
    c->CoordCousin = ACoord;
    c->DomaineCousinageTousJours = ATousJours;
    c->DomaineCousinageMemeJour = AMemeJour;
    c->DomaineCousinageParJour = std::move(AParJour);
    ARessource->AjouterDependanceCousinage(ADependance);
    ARessource->DeclarerCousinage(c, ADependance);
    return c;
  }
  int32_t NombreCousinagesAlloues() const { return FCousinages.NbElemsAlloues(); }

 private:
  TAllocateurObjets<TRessourceEvalueeEssai> FRessources{50};
  TAllocateurObjets<TRessourceCousineEssai> FCousines{50};
  TAllocateurObjets<TCousinage> FCousinages{50};
};

}  // namespace korvo::essais
