#include "planning/evaluation/EvalRess.h"

#include <algorithm>

#include "planning/placement/CalSemaines.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/ParametresZK_Temps.h"

namespace korvo {

namespace {
size_t S(int32_t ASemaine) { return static_cast<size_t>(ASemaine - 1); }
}  // namespace

TEvalRess::TEvalRess(const TParametresTemps& ATemps, const TParametresDemiPension& ADemiPension,
                     TRecycleurZones* ARecycleur)
    : FNombre(std::max(ATemps.NombrePlacesSemaine(), 0)),
      FPlacesParJour(std::max(ATemps.GetPlacesParJour(), 1)),
      FTable(static_cast<size_t>(FNombre), ARecycleur) {
  std::vector<int32_t> offerts{0};
  if (ADemiPension.GetActivation()) {
    offerts.push_back(static_cast<int32_t>(ADemiPension.GetDebut()));
    offerts.push_back(static_cast<int32_t>(ADemiPension.GetFin()));
  } else {
    offerts.push_back(ADemiPension.GetPlaceDemiJournee());
  }
  offerts.push_back(FPlacesParJour);
  for (int32_t v : offerts) {
    if (!FBreaks.empty() && v <= FBreaks.back()) continue;
    if (!FBreaks.empty()) FMaxTrou = std::max(FMaxTrou, v - FBreaks.back());
    FBreaks.push_back(v);
  }
}

void TEvalRess::Initialiser(TypeGenreRessource AGenreRessource) {
  FGenreRessource = AGenreRessource;
  FCacheValide = false;
  std::fill(FTable.begin(), FTable.end(), TypeEvalRessPlace{});
  const int32_t parJour = std::min(FPlacesParJour, FNombre);
  size_t prochain = 0;
  int32_t c = 0, longueur = 0;
  for (int32_t s = 0; s < parJour; ++s) {
    if (prochain < FBreaks.size() && s == FBreaks[prochain]) {
      const int32_t suivant = prochain + 1 < FBreaks.size() ? FBreaks[prochain + 1] : FPlacesParJour;
      longueur = suivant - s - 1;
      c = 0;
      ++prochain;
    }
    TypeEvalRessPlace& r = FTable[static_cast<size_t>(s)];
    r.LibresAvant.fill(static_cast<uint8_t>(c));
    r.LibresApres.fill(static_cast<uint8_t>(std::max(longueur - c, 0)));
    ++c;
  }
  for (int32_t jour = 1; jour * FPlacesParJour < FNombre; ++jour)
    std::copy_n(FTable.begin(), parJour, FTable.begin() + jour * FPlacesParJour);
}

void TEvalRess::AjouterIndisponibilite(int32_t APlaceDebut, int32_t APlaceFin, const TypeDomaine& ADomaineAjout) {
  MettreAJour(APlaceDebut, APlaceFin, ADomaineAjout, false);
}

void TEvalRess::AjouterCousin(int32_t APlaceDebut, int32_t ADuree, const TypeDomaine& ADomaineAjout) {
  MettreAJour(APlaceDebut, APlaceDebut + ADuree - 1, ADomaineAjout, true);
}

// The gap of a place to a course counts only the places between them that are not unavailable that week, so that
// unavailabilities and courses may be added in either order.
void TEvalRess::MettreAJour(int32_t ADebut, int32_t AFin, const TypeDomaine& ADomaine, bool ACousin) {
  ADebut = std::max(ADebut, 0);
  AFin = std::min(AFin, FNombre - 1);
  if (ADebut > AFin || ADomaine.EstVide()) return;
  FCacheValide = false;
  const int32_t jourDebut = ADebut / FPlacesParJour, jourFin = AFin / FPlacesParJour;
  const int32_t n = std::min(AFin, jourDebut * FPlacesParJour + FPlacesParJour - 1) - ADebut + 1;

  // Left pass: the places before the range on its first day.
  Passe(ADebut - 1, jourDebut * FPlacesParJour - 1, -1, ADomaine, ACousin, n);
  // The range itself.
  for (int32_t p = ADebut; p <= AFin; ++p) {
    TypeEvalRessPlace& r = FTable[static_cast<size_t>(p)];
    PourChaqueSemaine(ADomaine, [&](int32_t w) { r.LibresAvant[S(w)] = r.LibresApres[S(w)] = 0; });
    if (ACousin) {
      r.CousinAvant.AjouterDomaine(ADomaine);
      r.CousinApres.AjouterDomaine(ADomaine);
    } else {
      r.Indisponible.AjouterDomaine(ADomaine);
    }
  }
  // Right pass: the places after the range on its last day; an unavailability begun on an earlier day counts its
  // part within this one.
  const int32_t nFin = jourFin > jourDebut ? AFin - jourFin * FPlacesParJour + 1 : n;
  Passe(AFin + 1, std::min(jourFin * FPlacesParJour + FPlacesParJour, FNombre), 1, ADomaine, ACousin, nFin);
}

void TEvalRess::Passe(int32_t ADepart, int32_t AArret, int32_t APas, const TypeDomaine& ADomaine, bool ACousin,
                      int32_t ALongueur) {
  // Going left the counters after a place and the courses before it matter; going right the reverse.
  const bool gauche = APas < 0;
  auto libres = gauche ? &TypeEvalRessPlace::LibresApres : &TypeEvalRessPlace::LibresAvant;
  auto cousinCote = gauche ? &TypeEvalRessPlace::CousinAvant : &TypeEvalRessPlace::CousinApres;
  auto cousinVers = gauche ? &TypeEvalRessPlace::CousinApres : &TypeEvalRessPlace::CousinAvant;
  TypeDomaine P = ADomaine, G = ADomaine, Pc = ACousin ? ADomaine : TypeDomaine();
  std::array<int32_t, 52> indisposEntre{};
  for (int32_t q = ADepart, k = 0; q != AArret; q += APas, ++k) {
    if (P.EstVide() && G.EstVide() && Pc.EstVide()) break;
    if (k > 0)
      PourChaqueSemaine(FTable[static_cast<size_t>(q - APas)].Indisponible, [&](int32_t w) { ++indisposEntre[S(w)]; });
    TypeEvalRessPlace& r = FTable[static_cast<size_t>(q)];
    auto& l = r.*libres;
    PourChaqueSemaine(P, [&](int32_t w) {
      if (l[S(w)] != 0)
        l[S(w)] = static_cast<uint8_t>(k);
      else
        P.EnleverSemaine(w);
    });
    G.EnleverDomaine(r.*cousinCote);
    if (ACousin) {
      PourChaqueSemaine(G, [&](int32_t w) { r.Ecart[S(w)] = static_cast<uint8_t>(k - indisposEntre[S(w)]); });
      Pc.EnleverDomaine(r.*cousinVers);
      (r.*cousinVers).AjouterDomaine(Pc);
    } else {
      PourChaqueSemaine(G, [&](int32_t w) {
        r.Ecart[S(w)] = r.Ecart[S(w)] > ALongueur ? static_cast<uint8_t>(r.Ecart[S(w)] - ALongueur) : 0;
      });
    }
  }
}

TEvalRess::TCle TEvalRess::CleDeLaPlace(int32_t APlace, int32_t ADuree,
                                        const TypePonderationsCalculateur& APonderations) const {
  using G = TypeGenrePonderationCalculateur;
  TCle cle;
  cle.Place = APlace;
  cle.Duree = ADuree;
  cle.Trou = FGenreRessource == Professeur ? APonderations[G::TrouProf] : APonderations[G::TrouClasse];
  cle.Regroupement = APonderations[G::Regroupement];
  cle.DemiHeureStupide = APonderations[G::DemiHeureStupide];
  return cle;
}

int32_t TEvalRess::Calculer(const TCle& ACle) const {
  const int32_t ADuree = ACle.Duree;
  const int64_t T = ACle.Trou, regroupement = ACle.Regroupement;
  int64_t R = (ACle.Place % FPlacesParJour) % 2 == 1 && ADuree % 2 == 0 ? 100 * int64_t{ACle.DemiHeureStupide} : 0;
  if (ACle.D0 && ACle.D1) {
    R -= T * ADuree * 100;
  } else {
    const int64_t g = ACle.B1, h = ACle.B2, l = ACle.B3;
    const int64_t u = h + l + 1;
    int64_t m = l - ADuree + 1, o = 0;
    if (m < 0) {
      m = ACle.B3Fin;
      o = ACle.B2Fin + ACle.B3Fin + 1;
    }
    if (ACle.D0)
      R += T * g * 100 + (m * m - u * u - o * o) * regroupement;
    else if (ACle.D1)
      R += T * (g - ADuree + 1) * 100 + (h * h - u * u - o * o) * regroupement;
    else
      R += (h * h + m * m - u * u - o * o - 100) * regroupement;
  }
  if (R > 32767) R = 32766;
  if (R < -32767) R = -32766;
  return static_cast<int32_t>(R);
}

int32_t TEvalRess::ValeurDeLaPlace(int32_t APlace, int32_t ASemaine, const TypePonderationsCalculateur& APonderations,
                                   int32_t ADuree) {
  if (APlace < 0 || APlace >= FNombre || ASemaine < 1 || ASemaine > 52) return 0;
  const TypeEvalRessPlace& r = FTable[static_cast<size_t>(APlace)];
  const size_t w = S(ASemaine);
  const int32_t placeFin = APlace + ADuree - 1;
  const TypeEvalRessPlace* fin = placeFin >= 0 && placeFin < FNombre ? &FTable[static_cast<size_t>(placeFin)] : nullptr;
  TCle cle = CleDeLaPlace(APlace, ADuree, APonderations);
  cle.D0 = r.CousinAvant.Contient(ASemaine);
  cle.D1 = r.CousinApres.Contient(ASemaine);
  cle.B1 = r.Ecart[w];
  cle.B2 = r.LibresAvant[w];
  cle.B3 = r.LibresApres[w];
  cle.B2Fin = fin ? fin->LibresAvant[w] : 0;
  cle.B3Fin = fin ? fin->LibresApres[w] : 0;
  if (FCacheValide && cle == FCle) return FResultat;
  FCle = cle;
  FResultat = Calculer(cle);
  FCacheValide = true;
  return FResultat;
}

void TEvalRess::ValeursDeLaPlace(int32_t APlace, const TypeDomaine& ADomaine,
                                 const TypePonderationsCalculateur& APonderations, int32_t ADuree,
                                 TypeIntegerParSemaine& AValeurs) const {
  if (APlace < 0 || APlace >= FNombre) {
    PourChaqueSemaine(ADomaine, [&](int32_t w) { AValeurs[S(w)] = 0; });
    return;
  }
  const TypeEvalRessPlace& r = FTable[static_cast<size_t>(APlace)];
  const int32_t placeFin = APlace + ADuree - 1;
  const TypeEvalRessPlace* fin = placeFin >= 0 && placeFin < FNombre ? &FTable[static_cast<size_t>(placeFin)] : nullptr;
  TCle cle = CleDeLaPlace(APlace, ADuree, APonderations);
  const uint64_t avant = r.CousinAvant.Valeur(), apres = r.CousinApres.Valeur();
  // A week's counters in one number (bit 63 never set): a week like the one before keeps its score.
  uint64_t precedent = ~uint64_t{0};
  int32_t valeur = 0;
  PourChaqueSemaine(ADomaine, [&](int32_t semaine) {
    const size_t w = S(semaine);
    const uint64_t etat = ((avant >> semaine) & 1u) | (((apres >> semaine) & 1u) << 1) | (uint64_t{r.Ecart[w]} << 8) |
                          (uint64_t{r.LibresAvant[w]} << 16) | (uint64_t{r.LibresApres[w]} << 24) |
                          (fin ? uint64_t{fin->LibresAvant[w]} << 32 : 0) |
                          (fin ? uint64_t{fin->LibresApres[w]} << 40 : 0);
    if (etat != precedent) {
      precedent = etat;
      cle.D0 = (etat & 1u) != 0;
      cle.D1 = (etat & 2u) != 0;
      cle.B1 = r.Ecart[w];
      cle.B2 = r.LibresAvant[w];
      cle.B3 = r.LibresApres[w];
      cle.B2Fin = fin ? fin->LibresAvant[w] : 0;
      cle.B3Fin = fin ? fin->LibresApres[w] : 0;
      valeur = Calculer(cle);
    }
    AValeurs[w] = valeur;
  });
}

}  // namespace korvo
