#include "planning/placement/TableauDomaine.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

TTableauDomaine::TTableauDomaine(int32_t ANombreIndices)
    : FTabDomaines(static_cast<size_t>(std::max(ANombreIndices, 0)), DomaineVide) {}

size_t TTableauDomaine::Position(int64_t AIndice) const {
  if (AIndice < 0 || AIndice >= GetCount()) ErreurEtendue();
  return static_cast<size_t>(AIndice);
}

void TTableauDomaine::Vider() { Initialiser(DomaineVide); }

void TTableauDomaine::Initialiser(const TypeDomaine& AValeurInitiale) {
  std::fill(FTabDomaines.begin(), FTabDomaines.end(), AValeurInitiale);
}

void TTableauDomaine::Copier(const TTableauDomaine& ATableauDomaine) {
  const size_t n = std::min(FTabDomaines.size(), ATableauDomaine.FTabDomaines.size());
  std::copy_n(ATableauDomaine.FTabDomaines.begin(), n, FTabDomaines.begin());
}

void TTableauDomaine::Copier(const TTableauDomaine& ATableauDomaine, const TypeDomaine& ADomaine) {
  const size_t n = std::min(FTabDomaines.size(), ATableauDomaine.FTabDomaines.size());
  for (size_t i = 0; i < n; ++i) FTabDomaines[i] = ATableauDomaine.FTabDomaines[i] * ADomaine;
}

void TTableauDomaine::Inverser() {
  for (TypeDomaine& d : FTabDomaines) d = DomaineAnneeComplete - d;
}

void TTableauDomaine::Ajouter(int32_t ASemaine, int32_t AIndice) {
  FTabDomaines[Position(AIndice)].AjouterSemaine(ASemaine);
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine, int32_t AIndice) {
  FTabDomaines[Position(AIndice)].AjouterDomaine(ADomaine);
}

void TTableauDomaine::Ajouter(int32_t ASemaine, TTableauOuvert<uint32_t> AIndices) {
  for (uint32_t i : AIndices) FTabDomaines[Position(i)].AjouterSemaine(ASemaine);
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine, TTableauOuvert<uint32_t> AIndices) {
  if (ADomaine.EstVide()) return;
  for (uint32_t i : AIndices) FTabDomaines[Position(i)].AjouterDomaine(ADomaine);
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine) {
  for (TypeDomaine& d : FTabDomaines) d.AjouterDomaine(ADomaine);
}

void TTableauDomaine::Enlever(const TTableauDomaine& ATableauDomaines) {
  const size_t n = std::min(FTabDomaines.size(), ATableauDomaines.FTabDomaines.size());
  for (size_t i = 0; i < n; ++i) FTabDomaines[i].EnleverDomaine(ATableauDomaines.FTabDomaines[i]);
}

void TTableauDomaine::Enlever(int32_t ASemaine, int32_t AIndice) {
  FTabDomaines[Position(AIndice)].EnleverSemaine(ASemaine);
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine, int32_t AIndice) {
  FTabDomaines[Position(AIndice)].EnleverDomaine(ADomaine);
}

void TTableauDomaine::Enlever(int32_t ASemaine, TTableauOuvert<uint32_t> AIndices) {
  for (uint32_t i : AIndices) FTabDomaines[Position(i)].EnleverSemaine(ASemaine);
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine, TTableauOuvert<uint32_t> AIndices) {
  if (ADomaine.EstVide()) return;
  for (uint32_t i : AIndices) FTabDomaines[Position(i)].EnleverDomaine(ADomaine);
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine) {
  for (TypeDomaine& d : FTabDomaines) d.EnleverDomaine(ADomaine);
}

void TTableauDomaine::CalculerIntersection(const TTableauDomaine& ATableauDomaines) {
  const size_t n = std::min(FTabDomaines.size(), ATableauDomaines.FTabDomaines.size());
  for (size_t i = 0; i < n; ++i) FTabDomaines[i].Intersecter(ATableauDomaines.FTabDomaines[i]);
}

TypeEnsembleCardinal TTableauDomaine::IndicesDeLaSemaine(int32_t ASemaine) const {
  TypeEnsembleCardinal resultat;
  for (size_t i = 0; i < FTabDomaines.size(); ++i)
    if (FTabDomaines[i].Contient(ASemaine)) resultat.Add(static_cast<uint32_t>(i));
  return resultat;
}

TypeEnsembleCardinal TTableauDomaine::IndicesAuDomaine(const TypeDomaine& ADomaine) const {
  TypeEnsembleCardinal resultat;
  if (ADomaine.EstVide()) return resultat;
  for (size_t i = 0; i < FTabDomaines.size(); ++i)
    if (!FTabDomaines[i].EstDisjoint(ADomaine)) resultat.Add(static_cast<uint32_t>(i));
  return resultat;
}

TypeDomaine TTableauDomaine::DomaineAuxIndices(TTableauOuvert<uint32_t> AIndices) const {
  TypeDomaine resultat;
  for (uint32_t i : AIndices) resultat.AjouterDomaine(FTabDomaines[Position(i)]);
  return resultat;
}

TypeDomaine TTableauDomaine::DomaineSansIndice() const {
  TypeDomaine resultat = DomaineAnneeComplete;
  for (const TypeDomaine& d : FTabDomaines) {
    resultat.EnleverDomaine(d);
    if (resultat.EstVide()) break;
  }
  return resultat;
}

TypeDomaine TTableauDomaine::IntersectionElements() const {
  TypeDomaine resultat = DomaineAnneeComplete;
  for (const TypeDomaine& d : FTabDomaines) {
    resultat.Intersecter(d);
    if (resultat.EstVide()) break;
  }
  return resultat;
}

}  // namespace korvo
