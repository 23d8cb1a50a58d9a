// TypeHttpContenuCours: the contents a web-published course can show (its subject, teachers, audience, rooms, ...).
// A value type, safe from any thread.
#pragma once

#include <cstdint>

namespace korvo {

enum TypeHttpContenuCours : uint8_t {
  HttpContenuCours_Matiere,
  HttpContenuCours_Enseignant,
  HttpContenuCours_Public,
  HttpContenuCours_Classe,
  HttpContenuCours_Salle,
  HttpContenuCours_Ponderation,
  HttpContenuCours_Memo,
  HttpContenuCours_NumSeance,
  HttpContenuCours_Typologie,
  HttpContenuCours_Dates,
  HttpContenuCours_Site,
  HttpContenuCours_Groupe,
  HttpContenuCours_TD,
  HttpContenuCours_Option,
  HttpContenuCours_AutrePublic,
  HttpContenuCours_DemandeSalle,
  HttpContenuCours_Horaires,
  HttpContenuCours_Programme,
  HttpContenuCours_MotifAnnulationCours,
  HttpContenuCours_Etudiant,
  HttpContenuCours_PeriodeNotation
};
inline constexpr int NombreHttpContenusCours = 21;

}  // namespace korvo
