// Resource deletion: refused while courses use the resource, the cascade through the sibling services, all or
// nothing, the partitions recoloured, the rights by genre and for students, the batch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RessourcesEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/DocumentJoint.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"

namespace korvo::tests {
namespace {

uint32_t Eleve(TBaseXiZK& ABase, const std::string& ANom) {
  uint32_t n = 0;
  AppelEnTransaction(ABase, [&] {
    TypeEleve e;
    ABase.XiEleve->InitialiserArticle(e);
    e.Nom = ANom;
    n = ABase.XiEleve->CreerArticle(e);
  });
  return n;
}

void Inscrire(TBaseXiZK& ABase, uint32_t AEleve, uint32_t ARessource) {
  AppelEnTransaction(ABase, [&] {
    TypeRelationRessourceEleve r;
    r.GenreRessource = ABase.XiRessource->Contenu(ARessource)->Genre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    ABase.XiRelationRessourceEleve->CreerArticle(r);
  });
}

TEST(SuppressionRessource, RefuseeTantQueDesCoursLaPrennent) {
  TRessourcesVoisinsEssai e;
  for (int32_t place : {3, 50}) {  // placed, then beyond the week's places
    SCOPED_TRACE(place);
    const uint32_t prof = e.Creer(Professeur, "Durand" + std::to_string(place));
    e.Cours({prof}, place, 2, TypeDomaine::Intervalle(1, 10));
    const size_t authentifiants = e.Xi->XiAuthentifiant->Nombre();
    EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(prof); }), "TResultatBaseSuppressionImpossible");
    EXPECT_TRUE(e.Xi->XiRessource->ArticleExiste(prof));
    EXPECT_EQ(e.Xi->XiAuthentifiant->Nombre(), authentifiants);
  }
  // Without course: the cascade of a teacher, the credential deleted.
  const uint32_t libre = e.Creer(Professeur, "Martin");
  e.Voisins.J.Appels.clear();
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(libre); }), "");
  EXPECT_FALSE(e.Xi->XiRessource->ArticleExiste(libre));
  const std::string p = std::to_string(libre);
  EXPECT_EQ(e.Voisins.J.Appels,
            (std::vector<std::string>{"IServiceRessourceCursus.EnleverTousLesCursusDeLaRessource(" + p + ")",
                                      "IServiceProfesseur.EnleverQuotites(" + p + ")",
                                      "IServiceProfesseur.SupprimerAffectationsCoutPromo(" + p + ")",
                                      "IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire(0 " + p + ")",
                                      "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire(0 " + p + ")"}));
  for (uint32_t n : e.Xi->XiAuthentifiant->Numeros())
    EXPECT_NE(e.Xi->XiAuthentifiant->Contenu(n)->NumeroIndividu, libre);
  // A missing resource: nothing, and a batch counts it as done.
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(libre); }), "");
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] { r = e.Service->SupprimerTableau({libre}, OOT_AnnulerSiErreur); });
  EXPECT_TRUE(!r || !r->EstErreur());
}

TEST(SuppressionRessource, ClasseToutOuRien) {
  TRessourcesVoisinsEssai e;
  const uint32_t classe = e.Creer(TypeGenreRessource::Classe, "6A");
  const uint32_t p = e.Partition(classe, "Groupes");
  e.Creer(TD, "G1", p);
  const std::vector<uint32_t> partitions = e.Xi->XiPartition->ChercherParNumeroClasse(classe);
  // The partitions cannot be deleted: nothing is.
  e.Voisins.J.Lever = {"IServicePartition.SupprimerTableau"};
  const std::vector<uint64_t> avant = e.Etat();
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(classe); }), "Exception: refusé : IServicePartition.SupprimerTableau");
  EXPECT_EQ(e.Etat(), avant);
  EXPECT_TRUE(e.Voisins.J.A("IServicePartition.SupprimerTableau(" + Liste(partitions) + " 1 " +
                            std::to_string(OOT_AnnulerSiErreur) + ")"));

  // A TD's deletion recolours the partitions of its class.
  e.Voisins.J.Lever.clear();
  const uint32_t p2 = e.Partition(classe, "Langues");
  const uint32_t anglais = e.Creer(TD, "Anglais", p2), allemand = e.Creer(TD, "Allemand", p2);
  AppelEnTransaction(*e.Xi, [&] {
    TypePartition q = *e.Xi->XiPartition->Contenu(p2);
    q.CouleurParties = 0;
    e.Xi->XiPartition->ModifierArticle(p2, q);
  });
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(anglais); }), "");
  EXPECT_NE(e.Xi->XiPartition->Contenu(p2)->CouleurParties, 0u);
  EXPECT_TRUE(e.Xi->XiRessource->ArticleExiste(allemand));
}

