// TRequetesProfesseurs: the query object of teachers: statuses, costs, subjects, diplomas, courses; it holds the
// references below (set once, not owned).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serialisation/HttpChaine.h"
#include "tables/BaseXi.h"

namespace korvo {

class TRequetesClasses;
class TXiAuthentifiant;
class TXiCours;
class TXiMatiere;
class TXiRelationCours;
class TXiRelationCoutProfesseur;
class TXiRelationProfesseurDiplome;
class TXiRelationRessourceMatiere;
class TXiRessource;
class TXiStatutProfesseur;

// Main thread only, as the base that owns it.
class TRequetesProfesseurs : public TRequetesXi {
  KORVO_CLASSE(TRequetesProfesseurs, TRequetesXi)
 public:
  TRequetesProfesseurs(TXiRessource* AXiRessource, TRequetesClasses* ARequetesClasses,
                       TXiAuthentifiant* AXiAuthentifiant, TXiStatutProfesseur* AXiStatutProfesseur,
                       TXiRelationCoutProfesseur* AXiRelationCoutProfesseur,
                       TXiRelationRessourceMatiere* AXiRelationRessourceMatiere,
                       TXiRelationProfesseurDiplome* AXiRelationProfesseurDiplome, TXiRelationCours* AXiRelationCours,
                       TXiMatiere* AXiMatiere, TXiCours* AXiCours)
      : XiRessource(AXiRessource),
        RequetesClasses(ARequetesClasses),
        XiAuthentifiant(AXiAuthentifiant),
        XiStatutProfesseur(AXiStatutProfesseur),
        XiRelationCoutProfesseur(AXiRelationCoutProfesseur),
        XiRelationRessourceMatiere(AXiRelationRessourceMatiere),
        XiRelationProfesseurDiplome(AXiRelationProfesseurDiplome),
        XiRelationCours(AXiRelationCours),
        XiMatiere(AXiMatiere),
        XiCours(AXiCours) {}

  // The teacher's GAut_Net / GAut_CAS credential; 0 when none.
  uint32_t AuthentifiantNetDeProfesseur(uint32_t AProfesseur) const;
  uint32_t AuthentifiantCASDeProfesseur(uint32_t AProfesseur) const;
  // The teacher of a GAut_CAS login; 0 when none.
  uint32_t ProfesseurDeLoginCAS(std::string_view ALogin) const;
  // The clear password of the teacher's GAut_Net credential; empty when none. For in-process callers only: never
  // sent to a remote service nor written to a journal.
  std::string MotDePasseProfesseur(uint32_t AProfesseur) const;

  // The resources of genre AGenre that the teacher's diploma relations name, with those of that genre of every
  // course of the teacher that is not a parent, as a set.
  std::vector<uint32_t> RessourcesDeProfesseurParGenre(uint32_t AProfesseur, TypeGenreRessource AGenre) const;
  // The classes, TDs and options of the teacher, as a set.
  std::vector<uint32_t> ClassesEtPartiesDeProfesseur(uint32_t AProfesseur) const;

  TXiRessource* const XiRessource;
  TRequetesClasses* const RequetesClasses;
  TXiAuthentifiant* const XiAuthentifiant;
  TXiStatutProfesseur* const XiStatutProfesseur;
  TXiRelationCoutProfesseur* const XiRelationCoutProfesseur;
  TXiRelationRessourceMatiere* const XiRelationRessourceMatiere;
  TXiRelationProfesseurDiplome* const XiRelationProfesseurDiplome;
  TXiRelationCours* const XiRelationCours;
  TXiMatiere* const XiMatiere;
  TXiCours* const XiCours;
};

}  // namespace korvo
