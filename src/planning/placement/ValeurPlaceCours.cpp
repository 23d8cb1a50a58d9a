#include "planning/placement/ValeurPlaceCours.h"

#include <limits>

#include "Librairies/Conteneurs/MethodesMathematique.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/placement/CalSemaines.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {
TValeurPlaceCours::TypeCoefs gCoefs{};

// Products and sums of values stay within the 32-bit range, saturating at its ends.
int32_t Produit(int32_t a, int32_t b) {
  const int64_t p = int64_t{a} * b;
  if (p > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (p < -std::numeric_limits<int32_t>::max()) return -std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(p);
}
void Ajouter(int32_t& v, int32_t increment) { TMethodesMathematique::IncrementerSansDebordement(v, increment); }
}  // namespace

void TValeurPlaceCours::DeclarerCoefs(int32_t ACoefVoeuCours, int32_t ACoefVoeuRessource, int32_t ACoefTD,
                                      int32_t ACoefRepulsionMatiere) {
  plateforme::VerifierThreadPrincipal();
  gCoefs[GVP_VoeuxRessource] = ACoefVoeuRessource;
  gCoefs[GVP_VoeuxCours] = ACoefVoeuCours;
  gCoefs[GVP_IndisposDuresRessource] = 0;
  gCoefs[GVP_IndisposDuresCours] = 0;
  gCoefs[GVP_NbTDMemeDuree] = ACoefTD;
  gCoefs[GVP_RepulsionMatiere] = ACoefRepulsionMatiere;
  gCoefs[GVP_AncienneValeurEvalRess] = 1;
  gCoefs[GVP_EstimationAncienneValeur] = 0;
}

const TValeurPlaceCours::TypeCoefs& TValeurPlaceCours::Coefs() { return gCoefs; }

void TValeurPlaceCours::AjouterValeur(int32_t AValeur, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine) {
  const int32_t estime = Produit(AValeur, gCoefs[AGenre]);
  TypeIntegerParSemaine& ligne = FValeurs[AGenre];
  TypeIntegerParSemaine& estimation = FValeurs[GVP_EstimationAncienneValeur];
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    Ajouter(ligne[static_cast<size_t>(w - 1)], AValeur);
    if (estime > 0) Ajouter(estimation[static_cast<size_t>(w - 1)], estime);
  });
}

void TValeurPlaceCours::AjouterValeurs(const TypeIntegerParSemaine& AValeurs, TypeGenreValPlace AGenre,
                                       const TypeDomaine& ADomaine) {
  const int32_t coef = gCoefs[AGenre];
  TypeIntegerParSemaine& ligne = FValeurs[AGenre];
  TypeIntegerParSemaine& estimation = FValeurs[GVP_EstimationAncienneValeur];
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    const size_t i = static_cast<size_t>(w - 1);
    Ajouter(ligne[i], AValeurs[i]);
    if (coef > 0) Ajouter(estimation[i], Produit(coef, AValeurs[i]));
  });
}

TypeIntegerParSemaine TValeurPlaceCours::EstimerAncienneValeur(const TypeDomaine&) const {
  return FValeurs[GVP_EstimationAncienneValeur];
}

int32_t TValeurPlaceCours::Comparer(const TValeurPlace& AVal1, const TValeurPlace& AVal2,
                                    const TypeDomaine& ADomaine) const {
  const auto* v1 = dynamic_cast<const TValeurPlaceCours*>(&AVal1);
  const auto* v2 = dynamic_cast<const TValeurPlaceCours*>(&AVal2);
  if (!v1 || !v2) throw EInvalidCast(ValeurPlaceCours_RS_TranstypageIncorrect);
  int32_t somme = 0;
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    const size_t i = static_cast<size_t>(w - 1);
    Ajouter(somme, v2->FValeurs[GVP_EstimationAncienneValeur][i]);
    Ajouter(somme, -v1->FValeurs[GVP_EstimationAncienneValeur][i]);
  });
  return somme;
}

}  // namespace korvo
