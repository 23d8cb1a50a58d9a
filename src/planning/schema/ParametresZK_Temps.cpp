#include "planning/schema/ParametresZK_Temps.h"

#include "serialisation/Valeurs/Calendrier.h"

namespace korvo {

TParametresTemps::TParametresTemps() { Reinitialiser(); }

void TParametresTemps::AppliquerParametresInitiaux(TDateTime APremiereDate, TypeEnsembleJoursZK AJoursOuvres,
                                                   int32_t APlacesParHeure, int32_t AHeuresParJour) {
  TypeParametresTemps v = FValeurs;
  v.PremiereDate = APremiereDate;
  v.Domaine = TypeDomaine::Intervalle(1, NombreSemainesAnnee);
  v.DateCreation = DatePart(Maintenant());
  v.PlacesParJour = APlacesParHeure * AHeuresParJour;
  v.HeuresParJour = AHeuresParJour;
  v.JoursOuvres = AJoursOuvres;
  RemplacerValeurs(v);
}

void TParametresTemps::Reinitialiser() {
  AppliquerParametresInitiaux(TMethodesCalendrier::LundiLePlusProche(DatePart(Maintenant())), JoursLundiASamedi, 2, 10);
}

int32_t TParametresTemps::PlacesParHeure() const {
  return FValeurs.HeuresParJour == 0 ? 0 : FValeurs.PlacesParJour / FValeurs.HeuresParJour;
}

int32_t TParametresTemps::NombreJoursGrille() const {
  return FValeurs.PlacesParJour == 0 ? 0 : NombrePlacesSemaine() / FValeurs.PlacesParJour;
}

TDateTime TParametresTemps::DerniereDate() const {
  return FValeurs.PremiereDate + (7.0 * (NombreSemainesAnnee - 1) + FJoursOuvres.RecupererLeDernierJourOuvre() - 1);
}

TypeIntervalDateTime TParametresTemps::GetIntervalleAnnee() const {
  return TypeIntervalDateTime::Creer(FValeurs.PremiereDate, DerniereDate());
}

void TParametresTemps::SetJoursOuvres(TypeEnsembleJoursZK AValeur) {
  Changer(FValeurs.JoursOuvres, AValeur, "AJoursOuvres");
  FJoursOuvres.SetValeur(FValeurs.JoursOuvres);
}

void TParametresTemps::ApresLecture() { FJoursOuvres.SetValeur(FValeurs.JoursOuvres); }

}  // namespace korvo
