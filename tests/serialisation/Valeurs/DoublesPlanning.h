// Test doubles of the planning base's time parameters, hour labels and time queries: a grid of four one-hour
// places a day from 8h00, Monday to Friday, the school year opening on Monday 2 September 2024.
#pragma once

#include <cstdio>
#include <string>

#include "serialisation/Valeurs/I_ParametresTemps.h"
#include "serialisation/Valeurs/I_RequetesPlanning.h"

namespace korvo {

class TParametresTempsEssai : public IParametresTemps {
 public:
  TParametresTempsEssai() {
    FJoursOuvres.SetValeur(BitJourZK(1) | BitJourZK(2) | BitJourZK(3) | BitJourZK(4) | BitJourZK(5));
  }
  TDateTime GetPremiereDate() const override { return EncoderDate(2024, 9, 2); }
  int32_t GetPlacesParJour() const override { return 4; }
  const TJoursOuvres& GetJoursOuvres() const override { return FJoursOuvres; }

 private:
  TJoursOuvres FJoursOuvres;
};

class TLibellesHeureEssai : public IParametresLibelleHeure {
 public:
  std::string GetHoraire(TypePositionPlage APosition, int32_t APlace) const override {
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02dh00", 8 + APlace + (APosition == H_Fin ? 1 : 0));
    return texte;
  }
};

class TRequetesParametresTempsEssai : public IRequetesParametresTemps {
 public:
  explicit TRequetesParametresTempsEssai(const IParametresTemps& AParametres) : FParametres(AParametres) {}
  TypeJourZK PlaceDansLaGrilleEnJourZK(int32_t APlace) const override {
    const TJoursOuvres& jours = FParametres.GetJoursOuvres();
    return static_cast<TypeJourZK>(jours.IJourDansLaGrilleEnIJourZK(APlace / FParametres.GetPlacesParJour() +
                                                                    jours.RecupererLePremierJourOuvre() - 1));
  }

 private:
  const IParametresTemps& FParametres;
};

}  // namespace korvo
