// TSelectionPlace: the colouring of every place of the week in two colours, each solid (for every week of the
// selection's week set) or hatched (for some of them); TSelectionPlaceMemoire also keeps the solid places of each
// colour as place sets; TVoeuxEtIndispo gives colour 1 priority over colour 2.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/I_ParametresTemps.h"
#include "serialisation/Valeurs/Type_IntervalDateTime.h"

namespace korvo {

// The colours of one cell, one byte each in this order.
struct TypeCacheCouleur {
  bool Couleur1Hachure = false;
  bool Couleur1Pleine = false;
  bool Couleur2Hachure = false;
  bool Couleur2Pleine = false;

  void Init() { *this = TypeCacheCouleur{}; }
  // 0 solid colour 1, 1 hatched colour 1, 2 solid colour 2, 3 hatched colour 2, -1 none.
  int32_t CodeCouleur() const;
  // Merge: a colour is solid when solid in both, hatched when hatched in either or solid in only one.
  friend TypeCacheCouleur operator+(const TypeCacheCouleur& A, const TypeCacheCouleur& B);
  friend bool operator==(const TypeCacheCouleur&, const TypeCacheCouleur&) = default;
};
static_assert(sizeof(TypeCacheCouleur) == 4);
using TypeCacheCouleurDynArray = std::vector<TypeCacheCouleur>;

enum TypeCouleurSelectionPlace : uint8_t { csp_Couleur1, csp_Couleur2 };

class TSelectionPlace {
 public:
  // One cleared cell per place of the week; the time parameters are not owned.
  explicit TSelectionPlace(const IParametresTemps* AParametresTemps);
  TSelectionPlace(const IParametresTemps* AParametresTemps, TypeCacheCouleurDynArray ATableauSelectionPlace,
                  const TypeDomaine& ADomaine);
  virtual ~TSelectionPlace() = default;

  virtual void Assign(const TSelectionPlace& AVoeuxEtIndispo);
  virtual std::unique_ptr<TSelectionPlace> Cloner() const;
  // Saves the cells into the selection's own form; nothing here (false).
  virtual bool Commit();
  virtual void RecalculerCache();
  virtual void SetCouleur(int32_t APlace, const TypeDomaine& ADomaine, TypeCouleurSelectionPlace ACouleur,
                          bool AValeur);
  // The colour code of a grid cell: the day's column (counted from Monday) and the place of the day.
  virtual int32_t GetCouleurIndispo(int32_t AJourZK, int32_t APlaceDuJour) const;

  void Clear();
  const TypeDomaine& Domaine() const { return FDomaine; }
  void SetDomaine(const TypeDomaine& ADomaine) { FDomaine = ADomaine; }
  const TypeCacheCouleurDynArray& Tableau() const { return FTableauSelectionPlace; }
  int32_t DernierePlace() const { return static_cast<int32_t>(FTableauSelectionPlace.size()) - 1; }
  // An empty cell for a place outside the week.
  TypeCacheCouleur GetCacheCouleur(int32_t APlace) const;
  TypeCacheCouleur GetCacheCouleur(int32_t AJour, int32_t APlaceDuJour) const;
  int32_t GetCouleurIndispo(int32_t APlace) const;
  // The code of the merge of the cells from APlace to AFin.
  int32_t GetCouleurIndispoPlages(int32_t APlace, int32_t AFin) const;
  bool IdentiqueA(const TSelectionPlace& AVoeuxEtIndispo) const;

 protected:
  TypeCacheCouleur* Cellule(int32_t APlace);
  // The first table of a series replaces the cells, the others are merged into them.
  void AppliquerTableau(const TypeCacheCouleurDynArray& ATableau, bool APremier);

  const IParametresTemps* FParametresTemps;
  TypeCacheCouleurDynArray FTableauSelectionPlace;
  TypeDomaine FDomaine;
};

class TSelectionPlaceMemoire : public TSelectionPlace {
 public:
  using TSelectionPlace::TSelectionPlace;

  void Assign(const TSelectionPlace& AVoeuxEtIndispo) override;
  std::unique_ptr<TSelectionPlace> Cloner() const override;
  // The places of solid colour 1 and of solid colour 2 become the two sets (true).
  bool Commit() override;
  // Every place of each set coloured solid over the whole year, colour 1 first.
  void RecalculerCache() override;

  std::vector<int32_t> GetPlaceCouleur1() const { return FPlacesCouleur1.Items(); }
  std::vector<int32_t> GetPlaceCouleur2() const { return FPlacesCouleur2.Items(); }
  void SetPlaceCouleur1(const std::vector<int32_t>& APlaces);
  void SetPlaceCouleur2(const std::vector<int32_t>& APlaces);

 protected:
  TypeEnsembleInteger FPlacesCouleur1;
  TypeEnsembleInteger FPlacesCouleur2;
};

class TVoeuxEtIndispo : public TSelectionPlaceMemoire {
 public:
  using TSelectionPlaceMemoire::TSelectionPlaceMemoire;
  std::unique_ptr<TSelectionPlace> Cloner() const override;
  // Colour 1 has priority: solid colour 2 is refused on a cell hatched in colour 1.
  void SetCouleur(int32_t APlace, const TypeDomaine& ADomaine, TypeCouleurSelectionPlace ACouleur,
                  bool AValeur) override;
};

}  // namespace korvo
