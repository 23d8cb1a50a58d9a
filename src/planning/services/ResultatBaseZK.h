// The planning results of the service layer: every refusal of the planning services, each a failure (two also
// cancellations), its text a resource string. They travel as the product-independent results do.
#pragma once

#include "planning/services/ResultatBase.h"

namespace korvo {

KORVO_RS(ResultatBaseZK, ErreurArticleProtege, "Article protégé");
KORVO_RS(ResultatBaseZK, IdentifiantDejaAffecte, "Cet identifiant est déjà affecté à un autre élément");
KORVO_RS(ResultatBaseZK, IdentifiantCASDejaAffecte,
         "Modification de l'identifiant CAS interdite car une valeur est déjà renseignée");
KORVO_RS(ResultatBaseZK, PasAccesAuCours, "Vous n'avez pas accès au cours");
KORVO_RS(ResultatBaseZK, ErreurCreationTDOuOptionSansPartition,
         "Impossible de créer un TD ou une option sans partition");
KORVO_RS(ResultatBaseZK, RessourceDansGroupe, "La ressource est déjà dans un groupe");
KORVO_RS(ResultatBaseZK, RessourceErronnee, "La ressource est érronée");
KORVO_RS(ResultatBaseZK, NombreSallesTropFaible, "Le nombre de salles est trop faible");
KORVO_RS(ResultatBaseZK, CapaciteSalleInsuffisante,
         "Cette salle a une capacité insuffisante pour appartenir au groupe.");
KORVO_RS(ResultatBaseZK, PlusDUneSalleUtilisee, "Plus d'une salle est utilisée");
KORVO_RS(ResultatBaseZK, PlusDUneSalleSimultanee, "Plus d'une salle simultanée");
KORVO_RS(ResultatBaseZK, GroupeDeSalleNonVide, "Le groupe de salles est non vide");
KORVO_RS(ResultatBaseZK, MatiereExisteDansCursus, "Le cursus contient déjà au moins une matière de ce module");
KORVO_RS(ResultatBaseZK, LibelleMatiereExisteDansCursus, "Le libellé existe déjà dans les cursus liés");
KORVO_RS(ResultatBaseZK, LienPartieEntreClasseEtTDOption,
         "On ne peut pas créer de PointeurLiensPartie entre une promotion et un de ses TD/options");
KORVO_RS(ResultatBaseZK, IncompatibiliteAffiliationLiensPartie, "Incompatibilité d'affiliation");
KORVO_RS(ResultatBaseZK, IncompatibiliteVeskLiensPartie, "Les ressources ont un emploi du temps incompatible");
KORVO_RS(ResultatBaseZK, ElementAffecteAAutreElement, "L'élement est déjà affecté");
KORVO_RS(ResultatBaseZK, ModificationHorsDomaine, "La modification demandée est inefficace sur le domaine");
KORVO_RS(ResultatBaseZK, CompactageImpossible, "Les cours fils ne sont pas compactables");
KORVO_RS(ResultatBaseZK, FractionnementImpossible, "Le cours n'est pas fractionnable avec les paramètres passés");
KORVO_RS(ResultatBaseZK, DepassementNbMaxProfesseurs, "Le nombre maximal d'enseignants est déjà atteint.");
KORVO_RS(ResultatBaseZK, SMSInterditSansNumeroTelephone,
         "Il est impossible d'autoriser une personne sans numéro de téléphone portable à recevoir des SMS.");
KORVO_RS(ResultatBaseZK, ReceptionEmailInterditSansEmail,
         "Il est impossible d'autoriser une personne sans e-mail à recevoir des e-mails.");
KORVO_RS(ResultatBaseZK, AffectationSiteParDefaut, "Pour modifier le site par défaut, vous devez désigner le nouveau.");
KORVO_RS(ResultatBaseZK, AucuneSemaineCommune,
         "Les promotions, TD et options de ce cours n'ont aucune semaine commune dans la période active.");
KORVO_RS(ResultatBaseZK, PasDePublicsPourRegroupement,
         "Ce cours n'a pas au moins 2 promotions, TD ou options simultanément sur la période active.");
KORVO_RS(ResultatBaseZK, PasGroupeCree, "La création du regroupement a échoué.");
KORVO_RS(Chaines_ClientsServeurs, ModificationGenreFamilleArticleParDefautInterdit,
         "Pour la famille CFA, \"Matière\" est obligatoire");

KORVO_RESULTAT(TResultatBaseArticleProtege, TResultatBase, ResultatBaseZK_RS_ErreurArticleProtege);
KORVO_RESULTAT(TResultatBaseIdentifiantDejaAffecte, TResultatBase, ResultatBaseZK_RS_IdentifiantDejaAffecte);
KORVO_RESULTAT(TResultatBaseIdentifiantCASDejaAffecte, TResultatBase, ResultatBaseZK_RS_IdentifiantCASDejaAffecte);
KORVO_RESULTAT(TResultatBasePasAccesAuCours, TResultatBase, ResultatBaseZK_RS_PasAccesAuCours);
KORVO_RESULTAT(TResultatBaseCreationTDOuOptionSansPartition, TResultatBase,
               ResultatBaseZK_RS_ErreurCreationTDOuOptionSansPartition);
KORVO_RESULTAT(TResultatBaseRessourceDansGroupe, TResultatBase, ResultatBaseZK_RS_RessourceDansGroupe);
KORVO_RESULTAT(TResultatBaseRessourceErronnee, TResultatBase, ResultatBaseZK_RS_RessourceErronnee);
KORVO_RESULTAT(TResultatBaseNombreSallesTropFaible, TResultatBase, ResultatBaseZK_RS_NombreSallesTropFaible);
KORVO_RESULTAT(TResultatBaseCapaciteSalleInsuffisante, TResultatBase, ResultatBaseZK_RS_CapaciteSalleInsuffisante);
KORVO_RESULTAT(TResultatBasePlusDUneSalleUtilisee, TResultatBase, ResultatBaseZK_RS_PlusDUneSalleUtilisee);
KORVO_RESULTAT(TResultatBasePlusDUneSalleSimultanee, TResultatBase, ResultatBaseZK_RS_PlusDUneSalleSimultanee);
KORVO_RESULTAT(TResultatBaseGroupeDeSalleNonVide, TResultatBase, ResultatBaseZK_RS_GroupeDeSalleNonVide);
KORVO_RESULTAT(TResultatBaseMatiereExisteDansCursus, TResultatBase, ResultatBaseZK_RS_MatiereExisteDansCursus);
KORVO_RESULTAT(TResultatBaseLibelleMatiereExisteDansCursus, TResultatBase,
               ResultatBaseZK_RS_LibelleMatiereExisteDansCursus);
KORVO_RESULTAT(TResultatBaseLiensPartieEntreClasseEtTDOption, TResultatBase,
               ResultatBaseZK_RS_LienPartieEntreClasseEtTDOption);
KORVO_RESULTAT(TResultatBaseIncompatibiliteAffiliationLiensPartie, TResultatBase,
               ResultatBaseZK_RS_IncompatibiliteAffiliationLiensPartie);
KORVO_RESULTAT(TResultatBaseIncompatibiliteVeskLiensPartie, TResultatBase,
               ResultatBaseZK_RS_IncompatibiliteVeskLiensPartie);
KORVO_RESULTAT(TResultatBaseElementAffecteAAutreElement, TResultatBase, ResultatBaseZK_RS_ElementAffecteAAutreElement);
KORVO_RESULTAT_ANNULATION(TResultatBaseAnnulationElementAffecteAAutreElement, TResultatBase,
                          ResultatBaseZK_RS_ElementAffecteAAutreElement);
KORVO_RESULTAT(TResultatBaseModificationHorsDomaine, TResultatBase, ResultatBaseZK_RS_ModificationHorsDomaine);
KORVO_RESULTAT(TResultatBaseCompactageImpossible, TResultatBase, ResultatBaseZK_RS_CompactageImpossible);
KORVO_RESULTAT(TResultatBaseFractionnementImpossible, TResultatBase, ResultatBaseZK_RS_FractionnementImpossible);
KORVO_RESULTAT_ANNULATION(TResultatBaseDepassementNbMaxProfesseurs, TResultatBase,
                          ResultatBaseZK_RS_DepassementNbMaxProfesseurs);
KORVO_RESULTAT(TResultatBaseModifArticleParDefautFamilles, TResultatBaseArticleParDefaut,
               Chaines_ClientsServeurs_RS_ModificationGenreFamilleArticleParDefautInterdit);
KORVO_RESULTAT(TResultatBaseSMSimpossibleSansNoTelephone, TResultatBaseArticleParDefaut,
               ResultatBaseZK_RS_SMSInterditSansNumeroTelephone);
KORVO_RESULTAT(TResultatBaseReceptionEmailimpossibleSansEmail, TResultatBaseArticleParDefaut,
               ResultatBaseZK_RS_ReceptionEmailInterditSansEmail);
KORVO_RESULTAT(TResultatBaseAffectationSiteParDefaut, TResultatBase, ResultatBaseZK_RS_AffectationSiteParDefaut);
KORVO_RESULTAT(TResultatBaseNommerRegroupementImpossibleCauseDomaine, TResultatBase,
               ResultatBaseZK_RS_AucuneSemaineCommune);
KORVO_RESULTAT(TResultatBaseNommerRegroupementImpossiblePasPublics, TResultatBase,
               ResultatBaseZK_RS_PasDePublicsPourRegroupement);
KORVO_RESULTAT(TResultatBaseNommerRegroupementImpossibleCausePasCree, TResultatBase, ResultatBaseZK_RS_PasGroupeCree);

// Declares the thirty classes once, so that a client makes each again by its name.
void InitialiserResultatBaseZK();

}  // namespace korvo
