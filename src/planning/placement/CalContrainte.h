// The constraint framework: a constraint judges the places of the evaluated course from one point of view (prepared
// once per evaluation, then asked for diagnoses, values, a week evaluator and its categories); a meta-constraint
// generates the constraints of its kind for an evaluation context; a constraint on cousins walks the cousinages of
// its resource by dependency. Meta-constraints and context initialisers are used through their class descriptors.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/LibrairiesKorvo/Objet.h"
#include "planning/placement/CalContexte.h"
#include "planning/placement/CalCumul.h"
#include "planning/placement/CalDiagnostic.h"
#include "planning/placement/CalEvaluateurDomaine.h"
#include "planning/placement/CalParPlace.h"

namespace korvo {

enum class TypeCategorieContrainte : uint8_t {
  cCategorieContrainteInterSemaine,  // links weeks together: they cannot be chosen independently
};

struct TypeCategoriesContraintes {
  uint8_t Bits = 0;

  constexpr TypeCategoriesContraintes() = default;
  constexpr TypeCategoriesContraintes(std::initializer_list<TypeCategorieContrainte> AValeurs) {
    for (TypeCategorieContrainte c : AValeurs) Ajouter(c);
  }
  constexpr void Ajouter(TypeCategorieContrainte ACategorie) {
    Bits = static_cast<uint8_t>(Bits | (1u << static_cast<unsigned>(ACategorie)));
  }
  constexpr void Ajouter(TypeCategoriesContraintes AAutres) { Bits = static_cast<uint8_t>(Bits | AAutres.Bits); }
  constexpr bool Contient(TypeCategorieContrainte ACategorie) const {
    return (Bits >> static_cast<unsigned>(ACategorie)) & 1u;
  }
  constexpr bool EstVide() const { return Bits == 0; }
  friend constexpr bool operator==(TypeCategoriesContraintes, TypeCategoriesContraintes) = default;
};

// Created by its meta-constraint for one evaluation context, owned by the evaluation that keeps it.
class TContrainte : public TObjet {
  KORVO_CLASSE(TContrainte, TObjet)
 public:
  explicit TContrainte(TContexteEval* AContexte) : FContexte(AContexte) {}
  ~TContrainte() override { FContexte = nullptr; }

  // Prepares the constraint for the evaluation; false: it has nothing to say and is discarded.
  virtual bool Appliquer() = 0;
  // Adds to the value of a start coordinate.
  virtual void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur) {}
  // Adds the constraint's symptoms for a start coordinate.
  virtual void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) = 0;
  // A new week evaluator for the evaluation (which owns it), or none.
  virtual std::unique_ptr<TEvaluateurDomaine> GetEvaluateurDomaine() { return nullptr; }
  virtual TypeCategoriesContraintes GetCategories() const { return {}; }

  TContexteEval* Contexte() const { return FContexte; }

 protected:
  TContexteEval* FContexte;
};
using TypeListeContraintes = std::vector<std::unique_ptr<TContrainte>>;

// A constraint about one evaluated resource.
class TContrainteRessource : public TContrainte {
  KORVO_CLASSE(TContrainteRessource, TContrainte)
 public:
  TContrainteRessource(TContexteEval* AContexte, TRessourceEvaluee* ARessource)
      : TContrainte(AContexte), FRessource(ARessource) {}
  TRessourceEvaluee* Ressource() const { return FRessource; }

 protected:
  TRessourceEvaluee* FRessource;
};

// A constraint that works through the cousinages of its resource: Appliquer walks them by dependency, in
// declaration order, and hands each accepted one to the contribution of its dependency.
class TContrainteCousins : public TContrainteRessource {
  KORVO_CLASSE(TContrainteCousins, TContrainteRessource)
 public:
  // AContrainteMemeJour: only cousins on the evaluated lesson's day matter.
  TContrainteCousins(TContexteEval* AContexte, TRessourceEvaluee* ARessource, bool AContrainteMemeJour)
      : TContrainteRessource(AContexte, ARessource), FContrainteMemeJour(AContrainteMemeJour) {}
  ~TContrainteCousins() override;

  // Builds the cousins in the way per place of the master grid, then Finaliser decides.
  bool Appliquer() override;

