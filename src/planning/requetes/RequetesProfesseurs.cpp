#include "planning/requetes/RequetesProfesseurs.h"

#include "planning/requetes/RequetesAuthentifiants.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

uint32_t TRequetesProfesseurs::AuthentifiantNetDeProfesseur(uint32_t AProfesseur) const {
  return XiAuthentifiant->ChercherParIndividu(AProfesseur, GAut_Net, GConnex_Professeur);
}

uint32_t TRequetesProfesseurs::AuthentifiantCASDeProfesseur(uint32_t AProfesseur) const {
  return XiAuthentifiant->ChercherParIndividu(AProfesseur, GAut_CAS, GConnex_Professeur);
}

uint32_t TRequetesProfesseurs::ProfesseurDeLoginCAS(std::string_view ALogin) const {
  return IndividuDeLogin(*XiAuthentifiant, ALogin, GAut_CAS, GConnex_Professeur);
}

std::string TRequetesProfesseurs::MotDePasseProfesseur(uint32_t AProfesseur) const {
  return MotDePasseNetEnClair(*XiAuthentifiant, AProfesseur, GConnex_Professeur);
}

std::vector<uint32_t> TRequetesProfesseurs::RessourcesDeProfesseurParGenre(uint32_t AProfesseur,
                                                                           TypeGenreRessource AGenre) const {
  std::vector<uint32_t> ressources;
  TypeRelationProfesseurDiplome cle;
  cle.NumeroProfesseur = AProfesseur;
  for (const uint32_t n : XiRelationProfesseurDiplome->IndexProfesseurDiplome->ChercherNumeros(cle, 1).Items()) {
    const uint32_t diplome = XiRelationProfesseurDiplome->Contenu(n)->NumeroDiplome;
    const TypeRessource* ressource = XiRessource->Contenu(diplome);
    if (ressource && ressource->Genre == AGenre) ressources.push_back(diplome);
  }
  std::vector<uint32_t> cours = XiRelationCours->CoursNonPeresDeRessource(AProfesseur);
  for (const uint32_t c : EnEnsemble(cours)) {
    if (!XiCours->Contenu(c)) continue;
    for (const uint32_t relation : XiRelationCours->ChercherParNumeroCoursEtGenre(c, AGenre))
      ressources.push_back(XiRelationCours->Contenu(relation)->NumeroRessource);
  }
  return EnEnsemble(ressources);
}

std::vector<uint32_t> TRequetesProfesseurs::ClassesEtPartiesDeProfesseur(uint32_t AProfesseur) const {
  std::vector<uint32_t> ressources;
  for (const TypeGenreRessource genre : {TypeGenreRessource::Classe, TD, Option}) {
    const std::vector<uint32_t> duGenre = RessourcesDeProfesseurParGenre(AProfesseur, genre);
    ressources.insert(ressources.end(), duGenre.begin(), duGenre.end());
  }
  return EnEnsemble(ressources);
}

}  // namespace korvo
