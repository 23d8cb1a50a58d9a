// The resource, resource-relation, part-link and student-relation checks on resources damaged directly in the resource
// service's test base; the repairs go through the real resource service.
#include "planning/verification/VerificationsRessourcesZK.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RessourcesEssai.h"
#include "VerificationTableEssai.h"
#include "planning/entites/ImplServiceZK_Salle.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/services/ImplServiceZK_Donnee.h"
#include "planning/verification/VerificateurBaseZK.h"
#include "planning/verification/Verification.h"

namespace korvo::tests {
namespace {

struct TRessourcesVerifiees : TRessourcesVoisinsEssai {
  TRessourcesVerifiees() { InitialiserVerification(); }

  // The table's checks run once (detection, or repair): the report text.
  std::string Verifier(TXiClientServeur_* table, bool reparer) {
    return tests::TexteVerificationTableEnTransaction(*Xi, table, reparer);
  }
  std::string Ressources(bool reparer) { return Verifier(Xi->XiRessource, reparer); }
  void Ecrire(uint32_t n, const std::function<void(TypeRessource&)>& changer) {
    AppelEnTransaction(*Xi, [&] {
      TypeRessource r = Lire(n);
      changer(r);
      Xi->XiRessource->ModifierArticle(n, r);
    });
  }
  uint32_t Relation(TypeGenreRessource g1, uint32_t r1, TypeGenreRessource g2, uint32_t r2) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      TypeRelationRessources r;
      Xi->XiRelationRessources->InitialiserArticle(r);
      r.GenreRessource1 = g1;
      r.NumeroRessource1 = r1;
      r.GenreRessource2 = g2;
      r.NumeroRessource2 = r2;
      n = Xi->XiRelationRessources->CreerArticle(r);
    });
    return n;
  }
  uint32_t LienPartie(uint32_t a, uint32_t b) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiLiensPartie->CreerArticle(TypeLiensPartie{0, a, b}); });
    return n;
  }
  uint32_t Site(const std::string& nom) {
    TypeSite s;
    s.Nom = nom;
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Xi->XiSite->CreerArticle(s); });
    return n;
  }
  uint32_t Eleve(const std::string& nom, const std::vector<uint32_t>& ressources) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      TypeEleve el;
      Xi->XiEleve->InitialiserArticle(el);
      el.Nom = nom;
      n = Xi->XiEleve->CreerArticle(el);
      for (uint32_t r : ressources) {
        TypeRelationRessourceEleve rel;
        Xi->XiRelationRessourceEleve->InitialiserArticle(rel);
        rel.NumeroRessource = r;
        rel.GenreRessource = Lire(r).Genre;
        rel.NumeroEleve = n;
        Xi->XiRelationRessourceEleve->CreerArticle(rel);
      }
    });
    return n;
  }
  TColor Couleur(uint32_t partition) { return Xi->XiPartition->Contenu(partition)->CouleurParties; }
  void Colorer(uint32_t partition, TColor couleur) {
    AppelEnTransaction(*Xi, [&] {
      TypePartition p = *Xi->XiPartition->Contenu(partition);
      p.CouleurParties = couleur;
      Xi->XiPartition->ModifierArticle(partition, p);
    });
  }
};

bool ContientRessources(const std::string& texte, const std::string& extrait) {
  return texte.find(extrait) != std::string::npos;
}

