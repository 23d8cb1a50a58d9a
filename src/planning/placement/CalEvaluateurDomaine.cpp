#include "planning/placement/CalEvaluateurDomaine.h"

#include "Librairies/Conteneurs/MethodesMathematique.h"
#include "planning/placement/CalEvaluation.h"

namespace korvo {

TEvaluateurDomainePossibilite::TEvaluateurDomainePossibilite(TEvaluation& AEval)
    : FEval(AEval), FDiag(AEval.CreerDiagnosticPlace()), FCategorieNonForcable(FDiag->CategorieNonForcable()) {
  FEvalSemaine.fill(CategorieNonEvaluee);
}

TEvaluateurDomainePossibilite::~TEvaluateurDomainePossibilite() = default;

void TEvaluateurDomainePossibilite::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) {
  FMeilleure = CategorieNonEvaluee;
  FDiag->Recreer(ADomaine);
  FEvalSemaine.fill(CategorieNonEvaluee);
  FEval.GetDiagnosticPlace(ACoord, *FDiag, false);
  FDiag->CategoriserSemaines(ADomaine, FEvalSemaine);
}

TypeCategorieSymptome TEvaluateurDomainePossibilite::CategorieSemaine(int32_t ASemaine) {
  if (ASemaine < 1 || ASemaine > NombreSemainesAnnee) return FDiag->CategoriserSymptomesSemaine(ASemaine);
  TypeCategorieSymptome& c = FEvalSemaine[static_cast<size_t>(ASemaine)];
  if (c == CategorieNonEvaluee) c = FDiag->CategoriserSymptomesSemaine(ASemaine);
  return c;
}

void TEvaluateurDomainePossibilite::ContribuerSemaine(int32_t ASemaine, TypeValeurSemaine& AValeur) {
  const TypeCategorieSymptome c = CategorieSemaine(ASemaine);
  if (c > AValeur.Categorie) {
    AValeur.Categorie = c;
    AValeur.ValReduite = 0;
  }
}

void TEvaluateurDomainePossibilite::ContribuerSemaines(const TypeDomaine& ADomaine, TypeValeursSemaines& AValeurs) {
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    const TypeCategorieSymptome c = CategorieSemaine(w);
    TypeValeurSemaine& v = AValeurs[static_cast<size_t>(w)];
    if (c > v.Categorie) {
      v.Categorie = c;
      v.ValReduite = 0;
    }
  });
}

TypeAcceptationSemaine TEvaluateurDomainePossibilite::AccepterSemaine(int32_t ASemaine, bool, const TypeDomaine&) {
  const TypeCategorieSymptome c = CategorieSemaine(ASemaine);
  const bool nonForcable = c >= FCategorieNonForcable;
  if (FMeilleure == CategorieNonEvaluee) {
    if (nonForcable) return TypeAcceptationSemaine::cSemaineRefusee;
    FMeilleure = c;
    return TypeAcceptationSemaine::cSemaineAcceptee;
  }
  if (c == FMeilleure) return TypeAcceptationSemaine::cSemaineAcceptee;
  return nonForcable ? TypeAcceptationSemaine::cSemaineRefusee : TypeAcceptationSemaine::cSemaineRefuseeSaturation;
}

void TEvaluateurDomaineMeilleurePlace::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) {
  FValeurParSemaine = FEvaluation.ValeursParSemaine(ACoord, ADomaine);
}

void TEvaluateurDomaineMeilleurePlace::ContribuerSemaine(int32_t ASemaine, TypeValeurSemaine& AValeur) {
  if (ASemaine >= 1 && ASemaine <= NombreSemainesAnnee)
    TMethodesMathematique::IncrementerSansDebordement(AValeur.ValReduite,
                                                      FValeurParSemaine[static_cast<size_t>(ASemaine - 1)]);
}

void TEvaluateurDomaineMeilleurePlace::ContribuerSemaines(const TypeDomaine& ADomaine, TypeValeursSemaines& AValeurs) {
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    TMethodesMathematique::IncrementerSansDebordement(AValeurs[static_cast<size_t>(w)].ValReduite,
                                                      FValeurParSemaine[static_cast<size_t>(w - 1)]);
  });
}

TypeAcceptationSemaine TEvaluateurDomaineMobile::AccepterSemaine(int32_t, bool, const TypeDomaine& ADomaineSupp) {
  const int32_t n = ADomaineSupp.NombreSemaines();
  if (n == FNbSemaines) return TypeAcceptationSemaine::cSemaineRefuseeSaturation;
  return n > FNbSemaines ? TypeAcceptationSemaine::cSemaineRefusee : TypeAcceptationSemaine::cSemaineAcceptee;
}

}  // namespace korvo
