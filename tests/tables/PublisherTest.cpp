#include "tables/Publisher.h"

#include <gtest/gtest.h>

#include "BaseTransTest.h"
#include "tables/PublisherBaseXi.h"

namespace korvo {
namespace {

using namespace test;

// Records every call: the subscriber's name and the parts it received.
struct TJournal {
  std::vector<std::string> Appels;
  TypeCallbackNotification Rappel(const std::string& nom) {
    return TypeCallbackNotification(
        this,
        [this, nom](TPublisher*, const TypeCheminEvenement& parties, void*) {
          std::string s = nom + ":";
          for (const auto& p : parties) s += "/" + p;
          Appels.push_back(s);
        },
        std::hash<std::string>()(nom));
  }
};

class TPublisherEssai : public TPublisherStd {
 public:
  bool Bloque = false;
  bool EstBloque() override { return Bloque; }
};

TEST(Publisher, LesAbonnesDuCheminEtDeSesParentsRecoiventDansLOrdre) {
  TPublisherEssai p;
  TJournal j;
  EXPECT_TRUE(p.Abonner({"XICS", "TXiClasses"}, j.Rappel("classes")));
  EXPECT_TRUE(p.Abonner({"XICS"}, j.Rappel("xics1")));
  EXPECT_TRUE(p.Abonner({"XICS"}, j.Rappel("xics2")));
  EXPECT_TRUE(p.AbonnerATout(j.Rappel("tout")));
  EXPECT_TRUE(p.Abonner({"XICS", "TXiSalles"}, j.Rappel("salles")));
  EXPECT_FALSE(p.Abonner({"XICS"}, j.Rappel("xics1")));  // already there
  p.Notifier({"XICS", "TXiClasses", "ApresCreation", "3"});
  EXPECT_EQ(j.Appels,
            (std::vector<std::string>{"classes:/ApresCreation/3", "xics1:/TXiClasses/ApresCreation/3",
                                      "xics2:/TXiClasses/ApresCreation/3", "tout:/XICS/TXiClasses/ApresCreation/3"}));
  j.Appels.clear();
  // The high index cuts the path.
  p.Notifier({"XICS", "TXiSalles", "x"}, 1, nullptr);
  EXPECT_EQ(j.Appels,
            (std::vector<std::string>{"salles:", "xics1:/TXiSalles", "xics2:/TXiSalles", "tout:/XICS/TXiSalles"}));
}

TEST(Publisher, DesabonnerNeTouchePasLesNoeudsParentsEtElague) {
  TPublisherEssai p;
  TJournal j;
  p.Abonner({"API"}, j.Rappel("a"));
  EXPECT_FALSE(p.Desabonner({"API", "Cours"}, j.Rappel("a")));
  p.Abonner({"API", "Cours", "ApresCreation"}, j.Rappel("a"));
  EXPECT_TRUE(p.Desabonner({"API", "Cours", "ApresCreation"}, j.Rappel("a")));
  ASSERT_EQ(p.Racine().FSuffixes.size(), 1u);
  EXPECT_TRUE(p.Racine().FSuffixes[0]->FSuffixes.empty());  // the emptied branch is pruned
  EXPECT_TRUE(p.Desabonner({"API"}, j.Rappel("a")));
  EXPECT_TRUE(p.Racine().FSuffixes.empty());
}

TEST(Publisher, DesactiverApiDeuxFoisDemandeDeuxReactivations) {
  TPublisherEssai p;
  TJournal j;
  p.AbonnerATout(j.Rappel("tout"));
  p.Abonner({"API", "Cours"}, j.Rappel("cours"));
  p.ActivationEvenement({"API"}, false);
  p.ActivationEvenement({"API"}, false);
  p.NotifierApi("Cours", cNotifApresCreation, nullptr, 4);
  p.ActivationEvenement({"API"}, true);
  p.NotifierApi("Cours", cNotifApresCreation, nullptr, 4);
  EXPECT_TRUE(j.Appels.empty());
  p.ActivationEvenement({"API"}, true);
  p.NotifierApi("Cours", cNotifApresCreation, nullptr, 4);
  EXPECT_EQ(j.Appels, (std::vector<std::string>{"cours:/ApresCreation/4", "tout:/API/Cours/ApresCreation/4"}));
  // Other paths were never concerned.
  j.Appels.clear();
  p.InhiberAffichage();
  p.InhiberAffichage();
  p.Notifier({"XICS"});
  p.NotifierApi("Cours", cNotifGenerique, nullptr, 0);
  p.DesinhiberAffichage();
  p.NotifierApi("Cours", cNotifGenerique, nullptr, 0);
  p.DesinhiberAffichage();
  p.NotifierApi("Cours", cNotifGenerique, nullptr, 0);
  EXPECT_EQ(j.Appels, (std::vector<std::string>{"tout:/XICS", "cours:", "tout:/API/Cours"}));
}

TEST(Publisher, BlocageApiEtChemins) {
  TPublisherEssai p;
  TJournal j;
  p.Abonner({"MONO"}, j.Rappel("mono"));
  p.BloquerApi();
  p.BloquerApi();
  EXPECT_TRUE(p.GetBlocageApi());
  p.DebloquerApi();
  p.DebloquerApi();
  p.DebloquerApi();  // at 0: nothing
  EXPECT_EQ(j.Appels, (std::vector<std::string>{"mono:/ON", "mono:/OFF"}));
  p.Bloque = true;
  p.BloquerApi();
  EXPECT_FALSE(p.GetBlocageApi());
  EXPECT_EQ(TPublisherStd::EvenementApi("Cours", cNotifGenerique, 0), (TypeCheminEvenement{"API", "Cours"}));
  EXPECT_EQ(TPublisherStd::EvenementApi("Cours", cNotifGenerique, 5),
            (TypeCheminEvenement{"API", "Cours", "NotifGenerique", "5"}));
}

TEST(Publisher, DecodageDesChemins) {
  EXPECT_EQ(TPublisherStd::QuelleOperation("ApresModification"), cNotifApresModification);
  EXPECT_EQ(TPublisherStd::QuelleOperation("Apresmodification"), cNotifGenerique);
  EXPECT_EQ(TPublisherStd::QuelArticle("12"), 12u);
  EXPECT_EQ(TPublisherStd::QuelArticle("12a"), 0u);
  std::string classe;
  TypeOperation op;
  uint32_t article;
  TPublisherStd::NetXiOpEtArticle({"TXiCours", "AvantSuppression", "7"}, classe, op, article);
  EXPECT_EQ(classe, "TXiCours");
  EXPECT_EQ(op, cNotifAvantSuppression);
  EXPECT_EQ(article, 7u);
  TPublisherStd::OpEtArticle({"ApresCreation"}, op, article);
  EXPECT_EQ(op, cNotifApresCreation);
  EXPECT_EQ(article, 0u);
  EXPECT_EQ(TNoeudEvenement::Hash("API"), (3 << 24) + 'I' + 256 * 'P' + 65536 * 'A');
}

// Table events through the base's publisher: a create, a modify and a delete reach the subscribers of the
// matching paths only.
TEST(PublisherBaseXi, EvenementsDeTablesAuxSeulsAbonnesConcernes) {
  std::unique_ptr<TBaseTest> base(Creer<TBaseTest>());
  auto trans = CreerProprio<TBaseTransTest>(base.get());
  TPublisherBaseXi& p = base->Publisher();
  TJournal j;
  EXPECT_TRUE(p.AbonnerTable(base->Classes, cNotifGenerique, 0, j.Rappel("classes")));
  EXPECT_TRUE(p.AbonnerTable(base->Classes, cNotifApresModification, 0, j.Rappel("modifs")));
  EXPECT_TRUE(p.AbonnerTable(base->Classes, cNotifApresSuppression, 1, j.Rappel("suppr1")));
  EXPECT_TRUE(p.AbonnerTable(nullptr, cNotifGenerique, 0, j.Rappel("toutes")));
  EXPECT_TRUE(p.AbonnerTable(base->Salles, cNotifGenerique, 0, j.Rappel("salles")));
  EXPECT_EQ(p.NombreAbonnements(base->Classes), 3);

  uint32_t n = base->Classes->Creer(Classe("6A"));
  p.NotifierTable(base->Classes, cNotifApresCreation, n, nullptr);
  TClasseCS c = *base->Classes->Contenu(n);
  c.Nom = "6B";
  base->Classes->Modifier(n, c);
  p.NotifierTable(base->Classes, cNotifApresModification, n, nullptr);
  base->Classes->Supprimer(n);
  p.NotifierTable(base->Classes, cNotifApresSuppression, n, nullptr);
  EXPECT_EQ(j.Appels, (std::vector<std::string>{
                          "classes:/ApresCreation/1", "toutes:/TXiClasses/ApresCreation/1", "modifs:/1",
                          "classes:/ApresModification/1", "toutes:/TXiClasses/ApresModification/1",
                          "suppr1:", "classes:/ApresSuppression/1", "toutes:/TXiClasses/ApresSuppression/1"}));
  j.Appels.clear();

  // Nothing is published in simulation, nor for a table nobody listens to when nobody listens to all.
  TRef<ITransactionBase> t = base->CreerTransaction(true);
  p.NotifierTable(base->Classes, cNotifApresCreation, 2, nullptr);
  t->Rollback();
  EXPECT_TRUE(j.Appels.empty());
  EXPECT_TRUE(p.DesabonnerTable(nullptr, cNotifGenerique, 0, j.Rappel("toutes")));
  EXPECT_EQ(p.NombreAbonnements(nullptr), 0);
  p.NotifierTable(base->Eleves, cNotifApresCreation, 1, nullptr);
  EXPECT_TRUE(j.Appels.empty());
  p.InhiberEvenementsBase();
  p.NotifierTable(base->Salles, cNotifApresCreation, 1, nullptr);
  p.DesinhiberEvenementsBase();
  p.NotifierTable(base->Salles, cNotifApresCreation, 1, nullptr);
  EXPECT_EQ(j.Appels, (std::vector<std::string>{"salles:/ApresCreation/1"}));
}

}  // namespace
}  // namespace korvo
