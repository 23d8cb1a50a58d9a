// The accessors of a base's services and the student and family wrappers over the planning base in use: an
// unregistered service named in the error, a wrapper whose service raises answering false inside the caller's
// transaction, an empty deletion calling nothing, and the base's own family services creating and deleting
// relations (the student service's own in its tests).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseServicesEssai.h"
#include "ServiceEleveEssai.h"
#include "ServicesInscritsEssai.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/services/AccesServicesZK.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/stockage/I_ServicesStockageZK.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

// Raises at every call, counting them.
class TFamilleEnPanne : public TObjetInterfacable, public virtual IServiceFamille {
  KORVO_CLASSE(TFamilleEnPanne, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceFamille)
 public:
  TFamilleEnPanne() : TObjetInterfacable(true) {}
  void Creer(TypeGenresFamilles, const std::string&, uint32_t&) override { Panne(); }
  void AjouterSousFamilleAElement(uint32_t, TypeGenreFamilles, uint32_t, uint32_t&) override { Panne(); }
  TRef<IResultat> AffecterSousFamillesElements(TypeGenreFamilles, uint32_t, const std::vector<uint32_t>&,
                                               const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                               TypeOptionOperationTableau) override {
    return PanneResultat();
  }
  void DupliquerPourLElementDuGenre(uint32_t, TypeGenreFamilles, uint32_t) override { Panne(); }
  void ModifierNom(uint32_t, const std::string&) override { Panne(); }
  void ModifierPublication(uint32_t, bool) override { Panne(); }
  void ModifierProprietaire(uint32_t, uint32_t) override { Panne(); }
  TRef<IResultat> ModifierProprietaireTableau(const std::vector<uint32_t>&, uint32_t,
                                              TypeOptionOperationTableau) override {
    return PanneResultat();
  }
  void AjouterGenre(uint32_t, TypeGenreFamilles) override { Panne(); }
  TRef<IResultat> ModifierGenres(uint32_t, TypeGenresFamilles, TypeGenresFamilles,
                                 TypeOptionOperationTableau) override {
    return PanneResultat();
  }
  TRef<IResultat> ModifierGenresTableau(const std::vector<uint32_t>&, TypeGenresFamilles, TypeGenresFamilles,
                                        TypeOptionOperationTableau) override {
    return PanneResultat();
  }
  void Supprimer(uint32_t) override { Panne(); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    return PanneResultat();
  }
  TRef<IResultat> SupprimerTableauRelationsFamille(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    return PanneResultat();
  }
  void EnleverSousFamilleAElement(uint32_t, TypeGenreFamilles, uint32_t) override { Panne(); }
  TRef<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles, uint32_t, TypeOptionOperationTableau) override {
    return PanneResultat();
  }
  void EnleverGenre(uint32_t, TypeGenreFamilles) override { Panne(); }
  uint32_t Panne() {
    ++Appels;
    throw Exception("panne");
  }
  TRef<IResultat> PanneResultat() {
    Panne();
    return nullptr;
  }
  int Appels = 0;
};

// The relation operations the wrappers call, over the base's own storage services.
class TFamilleDuStockage : public TFamilleEnPanne {
  KORVO_CLASSE(TFamilleDuStockage, TFamilleEnPanne)
 public:
  explicit TFamilleDuStockage(IStockageFamille& AStockage) : FStockage(AStockage) {}
  void AjouterSousFamilleAElement(uint32_t ASousFamille, TypeGenreFamilles AGenre, uint32_t AArticle,
                                  uint32_t& ANumeroCree) override {
    FStockage.AjouterSousFamilleAElement(ASousFamille, AGenre, AArticle, ANumeroCree);
  }
  TRef<IResultat> SupprimerTableauRelationsFamille(const std::vector<uint32_t>& ARelations,
                                                   TypeOptionOperationTableau AOption) override {
    return FStockage.SupprimerTableauRelationsFamille(ARelations, AOption);
  }

 private:
  IStockageFamille& FStockage;
};

// Every student operation raises.
class TEleveEnPanne : public TObjetInterfacable, public TServiceEleveEssaiBase {
  KORVO_CLASSE(TEleveEnPanne, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceEleve)
 public:
  TEleveEnPanne() : TObjetInterfacable(true) {}
};

// The test base as the planning base in use while the object lives.
struct TBaseEnUsage {
  explicit TBaseEnUsage(TBaseXiZK& ABase) { Maj->MettreAJour(0, static_cast<TBaseXi*>(&ABase)); }
  ~TBaseEnUsage() { Maj->MettreAJour(0, nullptr); }
  TRef<TMajGlobalesTablesXiZK> Maj{CreerRef<TMajGlobalesTablesXiZK>()};
};

std::string MessageDe(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return e.Message();
  }
  return {};
}

TEST(AccesServicesZK, ServiceNonRecense) {
  TBaseServicesEssai e;
  const std::string attendu = "Service non recensé " + IServiceFamille::IID.EnChaine();
  EXPECT_EQ(MessageDe([&] { std::ignore = ServiceDeListe<IServiceFamille>(e.Liste); }), attendu);
  TServicesInscritsEssai inscrits;
  inscrits.Inscrire(*e.Xi, Creer<TFamilleEnPanne>().release(), {IStockageFamille::IID});
  EXPECT_EQ(MessageDe([&] { std::ignore = ServiceDeListe<IServiceFamille>(*e.Xi->ListeProxies()); }), attendu);
  inscrits.Desinscrire();
}

