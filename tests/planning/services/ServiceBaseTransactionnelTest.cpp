// The service chain in the process: the existence checks, the end of a nested transaction by a result, and the
// batch body under each option inside a call transaction opened and closed by the annex-data manager.
#include "planning/services/ServiceBaseTransactionnel.h"

#include <gtest/gtest.h>

#include "BaseServicesEssai.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/services/GestionDonneesAnnexesBaseXi.h"
#include "planning/services/ResultatBase.h"

namespace korvo::tests {
namespace {

// Deletes import sources; the one numbered Refuse is refused with a failure.
class TServiceSourcesEssai : public TServiceBaseTransactionnel {
 public:
  TServiceSourcesEssai(TListeProxiesServicesInvocables* liste, TBaseXiZK* base)
      : TServiceBaseTransactionnel(liste, base), FTable(base->XiSourceImportAuto) {}
  void Supprimer(uint32_t numero) {
    VerifierSuppressionAutorisee(FTable, numero);
    if (numero == Refuse) TRef<IResultat>(CreerRef<TResultatBaseSuppressionElementImpossible>())->Declencher();
    FTable->Supprimer(numero);
  }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& numeros, TypeOptionOperationTableau option) {
    TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
    return OperationTableau(r.get(), FTable, numeros, option, [&](uint32_t n) { Supprimer(n); });
  }
  uint32_t Refuse = 0;

 protected:
  void DefinirProxies() override {}

