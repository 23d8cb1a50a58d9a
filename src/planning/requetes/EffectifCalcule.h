// Computed head counts: for every class, part and option, the date periods over which its set of students (from
// the student relations and their entry and exit dates) is constant; how many students, and which, a resource has
// at a date or over weeks (a group through its components); the choice between the entered head count and the
// computed one by the two head-count settings; and the text forms. TCacheEffectifCalcule is the one object per
// planning base (CacheEffectifCalcule), registered in the base and freed by it; it keeps the periods right inside
// the base's notifications.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/requetes/AbonnementsBaseZK.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/IndexComparaison.h"
#include "tables/XiCourant.h"

namespace korvo {

class TBaseXiZK;
class TRequetesZK;

KORVO_RS(EffectifCalcule, CalculEffectifEnCours, "Calcul de l'effectif en cours");

// One period of one resource.
struct TypeEffectifCalculeDuJour {
  uint32_t NumeroRessource = 0;
  TDateTime DateEntree;                 // first day
  TDateTime DateSortie;                 // last day, inclusive
  TypeEnsembleCardinal ListeEtudiants;  // present over the whole period
  friend bool operator==(const TypeEffectifCalculeDuJour&, const TypeEffectifCalculeDuJour&) = default;
};

// Main thread only. The periods of a resource run without gaps from the first date of the year to its last date.
class TXiEffectifCalcule : public TXiCourant<TypeEffectifCalculeDuJour> {
  KORVO_CLASSE(TXiEffectifCalcule, TXiCourant<TypeEffectifCalculeDuJour>)
 public:
  using TIndex = TIndexComparaison_<TypeEffectifCalculeDuJour>;
  explicit TXiEffectifCalcule(TBaseXiZK& ABase);
  ~TXiEffectifCalcule() override;

  // The row of the resource that covers the date; 0 when none.
  uint32_t ChercherPeriode(uint32_t ARessource, TDateTime ADate);
  // Empties the table and builds the periods of every resource the relations name (nothing without student
  // management), behind the wait window.
  void RecalculerTout(const std::vector<uint32_t>& ARelations);
  void CalculerDepuisRelations(const std::vector<uint32_t>& ARelations);
  // ADates: the boundaries (entry days and days after exits) met in the relations.
  void CreerPeriodesRessource(uint32_t ARessource, const std::vector<uint32_t>& ARelations,
                              const TypeEnsembleDateTime& ADates);
  void RecalculerRessource(uint32_t ARessource);
  std::vector<uint32_t> ElevesALaDate(uint32_t ARessource, TDateTime ADate);
  // The largest set of a period that meets the weeks (the peak, not the union).
  std::vector<uint32_t> ElevesSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine);
  int32_t EffectifGroupeALaDate(uint32_t AGroupe, TDateTime ADate, std::vector<uint32_t>& AEleves);
  int32_t EffectifGroupeSurDomaine(uint32_t AGroupe, const TypeDomaine& ADomaine, std::vector<uint32_t>& AEleves,
                                   bool& AAvecEffectifSaisi);
  int32_t EffectifALaDate(uint32_t ARessource, TDateTime ADate);
  int32_t EffectifSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine);
  int32_t EffectifSelonGestionALaDate(uint32_t ARessource, TDateTime ADate);
  int32_t EffectifSelonGestionSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine);
  // The students and the figure a resource adds to a course: a figure and a list are never both counted.
  void EffectifASommerPourCours(uint32_t ARessource, const TypeDomaine& ADomaine, std::vector<uint32_t>& AEleves,
                                int32_t& AEffectif);
  // The rows of the resource in index order.
  std::vector<uint32_t> PeriodesDeRessource(uint32_t ARessource);

  TIndex* FTriParRessource = nullptr;
  uint32_t FRessourceSupprimee = 0;

 private:
  bool GestionParEleves() const;
  bool GestionEffectif() const;
  // The three conditions under which the computed figure is the one to use.
  bool ChoisirCalcule(uint32_t ARessource, int32_t& AEffectifSaisi) const;

  TBaseXiZK& FBase;
  TRequetesZK& FRequetes;
};

// Main thread only: recomputations run inside the notifications of the thread that changes the base.
class TCacheEffectifCalcule : public TAbonnementsBaseZK {
  KORVO_CLASSE(TCacheEffectifCalcule, TAbonnementsBaseZK)
 public:
  // AGestionnaireEvenements (the stored base's events) may be null. Nothing is computed here: the first full
  // computation runs when the base has been read, or at the first question if that comes first.
  TCacheEffectifCalcule(TInvocateurEvenementNetBase* AGestionnaireEvenements, TBaseXiZK& ABaseXiZK);
  ~TCacheEffectifCalcule() override;
  // Created and registered in the base; answers the cache (owned by the base).
  static TCacheEffectifCalcule* Creer(TInvocateurEvenementNetBase* AGestionnaireEvenements, TBaseXiZK& ABaseXiZK);

  int32_t Get(uint32_t ANumeroRessource, TDateTime ADate);
  int32_t Get(uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
  int32_t EffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource, TDateTime ADate);
  int32_t EffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
  void EffectifRessourceASommerPourCours(uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                         std::vector<uint32_t>& AListeEtudiants, int32_t& AEffectifSaisi);
  // The decimal text, empty when the count is 0 or less.
  std::string StrEffectifCalcule(uint32_t ANumeroRessource, TDateTime ADate);
  std::string StrEffectifCalcule(uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
  std::string StrEffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
  std::string StrEffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource, TDateTime ADate);

  void RecalculerTout();
  TXiEffectifCalcule& Periodes() const { return *FXiEffectifCalcule; }

 protected:
  void EvenementTable(TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle) override;
  void EvenementParametres(TParametresBase* ABloc, const TypeCheminEvenement& AParties) override;
  void EvenementBase(TypeEvenementNetBase AEvenement) override;

 private:
  TXiEffectifCalcule& Assure();

  TBaseXiZK* FBaseXi;
  std::unique_ptr<TXiEffectifCalcule> FXiEffectifCalcule;
  bool FCalcule = false;
  // The resource of a relation being modified.
  uint32_t FAncienneRessource = 0;
};

// The computed head counts of the base; null when none were created.
TCacheEffectifCalcule* CacheEffectifCalcule(const TBaseXi& ABase);

}  // namespace korvo
