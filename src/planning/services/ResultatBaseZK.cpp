#include "planning/services/ResultatBaseZK.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

namespace korvo {

void InitialiserResultatBaseZK() {
  UneSeuleFois([] {
    InitialiserResultatBase();
    DeclarerMetaInfoClasse<TResultatBaseArticleProtege>();
    DeclarerMetaInfoClasse<TResultatBaseIdentifiantDejaAffecte>();
    DeclarerMetaInfoClasse<TResultatBaseIdentifiantCASDejaAffecte>();
    DeclarerMetaInfoClasse<TResultatBasePasAccesAuCours>();
    DeclarerMetaInfoClasse<TResultatBaseCreationTDOuOptionSansPartition>();
    DeclarerMetaInfoClasse<TResultatBaseRessourceDansGroupe>();
    DeclarerMetaInfoClasse<TResultatBaseRessourceErronnee>();
    DeclarerMetaInfoClasse<TResultatBaseNombreSallesTropFaible>();
    DeclarerMetaInfoClasse<TResultatBaseCapaciteSalleInsuffisante>();
    DeclarerMetaInfoClasse<TResultatBasePlusDUneSalleUtilisee>();
    DeclarerMetaInfoClasse<TResultatBasePlusDUneSalleSimultanee>();
    DeclarerMetaInfoClasse<TResultatBaseGroupeDeSalleNonVide>();
    DeclarerMetaInfoClasse<TResultatBaseMatiereExisteDansCursus>();
    DeclarerMetaInfoClasse<TResultatBaseLibelleMatiereExisteDansCursus>();
    DeclarerMetaInfoClasse<TResultatBaseLiensPartieEntreClasseEtTDOption>();
    DeclarerMetaInfoClasse<TResultatBaseIncompatibiliteAffiliationLiensPartie>();
    DeclarerMetaInfoClasse<TResultatBaseIncompatibiliteVeskLiensPartie>();
    DeclarerMetaInfoClasse<TResultatBaseElementAffecteAAutreElement>();
    DeclarerMetaInfoClasse<TResultatBaseAnnulationElementAffecteAAutreElement>();
    DeclarerMetaInfoClasse<TResultatBaseModificationHorsDomaine>();
    DeclarerMetaInfoClasse<TResultatBaseCompactageImpossible>();
    DeclarerMetaInfoClasse<TResultatBaseFractionnementImpossible>();
    DeclarerMetaInfoClasse<TResultatBaseDepassementNbMaxProfesseurs>();
    DeclarerMetaInfoClasse<TResultatBaseModifArticleParDefautFamilles>();
    DeclarerMetaInfoClasse<TResultatBaseSMSimpossibleSansNoTelephone>();
    DeclarerMetaInfoClasse<TResultatBaseReceptionEmailimpossibleSansEmail>();
    DeclarerMetaInfoClasse<TResultatBaseAffectationSiteParDefaut>();
    DeclarerMetaInfoClasse<TResultatBaseNommerRegroupementImpossibleCauseDomaine>();
    DeclarerMetaInfoClasse<TResultatBaseNommerRegroupementImpossiblePasPublics>();
    DeclarerMetaInfoClasse<TResultatBaseNommerRegroupementImpossibleCausePasCree>();
  });
}

}  // namespace korvo
