// TRequetesVisuProfesseur: the display texts of teachers (a name chosen by display flags, the letter texts of
// IRequetesVisuIndividu, the logins) and their order in lists; it holds the references below (set once, not owned).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "planning/requetes/ParametresAffichage.h"
#include "planning/requetes/RequetesVisuIndividu.h"

namespace korvo {

class TParametresConfiguration;
class TRequetesProfesseurs;
class TRequetesVisuClasse;
class TRequetesVisuRessources;
class TXiAuthentifiant;
class TXiCoutHoraire;
class TXiRelationCoutProfesseur;
class TXiRessource;
class TXiStatutProfesseur;

// Main thread only, as the base that owns it.
class TRequetesVisuProfesseur : public TRequetesVisuIndividu {
  KORVO_CLASSE(TRequetesVisuProfesseur, TRequetesVisuIndividu)
 public:
  TRequetesVisuProfesseur(TXiRessource* AXiRessource, TXiCivilite* AXiCivilite, TXiLieu* AXiLieu, TXiPays* AXiPays,
                          TXiStatutProfesseur* AXiStatutProfesseur, TXiCoutHoraire* AXiCoutHoraire,
                          TXiRelationCoutProfesseur* AXiRelationCoutProfesseur, TXiAuthentifiant* AXiAuthentifiant,
                          TRequetesProfesseurs* ARequetesProfesseurs,
                          TParametresConfiguration* AParametresConfiguration,
                          TRequetesVisuRessources* ARequetesVisuRessources, TRequetesVisuClasse* ARequetesVisuClasse)
      : TRequetesVisuIndividu(AXiCivilite, AXiLieu, AXiPays),
        XiRessource(AXiRessource),
        XiStatutProfesseur(AXiStatutProfesseur),
        XiCoutHoraire(AXiCoutHoraire),
        XiRelationCoutProfesseur(AXiRelationCoutProfesseur),
        XiAuthentifiant(AXiAuthentifiant),
        RequetesProfesseurs(ARequetesProfesseurs),
        ParametresConfiguration(AParametresConfiguration),
        RequetesVisuRessources(ARequetesVisuRessources),
        RequetesVisuClasse(ARequetesVisuClasse) {}

  // The code (PAI_Code, when it has one) followed by the separator when a civility, name or first name is asked;
  // the civility's name (PAI_Civilite) and a space when a name or first name follows; the name (PAI_Nom, in capitals
  // under PAI_EnMajuscule) and a space when a first name follows; the first name (PAI_Prenom, as its initials under
  // PAI_InitialeDuPrenom). Nothing shown: the Nom, or nothing under PAI_SansValeurParDefaut. Empty for a missing
  // teacher.
  std::string StrProfesseur(uint32_t AProfesseur, TypeParametresAffichage AParametres,
                            std::string_view ASeparateur) const;
  // The login, in clear, of the teacher's CAS / Net credential; empty without one.
  std::string IdentifiantCASProfesseur(uint32_t AProfesseur) const;
  std::string IdentifiantConnexionProfesseur(uint32_t AProfesseur) const;
  // The existing teachers in the order of genre, code and name (bit 1 of the mask) or else genre, name and code.
  std::vector<uint32_t> TrierProfesseurs(const std::vector<uint32_t>& AProfesseurs, uint32_t AMasque) const;

  TXiRessource* const XiRessource;
  TXiStatutProfesseur* const XiStatutProfesseur;
  TXiCoutHoraire* const XiCoutHoraire;
  TXiRelationCoutProfesseur* const XiRelationCoutProfesseur;
  TXiAuthentifiant* const XiAuthentifiant;
  TRequetesProfesseurs* const RequetesProfesseurs;
  TParametresConfiguration* const ParametresConfiguration;
  TRequetesVisuRessources* const RequetesVisuRessources;
  TRequetesVisuClasse* const RequetesVisuClasse;

 protected:
  bool LireIndividu(uint32_t AProfesseur, TypeIndividuAffiche& AIndividu) const override;
};

}  // namespace korvo
