#include "planning/requetes/RequetesElevesCours.h"

#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "serialisation/Valeurs/Calendrier.h"

namespace korvo {

TypeDomaine TRequetesElevesCours::DomainePresenceEleveDansCours(uint32_t AEleve, uint32_t ARessource,
                                                                uint32_t ACours) const {
  TypeDomaine resultat;
  const TypeCours* cours = XiCours->Contenu(ACours);
  if (!cours || cours->ParenteCours == CoursPere || !XiEleve->Contenu(AEleve)) return resultat;
  const bool place = EtatPlace(cours->Etat);
  const TDateTime premiere = ParametresTemps->GetPremiereDate();
  int32_t jour = 0;  // the course's day, 1 Monday ... 7 Sunday
  if (place) {
    const int32_t placesParJour = ParametresTemps->GetPlacesParJour();
    jour = ParametresTemps->GetJoursOuvres().IJourDansLaGrilleEnIJourZK(
        placesParJour > 0 && cours->Place > 0 ? cours->Place / placesParJour : 0);
  }
  TypeRelationRessourceEleve cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroRessource = ARessource;
  for (const auto* a : XiRelationRessourceEleve->IndexEleveRessource->ArticlesDeCle(cle, 2)) {
    const TypeRelationRessourceEleve& r = a->Contenu;
    TypeDomaine semaines = RequetesEleves->DomaineDeDates(r.DateEntree, r.DateSortie);
    if (place) {
      int32_t semaine = 0, decalage = 0;
      if (r.DateEntree != TDateTime()) {
        TMethodesCalendrier::DateEnSemaineEtJour(r.DateEntree, premiere, semaine, decalage);
        if (decalage > jour - 1) semaines.EnleverSemaine(semaine);
      }
      if (r.DateSortie != TDateTime()) {
        TMethodesCalendrier::DateEnSemaineEtJour(r.DateSortie, premiere, semaine, decalage);
        if (decalage < jour - 1) semaines.EnleverSemaine(semaine);
      }
    }
    resultat.AjouterDomaine(semaines * cours->DomaineCours);
  }
  return resultat;
}

std::vector<uint32_t> TRequetesElevesCours::ElevesDeCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                  TypeGenreRessource AGenre) const {
  std::vector<uint32_t> resultat;
  for (uint32_t ressource : RequetesCours->RessourcesDeCoursSurDomaine(ACours, ADomaine, GenresRessource({AGenre}))) {
    TypeRelationRessourceEleve cle;
    cle.NumeroRessource = ressource;
    for (const auto* a : XiRelationRessourceEleve->IndexNumeroRessource->ArticlesDeCle(cle, 1)) {
      const uint32_t eleve = a->Contenu.NumeroEleve;
      if (!(DomainePresenceEleveDansCours(eleve, ressource, ACours) * ADomaine).EstVide()) resultat.push_back(eleve);
    }
  }
  return EnEnsemble(resultat);
}

std::vector<uint32_t> TRequetesElevesCours::ElevesDeCours(uint32_t ACours, const TypeDomaine& ADomaine) const {
  std::vector<uint32_t> resultat;
  for (TypeGenreRessource genre : {TypeGenreRessource::Classe, TD, Option})
    for (uint32_t eleve : ElevesDeCoursParGenre(ACours, ADomaine, genre)) resultat.push_back(eleve);
  return EnEnsemble(resultat);
}

}  // namespace korvo
