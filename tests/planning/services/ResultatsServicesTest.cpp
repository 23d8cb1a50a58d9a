// The results of the service layer: the class, the two queries and the text of each of the 44 classes, on the
// server and after a round trip to a client; how each is raised; the creation of the batch results.
#include <gtest/gtest.h>

#include "OctetsEssai.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo::tests {
namespace {

void Initialiser() {
  InitialiserResultatBaseZK();
  InitialiserResultatDebug();
}

template <class T>
TRef<IResultat> Cas() {
  return TRef<IResultat>(CreerRef<T>());
}

struct TCasResultat {
  TRef<IResultat> Resultat;
  const char* Classe;
  bool Erreur, Annulation;
  const char* Texte;
};

std::vector<TCasResultat> TousLesResultats() {
  Initialiser();
  return {
      {Cas<TResultatBaseAnnulationTraitementAvecErreur>(), "TResultatBaseAnnulationTraitementAvecErreur", true, true,
       "Erreur sur traitement comptabilisée dans les Echecs"},
      {Cas<TResultatBaseAnnulationTraitementSansErreur>(), "TResultatBaseAnnulationTraitementSansErreur", false, true,
       "Erreur sur traitement comptabilisée dans les Succes"},
      {Cas<TResultatBaseDroitsInsuffisants>(), "TResultatBaseDroitsInsuffisants", true, true, "Droits insuffisants"},
      {Cas<TResultatBaseSuppressionElementImpossible>(), "TResultatBaseSuppressionElementImpossible", true, false,
       "Erreur(s) lors de la suppression d'un article"},
      {Cas<TResultatBaseModificationElementImpossible>(), "TResultatBaseModificationElementImpossible", true, false,
       "Modification impossible"},
      {Cas<TResultatBaseModificationElementParDefautImpossible>(),
       "TResultatBaseModificationElementParDefautImpossible", true, false, "C'est un article par défaut !!"},
      {Cas<TResultatLettreOriginaleInexistante>(), "TResultatLettreOriginaleInexistante", true, false,
       "Le modèle original de la lettre type est introuvable sur le disque."},
      {Cas<TResultatRepertoireLettresOriginalesInexistant>(), "TResultatRepertoireLettresOriginalesInexistant", true,
       false, "Le répertoire contenant les lettres types originales n'existe pas."},
      {Cas<TResultatBaseLoginDejaUtilise>(), "TResultatBaseLoginDejaUtilise", true, false,
       "Cet identifiant est déjà utilisé !"},
      {Cas<TResultatErreurFichierPhoto>(), "TResultatErreurFichierPhoto", false, false,
       "Erreur lors de la manipulation d'un fichier photo"},
      {Cas<TResultatBaseSuppressionTableauPartielle>(), "TResultatBaseSuppressionTableauPartielle", false, false,
       "Erreur(s) lors de la suppression d'un tableau d'articles"},
      {Cas<TResultatBaseModificationTableauPartielle>(), "TResultatBaseModificationTableauPartielle", false, false,
       "Erreur(s) lors de la modification d'un tableau d'articles"},
      {Cas<TResultatBaseCreationTableauPartielle>(), "TResultatBaseCreationTableauPartielle", false, false,
       "Erreur(s) lors de la création d'un tableau d'articles"},
      {Cas<TResultatBaseContexteIncorrect>(), "TResultatBaseContexteIncorrect", true, false,
       "Contexte d'appel incorrect"},
      {Cas<TResultatBaseArticleProtege>(), "TResultatBaseArticleProtege", true, false, "Article protégé"},
      {Cas<TResultatBaseIdentifiantDejaAffecte>(), "TResultatBaseIdentifiantDejaAffecte", true, false,
       "Cet identifiant est déjà affecté à un autre élément"},
      {Cas<TResultatBaseIdentifiantCASDejaAffecte>(), "TResultatBaseIdentifiantCASDejaAffecte", true, false,
       "Modification de l'identifiant CAS interdite car une valeur est déjà renseignée"},
      {Cas<TResultatBasePasAccesAuCours>(), "TResultatBasePasAccesAuCours", true, false,
       "Vous n'avez pas accès au cours"},
      {Cas<TResultatBaseCreationTDOuOptionSansPartition>(), "TResultatBaseCreationTDOuOptionSansPartition", true, false,
       "Impossible de créer un TD ou une option sans partition"},
      {Cas<TResultatBaseRessourceDansGroupe>(), "TResultatBaseRessourceDansGroupe", true, false,
       "La ressource est déjà dans un groupe"},
      {Cas<TResultatBaseRessourceErronnee>(), "TResultatBaseRessourceErronnee", true, false,
       "La ressource est érronée"},
      {Cas<TResultatBaseNombreSallesTropFaible>(), "TResultatBaseNombreSallesTropFaible", true, false,
       "Le nombre de salles est trop faible"},
      {Cas<TResultatBaseCapaciteSalleInsuffisante>(), "TResultatBaseCapaciteSalleInsuffisante", true, false,
       "Cette salle a une capacité insuffisante pour appartenir au groupe."},
      {Cas<TResultatBasePlusDUneSalleUtilisee>(), "TResultatBasePlusDUneSalleUtilisee", true, false,
       "Plus d'une salle est utilisée"},
      {Cas<TResultatBasePlusDUneSalleSimultanee>(), "TResultatBasePlusDUneSalleSimultanee", true, false,
       "Plus d'une salle simultanée"},
      {Cas<TResultatBaseGroupeDeSalleNonVide>(), "TResultatBaseGroupeDeSalleNonVide", true, false,
       "Le groupe de salles est non vide"},
      {Cas<TResultatBaseMatiereExisteDansCursus>(), "TResultatBaseMatiereExisteDansCursus", true, false,
       "Le cursus contient déjà au moins une matière de ce module"},
      {Cas<TResultatBaseLibelleMatiereExisteDansCursus>(), "TResultatBaseLibelleMatiereExisteDansCursus", true, false,
       "Le libellé existe déjà dans les cursus liés"},
      {Cas<TResultatBaseLiensPartieEntreClasseEtTDOption>(), "TResultatBaseLiensPartieEntreClasseEtTDOption", true,
       false, "On ne peut pas créer de PointeurLiensPartie entre une promotion et un de ses TD/options"},
      {Cas<TResultatBaseIncompatibiliteAffiliationLiensPartie>(), "TResultatBaseIncompatibiliteAffiliationLiensPartie",
       true, false, "Incompatibilité d'affiliation"},
      {Cas<TResultatBaseIncompatibiliteVeskLiensPartie>(), "TResultatBaseIncompatibiliteVeskLiensPartie", true, false,
       "Les ressources ont un emploi du temps incompatible"},
      {Cas<TResultatBaseElementAffecteAAutreElement>(), "TResultatBaseElementAffecteAAutreElement", true, false,
       "L'élement est déjà affecté"},
      {Cas<TResultatBaseAnnulationElementAffecteAAutreElement>(), "TResultatBaseAnnulationElementAffecteAAutreElement",
       true, true, "L'élement est déjà affecté"},
      {Cas<TResultatBaseModificationHorsDomaine>(), "TResultatBaseModificationHorsDomaine", true, false,
       "La modification demandée est inefficace sur le domaine"},
      {Cas<TResultatBaseCompactageImpossible>(), "TResultatBaseCompactageImpossible", true, false,
       "Les cours fils ne sont pas compactables"},
      {Cas<TResultatBaseFractionnementImpossible>(), "TResultatBaseFractionnementImpossible", true, false,
       "Le cours n'est pas fractionnable avec les paramètres passés"},
      {Cas<TResultatBaseDepassementNbMaxProfesseurs>(), "TResultatBaseDepassementNbMaxProfesseurs", true, true,
       "Le nombre maximal d'enseignants est déjà atteint."},
      {Cas<TResultatBaseModifArticleParDefautFamilles>(), "TResultatBaseModifArticleParDefautFamilles", true, false,
       "Pour la famille CFA, \"Matière\" est obligatoire"},
      {Cas<TResultatBaseSMSimpossibleSansNoTelephone>(), "TResultatBaseSMSimpossibleSansNoTelephone", true, false,
       "Il est impossible d'autoriser une personne sans numéro de téléphone portable à recevoir des SMS."},
      {Cas<TResultatBaseReceptionEmailimpossibleSansEmail>(), "TResultatBaseReceptionEmailimpossibleSansEmail", true,
       false, "Il est impossible d'autoriser une personne sans e-mail à recevoir des e-mails."},
      {Cas<TResultatBaseAffectationSiteParDefaut>(), "TResultatBaseAffectationSiteParDefaut", true, false,
       "Pour modifier le site par défaut, vous devez désigner le nouveau."},
      {Cas<TResultatBaseNommerRegroupementImpossibleCauseDomaine>(),
       "TResultatBaseNommerRegroupementImpossibleCauseDomaine", true, false,
       "Les promotions, TD et options de ce cours n'ont aucune semaine commune dans la période active."},
      {Cas<TResultatBaseNommerRegroupementImpossiblePasPublics>(),
       "TResultatBaseNommerRegroupementImpossiblePasPublics", true, false,
       "Ce cours n'a pas au moins 2 promotions, TD ou options simultanément sur la période active."},
      {Cas<TResultatBaseNommerRegroupementImpossibleCausePasCree>(),
       "TResultatBaseNommerRegroupementImpossibleCausePasCree", true, false, "La création du regroupement a échoué."},
  };
}

TEST(ResultatsServices, ClasseDrapeauxEtTexteApresAllerRetour) {
  const std::vector<TCasResultat> cas = TousLesResultats();
  ASSERT_EQ(cas.size(), 44u);
  for (const TCasResultat& c : cas) {
    SCOPED_TRACE(c.Classe);
    // The server's object, with a child that travels with it.
    c.Resultat->AjouterResultat(CreerErreur("détail").get());
    TObjet* objet = dynamic_cast<TObjet*>(c.Resultat.get());
    ASSERT_NE(objet, nullptr);
    EXPECT_EQ(objet->NomClasse(), c.Classe);
    EXPECT_EQ(c.Resultat->GetTexte(), c.Texte);
    EXPECT_EQ(c.Resultat->EstErreur(), c.Erreur);
    EXPECT_EQ(c.Resultat->EstAnnulation(), c.Annulation);

    TRef<TResultat> lu = LireDepuisOctets<TResultat>(EcrireEnOctets(objet));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->NomClasse(), c.Classe);
    EXPECT_EQ(lu->GetTexte(), c.Texte);
    EXPECT_EQ(lu->EstErreur(), c.Erreur);
    EXPECT_EQ(lu->EstAnnulation(), c.Annulation);
    ASSERT_EQ(lu->NombreResultats(), 1);
    EXPECT_EQ(lu->GetResultats()[0]->GetTexte(), "détail");
  }
}

