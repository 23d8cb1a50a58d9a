// The computations of the backup task that depend only on the backup settings: the series (period, first date,
// counter) that the settings give, the rotating file number and the backup file's name. Plain functions: any
// thread.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/ParametresCP_Sauvegarde.h"
#include "serialisation/Valeurs/Duree.h"

namespace korvo {

inline constexpr const char* ExtensionFichierSauvegarde = ".sauv";

struct TypePlanificationSauvegarde {
  TypeDuree Periode;
  TDateTime DateDebut;
  int32_t Compteur = 0;
};

// Period: one day / FrequenceSauvegarde (one day / 24 when not positive), divided by 60 in the minutes mode (the
// debug switch "sauvegardeserveur.enminutes": the period's hours become minutes); first date: the first point of
// the day's grid (midnight + offset + k periods, k >= 1) after the last backup; counter: the last backup's.
TypePlanificationSauvegarde PlanifierSauvegarde(const TypeParametresSauvegarde& AParametres, TDateTime AMaintenant,
                                                TDateTime ADecalageDebutJournee, bool AEnMinutes);
// The number of the next file: the counter, or 1 when it is 0 or above the frequency.
int32_t NumeroFichierSauvegarde(int32_t ACompteur, int32_t AFrequence);
// The base file's name without its extension followed by the number on two digits at least and ".sauv".
std::string NomFichierSauvegarde(const std::string& ANomFichierBase, int32_t ANumero);

}  // namespace korvo
