// The checks of the resources (rooms and their groups, unique names, the colours of a class's partitions, names,
// capacities, the relations of a resource with itself and with its parent, report templates), of the resource
// relations, of the part links against the links cache and of the automatic links of the student relations.
// Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/verification/VerificationArticleZK.h"

namespace korvo {

KORVO_RS(VerificationsRessourcesZK, SiteDeSalle, "La salle%sn'a pas le même site que son groupe de salles");
KORVO_RS(VerificationsRessourcesZK, Doublon, "La ressource n°%dest en doublon");
KORVO_RS(VerificationsRessourcesZK, CouleursPartitions,
         "Les parties de la promotion n°%dn'ont pas les bonnes couleurs de partition");
KORVO_RS(VerificationsRessourcesZK, NomVide, "La ressource n°%d a un nom vide.");
KORVO_RS(VerificationsRessourcesZK, CapaciteInvalide, "La ressource n°%d a une capacité invalide (supérieure à %s.");
KORVO_RS(VerificationsRessourcesZK, CapaciteGroupeSalle,
         "La salle n°%d a une capacité insuffisante pour être dans le groupe de salles n° %d");
KORVO_RS(VerificationsRessourcesZK, RelationElleMeme,
         "Il n'existe pas de relation ressources pour la ressource n° %d(relation avec elle-même)");
KORVO_RS(VerificationsRessourcesZK, RelationClasseFille,
         "Il n'existe pas de relation ressources entre la classe n° %det la partie n°%d");
KORVO_RS(VerificationsRessourcesZK, ClasseSansBulletin, "La classe n°%d n'a pas de maquette de bulletin!");
KORVO_RS(VerificationsRessourcesZK, BulletinHorsClasse,
         "La ressource n°%d n'est pas une classe mais a une maquette de bulletin!");
KORVO_RS(VerificationsRessourcesZK, ClasseSansReleve, "La classe n°%d n'a pas de maquette de relevé!");
KORVO_RS(VerificationsRessourcesZK, ReleveHorsClasse,
         "La ressource n°%d n'est pas une classe mais a une maquette de relevé!");
KORVO_RS(VerificationsRessourcesZK, RelationGenerale, "Problème avec la relation ressources n°%d");
KORVO_RS(VerificationsRessourcesZK, ClasseEtPartieDansGroupe,
         "Problème présence d'une classe et une de ses parties dans le regroupement n° %d");
KORVO_RS(VerificationsRessourcesZK, LienClassePartie,
         "Il ne doit pas y avoir de lien entre une classe et une de ses parties !");
KORVO_RS(VerificationsRessourcesZK, LienSansEleveCommun,
         "Il ne doit pas y avoir de liens concernant 2 éléments de classes différentes sans étudiants en commun !");
KORVO_RS(VerificationsRessourcesZK, LienMauvaisesDates,
         "Le lien partie %d n'a pas les bonnes dates dans le cache des liens");
KORVO_RS(VerificationsRessourcesZK, LienAbsentDuCache, "Le lien partie %d n'est pas présent dans le cache des liens");
KORVO_RS(VerificationsRessourcesZK, LienAutoAbsent,
         "Le lien auto entre les ressources n° %d et %dn'a pas été calculé dans le cache");

// The largest capacity a resource may be given.
inline constexpr int32_t CapaciteMaximaleRessource = 99999;

#define KORVO_VERIFICATION_RESSOURCE(Nom, Parent)                                                         \
  class Nom : public Parent {                                                                             \
    KORVO_CLASSE(Nom, Parent)                                                                             \
   public:                                                                                                \
    [[nodiscard]] TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle* options) override;   \
    [[nodiscard]] TRef<IErreur> Corriger(uint32_t numero, TOptionsVerificationArticle* options) override; \
  };
#define KORVO_SUPPRESSION_RESSOURCE(Nom)                                                                \
  class Nom : public TVerificationArticleZKCorrectionSuppression {                                      \
    KORVO_CLASSE(Nom, TVerificationArticleZKCorrectionSuppression)                                      \
   public:                                                                                              \
    [[nodiscard]] TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle* options) override; \
  };
// Resources, in their order of run; the own repairs go through the resource service's guarded routines.
KORVO_VERIFICATION_RESSOURCE(TVerificateurSiteDeSalle, TVerificationArticleZK)
KORVO_VERIFICATION_RESSOURCE(TVerificateurUniciteRessource, TVerificationArticleZK)
KORVO_VERIFICATION_RESSOURCE(TVerificateurCouleurPartitionPromotion, TVerificationArticleZK)
KORVO_SUPPRESSION_RESSOURCE(TVerificateurRessourceVide)
KORVO_VERIFICATION_RESSOURCE(TVerificateurCapaciteSalle, TVerificationArticleZK)
KORVO_VERIFICATION_RESSOURCE(TVerificateurCapaciteGroupeSalle, TVerificationArticleZK)
KORVO_VERIFICATION_RESSOURCE(TVerificateurPresenceRelationRessources, TVerificationArticleZK)
KORVO_VERIFICATION_RESSOURCE(TVerificateurPresenceRelationRessourcesClasseFille, TVerificationArticleZK)
// Apart from the template tables' own verifiers of those names.
namespace ressource {
KORVO_VERIFICATION_RESSOURCE(TVerificateurMaquetteBulletin, TVerificationArticleZK)
KORVO_VERIFICATION_RESSOURCE(TVerificateurMaquetteReleve, TVerificationArticleZK)
}  // namespace ressource
// Resource relations (deleted on repair).
KORVO_SUPPRESSION_RESSOURCE(TVerificateurGeneral)
KORVO_SUPPRESSION_RESSOURCE(TVerificateurPasClasseEtSesPartiesDansMemeGroupe)
// Part links.
KORVO_SUPPRESSION_RESSOURCE(TVerificateurLienLegitime)
KORVO_VERIFICATION_RESSOURCE(TVerificateurLienManuelExisteDansCache, TVerificationArticleZK)
// Student relations.
KORVO_VERIFICATION_RESSOURCE(TVerificateurLienAutoExisteDansCache, TVerificationArticleZK)
#undef KORVO_VERIFICATION_RESSOURCE
#undef KORVO_SUPPRESSION_RESSOURCE

}  // namespace korvo
