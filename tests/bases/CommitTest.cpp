// The commit path: commands collected by nested transactions, appended on the outermost commit and broadcast
// once; broadcasting off; failed appends and their retry; replay of the broadcast bytes on a copy.
#include <gtest/gtest.h>

#include <filesystem>

#include "BaseTransEssai.h"
#include "DossierTemporaire.h"
#include "InjecteursFichiers.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "ResultatsEssai.h"
#include "bases/I_ModeCommit.h"

namespace korvo::tests {
namespace {

class ModeCommitEssai : public TObjetInterfacable, public virtual IModeCommit {
  KORVO_CLASSE(ModeCommitEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IModeCommit)
 public:
  ModeCommitEssai() : TObjetInterfacable(false) {}
  bool SansCommandes() override { return true; }
};

class Commit : public ::testing::Test {
 protected:
  Commit() {
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(journaux.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       static_cast<IGestionnaireInterlocuteurs*>(reseau.get()));
    EXPECT_TRUE(SansErreur(base.Creer(chemin)));
    base.SetEstClientServeur(true);
    base.CreerNotifiantReseau(7);
    taille = std::filesystem::file_size(chemin);
  }
  ~Commit() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }
  bool FichierInchange() { return std::filesystem::file_size(chemin) == taille; }
  // The values of a copy that reads the file (and replays its commands).
  std::vector<int32_t> RelireUn() {
    TBaseTransEssai copie;
    EXPECT_TRUE(SansErreur(copie.LireFichier(chemin, GOF_LectureSeule)));
    return copie.Un->Valeurs;
  }
  template <class F>
  static std::string MessageArret(F&& f) {
    try {
      f();
    } catch (const EExceptionArretServeurNecessaire& e) {
      return e.Message();
    } catch (const std::exception& e) {
      return std::string("autre : ") + e.what();
    }
    return "(pas d'exception)";
  }

