// The grids of a timetable export on a built planning: the useful resources of each genre by the filter, groups
// walked recursively, parts and partitions grouped by class, the widening of the automatic export, a student's
// resources over a period, missing ranks and resources, and the cursors put back, also when a query raises.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "PlanningImpressionEssai.h"
#include "planning/evaluation/ParcoursRessources.h"
#include "planning/impression/SupImpressionRessourcesGrille.h"
#include "planning/placement/TableauIndices.h"
#include "planning/schema/TableZK_RelationRessources.h"

namespace korvo {
namespace {

using enum TypeOptionFiltreCours;

TypeOptionsFiltreCours Filtre(std::initializer_list<TypeOptionFiltreCours> AOptions) {
  TypeOptionsFiltreCours f = 0;
  for (TypeOptionFiltreCours o : AOptions) f |= 1u << static_cast<uint32_t>(o);
  return f;
}

std::vector<uint32_t> Liste(const TTableauIndices* AListe) {
  return AListe ? std::vector<uint32_t>(AListe->begin(), AListe->end()) : std::vector<uint32_t>{};
}
std::vector<uint32_t> Trie(std::vector<uint32_t> AListe) {
  std::sort(AListe.begin(), AListe.end());
  return AListe;
}

// A class 3A with two TDs in a partition, an option in its partition of options, a teacher, a room, and groups.
class RessourcesGrille : public ::testing::Test {
 protected:
  RessourcesGrille() {
    Classe = p.P.Ressource(korvo::Classe, "3A");
    Td1 = p.P.Ressource(TD, "3A-1");
    Td2 = p.P.Ressource(TD, "3A-2");
    Opt = p.P.Ressource(Option, "Latin");
    Demi = p.P.Partition(Classe, "Demi-groupes");
    p.P.Partie(Demi, Td1);
    p.P.Partie(Demi, Td2);
    Options = p.P.Partition(Classe, "");
    p.P.Partie(Options, Opt);
    LienClasse = p.P.Lien(Classe, Classe);
    Prof = p.P.Ressource(Professeur, "Martin");
    Salle = p.P.Ressource(korvo::Salle, "101");
    Groupe = p.P.Ressource(korvo::Groupe, "LV2");
    SousGroupe = p.P.Ressource(korvo::Groupe, "LV2 bis");
    p.P.Lien(Groupe, Td1);
    p.P.Lien(Groupe, SousGroupe);
    p.P.Lien(SousGroupe, Opt);
  }
  uint32_t Rang(uint32_t ARessource1, uint32_t ARessource2) {
    const uint32_t relation = p.Base->XiRelationRessources->TrouverRelation(ARessource1, ARessource2);
    EXPECT_NE(relation, 0u);
    return static_cast<uint32_t>(p.Base->XiRelationRessources->IndexTri->RangDeNumero(relation));
  }
  // The useful resources of one resource.
  std::vector<uint32_t> Utiles(uint32_t ARessource, TypeOptionsFiltreCours AFiltre, bool AElargir = false) {
    TypeRessourcesParGrille grilles;
    const uint32_t numeros[] = {ARessource};
    ConstruireRessourcesParGrilleDeRessources(numeros, AFiltre, grilles, AElargir);
    EXPECT_EQ(grilles.size(), 1u);
    return grilles.empty() ? std::vector<uint32_t>{} : Liste(grilles[0].RessourcesUtiles.get());
  }
  void SetExtraitSousRelations(bool AExtrait) {
    for (uint32_t partie : {Td1, Td2, Opt}) {
      const uint32_t n = p.Base->XiRelationRessources->TrouverRelation(Classe, partie);
      TypeRelationRessources r = *p.Base->XiRelationRessources->Contenu(n);
      r.EstExtrait = AExtrait;
      p.Base->XiRelationRessources->Modifier(n, r);
    }
  }