// The parts' colours follow the resource service's rule (named partitions with parts alternately $808000 and
// $800080 in table order, the unnamed partition $FFFF); damaged ones are reported and written again.
TEST(VerificationsRessourcesZK, CouleursDesPartitions) {
  TRessourcesVerifiees e;
  const uint32_t classe = e.Ressource(Classe, "4B", "4B");
  const uint32_t options = e.Partition(classe, "");
  const uint32_t groupes = e.Partition(classe, "Groupes");
  const uint32_t langues = e.Partition(classe, "Langues");
  const uint32_t vide = e.Partition(classe, "Sport");
  e.MettreDansPartition(e.Ressource(Option, "LATIN", "LAT"), options);
  e.MettreDansPartition(e.Ressource(TD, "4B1", "4B1"), groupes);
  e.MettreDansPartition(e.Ressource(TD, "4BA", "4BA"), langues);
  for (uint32_t p : {options, groupes, langues, vide}) e.Colorer(p, 0x123456);
  const std::string message = "Les parties de la promotion n°" + std::to_string(classe) + "n'ont pas les bonnes";
  EXPECT_TRUE(ContientRessources(e.Ressources(false), message));
  EXPECT_EQ(e.Couleur(groupes), 0x123456u);
  EXPECT_TRUE(ContientRessources(e.Ressources(true), message));
  EXPECT_EQ(e.Couleur(options), 0xFFFFu);
  EXPECT_EQ(e.Couleur(groupes), 0x808000u);
  EXPECT_EQ(e.Couleur(langues), 0x800080u);
  EXPECT_EQ(e.Couleur(vide), 0x123456u);  // a named partition without part is not looked at
  EXPECT_FALSE(ContientRessources(e.Ressources(false), message));
  // The colours the service gives are never reported.
  AppelEnTransaction(*e.Xi, [&] { ColorerPartitionsDeClasse(*e.Xi, classe); });
  EXPECT_FALSE(ContientRessources(e.Ressources(false), message));
}

// Two rooms of one name are both reported; the repair renames the first met, after which neither clashes. Two TDs of
// one name clash only within one partition.
TEST(VerificationsRessourcesZK, RessourcesEnDoublon) {
  TRessourcesVerifiees e;
  const uint32_t s1 = e.Ressource(Salle, "B12");
  const uint32_t s2 = e.Ressource(Salle, "B12");
  const uint32_t classe = e.Ressource(Classe, "4B", "4B");
  const uint32_t p1 = e.Partition(classe, "Groupes");
  const uint32_t p2 = e.Partition(classe, "Langues");
  const uint32_t td1 = e.Ressource(TD, "G1", "G1");
  const uint32_t td2 = e.Ressource(TD, "G1", "G1");
  e.MettreDansPartition(td1, p1);
  e.MettreDansPartition(td2, p2);
  const auto doublon = [](uint32_t n) { return "La ressource n°" + std::to_string(n) + "est en doublon"; };
  const std::string constat = e.Ressources(false);
  EXPECT_TRUE(ContientRessources(constat, doublon(s1))) << constat;
  EXPECT_TRUE(ContientRessources(constat, doublon(s2)));
  EXPECT_FALSE(ContientRessources(constat, doublon(td1)));
  EXPECT_FALSE(ContientRessources(constat, doublon(td2)));
  std::ignore = e.Ressources(true);
  EXPECT_EQ(e.Lire(s1).Nom, "###B12");
  EXPECT_EQ(e.Lire(s2).Nom, "B12");
  const std::string apres = e.Ressources(false);
  EXPECT_FALSE(ContientRessources(apres, "est en doublon")) << apres;
  // In one partition the TDs clash.
  AppelEnTransaction(*e.Xi, [&] {
    TypeRelationRessourcePartition rel =
        *e.Xi->XiRelationRessourcePartition->Contenu(e.Xi->XiRelationRessourcePartition->ChercherParRessource(td2));
    rel.NumeroPartition = p1;
    e.Xi->XiRelationRessourcePartition->ModifierArticle(rel.Ident, rel);
  });
  EXPECT_TRUE(ContientRessources(e.Ressources(false), doublon(td2)));
}