  DossierTemporaire dossier;
  std::string chemin = (dossier / "Serveur.zek").string();
  TProprio<TJournauxEssai> journaux = korvo::CreerProprio<TJournauxEssai>();
  TProprio<TInterlocuteurEssai> reseau = korvo::CreerProprio<TInterlocuteurEssai>();
  TBaseTransEssai base;
  uintmax_t taille = 0;
};

TEST_F(Commit, TransactionsImbriqueesEcriventAuCommitExterneDansLOrdre) {
  TRef<ITransactionBase> externe = base.BaseXi->CreerTransaction(false);
  base.Ajouter(base.Un, 1);
  TRef<ITransactionBase> interne = externe->CreerTransaction();
  base.Ajouter(base.Un, 2);
  TRef<ITransactionBase> annulee = interne->CreerTransaction();
  base.Ajouter(base.Un, 99);
  annulee->Rollback();  // its command is discarded
  base.Ajouter(base.Un, 3);
  interne->Commit();
  EXPECT_TRUE(FichierInchange());
  EXPECT_TRUE(reseau->Envois.empty());
  base.Ajouter(base.Un, 4);
  externe->Commit();
  EXPECT_FALSE(base.EnTransaction());
  EXPECT_EQ(base.Ajouts, 1);
  ASSERT_EQ(reseau->Envois.size(), 1u);
  EXPECT_TRUE(reseau->Asynchrones[0]);
  EXPECT_EQ(reseau->Autorisations, 7);
  EXPECT_EQ(RelireUn(), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(Commit, RollbackEtSimulationNEcriventNiNeDiffusentRien) {
  TRef<ITransactionBase> t = base.BaseXi->CreerTransaction(false);
  base.Ajouter(base.Un, 1);
  t->Rollback();
  TRef<ITransactionBase> s = base.BaseXi->CreerTransaction(true);
  EXPECT_TRUE(base.EnSimulation());
  EXPECT_EQ(base.NombreSimulations(), 1);
  TRef<ITransactionBase> interne = s->CreerTransaction();
  EXPECT_TRUE(interne->EnSimulation());
  base.Ajouter(base.Un, 2);
  interne->Commit();
  s->Commit();
  EXPECT_EQ(base.NombreSimulations(), 0);
  TRef<ITransactionBase> vide = base.BaseXi->CreerTransaction(false);
  vide->Commit();
  EXPECT_EQ(base.Ajouts, 0);
  EXPECT_TRUE(FichierInchange());
  EXPECT_TRUE(reseau->Envois.empty());
}

TEST_F(Commit, ModeCommitSansCommandesEnregistreRien) {
  auto mode = korvo::CreerProprio<ModeCommitEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, static_cast<IModeCommit*>(mode.get()));
  EXPECT_FALSE(base.DoitEnregistrerCommandes());
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
  EXPECT_TRUE(base.DoitEnregistrerCommandes());
  base.EntrerEtat(ENB_SansCommandes1);
  EXPECT_FALSE(base.DoitEnregistrerCommandes());
  base.SortirEtat(ENB_SansCommandes1);
}

TEST_F(Commit, HorsTransactionLaCommandeEstEcriteAussitot) {
  base.Ajouter(base.Deux, 5);
  EXPECT_EQ(base.Ajouts, 1);
  EXPECT_EQ(reseau->Envois.size(), 1u);
}

TEST_F(Commit, DiffusionCoupeeNEcritQueLesCommandesForcees) {
  base.SetEstDiffusionActive(false);
  TRef<ITransactionBase> t = base.BaseXi->CreerTransaction(false);
  base.Ajouter(base.Un, 1);
  base.Parametres->SetDuree(60);  // local change: no command
  t->Commit();
  EXPECT_TRUE(FichierInchange());
  EXPECT_EQ(base.Ajouts, 0);
  // A forced parameter command reaches the file, not the clients.
  base.Parametres->NotifierModification(cNotifApresModification, {}, true, -1);
  EXPECT_EQ(base.Ajouts, 1);
  EXPECT_FALSE(FichierInchange());
  EXPECT_TRUE(reseau->Envois.empty());
}

TEST_F(Commit, EchecPuisReessaiReussiUnEvenementUneDiffusion) {
  base.Pannes = {TBaseTransEssai::Panne::Fichier};
  TRef<ITransactionBase> t = base.BaseXi->CreerTransaction(false);
  base.Ajouter(base.Un, 8);
  t->Commit();
  EXPECT_EQ(base.Ajouts, 2);
  EXPECT_EQ(base.Reouvertures, 1);
  ASSERT_EQ(journaux->Evenements.size(), 1u);
  const TEvenementJournal& e = journaux->Evenements[0];
  EXPECT_EQ(e.Categorie, "Base");
  EXPECT_EQ(e.Priorite, "Anomalie");
  EXPECT_EQ(e.Information, "Erreur écriture article mode client/serveur");
  EXPECT_EQ(e.Detail, "disque plein");
  EXPECT_EQ(e.Niveau, 1);
  EXPECT_EQ(reseau->Envois.size(), 1u);
  EXPECT_EQ(RelireUn(), (std::vector<int32_t>{8}));
}

TEST_F(Commit, FichierFermeRouvertAuReessai) {
  base.GetFichier()->Fermer();  // the real append fails: no file open
  base.Ajouter(base.Un, 4);
  EXPECT_EQ(base.Reouvertures, 1);
  EXPECT_EQ(journaux->Evenements.size(), 1u);
  EXPECT_EQ(reseau->Envois.size(), 1u);
  EXPECT_EQ(RelireUn(), (std::vector<int32_t>{4}));
}

// Through the plain stored base, recording and closing still take the transactional path.
TEST_F(Commit, ParLaBaseStockeeLEnregistrementEtLaFermetureRestentTransactionnels) {
  TNetBase& stockee = base;
  TRef<ITransactionBase> t = base.BaseXi->CreerTransaction(false);
  TCommandeAjout premiere(base.Un, 1);
  stockee.EnregistrerCommande(&premiere, false);
  EXPECT_TRUE(FichierInchange());  // held by the transaction
  t->Commit();
  EXPECT_EQ(base.Ajouts, 1);
  EXPECT_EQ(reseau->Envois.size(), 1u);
  TRef<ITransactionBase> ouverte = base.BaseXi->CreerTransaction(false);
  TCommandeAjout seconde(base.Un, 2);
  stockee.EnregistrerCommande(&seconde, false);
  stockee.Fermer();  // rolls back the open transaction: its command is neither written nor sent
  EXPECT_FALSE(base.EnTransaction());
  EXPECT_EQ(base.Ajouts, 1);
  EXPECT_EQ(reseau->Envois.size(), 1u);
  EXPECT_EQ(RelireUn(), (std::vector<int32_t>{1}));
}

// Whichever call of the real append fails (its final flush included), the retry writes the commands once: the
// failed append left nothing of them in the file.
TEST_F(Commit, UnAjoutEnPanneReessayeNEcritQuUneFois) {
  base.Ajouter(base.Un, 1);
  int appels = 0;
  {
    TPanneAppel compteur;
    base.Ajouter(base.Un, 2);
    appels = compteur.Appels();
  }
  ASSERT_EQ(appels, 2);  // one write, one flush
  int32_t valeur = 2;
  for (int appel = 1; appel <= appels; ++appel) {
    SCOPED_TRACE(appel);
    journaux->Evenements.clear();
    reseau->Envois.clear();
    TRef<ITransactionBase> t = base.BaseXi->CreerTransaction(false);
    base.Ajouter(base.Un, ++valeur);
    base.Ajouter(base.Deux, valeur);
    {
      TPanneAppel panne(appel);
      t->Commit();
    }
    EXPECT_EQ(journaux->Evenements.size(), 1u);
    EXPECT_EQ(reseau->Envois.size(), 1u);
  }
  EXPECT_EQ(base.Un->Valeurs, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(RelireUn(), base.Un->Valeurs);
}

TEST_F(Commit, PannesQuiArretentLeServeur) {
  struct Cas {
    std::deque<TBaseTransEssai::Panne> pannes;
    const char* message;
  };
  using P = TBaseTransEssai::Panne;
  for (const Cas& c : {Cas{{P::Fichier, P::Fichier}, "TentativeReconnexion en échec"},
                       Cas{{P::Fichier, P::Inattendue}, "TentativeReconnexion en échec"},
                       Cas{{P::Commande}, "EExceptionEcritureCommande"},
                       Cas{{P::Inattendue}, "Exception inattendue sur CommitCommandes"}}) {
    SCOPED_TRACE(c.message);
    base.Pannes = c.pannes;
    reseau->Envois.clear();
    TRef<ITransactionBase> t = base.BaseXi->CreerTransaction(false);
    base.Ajouter(base.Un, 1);
    EXPECT_EQ(MessageArret([&] { t->Commit(); }), c.message);
    EXPECT_FALSE(base.EnTransaction());
    EXPECT_TRUE(reseau->Envois.empty());
  }
}

TEST_F(Commit, SansReessaiLEchecEstJournaliseEtRemonte) {
  base.Pannes = {TBaseTransEssai::Panne::Fichier};
  TCommandeAjout commande(base.Un, 1);
  std::vector<TypeCommandeSerialisee> commandes{base.CommandesModifications().SerialiserCommande(&commande)};
  EXPECT_THROW(base.CommitCommandes(commandes, false, false), EExceptionEcritureFichier);
  EXPECT_EQ(journaux->Evenements.size(), 1u);
  EXPECT_EQ(base.Reouvertures, 0);
}

TEST_F(Commit, UneCopieQuiRejoueLaDiffusionRejointLeServeur) {
  TBaseTransEssai copie;
  TRef<ITransactionBase> t = base.BaseXi->CreerTransaction(false);
  base.Ajouter(base.Un, 1);
  base.Parametres->SetDuree(90);
  base.Ajouter(base.Deux, 2);
  base.Parametres->SetTitre("Collège");
  t->Commit();
  base.Ajouter(base.Un, 3);
  ASSERT_EQ(reseau->Envois.size(), 2u);
  for (const auto& envoi : reseau->Envois) Recevoir(copie, envoi);
  EXPECT_EQ(copie.Un->Valeurs, base.Un->Valeurs);
  EXPECT_EQ(copie.Deux->Valeurs, base.Deux->Valeurs);
  EXPECT_EQ(copie.Parametres->Duree(), 90);
  EXPECT_EQ(copie.Parametres->Titre(), "Collège");
  // The file holds the same commands: a reading replays them too.
  TBaseTransEssai relue;
  EXPECT_TRUE(SansErreur(relue.LireFichier(chemin, GOF_LectureSeule)));
  EXPECT_EQ(relue.Un->Valeurs, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(relue.Parametres->Duree(), 90);
  EXPECT_EQ(relue.Parametres->Titre(), "Collège");
}

TEST_F(Commit, SurUneCopieClienteLesTransactionsSontEnSimulation) {
  TListeProxiesServicesInvocables propre;
  base.SetListeProxies(&propre);  // the in-memory base still has none: a client copy
  TRef<ITransactionBase> t = base.BaseXi->CreerTransaction(false);
  EXPECT_TRUE(t->EnSimulation());
  t->Rollback();
  base.SetListeProxies(nullptr);
  TRef<ITransactionBase> u = base.BaseXi->CreerTransaction(false);
  EXPECT_FALSE(u->EnSimulation());
  u->Rollback();
}

}  // namespace
}  // namespace korvo::tests
