#include "serialisation/Valeurs/FactoryZK_TypeSemaineEtPlace.h"

namespace korvo {

TFactoryTypeSemaineEtPlace::TFactoryTypeSemaineEtPlace(const IParametresTemps* AParametresTemps,
                                                       const IParametresLibelleHeure* AParametreLibelleHeure,
                                                       const IRequetesParametresTemps* ARequetesParametresTemps)
    : FParametresSemaineEtPlace(std::make_unique<TParametresSemaineEtPlace>()),
      FParametresTemps(AParametresTemps),
      FParametreLibelleHeure(AParametreLibelleHeure) {
  TParametresSemaineEtPlace& p = *FParametresSemaineEtPlace;
  p.PlacesParSemaine = [AParametresTemps] { return AParametresTemps->NombrePlacesSemaine(); };
  p.PremiereDate = [AParametresTemps] { return AParametresTemps->GetPremiereDate(); };
  p.PlacesParJour = [AParametresTemps] { return AParametresTemps->GetPlacesParJour(); };
  p.LibelleHeures = [AParametreLibelleHeure](TypePositionPlage APosition, int32_t APlace) {
    return AParametreLibelleHeure->GetHoraire(APosition, APlace);
  };
  p.FuncPlaceDansLaGrilleEnJourZK = [ARequetesParametresTemps](int32_t APlace) {
    return ARequetesParametresTemps->PlaceDansLaGrilleEnJourZK(APlace);
  };
  p.FJoursOuvres = &AParametresTemps->GetJoursOuvres();
}

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace() const { return GetSemaineEtPlace(0, 0); }

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace(TypeIntervalleDomaineHebdomadaire ASemaine,
                                                                 int32_t APlace) const {
  TypeSemaineEtPlace p;
  p.Initialize(ASemaine, APlace, ParametresSemaineEtPlace());
  return p;
}

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace(TDateTime ADateTime) const {
  TypeSemaineEtPlace p;
  p.Initialize(ADateTime, ParametresSemaineEtPlace());
  return p;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace() const {
  return GetIntervalSemaineEtPlace(0, 0, 0, 0);
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace(
    TypeIntervalleDomaineHebdomadaire ASemaineDu, int32_t APlaceDu, TypeIntervalleDomaineHebdomadaire ASemaineAu,
    int32_t APlaceAu) const {
  TypeIntervalSemaineEtPlace i;
  i.Initialize(ASemaineDu, APlaceDu, ASemaineAu, APlaceAu, ParametresSemaineEtPlace());
  return i;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace(TDateTime ADu, TDateTime AAu) const {
  TypeIntervalSemaineEtPlace i;
  i.FParametres = ParametresSemaineEtPlace();
  i.Du.Initialize(ADu, i.FParametres);
  i.Au.Initialize(AAu, i.FParametres);
  return i;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntersectionIntervals(
    const TypeIntervalSemaineEtPlace& AInterval1, const TypeIntervalSemaineEtPlace& AInterval2) const {
  TypeIntervalSemaineEtPlace i = TypeIntervalSemaineEtPlace::GetIntersection(AInterval1, AInterval2);
  i.FParametres = ParametresSemaineEtPlace();
  i.Du.Parametres = i.Au.Parametres = i.FParametres;
  return i;
}

}  // namespace korvo