TEST(AccesServicesZK, EnveloppesEleve) {
  TBaseServicesEssai e;
  EXPECT_EQ(MessageDe([&] { std::ignore = ServiceEleveDeListe(e.Liste); }),
            "Service non recensé {C5C4A63A-79CB-4F2A-A4AC-56FDD62504F7}");
  // No base in use.
  EXPECT_FALSE(EleveCreer("Hugo", "Victor", TDateTime(0), false));
  TBaseEnUsage usage(*e.Xi);
  TRef<TEleveEnPanne> panne(CreerRef<TEleveEnPanne>());
  TServicesInscritsEssai inscrits;
  inscrits.Inscrire(*e.Xi, static_cast<IServiceEleve*>(panne.get()), {IServiceEleve::IID});
  // The caller's transaction stays open: what it did before is committed afterwards.
  TRef<ITransactionBase> t = e.Xi->CreerTransaction(false);
  TypeMatiere m;
  m.Libelle = "Maths";
  const uint32_t matiere = e.Xi->XiMatiere->CreerArticle(m);
  std::string message = "x";
  const std::vector<std::function<bool()>> enveloppes = {
      [] { return EleveCreer("Hugo", "Victor", TDateTime(0), false); },
      [] { return EleveModifierNom(1, "A"); },
      [] { return EleveModifierNumeroNational(1, "N"); },
      [] { return EleveModifierDate(1, TDateTime(1.0)); },
      [] { return EleveModifierVille(1, 1); },
      [] { return EleveModifierSexe(1, true); },
      [] { return EleveModifierMotDePasse(1, {}, false); },
      [] { return EleveModifierIdentifiantConnexion(1, {}); },
      [] { return EleveModifierReceptionSMS(1, true); },
      [&] { return EleveModifierReceptionSMS(1, true, message); },
      [] { return EleveModifierIdentifiantCAS(1, {}); },
  };
  for (size_t i = 0; i < enveloppes.size(); ++i) EXPECT_FALSE(enveloppes[i]()) << i;
  EXPECT_EQ(message, "");
  t->Commit();
  EXPECT_TRUE(e.Xi->XiMatiere->ArticleExiste(matiere));
  inscrits.Desinscrire();
}

TEST(AccesServicesZK, EnveloppesFamille) {
  TBaseServicesEssai e;
  // No base in use: an empty deletion still answers true, calling nothing.
  EXPECT_TRUE(FamilleSupprimerRelations({}));
  uint32_t cree = 7;
  EXPECT_FALSE(FamilleAjouterSousFamilleAElement(1, GF_Matieres, 1, cree));
  TBaseEnUsage usage(*e.Xi);
  TRef<TFamilleEnPanne> panne(CreerRef<TFamilleEnPanne>());
  TServicesInscritsEssai inscrits;
  inscrits.Inscrire(*e.Xi, panne.get(), {IServiceFamille::IID});
  // The caller's transaction stays open: what it did before is committed afterwards.
  TRef<ITransactionBase> t = e.Xi->CreerTransaction(false);
  TypeMatiere m;
  m.Libelle = "Maths";
  const uint32_t matiere = e.Xi->XiMatiere->CreerArticle(m);
  EXPECT_FALSE(FamilleAjouterSousFamilleAElement(1, GF_Matieres, matiere, cree));
  EXPECT_EQ(cree, 0u);
  EXPECT_FALSE(FamilleSupprimerRelations({1, 2}));
  EXPECT_TRUE(FamilleSupprimerRelations({}));
  EXPECT_EQ(panne->Appels, 2);
  t->Commit();
  EXPECT_TRUE(e.Xi->XiMatiere->ArticleExiste(matiere));

  // The base's own family services.
  TServicesStockageZK& services = TServicesStockageZK::DeLaBase(e.Xi.get());
  TRef<TFamilleDuStockage> stockage(CreerRef<TFamilleDuStockage>(services.ServiceFamille()));
  inscrits.Inscrire(*e.Xi, stockage.get(), {IServiceFamille::IID});
  uint32_t relation = 0;
  e.Xi->CreerTransaction(false)->Commit();
  TRef<ITransactionBase> t2 = e.Xi->CreerTransaction(false);
  const uint32_t famille = services.ServiceFamille().Creer(GenresFamilles({GF_Matieres}), "Pôles");
  const uint32_t sousFamille = services.ServiceSousFamille().Creer("Sciences", famille);
  ASSERT_TRUE(FamilleAjouterSousFamilleAElement(sousFamille, GF_Matieres, matiere, relation));
  const TypeRelationFamille& r = *e.Xi->XiRelationFamille->Contenu(relation);
  EXPECT_EQ(r.NumeroFamille, famille);
  EXPECT_EQ(r.NumeroElement, matiere);
  EXPECT_FALSE(FamilleAjouterSousFamilleAElement(9999, GF_Matieres, matiere, relation));
  // A missing relation is a failure of the batch; the existing one is deleted all the same.
  EXPECT_FALSE(FamilleSupprimerRelations({relation, 9999}));
  EXPECT_FALSE(e.Xi->XiRelationFamille->ArticleExiste(relation));
  t2->Commit();
  inscrits.Desinscrire();
}

}  // namespace
}  // namespace korvo::tests