// Names, capacities and templates: each damage reported with its message and repaired.
TEST(VerificationsRessourcesZK, NomsCapacitesEtMaquettes) {
  TRessourcesVerifiees e;
  const uint32_t salle = e.Ressource(Salle, "B12");
  e.Ecrire(salle, [](TypeRessource& r) { r.EffectifSaisi = 100000; });
  const std::string capacite =
      "La ressource n°" + std::to_string(salle) + " a une capacité invalide (supérieure à 99999.";
  EXPECT_TRUE(ContientRessources(e.Ressources(false), capacite));
  std::ignore = e.Ressources(true);
  EXPECT_EQ(e.Lire(salle).EffectifSaisi, 0);
  // An unnamed resource is deleted.
  const uint32_t anonyme = e.Ressource(Professeur, "X");
  e.Ecrire(anonyme, [](TypeRessource& r) { r.Nom.clear(); });
  EXPECT_TRUE(ContientRessources(e.Ressources(false), "La ressource n°" + std::to_string(anonyme) + " a un nom vide."));
  std::ignore = e.Ressources(true);
  EXPECT_FALSE(e.Xi->XiRessource->ArticleExiste(anonyme));
  // Templates: without a default one a class is not asked for one; a teacher must have none.
  const uint32_t classe = e.Ressource(Classe, "4B", "4B");
  const uint32_t prof = e.Ressource(Professeur, "DUPONT");
  EXPECT_FALSE(ContientRessources(e.Ressources(false), "n'a pas de maquette"));
  uint32_t bulletin = 0, releve = 0;
  AppelEnTransaction(*e.Xi, [&] {
    TypeMaquetteBulletin b;
    e.Xi->XiMaquetteBulletin->InitialiserArticle(b);
    b.Libelle = "Standard";
    b.EstParDefaut = true;
    bulletin = e.Xi->XiMaquetteBulletin->CreerArticle(b);
    TypeMaquetteReleve r;
    e.Xi->XiMaquetteReleve->InitialiserArticle(r);
    r.Libelle = "Standard";
    r.EstParDefaut = true;
    releve = e.Xi->XiMaquetteReleve->CreerArticle(r);
  });
  e.Ecrire(prof, [&](TypeRessource& r) { r.NumeroMaquetteBulletin = bulletin; });
  const std::string constat = e.Ressources(false);
  const std::string c = std::to_string(classe), p = std::to_string(prof);
  for (const std::string& m : {"La classe n°" + c + " n'a pas de maquette de bulletin!",
                               "La classe n°" + c + " n'a pas de maquette de relevé!",
                               "La ressource n°" + p + " n'est pas une classe mais a une maquette de bulletin!"})
    EXPECT_TRUE(ContientRessources(constat, m)) << m << "\n" << constat;
  std::ignore = e.Ressources(true);
  EXPECT_EQ(e.Lire(classe).NumeroMaquetteBulletin, bulletin);
  EXPECT_EQ(e.Lire(classe).NumeroMaquetteReleve, releve);
  EXPECT_EQ(e.Lire(prof).NumeroMaquetteBulletin, 0u);
  EXPECT_FALSE(ContientRessources(e.Ressources(false), "maquette"));
}

// A room in a group: a capacity below the group's gives the group the smallest capacity of its rooms; a site other
// than the group's becomes the group's.
TEST(VerificationsRessourcesZK, SallesDUnGroupe) {
  TRessourcesVerifiees e;
  const uint32_t groupe = e.SalleMultiple("AMPHIS", 2);
  const uint32_t petite = e.Ressource(Salle, "A1");
  const uint32_t grande = e.Ressource(Salle, "A2");
  e.Contenir(groupe, petite);
  e.Contenir(groupe, grande);
  e.Ecrire(groupe, [](TypeRessource& r) { r.EffectifSaisi = 40; });
  e.Ecrire(petite, [](TypeRessource& r) { r.EffectifSaisi = 30; });
  e.Ecrire(grande, [](TypeRessource& r) { r.EffectifSaisi = 50; });
  const std::string message = "La salle n°" + std::to_string(petite) +
                              " a une capacité insuffisante pour être dans le groupe de salles n° " +
                              std::to_string(groupe);
  const std::string constat = e.Ressources(false);
  EXPECT_TRUE(ContientRessources(constat, message)) << constat;
  EXPECT_FALSE(ContientRessources(constat, "La salle n°" + std::to_string(grande) + " a une capacité"));
  std::ignore = e.Ressources(true);
  EXPECT_EQ(e.Lire(groupe).EffectifSaisi, 30);
  EXPECT_FALSE(ContientRessources(e.Ressources(false), "capacité insuffisante"));
}

