#include "planning/evaluation/EvaluationCours.h"

#include <algorithm>
#include <cstdlib>

#include "planning/placement/CalSemaines.h"
#include "planning/placement/DiagnosticPlaceCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_DemiPension.h"

namespace korvo {

namespace {

// FNbSemainesMobiles for the duration of a call, put back to 0 on every path.
class TSemainesMobilesPendant {
 public:
  TSemainesMobilesPendant(int32_t& AChamp, int32_t AValeur) : FChamp(AChamp) { FChamp = AValeur; }
  ~TSemainesMobilesPendant() { FChamp = 0; }
  TSemainesMobilesPendant(const TSemainesMobilesPendant&) = delete;
  TSemainesMobilesPendant& operator=(const TSemainesMobilesPendant&) = delete;

 private:
  int32_t& FChamp;
};

// The place values kept by coordinate for the duration of a call, dropped on every path.
class TValeursEnCachePendant {
 public:
  TValeursEnCachePendant(bool& AEnCache, TypeCoordGrille& ACoord) : FEnCache(AEnCache), FCoord(ACoord) {
    FEnCache = true;
    FCoord = CoordHorsGrille();
  }
  ~TValeursEnCachePendant() {
    FEnCache = false;
    FCoord = CoordHorsGrille();
  }
  TValeursEnCachePendant(const TValeursEnCachePendant&) = delete;
  TValeursEnCachePendant& operator=(const TValeursEnCachePendant&) = delete;

 private:
  bool& FEnCache;
  TypeCoordGrille& FCoord;
};

// A start coordinate in the best-place search, its fields in comparison order.
struct TypeCandidatPlace {
  bool Force = true;
  int32_t NbSemaines = 0;
  int64_t Total = 0;
  int32_t Priorite = 0;
  int32_t DistanceDemiPension = 0;
  bool TotalCalcule = false;
  TypeCoordGrille Coord = CoordHorsGrille();
  TypeDomaine Domaine;
};

bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == TjsPose || AEtat == Pose; }

}  // namespace

TEvaluationCours::TEvaluationCours(std::unique_ptr<TContexteEvalCours> AContexte, bool APourPlacementManuel)
    : TEvaluation(std::move(AContexte)),
      FPourPlacementManuel(APourPlacementManuel),
      FValeurPlace(std::make_unique<TValeurPlaceCours>()) {}

std::unique_ptr<TValeurPlace> TEvaluationCours::CreerValeurPlace() { return std::make_unique<TValeurPlaceCours>(); }

std::unique_ptr<TDiagnosticPlace> TEvaluationCours::CreerDiagnosticPlace() {
  return std::make_unique<TDiagnosticPlaceCours>(Contexte().DomaineEvalue(), FPourPlacementManuel);
}

TypeEvaluateursDomaines TEvaluationCours::EvaluateursDomainesDeBase() {
  TypeEvaluateursDomaines evaluateurs = TEvaluation::EvaluateursDomainesDeBase();
  const TypeCours& cours = ContexteCours().ContenuCoursEvalue();
  if (cours.CoursMobile) {
    const int32_t n =
        FNbSemainesMobiles != 0 ? std::min(FNbSemainesMobiles, cours.NombreSemaines) : cours.NombreSemaines;
    evaluateurs.push_back(std::make_unique<TEvaluateurDomaineMobile>(n));
    evaluateurs.push_back(std::make_unique<TEvaluateurDomaineMeilleurePlace>(*this));
  }
  return evaluateurs;
}

TypeIntegerParSemaine TEvaluationCours::ValeursParSemaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) {
  if (!FValeursEnCache || ACoord != FCoordValeurs) {
    GetValeurPlace(ACoord, *FValeurPlace, false);
    FCoordValeurs = FValeursEnCache ? ACoord : CoordHorsGrille();
  }
  return FValeurPlace->EstimerAncienneValeur(ADomaine);
}

