// TRequetesVisuCours: the display texts of courses (duration, creator, dates); it holds the references below (set
// once, not owned).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/requetes/ParametresAffichage.h"
#include "planning/schema/Type_GenresReferences.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/BaseXi.h"

namespace korvo {

KORVO_RS(RequetesVisuCours, ProfesseurInconnu, "Enseignant inconnu");

class TBaseXiUTI;
class TParametresLibelleHeure;
class TParametresTemps;
class TRequetesParametresTemps;
class TRequetesVisuCursus;
class TRequetesVisuParametresTemps;
class TRequetesVisuProfesseur;
class TRequetesVisuTypologieCours;
class TXiCopieUtilisateur;
class TXiCours;
class TXiRelationCoursCursus;

// Main thread only, as the base that owns it.
class TRequetesVisuCours : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuCours, TRequetesVisu)
 public:
  TRequetesVisuCours(TXiCours* AXiCours, TXiCopieUtilisateur* AXiCopieUtilisateur,
                     TXiRelationCoursCursus* AXiRelationCoursCursus, TParametresTemps* AParametresTemps,
                     TParametresLibelleHeure* AParametresLibelleHeure,
                     TRequetesParametresTemps* ARequetesParametresTemps,
                     TRequetesVisuParametresTemps* ARequetesVisuParametresTemps,
                     TRequetesVisuProfesseur* ARequetesVisuProfesseur,
                     TRequetesVisuTypologieCours* ARequetesVisuTypologieCours, TRequetesVisuCursus* ARequetesVisuCursus)
      : XiCours(AXiCours),
        XiCopieUtilisateur(AXiCopieUtilisateur),
        XiRelationCoursCursus(AXiRelationCoursCursus),
        ParametresTemps(AParametresTemps),
        ParametresLibelleHeure(AParametresLibelleHeure),
        RequetesParametresTemps(ARequetesParametresTemps),
        RequetesVisuParametresTemps(ARequetesVisuParametresTemps),
        RequetesVisuProfesseur(ARequetesVisuProfesseur),
        RequetesVisuTypologieCours(ARequetesVisuTypologieCours),
        RequetesVisuCursus(ARequetesVisuCursus) {}

  // The course's length (twice its Duree in half-places) as " 1h30"; empty for a missing course.
  std::string StrDureeCours(uint32_t ACours) const;
  // A user creator: the user's civility, the copy's name and first name; a teacher: StrProfesseur with " - ", or
  // "Enseignant inconnu" when that text is empty; any other genre: empty.
  std::string StrCreateurCours(TypeGenreModifiant AGenre, uint32_t ACreateur,
                               TypeParametresAffichage AParametres) const;
  // The dates of the course's weeks among AWeeks (ToStrDatesZK with the date format): an unplaced course over its
  // weeks (its potential weeks when it has none) from the first to the last working day, a placed one over its
  // weeks on the day of its place. Raises EExceptionArticleInexistant for a missing course.
  std::string StrDatesCours(uint32_t ACours, const TypeDomaine& ASemaines, std::string_view AFormatDate) const;

  TXiCours* const XiCours;
  TXiCopieUtilisateur* const XiCopieUtilisateur;
  TXiRelationCoursCursus* const XiRelationCoursCursus;
  TParametresTemps* const ParametresTemps;
  TParametresLibelleHeure* const ParametresLibelleHeure;
  TRequetesParametresTemps* const RequetesParametresTemps;
  TRequetesVisuParametresTemps* const RequetesVisuParametresTemps;
  TRequetesVisuProfesseur* const RequetesVisuProfesseur;
  TRequetesVisuTypologieCours* const RequetesVisuTypologieCours;
  TRequetesVisuCursus* const RequetesVisuCursus;
  // The user base asked for a creator's civility; the registered one (GetBaseXiUTI) when null.
  TBaseXiUTI* BaseUtilisateurs = nullptr;
};

}  // namespace korvo