// A resource without its relation with itself gets one (a TD's not extracted); a part without the relation from its
// class gets one, not extracted and shown.
TEST(VerificationsRessourcesZK, RelationsManquantes) {
  TRessourcesVerifiees e;
  const uint32_t prof = e.Ressource(Professeur, "DUPONT");
  const uint32_t classe = e.Ressource(Classe, "4B", "4B");
  const uint32_t td = e.Ressource(TD, "4B1", "4B1");
  e.MettreDansPartition(td, e.Partition(classe, "Groupes"));
  const std::string constat = e.Ressources(false);
  for (uint32_t n : {prof, classe, td})
    EXPECT_TRUE(ContientRessources(constat, "Il n'existe pas de relation ressources pour la ressource n° " +
                                                std::to_string(n) + "(relation avec elle-même)"))
        << constat;
  const std::string fille = "Il n'existe pas de relation ressources entre la classe n° " + std::to_string(classe) +
                            "et la partie n°" + std::to_string(td);
  EXPECT_TRUE(ContientRessources(constat, fille));
  EXPECT_TRUE(e.Relations().empty());
  std::ignore = e.Ressources(true);
  const auto relations = e.Relations();
  EXPECT_TRUE(relations.count({Professeur, prof, Professeur, prof, true}));
  EXPECT_TRUE(relations.count({Classe, classe, Classe, classe, true}));
  EXPECT_TRUE(relations.count({TD, td, TD, td, false}));
  ASSERT_TRUE(relations.count({Classe, classe, TD, td, false}));
  const TypeRelationRessources& r =
      *e.Xi->XiRelationRessources->Contenu(e.Xi->XiRelationRessources->ChercherRelation(Classe, classe, TD, td));
  EXPECT_TRUE(r.EstVisualisable);
  EXPECT_EQ(r.NomRessource1, "4B");
  EXPECT_EQ(r.CodeRessource2, "4B1");
  EXPECT_FALSE(ContientRessources(e.Ressources(false), "Il n'existe pas de relation"));
}

// The genres a resource relation may join; a relation that breaks them is deleted. A group holding a class and one
// of its parts is reported.
TEST(VerificationsRessourcesZK, RelationsRessources) {
  TRessourcesVerifiees e;
  const uint32_t prof = e.Ressource(Professeur, "DUPONT");
  const uint32_t salle = e.Ressource(Salle, "B12");
  const uint32_t g1 = e.Ressource(Groupe, "G1", "G1");
  const uint32_t g2 = e.Ressource(Groupe, "G2", "G2");
  const uint32_t classe = e.Ressource(Classe, "4B", "4B");
  const uint32_t td = e.Ressource(TD, "4B1", "4B1");
  e.MettreDansPartition(td, e.Partition(classe, "Groupes"));
  struct Cas {
    TypeGenreRessource G1;
    uint32_t R1;
    TypeGenreRessource G2;
    uint32_t R2;
    bool Erreur;
  };
  std::vector<std::pair<uint32_t, bool>> relations;
  for (const Cas& c :
       {Cas{Professeur, prof, Salle, salle, true}, Cas{Groupe, g1, Groupe, g2, true},
        Cas{Professeur, prof, Professeur, prof, false}, Cas{Groupe, g1, Groupe, g1, false},
        Cas{Groupe, g2, Classe, classe, false}, Cas{Classe, classe, TD, td, false}, Cas{TD, td, Salle, salle, true},
        Cas{Salle, salle, Salle, salle, false}, Cas{Classe, classe, Professeur, prof, true}})
    relations.emplace_back(e.Relation(c.G1, c.R1, c.G2, c.R2), c.Erreur);
  const std::string constat = e.Verifier(e.Xi->XiRelationRessources, false);
  for (const auto& [n, erreur] : relations)
    EXPECT_EQ(ContientRessources(constat, "Problème avec la relation ressources n°" + std::to_string(n) + "¤"), erreur)
        << n << "\n"
        << constat;
  const std::string groupe = "Problème présence d'une classe et une de ses parties dans le regroupement n° ";
  EXPECT_FALSE(ContientRessources(constat, groupe));
  const uint32_t partieDuGroupe = e.Relation(Groupe, g2, TD, td);
  EXPECT_TRUE(ContientRessources(e.Verifier(e.Xi->XiRelationRessources, false), groupe + std::to_string(g2)));
  std::ignore = e.Verifier(e.Xi->XiRelationRessources, true);
  for (const auto& [n, erreur] : relations)
    if (n != relations[4].first) EXPECT_EQ(e.Xi->XiRelationRessources->ArticleExiste(n), !erreur) << n;
  // One of the two relations of the group goes; nothing is reported after.
  EXPECT_FALSE(e.Xi->XiRelationRessources->ArticleExiste(partieDuGroupe) &&
               e.Xi->XiRelationRessources->ArticleExiste(relations[4].first));
  EXPECT_EQ(e.Verifier(e.Xi->XiRelationRessources, false), "");
}

