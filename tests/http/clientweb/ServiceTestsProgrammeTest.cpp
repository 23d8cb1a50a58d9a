// The tests service through the data-server program: a base file where one teacher's two placed simple courses are
// put on the same place of common weeks; clientessai, with a copy of the base, calls IServiceTests.VerifierBase over
// TLS. A consultation user is refused; the supervisor's repair answers the course it unplaced as the copy's article
// and true, and the next start reads the repaired course from the file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProgrammeServeurEssai.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

// The identifiers of the two courses put on one place.
std::vector<uint32_t> Superposer(const fs::path& base) {
  std::vector<uint32_t> idents;
  EXPECT_TRUE(LireBaseDuFichier(base, true, [&](TBaseXiZK& xi) {
    const int32_t nonPlace = xi.ParametresTemps->GetPlacesParSemaine();
    for (uint32_t prof : xi.XiRessource->ChercherParGenre(Professeur)) {
      std::vector<uint32_t> places;
      for (uint32_t rel : xi.XiRelationCours->ChercherParNumeroRessource(prof)) {
        const uint32_t n = xi.XiRelationCours->Contenu(rel)->NumeroCours;
        const TypeCours* c = xi.XiCours->Contenu(n);
        if (c && c->ParenteCours == CoursSimple && c->Place < nonPlace && !c->DomaineCours.EstVide())
          places.push_back(n);
      }
      for (size_t i = 0; i < places.size() && idents.empty(); ++i)
        for (size_t j = i + 1; j < places.size() && idents.empty(); ++j) {
          const TypeCours& a = *xi.XiCours->Contenu(places[i]);
          TypeCours b = *xi.XiCours->Contenu(places[j]);
          if ((a.DomaineCours * b.DomaineCours).EstVide() || a.Place + b.Duree > nonPlace) continue;
          TRef<ITransactionBase> t = xi.CreerTransaction(false);
          b.Place = a.Place;
          xi.XiCours->ModifierArticle(places[j], b);
          t->Commit();
          idents = {a.Ident, b.Ident};
        }
      if (!idents.empty()) break;
    }
  }));
  return idents;
}

TEST(ServiceTestsProgramme, ReparationParLeClientEssai) {
  TProgrammeServeur p("Lycée", 200);
  const std::vector<uint32_t> cours = Superposer(p.Base());
  ASSERT_EQ(cours.size(), 2u);
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  {
    std::unique_ptr<TClientCommandes> consult = ClientAvecCopie(p, "consult", "consult");
    ASSERT_TRUE(consult->Pret()) << consult->Sortie() << p.Journal();
    const std::string refus = AppelCommande(*consult, "IServiceTests.VerifierBase(AvecArret)");
    EXPECT_NE(refus.find("refus classe=TResultatBaseDroitsInsuffisants"), std::string::npos) << refus;
    const std::string modif = AppelCommande(*consult, "IServiceTests.VerifierBase(AvecReparation)");
    EXPECT_NE(modif.find("refus classe=TResultatBaseDroitsInsuffisants"), std::string::npos) << modif;
  }
  std::string reponse;
  {
    std::unique_ptr<TClientCommandes> spr = ClientAvecCopie(p, "spr", "SPR");
    ASSERT_TRUE(spr->Pret()) << spr->Sortie() << p.Journal();
    reponse = AppelCommande(*spr, "IServiceTests.VerifierBase(AvecReparation)");
  }
  EXPECT_EQ(reponse.substr(0, 2), "ok") << reponse;
  EXPECT_NE(reponse.find("AResult=1"), std::string::npos) << reponse;
  const bool premier = reponse.find("#" + std::to_string(cours[0])) != std::string::npos;
  const bool second = reponse.find("#" + std::to_string(cours[1])) != std::string::npos;
  EXPECT_TRUE(premier || second) << reponse;
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  // The next start reads the repair from the file: one of the two is off the grid.
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_TRUE(LireBaseDuFichier(p.Base(), false, [&](TBaseXiZK& xi) {
    const int32_t nonPlace = xi.ParametresTemps->GetPlacesParSemaine();
    int deplaces = 0;
    for (uint32_t ident : cours)
      if (xi.XiCours->Contenu(xi.XiCours->NumeroDIdent(ident))->Place >= nonPlace) ++deplaces;
    EXPECT_GE(deplaces, 1);
  }));
}

}  // namespace
}  // namespace korvo::tests
