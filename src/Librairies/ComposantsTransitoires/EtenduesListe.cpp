#include "Librairies/ComposantsTransitoires/EtenduesListe.h"

#include <algorithm>

#include "Librairies/ComposantsTransitoires/TypesListe.h"

namespace korvo {

void VerifierChangementEtendues(int64_t AIndex, int64_t ANombre, int64_t ACompte) {
  if (AIndex < 0 || AIndex > ACompte) ErreurListe(Grilles_RS_IndexHorsLimites);
  const int64_t apres = ACompte + ANombre;
  if (apres < 0 || (ANombre < 0 && AIndex - ANombre > ACompte)) ErreurListe(Grilles_RS_TropSupprimees);
  if (apres > kNombreMaxEtendues) ErreurListe(Grilles_RS_TropGrande);
}

void TEtenduesListe::Definir(int32_t AIndex, int32_t AValeur, int32_t ANombre, int32_t ADefaut) {
  if (F.empty()) {
    VerifierChangementEtendues(0, ANombre, 0);
    F.assign(static_cast<size_t>(ANombre) + 1, ADefaut);
    F[0] = ANombre;
  }
  if (AIndex >= 0 && AIndex < Nombre()) F[static_cast<size_t>(AIndex) + 1] = AValeur;
}

void TEtenduesListe::Redimensionner(int32_t ANombre, int32_t ADefaut) {
  if (F.empty()) return;
  VerifierChangementEtendues(0, ANombre, 0);
  F.resize(static_cast<size_t>(ANombre) + 1, ADefaut);
  F[0] = ANombre;
}

void TEtenduesListe::InsererOuSupprimer(int32_t AIndex, int32_t ANombre, int32_t ACompte, int32_t ADefaut) {
  VerifierChangementEtendues(AIndex, ANombre, ACompte);
  if (F.empty()) {
    F.assign(static_cast<size_t>(ACompte) + 1, ADefaut);
    F[0] = ACompte;
  } else if (Nombre() != ACompte) {
    Redimensionner(ACompte, ADefaut);
  }
  const auto debut = F.begin() + 1 + AIndex;
  if (ANombre > 0)
    F.insert(debut, static_cast<size_t>(ANombre), ADefaut);
  else if (ANombre < 0)
    F.erase(debut, debut - ANombre);
  F[0] = ACompte + ANombre;
}

void TEtenduesListe::Deplacer(int32_t AOrigine, int32_t ADestination) {
  const int32_t n = Nombre();
  if (AOrigine < 0 || ADestination < 0 || AOrigine >= n || ADestination >= n || AOrigine == ADestination) return;
  const auto o = F.begin() + 1 + AOrigine;
  const auto d = F.begin() + 1 + ADestination;
  if (AOrigine < ADestination)
    std::rotate(o, o + 1, d + 1);
  else
    std::rotate(d, o, o + 1);
}

}  // namespace korvo
