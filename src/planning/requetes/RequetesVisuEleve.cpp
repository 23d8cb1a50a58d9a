#include "planning/requetes/RequetesVisuEleve.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "serialisation/Valeurs/FormatDateFrancais.h"

namespace korvo {

namespace {

const TypeRelationRessourceEleve* PremierSejour(TXiRelationRessourceEleve& ARelations, uint32_t AEleve,
                                                uint32_t ARessource) {
  const std::vector<uint32_t> sejours = ARelations.ChercherParNumeroEleveEtNumeroRessource(AEleve, ARessource);
  return sejours.empty() ? nullptr : ARelations.Contenu(sejours.front());
}

}  // namespace

bool TRequetesVisuEleve::LireIndividu(uint32_t AEleve, TypeIndividuAffiche& AIndividu) const {
  const TypeEleve* e = XiEleve->Contenu(AEleve);
  AIndividu.Eleve = true;
  return e && Remplir(AIndividu, e->NumeroCivilite, e->Nom, e->Prenom, &e->Adresse);
}

bool TRequetesVisuEleve::StrEleve(uint32_t AEleve, TypeParametresAffichage AParametres, std::string& ATexte) const {
  const TypeEleve* e = XiEleve->Contenu(AEleve);
  if (!e) return false;
  std::string texte;
  if (AParametres.Contient(PAI_Civilite)) {
    const std::string civilite = GetNomCivilite(e->NumeroCivilite);
    if (!civilite.empty()) texte = civilite + " ";
  }
  if (AParametres.Contient(PAI_Nom)) texte += AParametres.Contient(PAI_EnMajuscule) ? EnMajuscules(e->Nom) : e->Nom;
  if (!texte.empty()) texte += ' ';
  if (AParametres.Contient(PAI_Prenom))
    texte += AParametres.Contient(PAI_InitialeDuPrenom) ? InitialesPrenom(e->Prenom) : e->Prenom;
  if (texte.empty() && !AParametres.Contient(PAI_SansValeurParDefaut)) texte = e->Nom;
  ATexte = std::move(texte);
  return true;
}

std::string TRequetesVisuEleve::DateEntreeEleve(uint32_t AEleve, uint32_t ARessource) const {
  const TypeRelationRessourceEleve* sejour = PremierSejour(*XiRelationRessourceEleve, AEleve, ARessource);
  if (!sejour) return {};
  if (sejour->DateEntree == TDateTime()) return LireChaine(RequetesVisuEleve_RS_DebutAnnee);
  return FormaterDateFrancaise("dd/mm/yyyy", sejour->DateEntree);
}

std::string TRequetesVisuEleve::DateSortieEleve(uint32_t AEleve, uint32_t ARessource) const {
  const TypeRelationRessourceEleve* sejour = PremierSejour(*XiRelationRessourceEleve, AEleve, ARessource);
  if (!sejour || sejour->DateSortie == TDateTime()) return {};
  return FormaterDateFrancaise("dd/mm/yyyy", sejour->DateSortie);
}

std::string TRequetesVisuEleve::IdentifiantCASEleve(uint32_t AEleve) const {
  return LoginEnClair(*XiAuthentifiant, RequetesEleves->ChercherAuthentifiantCAS(AEleve));
}

std::string TRequetesVisuEleve::IdentifiantConnexionEleve(uint32_t AEleve) const {
  return LoginEnClair(*XiAuthentifiant, RequetesEleves->ChercherAuthentifiants(AEleve));
}

}  // namespace korvo