int32_t TEvaluationCours::DistanceDemiPension(const TypeCoordGrille& ACoord) const {
  const TParametresDemiPension* dp = ContexteCours().MasterZK().Base().ParametresDemiPension;
  if (!dp || !dp->GetRegroupementAutourDP()) return ACoord.Horaire;
  const int32_t p = dp->GetPlaceDemiJournee();
  return std::min(std::abs(p - ACoord.Horaire), std::abs(p - (ACoord.Horaire + Contexte().DureeEvaluee())));
}

bool TEvaluationCours::MeilleurePlaceCours(const TypeDomaine& ADomaine, int32_t ANombreSeances, bool AAvecDomaineResidu,
                                           const TypeEnsembleCardinal& APlacesPrioritaires,
                                           TypeCoordGrille& AMeilleureCoord, TypeDomaine& AMeilleurDomaine,
                                           TypeDomaineParPlace& ADomaineParCoord,
                                           TypeDomaineParPlace& ADomaineImpossibleParCoord,
                                           TypeTrucParPlace<TypeCategorieSymptome>& ACategorieParCoord,
                                           TIntegerParSemaineParPlace* AValeursDetaillees) {
  TypeCandidatPlace meilleur;
  meilleur.DistanceDemiPension = Contexte().GrilleMaster().FNbHoraires;
  const TSemainesMobilesPendant mobiles(FNbSemainesMobiles, ANombreSeances);
  const TValeursEnCachePendant valeurs(FValeursEnCache, FCoordValeurs);
  const TContexteMaster& master = *Contexte().ContexteMaster();
  const TypeCoordGrille actuelle =
      master.PlaceEnCoord(static_cast<uint32_t>(ContexteCours().ContenuCoursEvalue().Place));
  const bool coordActuelleValide = actuelle != CoordHorsGrille();

  // The candidate's total over its weeks, computed once, its values per week left in AValeurs. The values of the
  // coordinate being examined are kept for AValeursDetaillees; the best one's are not needed once it has its total.
  TypeIntegerParSemaine valeursCandidat{}, valeursMeilleur{};
  const auto calculerTotal = [this](TypeCandidatPlace& ACandidat, TypeIntegerParSemaine& AValeurs) {
    if (ACandidat.TotalCalcule) return;
    AValeurs = ValeursParSemaine(ACandidat.Coord, ACandidat.Domaine);
    ACandidat.Total = 0;
    PourChaqueSemaine(ACandidat.Domaine, [&](int32_t w) { ACandidat.Total += AValeurs[static_cast<size_t>(w - 1)]; });
    ACandidat.TotalCalcule = true;
  };
  // C (the coordinate examined) beats B (the best so far) only when strictly better.
  const auto meilleurQue = [&](TypeCandidatPlace& C, TypeCandidatPlace& B) {
    if (C.Force != B.Force) return !C.Force;
    if (C.NbSemaines != B.NbSemaines) return C.NbSemaines > B.NbSemaines;
    calculerTotal(C, valeursCandidat);
    calculerTotal(B, valeursMeilleur);
    if (C.Total != B.Total) return C.Total > B.Total;
    if (C.Priorite != B.Priorite) return C.Priorite > B.Priorite;
    return C.DistanceDemiPension < B.DistanceDemiPension;
  };

  if (!ADomaine.EstVide()) {
    for (const TypeCoordGrille& c : TIterateurGrille(Contexte().GrilleEval())) {
      TypeDomaine impossibles;
      TypeCategoriesSymptomes categories;
      TypeDomaine semaines = MeilleurDomaine(c, ADomaine, false, impossibles, categories);
      if (AAvecDomaineResidu && !semaines.EstVide() && coordActuelleValide &&
          semaines.NombreSemaines() < ANombreSeances) {
        categories = {};
        semaines = MeilleurDomaine(c, ADomaine, true, impossibles, categories);
      }
      ADomaineParCoord.Set(c, semaines);
      ADomaineImpossibleParCoord.Set(c, impossibles);
      TypeCandidatPlace candidat;
      candidat.Force = !semaines.EstDisjoint(impossibles);
      candidat.NbSemaines = semaines.NombreSemaines();
      const uint32_t place = master.CoordEnPlace(c);
      candidat.Priorite = APlacesPrioritaires.Contains(place) ? 2 : (c == actuelle ? 1 : 0);
      candidat.DistanceDemiPension = DistanceDemiPension(c);
      candidat.Coord = c;
      candidat.Domaine = semaines;
      if (meilleurQue(candidat, meilleur)) meilleur = candidat;
      if (AValeursDetaillees) {
        calculerTotal(candidat, valeursCandidat);
        AValeursDetaillees->SetVals(c, valeursCandidat);
      }
      ACategorieParCoord.Set(c, categories.PlusHaute());
    }
  }
  const bool resultat = !meilleur.Domaine.EstVide() && !meilleur.Force;
  AMeilleureCoord = meilleur.Force ? CoordHorsGrille() : meilleur.Coord;
  AMeilleurDomaine = meilleur.Domaine;
  return resultat;
}

