// TParametresTemps: the time grid of a planning base (its first date, its weeks, the places of a day, the hours of
// a day, the working days), the locked weeks and the automatic closing, with the quotients the other subsystems
// read (places per hour, per week, the last place, the last date of the year).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>

#include "planning/schema/ParametresEnregistrement.h"
#include "serialisation/Valeurs/I_ParametresTemps.h"
#include "serialisation/Valeurs/SupJour.h"
#include "serialisation/Valeurs/Type_IntervalDateTime.h"

namespace korvo {

struct TypeParametresTemps {
  TDateTime PremiereDate;  // the Monday of week 1
  TypeDomaine Domaine;     // the weeks of the year
  TDateTime DateCreation;
  int32_t PlacesParJour = 0;
  int32_t HeuresParJour = 0;
  TypeEnsembleJoursZK JoursOuvres = 0;  // bit n = day n, 1 Monday ... 7 Sunday
  TypeDomaine DomaineVerrouillage;      // the locked weeks
  bool ClotureAutomatique = false;
  TDateTime DateMajSMS;
  friend bool operator==(const TypeParametresTemps&, const TypeParametresTemps&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresTemps, (),
                      (PremiereDate, Domaine, DateCreation, PlacesParJour, HeuresParJour, JoursOuvres,
                       DomaineVerrouillage, ClotureAutomatique, DateMajSMS))

class TParametresTemps : public TParametresEnregistrement<TypeParametresTemps>, public IParametresTemps {
  using TEnregistrement = TParametresEnregistrement<TypeParametresTemps>;
  KORVO_CLASSE(TParametresTemps, TEnregistrement)
 public:
  // The initial grid of ReinitialiserParametres: the Monday nearest to today, Monday to Saturday, 2 places per
  // hour, 10 hours per day.
  TParametresTemps();

  // The initial grid: the first date, the whole year, today as creation date, places per day = places per hour x
  // hours per day, the hours per day and the working days.
  void AppliquerParametresInitiaux(TDateTime APremiereDate, TypeEnsembleJoursZK AJoursOuvres, int32_t APlacesParHeure,
                                   int32_t AHeuresParJour);

  // ---- IParametresTemps ----
  TDateTime GetPremiereDate() const override { return FValeurs.PremiereDate; }
  int32_t GetPlacesParJour() const override { return FValeurs.PlacesParJour; }
  const TJoursOuvres& GetJoursOuvres() const override { return FJoursOuvres; }

  const TypeDomaine& GetDomaine() const { return FValeurs.Domaine; }
  TDateTime GetDateCreation() const { return FValeurs.DateCreation; }
  int32_t GetHeuresParJour() const { return FValeurs.HeuresParJour; }
  const TypeDomaine& GetDomaineVerrouillage() const { return FValeurs.DomaineVerrouillage; }
  bool GetClotureAutomatique() const { return FValeurs.ClotureAutomatique; }
  TDateTime GetDateMajSMS() const { return FValeurs.DateMajSMS; }

  // Places per day divided by hours per day (integer division); 0 when the day has no hour.
  int32_t PlacesParHeure() const;
  // Places per day x working days; also the place of a course that is not placed; 0 without working days.
  int32_t GetPlacesParSemaine() const { return NombrePlacesSemaine(); }
  int32_t DernierePlaceJour() const { return FValeurs.PlacesParJour - 1; }
  // The days of the grid: places per week divided by places per day; 0 when a day has no place.
  int32_t NombreJoursGrille() const;
  // The last working day of week 52 counted from the first date.
  TDateTime DerniereDate() const;
  // The planning year as the one interval [first date, last date].
  TypeIntervalDateTime GetIntervalleAnnee() const;

  void SetPremiereDate(TDateTime AValeur) { Changer(FValeurs.PremiereDate, AValeur, "APremiereDate"); }
  void SetDomaine(const TypeDomaine& AValeur) { Changer(FValeurs.Domaine, AValeur, "ADomaine"); }
  void SetDateCreation(TDateTime AValeur) { Changer(FValeurs.DateCreation, AValeur, "ADateCreation"); }
  void SetPlacesParJour(int32_t AValeur) { Changer(FValeurs.PlacesParJour, AValeur, "APlacesParJour"); }
  void SetHeuresParJour(int32_t AValeur) { Changer(FValeurs.HeuresParJour, AValeur, "AHeuresParJour"); }
  void SetJoursOuvres(TypeEnsembleJoursZK AValeur);
  void SetDomaineVerrouillage(const TypeDomaine& AValeur) {
    Changer(FValeurs.DomaineVerrouillage, AValeur, "ADomaineVerrouillage");
  }
  void SetClotureAutomatique(bool AValeur) { Changer(FValeurs.ClotureAutomatique, AValeur, "AClotureAutomatique"); }
  void SetDateMajSMS(TDateTime AValeur) { Changer(FValeurs.DateMajSMS, AValeur, "ADateMajSMS"); }

  // The grid of ReinitialiserParametres.
  void Reinitialiser() override;

 protected:
  void ApresLecture() override;

 private:
  TJoursOuvres FJoursOuvres;
};

}  // namespace korvo