// A link between a class and its part is deleted; a link missing from the links cache is refreshed.
TEST(VerificationsRessourcesZK, LiensEtCacheDesLiens) {
  TRessourcesVerifiees e;
  TCacheLiens* cache = TCacheLiens::Creer(nullptr, *e.Xi, nullptr);
  const uint32_t classe = e.Ressource(Classe, "4B", "4B");
  const uint32_t td1 = e.Ressource(TD, "4B1", "4B1");
  const uint32_t td2 = e.Ressource(TD, "4BA", "4BA");
  e.MettreDansPartition(td1, e.Partition(classe, "Groupes"));
  e.MettreDansPartition(td2, e.Partition(classe, "Langues"));
  const uint32_t lien = e.LienPartie(td1, td2);
  const uint32_t illegitime = e.LienPartie(classe, td1);
  cache->ActualiserTout();
  const std::string constat = e.Verifier(e.Xi->XiLiensPartie, false);
  EXPECT_TRUE(ContientRessources(constat, "Il ne doit pas y avoir de lien entre une classe et une de ses parties !"))
      << constat;
  EXPECT_FALSE(ContientRessources(constat, "Le lien partie " + std::to_string(lien))) << constat;
  std::ignore = e.Verifier(e.Xi->XiLiensPartie, true);
  EXPECT_FALSE(e.Xi->XiLiensPartie->ArticleExiste(illegitime));
  ASSERT_TRUE(e.Xi->XiLiensPartie->ArticleExiste(lien));
  // The cache loses the link.
  cache->Liens().SupprimerLienManuel(td1, td2);
  ASSERT_FALSE(cache->IlExisteUnLienManuelEntreLesRessources(td1, td2));
  const std::string absent = "Le lien partie " + std::to_string(lien) + " n'est pas présent dans le cache des liens";
  EXPECT_TRUE(ContientRessources(e.Verifier(e.Xi->XiLiensPartie, false), absent));
  EXPECT_TRUE(ContientRessources(e.Verifier(e.Xi->XiLiensPartie, true), absent));
  EXPECT_TRUE(cache->IlExisteUnLienManuelEntreLesRessources(td1, td2));
  EXPECT_EQ(e.Verifier(e.Xi->XiLiensPartie, false), "");
  // The cached link on other dates than the year's.
  const uint32_t calcule = cache->Liens().NumeroLien(td1, td2, false);
  TypeLienCalcule l;
  ASSERT_TRUE(cache->TryGetLienCalcule(calcule, l));
  ASSERT_EQ(l.IntervallesDates.size(), 1u);
  l.IntervallesDates[0].DateFin = l.IntervallesDates[0].DateDebut + 7;
  cache->Liens().Modifier(calcule, l);
  const std::string dates =
      "Le lien partie " + std::to_string(lien) + " n'a pas les bonnes dates dans le cache des liens";
  EXPECT_TRUE(ContientRessources(e.Verifier(e.Xi->XiLiensPartie, false), dates));
  std::ignore = e.Verifier(e.Xi->XiLiensPartie, true);
  EXPECT_EQ(e.Verifier(e.Xi->XiLiensPartie, false), "");
}

