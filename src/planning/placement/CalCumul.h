// Cumulation per place: what the fixed cousins of a resource add up, place by place and week by week (hours,
// course counts, bit masks of worked days), with the details of the contributions when a diagnosis must name the
// courses that caused it. Cumuls and details are zeroed objects of block allocators, freed together with their
// owner.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/placement/CalContexte.h"
#include "planning/placement/CalGrille.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/AllocateurParBloc.h"

namespace korvo {

// One contribution: the cousin, its weeks, and the amount (or the mask of a disjunction).
struct TDetailCumul {
  TDetailCumul* DetailSuivant = nullptr;
  TCousinage* Cousinage = nullptr;
  TypeDomaine Domaine;
  int32_t Contrib = 0;
};

// One sum for one place. It stays homogeneous while every contribution comes from a cousin resource that the
// evaluated resource covers, one other cousin resource excepted.
struct TCumul {
  TDetailCumul* RefPremierDetail = nullptr;  // most recent first
  TRessourceEvaluee* FRessource = nullptr;   // none once the cumul is not homogeneous
  TRessourceCousine* FRessourcePartielle = nullptr;
  int32_t CumulMax = 0;  // the largest per-week value reached; MaxInt after any disjunction
  TypeDomaine Domaine;   // the weeks that received a contribution
  TypeIntegerParSemaine CumulParSemaine{};
  int32_t NbElems = 0;

  // Adds AContribution on every week of ADomaine (nothing for 0 or no week).
  void Incrementer(TRessourceCousine* ACousine, const TypeDomaine& ADomaine, int32_t AContribution);
  // ORs AMasque into every week of ADomaine (nothing for 0 or no week).
  void Disjonction(TRessourceCousine* ACousine, const TypeDomaine& ADomaine, int32_t AMasque);
  // Adds another per-week sum over ADomaine, week by week where it is not 0.
  void Cumuler(TRessourceCousine* ACousine, const TypeIntegerParSemaine& ACumul, const TypeDomaine& ADomaine);
  // A copy of AModele's sums and homogeneity, without details.
  void SetCumul(const TCumul& AModele);
  bool Homogene() const { return NbElems == 0 || FRessource != nullptr; }
  // The weeks of ADomaine that received a contribution and whose value exceeds ASeuil.
  TypeDomaine DomaineDepassantSeuil(int32_t ASeuil, const TypeDomaine& ADomaine) const;
  void AjouterDetail(TDetailCumul* ADetail);

 private:
  friend class TCumuls;
  void NoterCousine(TRessourceCousine* ACousine, bool AToleree);
};

// One cousin's part in a day's cumul: its contribution over the weeks it has that day, and the weeks it keeps at one
// place of the day.
struct TPartCumul {
  TCousinage* Cousinage = nullptr;
  int32_t Contrib = 0;
  TypeDomaine Jour;
  TypeDomaine Place;
};

// A fixed number of cumuls, each created on first use.
class TCumuls : public TObjet {
  KORVO_CLASSE(TCumuls, TObjet)
 public:
  // With AAvecDetails, every contribution is recorded as a detail of its cumul. The blocks of cumuls and details
  // are taken from ARecycleur when given (it must outlive this table).
  TCumuls(int32_t ATaille, TRessourceEvaluee* ARessource, bool AAvecDetails = true,
          TRecycleurZones* ARecycleur = nullptr);
  ~TCumuls() override;

