// The appraisal service: the appraisal right for the calls from the network (not for the cascades of other
// services), and the closure test: a grading period closed for the class of a TD of the appraisal's grading
// service refuses the appraisal's creation, new wording and, with the test, deletion; a batch always applies it.
#include "planning/entites/ImplServiceZK_Appreciation.h"

#include <gtest/gtest.h>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_ServiceNotation.h"

namespace korvo::tests {
namespace {

// Class 3A with TD G1; service S of G1; periods P1 (closed on 3A) and P2 (open), each related to S (R1, R2); an
// appraisal of student Eleve in each (A1, A2).
class ServiceAppreciation : public EntitesServies {
 protected:
  ServiceAppreciation() {
    AppelEnTransaction(*Xi, [&] {
      const uint32_t classe = P->Ressource(korvo::Classe, "3A"), g1 = P->Ressource(TD, "G1");
      P->Partie(P->Partition(classe, "Langues"), g1);
      Eleve = P->Eleve("Sand");
      TypeServiceNotation service;
      service.NumeroMatiere = P->MatiereParDefaut;
      const uint32_t s = Xi->XiServiceNotation->CreerArticle(service);
      TypeRelationRessourceServiceNotation rs;
      rs.NumeroServiceNotation = s;
      rs.NumeroRessource = g1;
      Xi->XiRelationRessourceServiceNotation->CreerArticle(rs);
      TypeCalendrierNotation calendrier;
      calendrier.Libelle = "Trimestres";
      const uint32_t c = Xi->XiCalendrierNotation->CreerArticle(calendrier);
      for (const bool close : {true, false}) {
        TypePeriodeNotation periode;
        periode.Libelle = close ? "P1" : "P2";
        periode.NumeroCalendrierNotation = c;
        const uint32_t p = Xi->XiPeriodeNotation->CreerArticle(periode);
        TypeRelationRessourcePeriodeNotation rp;
        Xi->XiRelationRessourcePeriodeNotation->InitialiserArticle(rp);
        rp.NumeroRessource = classe;
        rp.NumeroPeriodeNotation = p;
        rp.EstCloture = close;
        Xi->XiRelationRessourcePeriodeNotation->CreerArticle(rp);
        TypeRelationPeriodeNotationServiceNotation ps;
        ps.NumeroServiceNotation = s;
        ps.NumeroPeriodeNotation = p;
        (close ? R1 : R2) = Xi->XiRelationPeriodeNotationServiceNotation->CreerArticle(ps);
        TypeAppreciation a;
        a.NumeroEleve = Eleve;
        a.NumeroRelationPeriodeNotationServiceNotation = close ? R1 : R2;
        a.Intitule = "Bien";
        (close ? A1 : A2) = Xi->XiAppreciation->CreerArticle(a);
      }
    });
  }
  TRef<IServiceAppreciation> Service{korvo::ServiceAppreciation(*Liste)};
  uint32_t Eleve = 0, R1 = 0, R2 = 0, A1 = 0, A2 = 0;
};

TEST_F(ServiceAppreciation, ContratEtAccesseurs) {
  VerifierContrat<IServiceAppreciation>(
      "{CBADC74F-0F79-4412-9F79-6A916C894812}", {"Creer", "ModifierIntitule", "Supprimer", "SupprimerTableau"},
      {{"Creer", "ANumeroEleve", Xi->XiEleve},
       {"Creer", "ANumeroRelationPeriodeNotationServiceNotation", Xi->XiRelationPeriodeNotationServiceNotation},
       {"Supprimer", "ANumeroAppreciation", Xi->XiAppreciation},
       {"SupprimerTableau", "ATableauAppels.Elements", Xi->XiAppreciation}});
  ASSERT_NE(dynamic_cast<TServiceAppreciation*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceAppreciation(*Xi).get(), Service.get());
}

TEST_F(ServiceAppreciation, PeriodeClose) {
  uint32_t cree = 0;
  VerifierRefus(
      Xi->XiAppreciation,
      {{"création", [&] { Service->Creer(Eleve, GAppr_ServiceBulletin, R1, "Assez bien", cree); },
        "TResultatBaseModificationElementImpossible"},
       {"nouveau libellé", [&] { Service->ModifierIntitule(A1, "Très bien"); },
        "TResultatBaseModificationElementImpossible"},
       {"suppression avec le test", [&] { Service->Supprimer(A1, true); },
        "TResultatBaseModificationElementImpossible"},
       // A second appraisal of the student in an open period: refused by the table.
       {"deuxième appréciation", [&] { Service->Creer(Eleve, GAppr_GeneraleBulletin, R2, "Assez bien", cree); },
        "Exception: Erreur : création de l'article impossible"}});
  // The batch applies the test: the closed one listed, the open one deleted.
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Service->SupprimerTableau({A1, A2}, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, std::vector<uint32_t>{A1});
  EXPECT_FALSE(Xi->XiAppreciation->ArticleExiste(A2));
  // An open period takes a new appraisal and a new wording; without the test the closed one goes.
  EXPECT_EQ(Refus([&] { Service->Creer(Eleve, GAppr_ServiceBulletin, R2, "Assez bien", cree); }), "");
  EXPECT_EQ(Xi->XiAppreciation->Contenu(cree)->GenreAppreciation, GAppr_ServiceBulletin);
  EXPECT_EQ(Refus([&] { Service->ModifierIntitule(cree, "Très bien"); }), "");
  EXPECT_EQ(Xi->XiAppreciation->Contenu(cree)->Intitule, "Très bien");
  EXPECT_EQ(Refus([&] { Service->Supprimer(A1, false); }), "");
  EXPECT_FALSE(Xi->XiAppreciation->ArticleExiste(A1));
}

TEST_F(ServiceAppreciation, DroitDesAppelsDistants) {
  TypeDroitsProfilUtilisateur droits = EnsembleEnDroits(TousLesDroits());
  droits.CreerAppreciations = false;
  const uint32_t sansDroit = Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(DroitsEnEnsemble(droits))));
  Connecter(sansDroit);
  try {
    Distant<IServiceAppreciation>()->ModifierIntitule(A2, "Passable");
    ADD_FAILURE();
  } catch (const EResultatAnnulation& e) {
    EXPECT_EQ(e.Message(), "Droits insuffisants");
  }
  EXPECT_EQ(Xi->XiAppreciation->Contenu(A2)->Intitule, "Bien");
  // The cascade of another service in the process is not checked again.
  EXPECT_EQ(Refus([&] { Service->Supprimer(A2, false); }), "");
  // A user with the right.
  Connecter(Modification);
  uint32_t cree = 0;
  Distant<IServiceAppreciation>()->Creer(Eleve, GAppr_GeneraleBulletin, R2, "Passable", cree);
  EXPECT_EQ(Xi->XiAppreciation->Contenu(cree)->Intitule, "Passable");
}

}  // namespace
}  // namespace korvo::tests