 private:
  TXiSourceImportAuto* FTable;
};

struct TSourcesEssai : TBaseServicesEssai {
  TSourcesEssai() {
    InitialiserResultatBase();
    TRef<ITransactionBase> t = Trans.CreerTransaction(false);
    for (int i = 0; i < 5; ++i) {
      TypeSourceImportAuto s;
      s.TypeDonnees = "ELEVES";
      s.DateDImport = TDateTime(46000.0 + i);
      Numeros.push_back(Xi->XiSourceImportAuto->Creer(s));
    }
    t->Commit();
    Garde = TServiceInvocable::CreerService<TServiceSourcesEssai>(&Liste, Xi.get());
    Service = Garde.get();
    Service->Refuse = Numeros[2];
  }
  std::vector<uint32_t> Restants() {
    std::vector<uint32_t> r;
    for (uint32_t n : Xi->XiSourceImportAuto->Numeros()) r.push_back(n);
    return r;
  }
  std::vector<uint32_t> Numeros;
  TServiceSourcesEssai* Service = nullptr;
  TRef<TServiceSourcesEssai> Garde;
};

TEST(ServiceBaseTransactionnel, ExistenceVerifieeAvantTout) {
  TSourcesEssai e;
  for (uint32_t numero : {0u, 999u}) EXPECT_THROW(e.Service->Supprimer(numero), EExceptionArticleInexistant);
  EXPECT_EQ(e.Restants().size(), 5u);
}

TEST(ServiceBaseTransactionnel, TerminerTransactionSelonLeResultat) {
  TSourcesEssai e;
  TServiceBaseTransactionnel::TerminerTransaction(nullptr, nullptr);  // nothing to end
  struct Cas {
    const char* nom;
    TRef<IResultat> resultat;
    bool garde;
  };
  const Cas cas[] = {
      {"sans résultat", nullptr, true},
      {"échec", TRef<IResultat>(CreerRef<TResultatBaseModificationElementImpossible>()), false},
      {"annulation sans échec", TRef<IResultat>(CreerRef<TResultatBaseAnnulationTraitementSansErreur>()), true},
      {"annulation avec échec", TRef<IResultat>(CreerRef<TResultatBaseDroitsInsuffisants>()), false},
      {"tableau sans échec", TRef<IResultat>(CreerRef<TResultatBaseSuppressionTableauPartielle>()), true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t numero = e.Restants().front();
    TRef<ITransactionBase> t = e.Service->CreerTransaction(false);
    e.Xi->XiSourceImportAuto->Supprimer(numero);
    TServiceBaseTransactionnel::TerminerTransaction(t.get(), c.resultat.get());
    EXPECT_EQ(e.Trans.GetTransactionCourante().get(), nullptr);
    EXPECT_EQ(e.Xi->XiSourceImportAuto->ArticleExiste(numero), !c.garde);
  }
}

// A 5-item batch whose 3rd item fails, inside a call transaction: the base, the answer, the lists.
TEST(ServiceBaseTransactionnel, TableauDontLeTroisiemeEchoueSelonLOption) {
  struct Cas {
    TypeOptionOperationTableau option;
    bool leve, rendu;
    size_t restants;
  };
  const Cas cas[] = {{OOT_AnnulerSiErreur, true, true, 5},
                     {OOT_ContinuerSiErreur, false, true, 1},
                     {OOT_ContinuerSiErreurRetourSucces, false, true, 1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.option));
    TSourcesEssai e;
    TGestionDonneesAnnexesBaseXi annexes(e.Xi.get());
    TRef<IInterface> appel = annexes.OuvrirContexte({});
    TRef<IResultat> r;
    bool leve = false;
    try {
      r = e.Service->SupprimerTableau(e.Numeros, c.option);
    } catch (const EResultat& ex) {
      leve = true;
      r = ex.Resultat();
    }
    annexes.FermerContexte(appel.get(), !leve);
    EXPECT_EQ(leve, c.leve);
    ASSERT_EQ(r.get() != nullptr, c.rendu);
    auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
    ASSERT_NE(tableau, nullptr);
    EXPECT_EQ(tableau->NomClasse(), "TResultatBaseSuppressionTableauPartielle");
    EXPECT_EQ(tableau->NombreSucces(), c.leve ? 2 : 4);
    EXPECT_EQ(tableau->GetEchecs(), (std::vector<uint32_t>{e.Numeros[2]}));
    EXPECT_TRUE(tableau->GetAnnulations().empty());
    ASSERT_EQ(tableau->NombreResultats(), 1);
    EXPECT_EQ(tableau->GetResultats()[0]->GetTexte(), "Erreur(s) lors de la suppression d'un article");
    EXPECT_EQ(e.Restants().size(), c.restants);
  }
}

TEST(ServiceBaseTransactionnel, TableauSansEchecOuVide) {
  const TypeOptionOperationTableau options[] = {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur,
                                                OOT_ContinuerSiErreurRetourSucces};
  for (TypeOptionOperationTableau option : options) {
    TSourcesEssai e;
    const bool rendu = option == OOT_ContinuerSiErreurRetourSucces;
    TRef<IResultat> vide = e.Service->SupprimerTableau({}, option);
    EXPECT_EQ(vide.get() != nullptr, rendu);
    TRef<IResultat> r = e.Service->SupprimerTableau({e.Numeros[0], e.Numeros[1]}, option);
    ASSERT_EQ(r.get() != nullptr, rendu);
    if (r) {
      EXPECT_FALSE(r->EstErreur());
      EXPECT_EQ(dynamic_cast<TResultatOperationTableau*>(r.get())->NombreSucces(), 2);
    }
    EXPECT_EQ(e.Restants().size(), 3u);
  }
}

// The call transaction opened from the annex data: normal, simulation, refused.
// A base with no transaction layer: the service refuses a nested transaction with its text and runs no work.
TEST(ServiceBaseTransactionnel, BaseSansTransactionsRefusee) {
  InitialiserResultatBase();
  std::unique_ptr<TBaseXiZK> xi{TBaseXiZK::Construire("Nue", TRef<IGestionUtilisateurConnecte>())};
  TListeProxiesServicesInvocables liste;
  TRef<TServiceSourcesEssai> service = TServiceInvocable::CreerService<TServiceSourcesEssai>(&liste, xi.get());
  bool fait = false;
  try {
    service->EnTransaction([&] { fait = true; });
    ADD_FAILURE() << "accepté";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Base sans transactions : modification impossible");
  }
  EXPECT_FALSE(fait);
  liste.Vider();
}

TEST(GestionDonneesAnnexesBaseXi, TransactionDAppelSelonLesDonnees) {
  auto octets = [](std::string_view texte) { return TypeOctets(texte.begin(), texte.end()); };
  struct Cas {
    const char* nom;
    TypeOctets annexes;
    bool succes, garde;
  };
  const Cas cas[] = {{"normal réussi", {}, true, false},
                     {"normal échoué", {}, false, true},
                     {"simulation réussie", octets("SIMULATION"), true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TSourcesEssai e;
    TGestionDonneesAnnexesBaseXi annexes(e.Xi.get());
    EXPECT_TRUE(annexes.ProduireDonneesAnnexes().empty());
    TRef<IInterface> appel = annexes.OuvrirContexte(c.annexes);
    EXPECT_EQ(annexes.ProduireDonneesAnnexes(), c.annexes);
    e.Service->Supprimer(e.Numeros[0]);
    annexes.FermerContexte(appel.get(), c.succes);
    EXPECT_EQ(e.Xi->XiSourceImportAuto->ArticleExiste(e.Numeros[0]), c.garde);
    EXPECT_EQ(e.Trans.GetTransactionCourante().get(), nullptr);
  }
  TSourcesEssai e;
  TGestionDonneesAnnexesBaseXi annexes(e.Xi.get());
  for (const TypeOctets& refusees : {octets("SIMULATIO"), octets("SIMULATIONS"), octets("simulation"),
                                     octets(std::string_view("SIMULATION\0", 11))}) {
    try {
      annexes.OuvrirContexte(refusees);
      ADD_FAILURE() << "acceptées";
    } catch (const Exception& ex) {
      EXPECT_EQ(ex.Message(), "Le serveur a reçu des données dans un format inconnu");
    }
    EXPECT_EQ(e.Trans.GetTransactionCourante().get(), nullptr);
  }
}

// A base whose normal transactions come out as simulations (a client copy): a call that would write is refused
// before it runs, instead of answering success with its writes rolled back; a simulation call is served.
TEST(GestionDonneesAnnexesBaseXi, BaseForcantLaSimulationRefuseLAppelNormal) {
  class TCopieCliente : public TBaseTransMemoireEssai {
   public:
    using TBaseTransMemoireEssai::TBaseTransMemoireEssai;
    TRef<ITransactionBase> CreerTransaction(bool) override { return TBaseTransMemoireEssai::CreerTransaction(true); }
  };
  TSourcesEssai e;
  {
    TCopieCliente copie(e.Xi.get());
    TGestionDonneesAnnexesBaseXi annexes(e.Xi.get());
    try {
      annexes.OuvrirContexte({});
      ADD_FAILURE() << "accepté";
    } catch (const Exception& ex) {
      EXPECT_EQ(ex.Message(), "Cette base n'enregistre aucune modification (copie cliente) : l'appel est refusé");
    }
    EXPECT_EQ(copie.GetTransactionCourante().get(), nullptr);
    const std::string_view simulation = DonneesAnnexesSimulation;
    TRef<IInterface> appel = annexes.OuvrirContexte(TypeOctets(simulation.begin(), simulation.end()));
    e.Service->Supprimer(e.Numeros[0]);
    annexes.FermerContexte(appel.get(), true);
    EXPECT_TRUE(e.Xi->XiSourceImportAuto->ArticleExiste(e.Numeros[0]));
    EXPECT_EQ(copie.GetTransactionCourante().get(), nullptr);
  }
  // The fixture's own layer back.
  TSetupBaseXi::SetBaseTrans(e.Xi.get(), &e.Trans);
  for (int32_t i = 0; i < e.Xi->NombreParametres(); ++i) e.Xi->GetParametresBaseFromIndex(i)->SetBaseTrans(&e.Trans);
}

}  // namespace
}  // namespace korvo::tests