  tests::TPlanningImpression p;
  uint32_t Classe = 0, Td1 = 0, Td2 = 0, Opt = 0, Demi = 0, Options = 0, LienClasse = 0, Prof = 0, Salle = 0,
           Groupe = 0, SousGroupe = 0;
};

TEST_F(RessourcesGrille, RessourcesUtilesParGenreEtFiltre) {
  EXPECT_EQ(Utiles(Prof, 0), std::vector<uint32_t>{Prof});
  EXPECT_EQ(Utiles(Salle, Filtre({impAvecClassePourClasse})), std::vector<uint32_t>{Salle});
  // A class lists itself only when asked; an empty filter gives nothing.
  EXPECT_EQ(Utiles(Classe, 0), std::vector<uint32_t>{});
  EXPECT_EQ(Utiles(Classe, Filtre({impAvecPartiePourClasse})), (std::vector<uint32_t>{Td1, Td2}));
  EXPECT_EQ(Utiles(Classe, Filtre({impAvecOptionPourClasse, impAvecClassePourClasse})),
            (std::vector<uint32_t>{Classe, Opt}));
  // A TD or an option always brings itself.
  for (TypeOptionsFiltreCours f : {0u, Filtre({impAvecClassePourClasse, impAvecPartiePourClasse}), ~0u}) {
    const std::vector<uint32_t> td = Utiles(Td1, f);
    ASSERT_FALSE(td.empty());
    EXPECT_EQ(td.front(), Td1);
    EXPECT_EQ(Utiles(Opt, f).front(), Opt);
  }
  EXPECT_EQ(Utiles(Td1, Filtre({impAvecClassePourPartie})), (std::vector<uint32_t>{Td1, Classe}));
  EXPECT_EQ(Utiles(Td1, Filtre({impAvecClassePourOption})), (std::vector<uint32_t>{Td1}));
  EXPECT_EQ(Utiles(Opt, Filtre({impAvecClassePourOption})), (std::vector<uint32_t>{Opt, Classe}));
}

// The links come from the base's links cache; a double answers them here: inside the class 1000 + R, outside it
// 2000 + R.
TEST_F(RessourcesGrille, RessourcesLiees) {
  struct TLiens : TRequetesRessourcesGrille {
    std::vector<uint32_t> RessourcesLiees(uint32_t ARessource, bool ADansClasse) const override {
      return {(ADansClasse ? 1000 : 2000) + ARessource};
    }
  } liens;
  auto utiles = [&](uint32_t ARessource, TypeOptionsFiltreCours AFiltre) {
    TTableauIndices liste;
    EXPECT_TRUE(p.Base->XiRessource->Curseur()->Acceder(ARessource));
    AjouterRessourcesUtiles(liste, AFiltre, &liens);
    return Liste(&liste);
  };
  EXPECT_EQ(utiles(Classe, Filtre({impAvecClasseLieePourClasse})), std::vector<uint32_t>{2000 + Classe});
  EXPECT_EQ(utiles(Classe, Filtre({impAvecClasseLieePourPartie, impAvecPartiePourPartie})), std::vector<uint32_t>{});
  EXPECT_EQ(utiles(Td1, Filtre({impAvecPartiePourPartie, impAvecClasseLieePourPartie})),
            (std::vector<uint32_t>{Td1, 1000 + Td1, 2000 + Td1}));
  EXPECT_EQ(utiles(Opt, Filtre({impAvecPartiePourOption, impAvecClasseLieePourOption, impAvecPartiePourPartie})),
            (std::vector<uint32_t>{Opt, 1000 + Opt, 2000 + Opt}));
  EXPECT_EQ(utiles(Opt, Filtre({impAvecClasseLieePourPartie})), std::vector<uint32_t>{Opt});
  // Without a links cache, the base's queries link nothing.
  TTableauIndices liste;
  ASSERT_TRUE(p.Base->XiRessource->Curseur()->Acceder(Td1));
  AjouterRessourcesUtiles(liste, Filtre({impAvecPartiePourPartie, impAvecClasseLieePourPartie}));
  EXPECT_EQ(Liste(&liste), std::vector<uint32_t>{Td1});
}

TEST_F(RessourcesGrille, GroupeParcouruRecursivement) {
  EXPECT_EQ(Utiles(Groupe, 0), std::vector<uint32_t>{Groupe});
  // LV2 lists its components 3A-1 and LV2 bis, then treats each: 3A-1 brings itself, LV2 bis itself and its
  // component Latin, which is treated in turn.
  EXPECT_EQ(Utiles(Groupe, Filtre({impAvecComposantePourGroupe})),
            (std::vector<uint32_t>{Groupe, Td1, SousGroupe, Td1, SousGroupe, Opt, Opt}));
  // The parts bring their class under the filter.
  EXPECT_EQ(Utiles(Groupe, Filtre({impAvecComposantePourGroupe, impAvecClassePourPartie})),
            (std::vector<uint32_t>{Groupe, Td1, SousGroupe, Td1, Classe, SousGroupe, Opt, Opt}));
  // A class component is listed; treated, it brings itself only under its own filter.
  const uint32_t groupeDeClasse = p.P.Ressource(korvo::Groupe, "Chorale");
  p.P.Lien(groupeDeClasse, Classe);
  EXPECT_EQ(Utiles(groupeDeClasse, Filtre({impAvecComposantePourGroupe})),
            (std::vector<uint32_t>{groupeDeClasse, Classe}));
  EXPECT_EQ(Utiles(groupeDeClasse, Filtre({impAvecComposantePourGroupe, impAvecPartiePourClasse})),
            (std::vector<uint32_t>{groupeDeClasse, Classe, Td1, Td2}));
}

TEST_F(RessourcesGrille, GrillesParRangDeRelation) {
  TypeRessourcesParGrille grilles;
  const uint32_t rangs[] = {Rang(Classe, Td2), Rang(Classe, Classe), 0, 99999};
  ConstruireRessourcesParGrille(rangs, Filtre({impAvecClassePourPartie, impAvecPartiePourClasse}), grilles, false);
  ASSERT_EQ(grilles.size(), 4u);
  EXPECT_EQ(grilles[0].RangRelationRessource, rangs[0]);
  EXPECT_EQ(grilles[0].NumeroRessourcePrincipale, Td2);
  EXPECT_EQ(Liste(grilles[0].RessourcesUtiles.get()), (std::vector<uint32_t>{Td2, Classe}));
  EXPECT_EQ(grilles[1].NumeroRessourcePrincipale, Classe);
  EXPECT_EQ(Liste(grilles[1].RessourcesUtiles.get()), (std::vector<uint32_t>{Td1, Td2}));
  // A missing rank leaves its grid empty.
  for (size_t i : {2u, 3u}) {
    EXPECT_EQ(grilles[i].RangRelationRessource, 0u);
    EXPECT_EQ(grilles[i].NumeroRessourcePrincipale, 0u);
    EXPECT_EQ(grilles[i].RessourcesUtiles, nullptr);
  }
}

TEST_F(RessourcesGrille, DeuxTDsRegroupesSousLeurClasse) {
  TypeRessourcesParGrille grilles;
  const uint32_t rangs[] = {Rang(Classe, Td2), Rang(Classe, Td1)};
  ConstruireRessourcesParGrille(rangs, Filtre({impRegrouperRessourcesMemeClasse, impAvecClassePourPartie}), grilles,
                                false);
  ASSERT_EQ(grilles.size(), 1u);
  EXPECT_EQ(grilles[0].NumeroRessourcePrincipale, Classe);
  EXPECT_EQ(grilles[0].RangRelationRessource, rangs[0]);
  EXPECT_EQ(Liste(grilles[0].RessourcesUtiles.get()), Trie({Td2, Classe, Td1, Classe}));
}

TEST_F(RessourcesGrille, Partitions) {
  const uint32_t numeros[] = {kDecalagePartitionExport + Demi, kDecalagePartitionExport + Options};
  TypeRessourcesParGrille grilles;
  ConstruireRessourcesParGrille(numeros, Filtre({impRegrouperRessourcesMemeClasse}), grilles, false);
  ASSERT_EQ(grilles.size(), 1u);
  EXPECT_EQ(grilles[0].RangRelationRessource, 0u);
  EXPECT_EQ(grilles[0].NumeroRessourcePrincipale, numeros[0]);
  EXPECT_EQ(Liste(grilles[0].RessourcesUtiles.get()), (std::vector<uint32_t>{Classe, Td1, Td2, Classe, Opt}));

  ConstruireRessourcesParGrille(numeros, Filtre({impAvecTDPourPartition}), grilles, false);
  ASSERT_EQ(grilles.size(), 2u);
  EXPECT_EQ(grilles[0].NumeroRessourcePrincipale, numeros[0]);
  EXPECT_EQ(Liste(grilles[0].RessourcesUtiles.get()), (std::vector<uint32_t>{Td1, Td2}));
  EXPECT_EQ(Liste(grilles[1].RessourcesUtiles.get()), (std::vector<uint32_t>{Opt}));
  ConstruireRessourcesParGrille(numeros, Filtre({impAvecClassePourPartition}), grilles, false);
  EXPECT_EQ(Liste(grilles[1].RessourcesUtiles.get()), (std::vector<uint32_t>{Classe}));
  ConstruireRessourcesParGrille(numeros, 0, grilles, false);
  ASSERT_NE(grilles[0].RessourcesUtiles, nullptr);
  EXPECT_EQ(grilles[0].RessourcesUtiles->Nombre(), 0);
}

TEST_F(RessourcesGrille, NumerosDePartition) {
  EXPECT_EQ(PartitionDeNumero(kDecalagePartitionExport + Demi), Demi);
  EXPECT_EQ(PartitionDeNumero(Demi), 0u);
  EXPECT_EQ(PartitionDeNumero(kDecalagePartitionExport), 0u);
  EXPECT_EQ(PartitionDeNumero(kDecalagePartitionExport + 999), 0u);
}

TEST_F(RessourcesGrille, ElargissementDeLExportAutomatique) {
  const TypeOptionsFiltreCours filtre = Filtre({impAvecClassePourClasse});
  // Every relation of the class to its parts is extracted: no widening.
  EXPECT_EQ(Utiles(Classe, filtre, true), std::vector<uint32_t>{Classe});
  SetExtraitSousRelations(false);
  EXPECT_EQ(Utiles(Classe, filtre, false), std::vector<uint32_t>{Classe});
  EXPECT_EQ(Utiles(Classe, filtre, true), (std::vector<uint32_t>{Classe, Td1, Td2, Opt}));
  // A TD is not widened.
  EXPECT_EQ(Utiles(Td1, 0, true), std::vector<uint32_t>{Td1});
}

TEST_F(RessourcesGrille, RessourceAbsente) {
  TypeRessourcesParGrille grilles;
  const uint32_t numeros[] = {999, Prof};
  EXPECT_NO_THROW(ConstruireRessourcesParGrilleDeRessources(numeros, ~0u, grilles, true));
  ASSERT_EQ(grilles.size(), 2u);
  EXPECT_EQ(grilles[0].NumeroRessourcePrincipale, 0u);
  EXPECT_EQ(grilles[0].RessourcesUtiles, nullptr);
  EXPECT_EQ(grilles[1].NumeroRessourcePrincipale, Prof);
}

TEST_F(RessourcesGrille, RessourcesUtilesDUnEleve) {
  const uint32_t eleve = p.P.Eleve("Durand");
  p.P.Sejour(eleve, Classe);
  p.P.Sejour(eleve, Td1);
  ASSERT_TRUE(p.Base->XiEleve->Curseur()->Acceder(eleve));
  EXPECT_EQ(RessourcesUtilesEleve(TypeDomaine::Intervalle(1, 10))->Nombre(), 0);
  const uint32_t cours = p.P.Cours(Pose, 27, 2, TypeDomaine::Intervalle(1, 8));
  p.P.Affecter(cours, Td1, TypeDomaine::Intervalle(1, 8));
  EXPECT_EQ(Liste(RessourcesUtilesEleve(TypeDomaine::Intervalle(5, 10)).get()), std::vector<uint32_t>{Td1});
  EXPECT_EQ(RessourcesUtilesEleve(TypeDomaine::Intervalle(20, 30))->Nombre(), 0);
  // A cancellation in the period counts as a course.
  struct TAnnulations : TRequetesRessourcesGrille {
    uint32_t Avec = 0;
    bool AnnulationDansDomaine(uint32_t ARessource, const TypeDomaine&) const override { return ARessource == Avec; }
  } annulations;
  annulations.Avec = Classe;
  EXPECT_EQ(Liste(RessourcesUtilesEleve(TypeDomaine::Intervalle(5, 10), &annulations).get()), Trie({Classe, Td1}));
}

TEST_F(RessourcesGrille, RappelAjouterRessourceCourante) {
  TTableauIndices liste;
  ASSERT_TRUE(p.Base->XiRessource->Curseur()->Acceder(Prof));
  const TRappelCurseurs rappel = AjouterRessourceCourante(liste);
  EXPECT_FALSE(rappel(*p.Base, nullptr));
  ASSERT_TRUE(p.Base->XiRessource->Curseur()->Acceder(Td2));
  EXPECT_FALSE(rappel(*p.Base, nullptr));
  EXPECT_EQ(Liste(&liste), (std::vector<uint32_t>{Prof, Td2}));
}

// Each routine puts the resource and relation cursors back, also when a query raises.
TEST_F(RessourcesGrille, CurseursRemisEnPlace) {
  struct TRequetesEnEchec : TRequetesRessourcesGrille {
    bool Lever = false;
    std::vector<uint32_t> PartiesDeClasse(uint32_t AClasse) const override {
      if (Lever) throw Exception("échec");
      return TRequetesRessourcesGrille::PartiesDeClasse(AClasse);
    }
    std::vector<uint32_t> ComposantesDeGroupe(uint32_t AGroupe) const override {
      if (Lever) throw Exception("échec");
      return TRequetesRessourcesGrille::ComposantesDeGroupe(AGroupe);
    }
    bool CoursDansDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) const override {
      if (Lever) throw Exception("échec");
      return TRequetesRessourcesGrille::CoursDansDomaine(ARessource, ADomaine);
    }
  };
  const uint32_t eleve = p.P.Eleve("Durand");
  p.P.Sejour(eleve, Classe);
  const TypeOptionsFiltreCours tout = ~0u & ~Filtre({impRegrouperRessourcesMemeClasse});
  const uint32_t rangs[] = {Rang(Classe, Td1), Rang(Classe, Classe), Rang(Groupe, SousGroupe)};
  const uint32_t ressources[] = {Classe, Groupe, Td2};
  for (bool lever : {false, true}) {
    TRequetesEnEchec requetes;
    requetes.Lever = lever;
    ASSERT_TRUE(p.Base->XiRessource->Curseur()->Acceder(Salle));
    ASSERT_TRUE(p.Base->XiRelationRessources->Curseur()->Acceder(LienClasse));
    ASSERT_TRUE(p.Base->XiEleve->Curseur()->Acceder(eleve));
    auto verifier = [&](const char* ARoutine, auto&& AAppel) {
      if (lever)
        EXPECT_THROW(AAppel(), Exception) << ARoutine;
      else
        EXPECT_NO_THROW(AAppel()) << ARoutine;
      EXPECT_EQ(p.Base->XiRessource->Curseur()->NumeroCourant(), Salle) << ARoutine << " " << lever;
      EXPECT_EQ(p.Base->XiRelationRessources->Curseur()->NumeroCourant(), LienClasse) << ARoutine << " " << lever;
      EXPECT_EQ(p.Base->XiEleve->Curseur()->NumeroCourant(), eleve) << ARoutine << " " << lever;
    };
    TypeRessourcesParGrille grilles;
    verifier("par rangs", [&] { ConstruireRessourcesParGrille(rangs, tout, grilles, true, &requetes); });
    verifier("regroupées", [&] { ConstruireRessourcesParGrille(rangs, ~0u, grilles, true, &requetes); });
    verifier("par ressources",
             [&] { ConstruireRessourcesParGrilleDeRessources(ressources, tout, grilles, true, &requetes); });
    verifier("élève", [&] { RessourcesUtilesEleve(DomaineAnneeComplete, &requetes); });
    verifier("utiles", [&] {
      TTableauIndices liste;
      p.Base->XiRessource->Curseur()->Sauver();
      p.Base->XiRessource->Curseur()->Acceder(Groupe);
      struct TRemettre {
        TBaseXiZK& Base;
        ~TRemettre() { Base.XiRessource->Curseur()->Restaurer(); }
      } remettre{*p.Base};
      AjouterRessourcesUtiles(liste, tout, &requetes);
      EXPECT_EQ(p.Base->XiRessource->Curseur()->NumeroCourant(), Groupe);
    });
  }
}

}  // namespace
}  // namespace korvo