  int32_t Taille() const { return static_cast<int32_t>(FCumuls.size()); }
  bool AvecDetails() const { return FAvecDetails; }
  bool EstVide() const { return FEstVide; }
  // The cumul at a position, none when it was never used or the position is outside.
  TCumul* GetCumul(int32_t APosition) const;
  // Creates it when missing (none for a position outside); a shared position first gets its own copy.
  TCumul* GetOrCreateCumul(int32_t APosition);
  // A new cumul at no position, freed with the others: a model that positions then share.
  TCumul* NouveauCumul();
  // APosition reads ACumul itself (nothing for a position outside); a later write there copies it first.
  void Partager(int32_t APosition, TCumul* ACumul);
  // The cousin's contribution to a cumul of this table, with its detail when details are kept.
  void IncrementerCumul(TCumul& ACumul, TCousinage* ACousinage, int32_t AContribution, const TypeDomaine& ADomaine);
  // The cousin's contribution (or mask) over ADomaine, recorded as a detail when details are kept.
  void IncrementerCumul(int32_t APosition, TCousinage* ACousinage, int32_t AContribution, const TypeDomaine& ADomaine);
  void DisjonctionCumul(int32_t APosition, TCousinage* ACousinage, int32_t AMasque, const TypeDomaine& ADomaine);
  void DisjonctionCumul(TCumul& ACumul, TCousinage* ACousinage, int32_t AMasque, const TypeDomaine& ADomaine);
  // The cumul at APosition, unused so far, made as IncrementerCumul would make it from each part with weeks at the
  // place (its cousin, contribution and place weeks, in the order given), but taken from AJour, the same parts
  // added over their day weeks: the sums less what each part lacks at the place, the details shared up to the first
  // part that differs. False, with nothing done, when that cannot give the same cumul (a position outside or in
  // use, a negative contribution, a saturated sum, place weeks outside the day's, a day cumul or details that do
  // not match the parts): the caller then adds the parts one by one.
  bool DeduireCumul(int32_t APosition, const TCumul& AJour, const std::vector<TPartCumul>& AParts);

 private:
  void NoterDetail(TCumul& ACumul, TCousinage* ACousinage, int32_t AContribution, const TypeDomaine& ADomaine);

  bool FAvecDetails;
  TAllocateurObjets<TCumul> FAllocateurCumul;
  TAllocateurObjets<TDetailCumul> FAllocateurDetails;
  std::vector<TCumul*> FCumuls;
  std::vector<bool> FPartages;                    // the positions that read a shared cumul
  std::vector<const TDetailCumul*> FDetailsJour;  // DeduireCumul's day details, oldest first
  bool FEstVide = true;
  TRessourceEvaluee* FRessource;
};

// Cumuls addressed by the coordinates of a grid (row-major positions); a coordinate outside gives none or does
// nothing.
class TCumulParPlace : public TCumuls {
  KORVO_CLASSE(TCumulParPlace, TCumuls)
 public:
  TCumulParPlace(const TypeGrille& AGrille, TRessourceEvaluee* ARessource, bool AAvecDetails = true,
                 TRecycleurZones* ARecycleur = nullptr)
      : TCumuls(AGrille.NbCases(), ARessource, AAvecDetails, ARecycleur), FGrille(AGrille) {}
  const TypeGrille& Grille() const { return FGrille; }

  TCumul* GetCumul(const TypeCoordGrille& ACoord) const { return TCumuls::GetCumul(Position(ACoord)); }
  TCumul* GetOrCreateCumul(const TypeCoordGrille& ACoord) { return TCumuls::GetOrCreateCumul(Position(ACoord)); }
  void IncrementerCumul(const TypeCoordGrille& ACoord, TCousinage* ACousinage, int32_t AContribution,
                        const TypeDomaine& ADomaine) {
    TCumuls::IncrementerCumul(Position(ACoord), ACousinage, AContribution, ADomaine);
  }
  using TCumuls::DisjonctionCumul;
  using TCumuls::IncrementerCumul;
  void Partager(const TypeCoordGrille& ACoord, TCumul* ACumul) { TCumuls::Partager(Position(ACoord), ACumul); }
  bool DeduireCumul(const TypeCoordGrille& ACoord, const TCumul& AJour, const std::vector<TPartCumul>& AParts) {
    return TCumuls::DeduireCumul(Position(ACoord), AJour, AParts);
  }
  void DisjonctionCumul(const TypeCoordGrille& ACoord, TCousinage* ACousinage, int32_t AMasque,
                        const TypeDomaine& ADomaine) {
    TCumuls::DisjonctionCumul(Position(ACoord), ACousinage, AMasque, ADomaine);
  }

 private:
  int32_t Position(const TypeCoordGrille& ACoord) const {
    int32_t p;
    return FGrille._Lineariser(ACoord, p) ? p : -1;
  }
  TypeGrille FGrille;
};

}  // namespace korvo
