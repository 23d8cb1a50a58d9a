// TGestionConversionGrilleHoraire: the conversion of the places stored in a planning base while it is read with a
// new time grid (other working days, other places per hour): the old grid read from the base and the chosen one,
// the conversion of single places and of place ranges, the course step that remembers each course's converted
// position, and the final re-placement of the courses once the whole base is read. Registered in the planning base
// (InscrireConversionGrilleHoraire) for the time of one reading; the adapters find it there, and the writers of the
// libraries beside this one through its TConversionGrilleHoraire side. Main thread only.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "bases/NetBase.h"
#include "planning/schema/ConversionGrilleHoraire.h"
#include "planning/schema/Type_Cours.h"
#include "planning/stockage/I_ServicesReplacementCours.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/SupJourOuvre.h"

namespace korvo {

class TBaseXiZK;
struct TypeCours;

KORVO_RS(GestionConversionGrilleHoraire, GrilleNulle,
         "Conversion de la grille horaire impossible : la grille %s compte %d place(s) par jour et %d heure(s) par "
         "jour");
KORVO_RS(GestionConversionGrilleHoraire, GrilleAncienne, "de la base");
KORVO_RS(GestionConversionGrilleHoraire, GrilleChoisie, "choisie");
KORVO_RS(GestionConversionGrilleHoraire, ConversionGrille, "Conversion de la grille horaire");
KORVO_RS(GestionConversionGrilleHoraire, PlagesAllongees,
         "%d plage(s) horaire(s) allongée(s) au pas de la nouvelle grille pour rester couvertes en entier");

struct TypeInfosPositionCours {
  int32_t Place = 0;
  TypeEtatCours Etat = EnEchec;
  TypeDomaine Domaine;
};

class TGestionConversionGrilleHoraire : public TConversionGrilleHoraire {
  KORVO_CLASSE(TGestionConversionGrilleHoraire, TConversionGrilleHoraire)
 public:
  // The chosen grid; subscribes to the base's events (`evenements` may be nil). A chosen grid without a place per
  // day or per hour is refused (EExceptionNet): no conversion ever divides by zero.
  TGestionConversionGrilleHoraire(TInvocateurEvenementNetBase* evenements, TypeEnsembleJoursZK joursOuvres,
                                  int32_t heuresParJour, int32_t placesParJour, TBaseXiZK* baseXiZK);
  ~TGestionConversionGrilleHoraire() override;

  // The manager registered in the planning base, nil when no conversion is in progress (or when the one registered
  // is another implementation of the contract).
  static TGestionConversionGrilleHoraire* DeLaBase(TBaseXiZK* baseXiZK);

  // Once the base's time parameters are read: keeps the old grid. An old grid without a place per day or per hour
  // is refused (EExceptionLectureStream: the reading stops, nothing is converted).
  void AffecterDonneesLues();
  // Then puts the chosen grid into the base's time parameters.
  void AffecterDonneesChoisies();

  // A place of the old grid with a duration into the new grid; false when the new grid cannot hold it (its day
  // dropped, the item would leave the day) or when it is not a place of the old grid.
  bool ConvertirPlace(int32_t place, int32_t duree, int32_t& nouvellePlace) const;
  // A range of places, both ends included, keeping its time: the new places that cover it from the start of its
  // first place to the end of its last; false when no part of it fits. A range the new step cannot give exactly
  // is lengthened to stay covered and counted (journalled as a warning at the end of the reading).
  bool ConvertirPlaceDebutEtPlaceFin(int32_t& placeDebut, int32_t& placeFin) const override;
  // The ranges lengthened so far.
  int32_t PlagesAllongees() const { return FPlagesAllongees; }
  // The old grid's week (its value meaning not placed).
  int32_t PlacesSemaineAConvertir() const override { return FNONPLACEAConvertir; }
  // The course step of every course read: its duration converted, its converted position remembered, the course
  // itself unplaced (put back by FinaliserTraitements).
  void ConvertirPlaceCours(TypeCours& cours);

  bool Existe(uint32_t identCours) const { return FInfosReplacementCours.count(identCours) != 0; }
  bool GetInfosDeReplacement(uint32_t identCours, TypeInfosPositionCours& infos) const;
  void SetInfosDeReplacement(uint32_t identCours, const TypeInfosPositionCours& infos) {
    FInfosReplacementCours[identCours] = infos;
  }

  // The final re-placement (run at the end of the reading).
  void FinaliserTraitements();
  // The evaluator and course service of the re-placement (not owned); without them the courses are put back
  // without the superposition check nor the compaction of parent courses.
  void SetServices(IServicesReplacementCours* services) { FServices = services; }

  // The old grid.
  int32_t PlacesParJourAConvertir() const { return FPlacesParJourAConvertir; }
  int32_t PlacesParHeureAConvertir() const { return FPlacesParHeureAConvertir; }
  int32_t NonPlaceAConvertir() const { return FNONPLACEAConvertir; }

 private:
  void EvenementBase(TNetBase* base, TypeEvenementNetBase evenement);
  void Desabonner();
  // The current grid (the base's time parameters).
  int32_t PPJ() const;
  int32_t PPH() const;
  int32_t NP() const;
  const TJoursOuvres& JoursCourants() const;
  // The old week day of a place of the old grid; 0 when it is not one.
  int32_t AncienJour(int32_t place) const;
  // The new grid column of a week day.
  int32_t Colonne(int32_t jour) const;

  TRef<TInvocateurEvenementNetBase> FGestionnaireEvenements;
  TBaseXiZK* FBaseXiZK;
  IServicesReplacementCours* FServices = nullptr;
  std::unordered_map<uint32_t, TypeInfosPositionCours> FInfosReplacementCours;
  TJoursOuvres FJoursOuvresAConvertir;
  int32_t FNONPLACEAConvertir = 0;
  int32_t FPlacesParJourAConvertir = 0;
  int32_t FPlacesParHeureAConvertir = 0;
  int32_t FPlacesParJourChoisiPourConversion;
  int32_t FHeuresParJourChoisiPourConversion;
  TypeEnsembleJoursZK FJourOuvresChoisiPourConversion;
  mutable int32_t FPlagesAllongees = 0;
};

}  // namespace korvo