// A room whose site is not its group's takes the group's site through the room service.
TEST(VerificationsRessourcesZK, SiteDeSalle) {
  TRessourcesVerifiees e;
  TRef<TServiceSalle> salles{TServiceInvocable::CreerService<TServiceSalle>(&e.Liste, nullptr, e.Xi.get())};
  const uint32_t nord = e.Site("Nord"), sud = e.Site("Sud");
  const uint32_t groupe = e.SalleMultiple("AMPHIS", 2);
  const uint32_t salle = e.Ressource(Salle, "A1");
  e.Contenir(groupe, salle);
  e.Ecrire(groupe, [&](TypeRessource& r) { r.NumeroSite = nord; });
  e.Ecrire(salle, [&](TypeRessource& r) { r.NumeroSite = sud; });
  const std::string message = "La salleA1n'a pas le même site que son groupe de salles";
  EXPECT_TRUE(ContientRessources(e.Ressources(false), message));
  std::ignore = e.Ressources(true);
  EXPECT_EQ(e.Lire(salle).NumeroSite, nord);
  EXPECT_FALSE(ContientRessources(e.Ressources(false), message));
}

// A link between parts of two classes needs a student in common; with management by students, an automatic link
// the cache lacks is reported and the cache refreshed.
TEST(VerificationsRessourcesZK, LiensSelonLesEleves) {
  TRessourcesVerifiees e;
  TCacheLiens* cache = TCacheLiens::Creer(nullptr, *e.Xi, nullptr);
  const uint32_t c1 = e.Ressource(Classe, "4B", "4B"), c2 = e.Ressource(Classe, "4C", "4C");
  const uint32_t td1 = e.Ressource(TD, "4B1", "4B1"), td2 = e.Ressource(TD, "4BA", "4BA");
  const uint32_t td3 = e.Ressource(TD, "4C1", "4C1");
  e.MettreDansPartition(td1, e.Partition(c1, "Groupes"));
  e.MettreDansPartition(td2, e.Partition(c1, "Langues"));
  e.MettreDansPartition(td3, e.Partition(c2, "Groupes"));
  for (uint32_t td : {td1, td2}) std::ignore = e.Relation(Classe, c1, TD, td);
  std::ignore = e.Relation(Classe, c2, TD, td3);
  const uint32_t lien = e.LienPartie(td1, td3);
  const std::string sansEleve =
      "Il ne doit pas y avoir de liens concernant 2 éléments de classes différentes sans étudiants en commun !";
  EXPECT_TRUE(ContientRessources(e.Verifier(e.Xi->XiLiensPartie, false), sansEleve));
  std::ignore = e.Eleve("MARTIN", {td1, td3});
  EXPECT_FALSE(ContientRessources(e.Verifier(e.Xi->XiLiensPartie, false), sansEleve));
  EXPECT_TRUE(e.Xi->XiLiensPartie->ArticleExiste(lien));
  // Automatic links between the parts of a class whose links follow the students.
  e.Ecrire(c1, [](TypeRessource& r) { r.LiensSelonEleves = true; });
  std::ignore = e.Eleve("DURAND", {td1, td2});
  AppelEnTransaction(*e.Xi, [&] { e.Xi->ParametresConfiguration->SetGestionParEleves(true); });
  cache->ActualiserTout();
  ASSERT_TRUE(cache->IlExisteUnLienAutoEntreLesRessources(td1, td2));
  EXPECT_EQ(e.Verifier(e.Xi->XiRelationRessourceEleve, false), "");
  // The computed link lost while both parts stay marked computed.
  cache->Liens().Supprimer(cache->Liens().NumeroLien(td1, td2, true));
  ASSERT_FALSE(cache->IlExisteUnLienAutoEntreLesRessources(td1, td2));
  const std::string absent = "Le lien auto entre les ressources n° " + std::to_string(td1) + " et " +
                             std::to_string(td2) + "n'a pas été calculé dans le cache";
  const std::string constat = e.Verifier(e.Xi->XiRelationRessourceEleve, false);
  EXPECT_TRUE(ContientRessources(constat, absent)) << constat;
  std::ignore = e.Verifier(e.Xi->XiRelationRessourceEleve, true);
  EXPECT_TRUE(cache->IlExisteUnLienAutoEntreLesRessources(td1, td2));
  EXPECT_EQ(e.Verifier(e.Xi->XiRelationRessourceEleve, false), "");
}

}  // namespace
}  // namespace korvo::tests
