// TRequetesVisuEleve: the display texts of students (a name chosen by display flags, the letter texts of
// IRequetesVisuIndividu, the dates of their stays in a resource, the logins); it holds the references below (set
// once, not owned).
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/requetes/ParametresAffichage.h"
#include "planning/requetes/RequetesVisuIndividu.h"

namespace korvo {

KORVO_RS(RequetesVisuEleve, DebutAnnee, "Début d'année");

class TParametresTemps;
class TRequetesEleves;
class TRequetesElevesCours;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;
class TRequetesVisuRessources;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiEleve;
class TXiRelationRessourceEleve;

// Main thread only, as the base that owns it.
class TRequetesVisuEleve : public TRequetesVisuIndividu {
  KORVO_CLASSE(TRequetesVisuEleve, TRequetesVisuIndividu)
 public:
  TRequetesVisuEleve(TXiEleve* AXiEleve, TXiRelationRessourceEleve* AXiRelationRessourceEleve, TXiCivilite* AXiCivilite,
                     TXiLieu* AXiLieu, TXiPays* AXiPays, TXiCopieUtilisateur* AXiCopieUtilisateur,
                     TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur, TXiAuthentifiant* AXiAuthentifiant,
                     TRequetesVisuRessources* ARequetesVisuRessources, TRequetesVisuClasse* ARequetesVisuClasse,
                     TRequetesVisuGroupe* ARequetesVisuGroupe, TRequetesEleves* ARequetesEleves,
                     TRequetesElevesCours* ARequetesElevesCours, TParametresTemps* AParametresTemps)
      : TRequetesVisuIndividu(AXiCivilite, AXiLieu, AXiPays),
        XiEleve(AXiEleve),
        XiRelationRessourceEleve(AXiRelationRessourceEleve),
        XiCopieUtilisateur(AXiCopieUtilisateur),
        XiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur),
        XiAuthentifiant(AXiAuthentifiant),
        RequetesVisuRessources(ARequetesVisuRessources),
        RequetesVisuClasse(ARequetesVisuClasse),
        RequetesVisuGroupe(ARequetesVisuGroupe),
        RequetesEleves(ARequetesEleves),
        RequetesElevesCours(ARequetesElevesCours),
        ParametresTemps(AParametresTemps) {}

  // The civility's name and a space (PAI_Civilite), the name (PAI_Nom, in capitals under PAI_EnMajuscule), one
  // space when anything came before, the first name (PAI_Prenom, as its initials under PAI_InitialeDuPrenom).
  // Nothing shown: the Nom, or nothing under PAI_SansValeurParDefaut. False, and ATexte left as it was, for a
  // missing student.
  bool StrEleve(uint32_t AEleve, TypeParametresAffichage AParametres, std::string& ATexte) const;
  // The entry / exit date of the student's first stay in the resource as dd/mm/yyyy; an entry date of 0 is
  // "Début d'année", an exit date of 0 the empty text; empty without a stay.
  std::string DateEntreeEleve(uint32_t AEleve, uint32_t ARessource) const;
  std::string DateSortieEleve(uint32_t AEleve, uint32_t ARessource) const;
  // The login, in clear, of the student's CAS / Net credential; empty without one.
  std::string IdentifiantCASEleve(uint32_t AEleve) const;
  std::string IdentifiantConnexionEleve(uint32_t AEleve) const;

  TXiEleve* const XiEleve;
  TXiRelationRessourceEleve* const XiRelationRessourceEleve;
  TXiCopieUtilisateur* const XiCopieUtilisateur;
  TXiCopieGroupeUtilisateur* const XiCopieGroupeUtilisateur;
  TXiAuthentifiant* const XiAuthentifiant;
  TRequetesVisuRessources* const RequetesVisuRessources;
  TRequetesVisuClasse* const RequetesVisuClasse;
  TRequetesVisuGroupe* const RequetesVisuGroupe;
  TRequetesEleves* const RequetesEleves;
  TRequetesElevesCours* const RequetesElevesCours;
  TParametresTemps* const ParametresTemps;

 protected:
  bool LireIndividu(uint32_t AEleve, TypeIndividuAffiche& AIndividu) const override;
};

}  // namespace korvo