TEST(ResultatsServices, LeverSelonLAnnulation) {
  for (const TCasResultat& c : TousLesResultats()) {
    SCOPED_TRACE(c.Classe);
    bool annulation = false;
    std::string message;
    try {
      c.Resultat->Declencher();
    } catch (const EResultatAnnulation& e) {
      annulation = true;
      message = e.what();
      EXPECT_EQ(e.Resultat().get(), c.Resultat.get());
    } catch (const EResultat& e) {
      message = e.what();
      EXPECT_EQ(e.Resultat().get(), c.Resultat.get());
    }
    EXPECT_EQ(annulation, c.Annulation);
    EXPECT_EQ(message, c.Texte);
  }
}

TEST(ResultatsServices, MarqueurDesDroitsInsuffisants) {
  Initialiser();
  TRef<IResultat> droits = Cas<TResultatBaseDroitsInsuffisants>();
  EXPECT_TRUE(Supports<IResultatDroitsInsuffisant>(droits));
  EXPECT_FALSE(Supports<IResultatDroitsInsuffisant>(Cas<TResultatBaseAnnulationTraitementAvecErreur>()));
  // Recognised among the children of a batch result read on the client.
  TRef<IEditionResultatOperationTableau> lot = CreerResultatModificationTableau(false);
  lot->AjouterResultatElement(droits.get(), 7, OOT_ContinuerSiErreur);
  TRef<TResultatOperationTableau> lu =
      LireDepuisOctets<TResultatOperationTableau>(EcrireEnOctets(dynamic_cast<TObjet*>(lot.get())));
  ASSERT_EQ(lu->NombreResultats(), 1);
  EXPECT_TRUE(Supports<IResultatDroitsInsuffisant>(lu->GetResultats()[0]));
  EXPECT_EQ(lu->GetEchecs(), (std::vector<uint32_t>{7}));
  EXPECT_EQ(lu->GetAnnulations(), (std::vector<uint32_t>{7}));
}