bool TEvaluationCours::MeilleurePlaceCours(const TypeDomaine& ADomaine, int32_t ANombreSeances,
                                           const TypeEnsembleCardinal& APlacesPrioritaires,
                                           TypeCoordGrille& AMeilleureCoord, TypeDomaine& AMeilleurDomaine) {
  TypeDomaineParPlace parCoord, impossiblesParCoord;
  TypeTrucParPlace<TypeCategorieSymptome> categoriesParCoord;
  parCoord.Init(TypeGrille());
  impossiblesParCoord.Init(TypeGrille());
  categoriesParCoord.Init(TypeGrille());
  return MeilleurePlaceCours(ADomaine, ANombreSeances, false, APlacesPrioritaires, AMeilleureCoord, AMeilleurDomaine,
                             parCoord, impossiblesParCoord, categoriesParCoord, nullptr);
}

bool TEvaluationCours::NbSeancesPlacables(const TypeDomaine& ADomaine, int32_t ANombreSeances,
                                          int32_t& APlacablesMemePlace, int32_t& APlacablesTotal) {
  APlacablesMemePlace = 0;
  APlacablesTotal = 0;
  if (ADomaine.EstVide()) return true;
  const bool interSemaine = AvecContrainteDeCategorie(TypeCategorieContrainte::cCategorieContrainteInterSemaine);
  const TypeCours& cours = ContexteCours().ContenuCoursEvalue();
  const bool place = EstPlace(cours.Etat);
  const bool superposable = cours.Fractionnement == Superposable;
  const TSemainesMobilesPendant mobiles(FNbSemainesMobiles, ANombreSeances);
  TypeDomaine placables;
  for (const TypeCoordGrille& c : TIterateurGrille(Contexte().GrilleEval())) {
    TypeDomaine impossibles;
    TypeCategoriesSymptomes categories;
    TypeDomaine semaines = MeilleurDomaine(c, ADomaine, false, impossibles, categories) - impossibles;
    if (interSemaine && place && !semaines.EstVide() && semaines.NombreSemaines() < ANombreSeances)
      semaines = MeilleurDomaine(c, ADomaine, true, impossibles, categories) - impossibles;
    const int32_t n = semaines.NombreSemaines();
    if (n > APlacablesMemePlace) {
      APlacablesMemePlace = n;
      if (interSemaine) placables = semaines;
    }
    if (!interSemaine) placables.AjouterDomaine(semaines);
  }
  const int32_t total = placables.NombreSemaines();
  APlacablesTotal = std::min(total, ANombreSeances);
  return !(total > 0 && total < ANombreSeances && (superposable || interSemaine));
}

}  // namespace korvo