  // A question nothing in the engine asks (the occupation-peak constraint answers true).
  virtual bool EstPicOccupation() const { return false; }
  // The dependencies walked: {cFixe, cSynchrone} unless a subclass says otherwise.
  virtual TypeDependancesCousinages DependancesGerees() const {
    return {TypeDependanceCousinage::cFixe, TypeDependanceCousinage::cSynchrone};
  }
  // Obstructions are reported for all their weeks, even those already recorded as direct obstructions.
  virtual bool AvecSurDiagnostic() const { return false; }
  // The cousinages in the way are kept per place (GenantsParPlace); a constraint whose diagnosis never reads them
  // answers false and registers nothing.
  virtual bool GarderGenantsParPlace() const { return true; }
  virtual void Initialiser() {}
  virtual bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance);
  virtual void ContribuerCousinageFixe(TCousinage& ACousinage) = 0;
  virtual void ContribuerCousinageSynchrone(TCousinage& ACousinage) {}
  virtual void ContribuerCousinageNonPlace(TCousinage& ACousinage) {}
  virtual void ContribuerCousinageHorsDomaine(TCousinage& ACousinage, bool AEstSelf) {}
  // The answer of Appliquer.
  virtual bool Finaliser() { return true; }

  bool ContrainteMemeJour() const { return FContrainteMemeJour; }
  // Per start coordinate of the master grid, the cousinages in the way (reference: the cousinage) with their
  // weeks; none before Appliquer, nor when GarderGenantsParPlace answers false.
  const TInfosParPlace* GenantsParPlace() const { return FGenantsParPlace.get(); }
  // The cousinage of a node of GenantsParPlace.
  static TCousinage* CousinageDe(const TInfoPlace& ANoeud) { return reinterpret_cast<TCousinage*>(ANoeud.Reference); }

 protected:
  // The weeks already recorded as direct obstructions of the cousin course at ACoord (none with the
  // over-diagnosis, or when nothing is recorded).
  TypeDomaine DomaineDejaGenantDirect(const TypeCoordGrille& ACoord, const TCousinage& ACousinage) const;
  // The cousinage's weeks for ACoord's day less those already recorded, registered at ACoord and answered.
  TypeDomaine AjouterGenantCousinage(const TypeCoordGrille& ACoord, TCousinage& ACousinage);
  // Registers the cousinage at ACoord over ADomaine (nothing for no week).
  void AjouterGenantSurDomaine(const TypeCoordGrille& ACoord, TCousinage& ACousinage, const TypeDomaine& ADomaine);
  // The evaluation grid holds the cousin's day.
  bool CousinDansGrilleEval(const TCousinage& ACousinage) const;
  // For cousins whose zones are whole days of the evaluation grid (AZones[i] for ACousins[i]): each is registered
  // at every place of its days (when the constraint keeps them), in the order given, and its weeks of the day are
  // added once per day with AJour(cumul, cousin, weeks) into a cumul that the day's places share. A place where
  // direct obstructions already hold weeks of one of them gets its own cumul instead, built with APlace(place,
  // cousin, weeks left) in the same order: every place ends as if each cousin had been added there.
  template <class FJour, class FPlace>
  void CumulerParJour(TCumulParPlace& ACumuls, const std::vector<TCousinage*>& ACousins,
                      const std::vector<TypeGrille>& AZones, FJour&& AJour, FPlace&& APlace) {
    CumulerParJour(ACumuls, ACousins, AZones, AJour, APlace,
                   [](const TypeCoordGrille&, const TCumul&, const std::vector<TCousinage*>&,
                      const std::vector<TypeDomaine>&) { return false; });
  }
  // The same; such a place is first offered to ADeduire(place, day's cumul, the day's cousins, the weeks of each
  // already recorded there as direct obstructions), which answers true when it built the place's cumul from the
  // day's itself.
  template <class FJour, class FPlace, class FDeduire>
  void CumulerParJour(TCumulParPlace& ACumuls, const std::vector<TCousinage*>& ACousins,
                      const std::vector<TypeGrille>& AZones, FJour&& AJour, FPlace&& APlace, FDeduire&& ADeduire);

  bool FAvecSurDiagnostic = false;  // AvecSurDiagnostic, read when Appliquer starts (the object is then built)
  bool FContrainteMemeJour;
  std::unique_ptr<TInfosParPlace> FGenantsParPlace;
  TypeEnsembleObjet FGenantsSynchrones;
};