TEST(ResultatsServices, CreationDesResultatsDeTableaux) {
  Initialiser();
  struct CasTableau {
    TRef<IEditionResultatOperationTableau> (*Creer)(bool);
    const char* Classe;
  };
  const CasTableau cas[] = {{CreerResultatSuppressionTableau, "TResultatBaseSuppressionTableauPartielle"},
                            {CreerResultatModificationTableau, "TResultatBaseModificationTableauPartielle"},
                            {CreerResultatCreationTableau, "TResultatBaseCreationTableauPartielle"}};
  for (const CasTableau& c : cas) {
    for (bool tolerance : {false, true}) {
      TRef<IEditionResultatOperationTableau> r = c.Creer(tolerance);
      auto* objet = dynamic_cast<TResultatOperationTableau*>(r.get());
      ASSERT_NE(objet, nullptr);
      EXPECT_EQ(objet->NomClasse(), c.Classe);
      // Without a table and with tolerance, a failed article travels as it is (no table to look it up in).
      r->AjouterErreur(3);
      TRef<TResultatOperationTableau> lu = LireDepuisOctets<TResultatOperationTableau>(EcrireEnOctets(objet));
      EXPECT_EQ(lu->NomClasse(), c.Classe);
      EXPECT_TRUE(lu->EstErreur());
    }
  }
  // A batch that only succeeded: not a failure, no answer unless asked for.
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  r->AjouterSucces();
  EXPECT_FALSE(r->Terminer(OOT_ContinuerSiErreur));
  EXPECT_TRUE(r->Terminer(OOT_ContinuerSiErreurRetourSucces));
}

}  // namespace
}  // namespace korvo::tests
