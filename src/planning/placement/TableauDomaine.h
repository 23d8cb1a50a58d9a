// TTableauDomaine: a fixed-length array of week sets addressed by a number (a place, a resource position), with
// set operations applied entry by entry.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/Conteneurs/StockageValeurs.h"
#include "Librairies/LibrairiesKorvo/Objet.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

// Entries are numbered from 0; an entry number outside the array raises ERangeError.
class TTableauDomaine : public TObjet {
  KORVO_CLASSE(TTableauDomaine, TObjet)
 public:
  explicit TTableauDomaine(int32_t ANombreIndices);

  int32_t GetCount() const { return static_cast<int32_t>(FTabDomaines.size()); }
  const TypeDomaine& GetDomaine(int32_t AIndice) const { return FTabDomaines[Position(AIndice)]; }
  void SetDomaine(int32_t AIndice, const TypeDomaine& AValeur) { FTabDomaines[Position(AIndice)] = AValeur; }

  void Vider();
  void Initialiser(const TypeDomaine& AValeurInitiale);
  // Entries 0 to min(lengths) - 1 copied (and intersected with ADomaine).
  void Copier(const TTableauDomaine& ATableauDomaine);
  void Copier(const TTableauDomaine& ATableauDomaine, const TypeDomaine& ADomaine);
  // Every entry becomes the weeks 1..52 it does not hold.
  void Inverser();

  void Ajouter(int32_t ASemaine, int32_t AIndice);
  void Ajouter(const TypeDomaine& ADomaine, int32_t AIndice);
  void Ajouter(int32_t ASemaine, TTableauOuvert<uint32_t> AIndices);
  void Ajouter(const TypeDomaine& ADomaine, TTableauOuvert<uint32_t> AIndices);
  void Ajouter(const TypeDomaine& ADomaine);
  // Entry by entry difference over min(lengths).
  void Enlever(const TTableauDomaine& ATableauDomaines);
  void Enlever(int32_t ASemaine, int32_t AIndice);
  void Enlever(const TypeDomaine& ADomaine, int32_t AIndice);
  void Enlever(int32_t ASemaine, TTableauOuvert<uint32_t> AIndices);
  void Enlever(const TypeDomaine& ADomaine, TTableauOuvert<uint32_t> AIndices);
  void Enlever(const TypeDomaine& ADomaine);
  // Entry by entry intersection over min(lengths).
  void CalculerIntersection(const TTableauDomaine& ATableauDomaines);

  bool Present(int32_t AIndice, int32_t ASemaine) const { return GetDomaine(AIndice).Contient(ASemaine); }
  bool Present(int32_t AIndice, const TypeDomaine& ADomaine) const {
    return !GetDomaine(AIndice).EstDisjoint(ADomaine);
  }
  // The entries holding the week, and those meeting the week set (none for an empty set).
  TypeEnsembleCardinal IndicesDeLaSemaine(int32_t ASemaine) const;
  TypeEnsembleCardinal IndicesAuDomaine(const TypeDomaine& ADomaine) const;
  // The union of the listed entries.
  TypeDomaine DomaineAuxIndices(TTableauOuvert<uint32_t> AIndices) const;
  // The weeks 1..52 in no entry, and those in every entry.
  TypeDomaine DomaineSansIndice() const;
  TypeDomaine IntersectionElements() const;

 private:
  size_t Position(int64_t AIndice) const;
  std::vector<TypeDomaine> FTabDomaines;
};

}  // namespace korvo