TEST(SuppressionRessource, DiplomesDesProfesseurs) {
  TRessourcesVoisinsEssai e;
  const uint32_t prof = e.Creer(Professeur, "Durand"), classe = e.Creer(TypeGenreRessource::Classe, "6A");
  const uint32_t salle = e.Creer(Salle, "S1");
  const auto diplome = [&](uint32_t AProfesseur, uint32_t ADiplome) {
    AppelEnTransaction(*e.Xi, [&] { e.Xi->XiRelationProfesseurDiplome->CreerArticle({0, AProfesseur, ADiplome}); });
  };
  diplome(prof, classe);
  EXPECT_EQ(e.Refus([&] { e.Service->SupprimerDiplomePreferentiel(prof, salle); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(e.Refus([&] { e.Service->SupprimerDiplomePreferentiel(classe, prof); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(e.Refus([&] { e.Service->SupprimerDiplomePreferentiel(prof, classe); }), "");
  EXPECT_EQ(e.Xi->XiRelationProfesseurDiplome->Nombre(), 0u);
  // A pair without relation: nothing to do; the class's deletion takes its relations with it.
  EXPECT_EQ(e.Refus([&] { e.Service->SupprimerDiplomePreferentiel(prof, classe); }), "");
  diplome(prof, classe);
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(classe); }), "");
  EXPECT_EQ(e.Xi->XiRelationProfesseurDiplome->Nombre(), 0u);
  EXPECT_TRUE(e.Xi->XiRessource->ArticleExiste(prof));
}

TEST(SuppressionRessource, SalleMultipleEtRelations) {
  TRessourcesVoisinsEssai e;
  const uint32_t multiple = e.SalleMultiple("M", 2), s1 = e.Creer(Salle, "S1"), s2 = e.Creer(Salle, "S2");
  e.Contenir(multiple, s1);
  e.Contenir(multiple, s2);
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(multiple); }), "");
  EXPECT_TRUE(e.Voisins.J.A("IServiceSalle.DissocierLesSallesDuGroupe(" + std::to_string(multiple) + ")"));
  // Every relation naming it went; the rooms stay, with their own relations.
  for (uint32_t n : e.Xi->XiRelationRessources->Numeros()) {
    const TypeRelationRessources& rel = *e.Xi->XiRelationRessources->Contenu(n);
    EXPECT_NE(rel.NumeroRessource1, multiple);
    EXPECT_NE(rel.NumeroRessource2, multiple);
  }
  EXPECT_TRUE(e.Xi->XiRessource->ArticleExiste(s1) && e.Xi->XiRessource->ArticleExiste(s2));
  EXPECT_TRUE(e.Relations().count({Salle, s1, Salle, s1, true}));
}

TEST(SuppressionRessource, DocumentsJoints) {
  TRessourcesVoisinsEssai e;
  const auto document = [&](uint32_t ARessource) {
    AppelEnTransaction(*e.Xi, [&] {
      const std::string chemin = e.Xi->XiDocumentJoint->CheminRelatifRessource(ARessource, "plan.pdf");
      const uint32_t fichier = e.Xi->XiFichierExterne->CreerArticle({0, GenreFichierDocumentJoint, chemin, 10, "cs"});
      e.Xi->XiDocumentJoint->CreerArticle({0, ARessource, fichier, "C:\\plan.pdf"});
    });
  };
  const uint32_t s1 = e.Creer(Salle, "S1"), s2 = e.Creer(Salle, "S2");
  document(s1);
  document(s2);
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(s1); }), "");
  EXPECT_FALSE(e.Xi->XiRessource->ArticleExiste(s1));
  // A document left in place still names the room: the table refuses the room's deletion, and nothing changes.
  e.Voisins.J.Lever = {"IServiceDocumentJoint.SupprimerTableau"};
  const std::vector<uint64_t> avant = e.Etat();
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(s2); }), "Exception: Tentative de suppression d'un article référencé");
  EXPECT_EQ(e.Etat(), avant);
}

TEST_F(ServiceRessourceDroits, SuppressionSelonLesDroits) {
  TServicesVoisinsEssai voisins(*e.Xi);
  voisins.Inscrire(e.Liste);
  TSetupBaseXi::SetListeProxies(e.Xi.get(), &e.Liste);
  // The doubles leave the list before they go.
  struct TRetrait {
    TRessourcesEssai& e;
    ~TRetrait() {
      TSetupBaseXi::SetListeProxies(e.Xi.get(), nullptr);
      e.Liste.Vider();
    }
  } retrait{e};
  const uint32_t salle = e.Ressource(Salle, "S1"), groupe = e.Ressource(korvo::Groupe, "G1");
  const uint32_t classe = e.Ressource(korvo::Classe, "6A");
  Inscrire(*e.Xi, Eleve(*e.Xi, "Dupont"), classe);

  // Consultation only: the room is refused with nothing changed, the group needs no right.
  Connecter(UtilisateurTousDroits(GA_Consult));
  const uint64_t avant = EmpreintePlanning(*e.Xi);
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(salle); }), "TResultatBaseSuppressionImpossible");
  EXPECT_EQ(EmpreintePlanning(*e.Xi), avant);
  EXPECT_TRUE(e.Xi->XiRessource->ArticleExiste(salle));
  EXPECT_EQ(e.Refus([&] { e.Service->Supprimer(groupe); }), "");
  EXPECT_FALSE(e.Xi->XiRessource->ArticleExiste(groupe));

  // Every right but the students': the class with a student is refused, the reason under the deletion's.
  TypeEnsembleDroits droits = TousLesDroits();
  droits.Retirer(20);
  Connecter(Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(droits))));
  TRef<IResultat> refus;
  try {
    AppelEnTransaction(*e.Xi, [&] { e.Service->Supprimer(classe); });
  } catch (const EResultat& ex) {
    refus = ex.Resultat();
  }
  ASSERT_TRUE(refus);
  EXPECT_EQ(std::string(dynamic_cast<TObjet*>(refus.get())->NomClasse()), "TResultatBaseSuppressionImpossible");
  EXPECT_TRUE(refus->EstErreur());
  ASSERT_EQ(refus->NombreResultats(), 1);
  const TRef<IResultat> raison = refus->GetResultats()[0];
  EXPECT_EQ(std::string(dynamic_cast<TObjet*>(raison.get())->NomClasse()), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(raison->GetTexte(), "Droits insuffisants");
  EXPECT_TRUE(e.Xi->XiRessource->ArticleExiste(classe));
  EXPECT_FALSE(voisins.J.A("IServiceEleve.RetirerDeLaRessource"));
}

}  // namespace
}  // namespace korvo::tests
