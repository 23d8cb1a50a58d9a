#include "planning/schema/Type_GenreIndividu.h"

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_RS(Type_GenreIndividu, Enseignant, "Enseignant");
KORVO_RS(Type_GenreIndividu, Etudiant, "Etudiant");
KORVO_RS(Type_GenreIndividu, Parent, "Parent");
KORVO_RS(Type_GenreIndividu, Personnel, "Personnel");
KORVO_RS(Type_GenreIndividu, ResponsableEntreprise, "Responsable d'entreprise");
KORVO_RS(Type_GenreIndividu, MaitreDeStage, "Maître de stage");
KORVO_RS(Type_GenreIndividu, HorsLimites, "Valeur hors limites");

int32_t GenreIndividuVersEntier(TypeGenreIndividu AGenre) {
  if (AGenre > GI_MaitreDeStage) throw ERangeError(LireChaine(Type_GenreIndividu_RS_HorsLimites));
  return static_cast<int32_t>(AGenre);
}

std::string LibelleGenreIndividu(int32_t AGenre) {
  switch (AGenre) {
    case GI_Enseignant:
      return LireChaine(Type_GenreIndividu_RS_Enseignant);
    case GI_Etudiant:
      return LireChaine(Type_GenreIndividu_RS_Etudiant);
    case GI_Parent:
      return LireChaine(Type_GenreIndividu_RS_Parent);
    case GI_Personnel:
      return LireChaine(Type_GenreIndividu_RS_Personnel);
    case GI_ResponsableEntreprise:
      return LireChaine(Type_GenreIndividu_RS_ResponsableEntreprise);
    case GI_MaitreDeStage:
      return LireChaine(Type_GenreIndividu_RS_MaitreDeStage);
    default:
      return {};
  }
}

}  // namespace korvo
