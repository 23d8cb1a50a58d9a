// THttpSaisieAbsence (kind 5): the roll call of one course in one week. A teacher enters it for his own course
// from the teachers' space, the secretariat for a teacher or a class from its space. The roll-call record goes
// through IServiceAppel, the absences of the course's students through IServiceAbsenceEleve; each student is an item
// cancelled alone (unknown, or not in the course that week). Main thread only.
#pragma once

#include "http/clientweb/SupHttpSaisie.h"

namespace korvo {

KORVO_RS(HttpSaisiesAbsence, GenreEspaceIncorrect, "Genre espace incorrect !");
KORVO_RS(HttpSaisiesAbsence, GenreRessourceIncorrect, "Genre ressource internet incorrect !");
KORVO_RS(HttpSaisiesAbsence, ProfesseurHorsCours,
         "Le professeur n'est pas dans le cours sur le domaine, saisie impossible !");
KORVO_RS(HttpSaisiesAbsence, SaisieAppel, "Erreur saisie Appel!");
KORVO_RS(HttpSaisiesAbsence, EleveInexistant, "L'eleve n'existe pas");
KORVO_RS(HttpSaisiesAbsence, EleveHorsCours, "L'eleve n'est pas present dans le cours");

class THttpSaisieAbsence : public THttpSaisie {
  KORVO_CLASSE(THttpSaisieAbsence, THttpSaisie)
 public:
  using THttpSaisie::THttpSaisie;

 protected:
  void Traiter(TParametresHttpSaisie& AParametres) override;
};

}  // namespace korvo
