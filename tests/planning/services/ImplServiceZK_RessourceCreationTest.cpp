// Resource creation (what each genre receives, the rollback of a failed creation), the relation between two
// resources, duplication under a copy name and the numbered series of TDs and options.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BaseEssaiZK.h"
#include "RessourcesEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_IndispoParDefaut.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {
namespace {

std::string Login(TRessourcesVoisinsEssai& e, uint32_t ARessource) {
  for (uint32_t n : e.Xi->XiAuthentifiant->Numeros())
    if (e.Xi->XiAuthentifiant->Contenu(n)->NumeroIndividu == ARessource)
      return e.Xi->XiAuthentifiant->Contenu(n)->Login.ValeurEnClair();
  return "-";
}

TEST(CreationRessource, CeQueChaqueGenreRecoit) {
  TRessourcesVoisinsEssai e;
  // A TD needs a partition, whatever its code and name.
  EXPECT_EQ(e.Refus([&] {
    uint32_t n = 0;
    e.Service->CreerRessource(TD, "T1", "TD1", {}, 0, 0, true, 0, 0, false, n);
  }),
            "TResultatBaseCreationImpossible");
  EXPECT_EQ(e.Refus([&] {
    uint32_t n = 0;
    e.Service->CreerRessource(Groupe, "G", "", {}, 0, 0, true, 0, 0, false, n);
  }),
            "TResultatBaseCreationImpossible");

  const uint32_t classe = e.Creer(TypeGenreRessource::Classe, "6A");
  EXPECT_EQ(e.Lire(classe).EffectifSaisi, 25);
  EXPECT_TRUE(e.Voisins.J.A("IServicePartition.Creer('' " + std::to_string(classe) + ")"));
  ASSERT_EQ(e.Xi->XiPartition->ChercherParNumeroClasse(classe).size(), 1u);
  const uint32_t groupe = e.Creer(Groupe, "G1");
  EXPECT_EQ(e.Lire(groupe).EffectifSaisi, 0);
  EXPECT_FALSE(e.Voisins.J.A("IServicePartition.Creer('' " + std::to_string(groupe) + ")"));
  EXPECT_EQ(Login(e, groupe), "-");

  // Two teachers Jean Marc: the second login is numbered.
  const uint32_t p1 = e.Creer(Professeur, "Jean Marc", 0, "JM1"), p2 = e.Creer(Professeur, "Jean Marc", 0, "JM2");
  EXPECT_EQ(Login(e, p1), "JeanMarc");
  EXPECT_EQ(Login(e, p2), "JeanMarc2");
  EXPECT_EQ(e.Lire(p1).QuotiteService, 700);
  EXPECT_TRUE(e.Voisins.J.A("IServiceProfesseur.AjouterQuotites(" + std::to_string(p1) + ")"));
  // The identity rule: same name, first name and code.
  EXPECT_EQ(e.Refus([&] {
    uint32_t n = 0;
    e.Service->CreerRessource(Professeur, "JM1", "Jean Marc", {}, 0, 0, true, 0, 0, false, n);
  }),
            "TResultatBaseCreationImpossible");
  // A room's credential; a password of the default length.
  const uint32_t salle = e.Creer(Salle, "Salle 101");
  EXPECT_EQ(Login(e, salle), "Salle101");
  for (uint32_t n : e.Xi->XiAuthentifiant->Numeros())
    EXPECT_EQ(e.Xi->XiAuthentifiant->Contenu(n)->MotDePasse.ValeurEnClair().size(), 8u);

  // In apprenticeship mode the teacher keeps the default quota.
  AppelEnTransaction(*e.Xi, [&] { e.Xi->ParametresConfiguration->SetCFAActive(true); });
  const uint32_t p3 = e.Creer(Professeur, "Durand");
  TypeRessource defaut;
  e.Xi->XiRessource->InitialiserArticleDeGenre(defaut, Professeur);
  EXPECT_EQ(e.Lire(p3).QuotiteService, defaut.QuotiteService);

  // Each resource is related to itself; a class, a group, a teacher extracted.
  for (uint32_t n : {classe, groupe, p1, salle})
    EXPECT_TRUE(e.Relations().count({e.Lire(n).Genre, n, e.Lire(n).Genre, n, true})) << n;
}

TEST(CreationRessource, TDDansUnePartition) {
  TRessourcesVoisinsEssai e;
  uint32_t calendrier = 0;
  AppelEnTransaction(*e.Xi, [&] {
    TypeCalendrier c;
    c.Libelle = "Annuel";
    c.EstParDefaut = true;
    calendrier = e.Xi->XiCalendrier->CreerArticle(c);
  });
  const uint32_t classe = e.Creer(TypeGenreRessource::Classe, "6A");
  EXPECT_EQ(e.Lire(classe).NumeroCalendrier, calendrier);
  const uint32_t groupes = e.Partition(classe, "Groupes"), langues = e.Partition(classe, "Langues");
  e.Ajouter(classe, 0, 0, 2, 3);
  const uint32_t anglais = e.Creer(TD, "Anglais", langues);
  const uint32_t td = e.Creer(TD, "G1", groupes);
  EXPECT_EQ(PartitionDeRessource(*e.Xi, td), groupes);
  EXPECT_EQ(e.Lire(td).NumeroCalendrier, calendrier);
  const auto relations = e.Relations();
  EXPECT_TRUE(relations.count({TD, td, TD, td, false}));
  EXPECT_TRUE(relations.count({TypeGenreRessource::Classe, classe, TD, td, false}));
  // The class's places, and a link with the TD of the other partition.
  EXPECT_EQ(e.Dispos(td), e.Dispos(classe));
  EXPECT_NE(e.Xi->XiLiensPartie->ChercherLien(td, anglais), 0u);
  EXPECT_TRUE(e.Voisins.J.A("IServiceRessourceCursus.AffecterLesCursusDeLaRessource(" + std::to_string(classe) + " " +
                            std::to_string(td) + ")"));
  // The partitions recoloured.
  for (uint32_t p : {groupes, langues}) EXPECT_NE(e.Xi->XiPartition->Contenu(p)->CouleurParties, 0u);
  // An option in the unnamed partition is not linked.
  const uint32_t options = e.Xi->XiPartition->ChercherParClasseEtNom(classe, "");
  const uint32_t latin = e.Creer(Option, "Latin", options);
  EXPECT_TRUE(e.Xi->XiLiensPartie->RessourcesLiees(latin).empty());
}

// What creation leaves in memory is what the base file gives back: a served copy and the reopened file keep the
// server's record (a group without calendar read back with the default one did not).
TEST(CreationRessource, ChaqueGenreRelitLArticleCree) {
  TRessourcesVoisinsEssai e;
  AppelEnTransaction(*e.Xi, [&] {
    TypeCalendrier c;
    c.Libelle = "Annuel";
    c.EstParDefaut = true;
    std::ignore = e.Xi->XiCalendrier->CreerArticle(c);
  });
  const uint32_t classe = e.Creer(TypeGenreRessource::Classe, "6A");
  const uint32_t partition = e.Partition(classe, "Groupes");
  const std::vector<uint32_t> crees = {classe,
                                       e.Creer(Groupe, "G1"),
                                       e.Creer(TD, "TD1", partition),
                                       e.Creer(Option, "Latin", partition),
                                       e.Creer(Professeur, "Durand"),
                                       e.Creer(Salle, "Salle 1")};
  // The stored teacher names a civility (creation leaves none; one is given as a client would).
  AppelEnTransaction(*e.Xi, [&] {
    TypeCivilite civilite;
    civilite.Nom = "M.";
    TypeRessource professeur = e.Lire(crees[4]);
    professeur.NumeroCivilite = e.Xi->XiCivilite->CreerArticle(civilite);
    e.Xi->XiRessource->ModifierArticle(crees[4], professeur);
  });
  TNetBaseZK net(e.Xi.get());
  TRef<IResultat> erreurs;
  const std::vector<uint8_t> octets = net.EcrireDansOctets(erreurs);
  ASSERT_TRUE(ErreursDistinctes(erreurs).empty()) << TexteComplet(erreurs).substr(0, 2000);
  std::unique_ptr<TBaseXiZK> relue = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
  TNetBaseZK netRelue(relue.get());
  const TRef<IResultat> lecture = netRelue.LireBaseDepuisOctets(octets);
  ASSERT_TRUE(ErreursDistinctes(lecture).empty()) << TexteComplet(lecture).substr(0, 2000);
  for (uint32_t n : crees) {
    const TypeRessource ecrit = e.Lire(n);
    const TypeRessource* lu = relue->XiRessource->Contenu(relue->XiRessource->NumeroDIdent(ecrit.Ident));
    ASSERT_NE(lu, nullptr) << ecrit.Nom;
    boost::mp11::mp_for_each<boost::describe::describe_members<TypeRessource, boost::describe::mod_public>>(
        [&](auto d) { EXPECT_TRUE(ecrit.*d.pointer == lu->*d.pointer) << ecrit.Nom << " : " << d.name; });
  }
}

TEST(CreationRessource, UnEchecNeLaisseRien) {
  TRessourcesVoisinsEssai e;
  AppelEnTransaction(*e.Xi, [&] { e.Xi->ParametresIndispoParDefaut->SetIndispoParDefautClasse({3, 4}); });
  const std::vector<uint64_t> avant = e.Etat();
  e.Voisins.J.Lever = {"IServicePartition.Creer"};
  EXPECT_EQ(e.Refus([&] { std::ignore = e.Creer(TypeGenreRessource::Classe, "6B"); }),
            "Exception: refusé : IServicePartition.Creer");
  EXPECT_EQ(e.Etat(), avant);
  // A teacher whose quotas cannot be set: no credential left.
  e.Voisins.J.Lever = {"IServiceProfesseur.AjouterQuotites"};
  EXPECT_NE(e.Refus([&] { std::ignore = e.Creer(Professeur, "Martin"); }), "");
  EXPECT_EQ(e.Etat(), avant);
  // The default places, once the partition can be made.
  e.Voisins.J.Lever.clear();
  const uint32_t classe = e.Creer(TypeGenreRessource::Classe, "6B");
  EXPECT_EQ(e.Dispos(classe), (std::vector<std::tuple<int, int32_t, int32_t, std::string>>{
                                  {GRDisponibilite, 3, 4, DomaineAnneeComplete.ToString()}}));
}

TEST(CreationRessource, RelationEntreDeuxRessources) {
  TRessourcesVoisinsEssai e;
  const uint32_t prof = e.Ressource(Professeur, "P"), classe = e.Ressource(TypeGenreRessource::Classe, "C"),
                 groupe = e.Ressource(Groupe, "G"), td1 = e.Ressource(TD, "T1"), td2 = e.Ressource(TD, "T2");
  uint32_t n = 0;
  EXPECT_EQ(e.Refus([&] { n = e.Service->AjouterLienRessources(prof, classe); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(e.Refus([&] { n = e.Service->AjouterLienRessources(td1, prof); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(e.Refus([&] { n = e.Service->AjouterLienRessources(td1, td2); }), "TResultatBaseContexteIncorrect");
  // A TD first relates nothing.
  EXPECT_EQ(e.Refus([&] { n = e.Service->AjouterLienRessources(td1, groupe); }), "");
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(e.Refus([&] { n = e.Service->AjouterLienRessources(groupe, td1); }), "");
  ASSERT_NE(n, 0u);
  const TypeRelationRessources& rel = *e.Xi->XiRelationRessources->Contenu(n);
  EXPECT_EQ(std::tie(rel.NumeroRessource1, rel.NumeroRessource2, rel.NomRessource2), std::tie(groupe, td1, "T1"));
  EXPECT_FALSE(rel.EstExtrait);
  EXPECT_TRUE(rel.EstVisualisable);
}

TEST(DuplicationRessource, NomsDeCopieEtGenres) {
  TRessourcesVoisinsEssai e;
  const uint32_t classe = e.Creer(TypeGenreRessource::Classe, "6A");
  AppelEnTransaction(*e.Xi, [&] {
    TypeMatiere m;
    m.CodeMatiere = "FR";
    const uint32_t francais = e.Xi->XiMatiere->CreerArticle(m);
    uint32_t relation = 0;
    e.Service->AjouterMatiere(classe, francais, TypeGenreRessource::Classe, relation, 0);
  });
  uint32_t copie = 0;
  EXPECT_EQ(e.Refus([&] { e.Service->Dupliquer(classe, 0, copie); }), "");
  EXPECT_EQ(e.Lire(copie).Nom, "6A - Copie");
  EXPECT_EQ(e.Lire(copie).EffectifSaisi, 25);
  EXPECT_TRUE(e.Voisins.J.A("IServicePartition.DupliquerDeLaPromotion(" + std::to_string(classe) + " " +
                            std::to_string(copie) + ")"));
  EXPECT_EQ(e.Xi->XiRelationRessourceMatiere->ListeMatieresDeRessource(copie),
            e.Xi->XiRelationRessourceMatiere->ListeMatieresDeRessource(classe));
  // The next copy takes the next name.
  uint32_t seconde = 0;
  EXPECT_EQ(e.Refus([&] { e.Service->Dupliquer(classe, 0, seconde); }), "");
  EXPECT_NE(e.Lire(seconde).Nom, "6A - Copie");
  EXPECT_EQ(e.Lire(seconde).Nom.rfind("6A - Copie", 0), 0u);

  // A TD copied into another partition keeps its name.
  const uint32_t p1 = e.Partition(classe, "P1"), p2 = e.Partition(classe, "P2");
  const uint32_t td = e.Creer(TD, "Groupe 1", p1);
  uint32_t tdCopie = 0;
  EXPECT_EQ(e.Refus([&] { e.Service->Dupliquer(td, p2, tdCopie); }), "");
  EXPECT_EQ(e.Lire(tdCopie).Nom, "Groupe 1");
  EXPECT_EQ(PartitionDeRessource(*e.Xi, tdCopie), p2);

  const uint32_t prof = e.Creer(Professeur, "Durand");
  TRef<IResultat> r;
  try {
    AppelEnTransaction(*e.Xi, [&] { e.Service->Dupliquer(prof, 0, copie); });
  } catch (const EResultat& ex) {
    r = ex.Resultat();
  }
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetTexte(), "Contexte d'appel incorrect");
}

TEST(SerieTDOptions, NomsCodesEtOrdre) {
  TRessourcesVoisinsEssai e;
  const uint32_t classe = e.Creer(TypeGenreRessource::Classe, "6A", 0, "6A");
  const uint32_t p = e.Partition(classe, "Groupes");
  const uint32_t pris = e.Creer(TD, "6A TD 02", p);
  std::vector<uint32_t> crees;
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Service->CreationAutomatiqueTDOptions(0xFF, true, true, false, true, "T##", "TD ##", 3, {p}, true, 10,
                                                OOT_ContinuerSiErreur, crees);
  });
  std::vector<std::string> noms, codes;
  for (uint32_t n : crees) noms.push_back(e.Lire(n).Nom), codes.push_back(e.Lire(n).Code);
  EXPECT_EQ(noms, (std::vector<std::string>{"6A TD 01", "6A TD 03", "6A TD 04"}));
  EXPECT_EQ(codes, (std::vector<std::string>{"6A T01", "6A T03", "6A T04"}));
  EXPECT_TRUE(std::is_sorted(crees.begin(), crees.end()));
  EXPECT_TRUE(std::find(crees.begin(), crees.end(), pris) == crees.end());
  EXPECT_TRUE(e.Voisins.J.A("IServiceTD.ModifierHorsEnseignement(" + std::to_string(crees[0]) + " 1)"));

  // Without "##" the number comes first; options.
  const uint32_t options = e.Xi->XiPartition->ChercherParClasseEtNom(classe, "");
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Service->CreationAutomatiqueTDOptions(0xFF, false, false, false, false, "O", "Groupe", 1, {options}, false,
                                                10, OOT_ContinuerSiErreur, crees);
  });
  ASSERT_EQ(crees.size(), 1u);
  EXPECT_EQ(e.Lire(crees[0]).Nom, "01Groupe");
  EXPECT_EQ(e.Lire(crees[0]).Genre, Option);

  // Out of bounds: refused before anything.
  const size_t ressources = e.Xi->XiRessource->Nombre();
  for (const auto& bornes : {std::pair<uint32_t, int32_t>{1000, 5}, {2, -1}})
    EXPECT_EQ(e.Refus([&] {
      r = e.Service->CreationAutomatiqueTDOptions(0, false, false, false, false, "", "X##", bornes.first, {p}, true,
                                                  bornes.second, OOT_ContinuerSiErreur, crees);
    }),
              "TResultatBaseContexteIncorrect");
  EXPECT_EQ(e.Xi->XiRessource->Nombre(), ressources);
}

}  // namespace
}  // namespace korvo::tests