template <class FJour, class FPlace, class FDeduire>
void TContrainteCousins::CumulerParJour(TCumulParPlace& ACumuls, const std::vector<TCousinage*>& ACousins,
                                        const std::vector<TypeGrille>& AZones, FJour&& AJour, FPlace&& APlace,
                                        FDeduire&& ADeduire) {
  const TypeGrille& eval = FContexte->GrilleEval();
  const TDomaineParIdParPlace* directs = FAvecSurDiagnostic ? nullptr : FContexte->GenantsDirects();
  std::vector<TCousinage*> presents, veille;
  // The day's cousins by identifier (identifier, index in presents), and per cousin the weeks already recorded at
  // the place: one walk of the place's list answers for all of them.
  std::vector<std::pair<uint32_t, uint32_t>> parNumero;
  std::vector<TypeDomaine> dejas;
  TCumul* jour = nullptr;
  for (int32_t J = eval.FCoordDebut.Jour; J <= eval.FCoordFin.Jour; ++J) {
    veille.swap(presents);
    presents.clear();
    for (size_t i = 0; i < ACousins.size(); ++i)
      if (!AZones[i].EstVide() && AZones[i].ContientJour(J)) presents.push_back(ACousins[i]);
    // The same cousins with the same weeks as the day before add up to the same cumul.
    parNumero.clear();
    if (directs) {
      for (size_t i = 0; i < presents.size(); ++i)
        parNumero.emplace_back(presents[i]->NumeroCousin, static_cast<uint32_t>(i));
      std::sort(parNumero.begin(), parNumero.end());
    }
    dejas.assign(presents.size(), DomaineVide);
    bool dejasVides = true;
    bool commeLaVeille = J > eval.FCoordDebut.Jour && presents == veille;
    for (size_t i = 0; commeLaVeille && i < presents.size(); ++i)
      commeLaVeille = presents[i]->GetDomaineCousinage(J) == presents[i]->GetDomaineCousinage(J - 1);
    if (!commeLaVeille) {
      jour = nullptr;
      for (TCousinage* c : presents) {
        const TypeDomaine& d = c->GetDomaineCousinage(J);
        if (d.EstVide()) continue;
        if (!jour) jour = ACumuls.NouveauCumul();
        AJour(*jour, *c, d);
      }
    }
    for (TypeHoraire h = eval.FCoordDebut.Horaire; !presents.empty() && h <= eval.FCoordFin.Horaire; ++h) {
      const TypeCoordGrille coord{J, h};
      const bool genes = directs && directs->GetInfo(coord);
      if (genes) {
        directs->GetDomaines(coord, parNumero, dejas);
        dejasVides = false;
      } else if (!dejasVides) {
        std::fill(dejas.begin(), dejas.end(), DomaineVide);
        dejasVides = true;
      }
      bool propre = false;
      if (FGenantsParPlace) {
        for (size_t i = 0; i < presents.size(); ++i) {
          const TypeDomaine& d = presents[i]->GetDomaineCousinage(J);
          const TypeDomaine reste = d - dejas[i];
          AjouterGenantSurDomaine(coord, *presents[i], reste);
          propre = reste != d || propre;
        }
      } else if (genes) {
        // Nothing to register: the first cousin with weeks already recorded here decides.
        for (size_t i = 0; !propre && i < presents.size(); ++i)
          propre = !presents[i]->GetDomaineCousinage(J).EstDisjoint(dejas[i]);
      }
      if (!propre) {
        if (jour) ACumuls.Partager(coord, jour);
        continue;
      }
      if (jour && ADeduire(coord, std::as_const(*jour), std::as_const(presents), std::as_const(dejas))) continue;
      for (size_t i = 0; i < presents.size(); ++i) {
        const TypeDomaine w = presents[i]->GetDomaineCousinage(J) - dejas[i];
        if (!w.EstVide()) APlace(coord, *presents[i], w);
      }
    }
  }
}

// A generator of constraints, used through its class descriptor: the evaluator creates one, asks it for the
// constraints of an evaluation context and frees it.
class TMetaContrainte : public TObjet {
  KORVO_CLASSE(TMetaContrainte, TObjet)
 public:
  virtual TypeListeContraintes GenererContraintes(TContexteEval& AContexte) = 0;

 protected:
  static void AjouterContrainte(TypeListeContraintes& AListe, std::unique_ptr<TContrainte> AContrainte) {
    AListe.push_back(std::move(AContrainte));
  }
};

// Prepares a master context before every evaluation, used through its class descriptor (created, applied, freed).
class TInitialiseurContexte : public TObjet {
  KORVO_CLASSE(TInitialiseurContexte, TObjet)
 public:
  virtual void Appliquer(TContexteMaster& AContexte) = 0;
};

}  // namespace korvo
