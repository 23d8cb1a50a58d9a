#include "CommunProduits/ArchivagesEtSauvegardes/TacheSauvegarde.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"

namespace korvo {
namespace {

// An object to save that writes its calls down; it may fail by error or by exception.
class TSauvegardableEssai : public TObjetInterfacable, public virtual ISauvegardable {
  KORVO_CLASSE(TSauvegardableEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISauvegardable)
 public:
  TSauvegardableEssai(std::vector<std::string>* appels, std::string nom)
      : TObjetInterfacable(true), FAppels(appels), FNom(std::move(nom)) {}
  void SignalerErreur(const std::string& AMessage) override { FAppels->push_back(FNom + " signale " + AMessage); }
  void Sauvegarder(TRef<IErreur>& AErreur) override {
    FAppels->push_back(FNom + " sauvegarde");
    if (Leve) throw Exception("disque plein");
    if (!Erreur.empty()) AErreur = CreerRef<TErreur>(Erreur);
  }
  bool Leve = false;
  std::string Erreur;

 private:
  std::vector<std::string>* FAppels;
  std::string FNom;
};

class TTacheSauvegardeEssai : public TTacheSauvegarde {
 public:
  TTacheSauvegardeEssai() : TTacheSauvegarde(nullptr, false) {}
  int ChangementsVerrou = 0;
  int Echecs = 0;
  std::vector<std::string> Erreurs;

 protected:
  void SurChangementVerrou() override { ++ChangementsVerrou; }
  void TraiterException(const Exception&) override { ++Echecs; }
  void TraiterErreurs(IErreur* e) override {
    Erreurs.push_back(e->GetTexte());
    for (const auto& enfant : e->GetResultats()) Erreurs.push_back(enfant->GetTexte());
  }
};

class TacheSauvegarde : public testing::Test {
 protected:
  void SetUp() override {
    Horloge = EncoderDateHeure(2026, 3, 2, 10, 0, 0, 0);
    SetHorlogeArchivages([this] { return Horloge; });
    Tache = Creer<TTacheSauvegardeEssai>();
    A = CreerRef<TSauvegardableEssai>(&Appels, "A");
    B = CreerRef<TSauvegardableEssai>(&Appels, "B");
    EXPECT_TRUE(Tache->AjouterSauvegardable(A.get()));
    EXPECT_TRUE(Tache->AjouterSauvegardable(B.get()));
    EXPECT_FALSE(Tache->AjouterSauvegardable(A.get()));
  }
  void TearDown() override { SetHorlogeArchivages(nullptr); }
  TDateTime Horloge;
  std::vector<std::string> Appels;
  TProprio<TTacheSauvegardeEssai> Tache;
  TRef<TSauvegardableEssai> A, B;
};

TEST_F(TacheSauvegarde, VerrousCompteesJamaisNegatifs) {
  Tache->Verrouiller(false);
  EXPECT_FALSE(Tache->EstVerrouillee());
  EXPECT_EQ(Tache->ChangementsVerrou, 0);
  Tache->Verrouiller(true);
  Tache->Verrouiller(true);
  Tache->Verrouiller(false);
  EXPECT_TRUE(Tache->EstVerrouillee());
  Tache->Verrouiller(false);
  Tache->Verrouiller(false);
  EXPECT_FALSE(Tache->EstVerrouillee());
  EXPECT_EQ(Tache->ChangementsVerrou, 2);
}

TEST_F(TacheSauvegarde, TacheVerrouilleeAttendLeReessaiApresDeverrouillage) {
  Tache->SetPeriode(TypeDuree::DepuisEntier(1, 24));
  Tache->SetDateDebut(Horloge);
  Tache->SetActive(true);
  Tache->Verrouiller(true);
  Horloge += 1.0 / 1440;
  Tache->SurTimer();
  EXPECT_TRUE(Appels.empty());
  EXPECT_EQ(Tache->GetCompteur(), 0);
  EXPECT_TRUE(Tache->GetReessaiArme());
  // Still locked at the next retry.
  Tache->SurReessai();
  EXPECT_TRUE(Appels.empty());
  Tache->Verrouiller(false);
  Tache->SurReessai();
  EXPECT_EQ(Appels, (std::vector<std::string>{"A sauvegarde", "B sauvegarde"}));
  EXPECT_EQ(Tache->GetCompteur(), 1);
  EXPECT_FALSE(Tache->GetReessaiArme());
}

TEST_F(TacheSauvegarde, ExecuterEnAttentePourLeDetenteurDuVerrou) {
  Tache->Verrouiller(true);
  Tache->ExecuterEnAttente();  // no retry waiting: nothing
  EXPECT_TRUE(Appels.empty());
  Tache->Sauvegarder();
  ASSERT_TRUE(Tache->GetReessaiArme());
  Tache->ExecuterEnAttente();
  EXPECT_EQ(Appels.size(), 2u);
  EXPECT_TRUE(Tache->EstVerrouillee());
  EXPECT_FALSE(Tache->GetReessaiArme());
}

TEST_F(TacheSauvegarde, DesactivationArreteLeReessai) {
  Tache->Verrouiller(true);
  Tache->Sauvegarder();
  ASSERT_TRUE(Tache->GetReessaiArme());
  Tache->SetActive(false);
  EXPECT_FALSE(Tache->GetReessaiArme());
}

TEST_F(TacheSauvegarde, ErreursRassembleesEtExceptionSignaleeSansArreterLaSerie) {
  A->Erreur = "dossier absent";
  B->Erreur = "copie refusée";
  Tache->Sauvegarder();
  EXPECT_EQ(Tache->Erreurs, (std::vector<std::string>{"Erreur de Sauvegarde", "dossier absent", "copie refusée"}));
  // An exception: the object reports it, the next objects are not run, the scheduled run records the failure
  // and the series goes on.
  Appels.clear();
  A->Leve = true;
  EXPECT_THROW(Tache->Sauvegarder(), Exception);
  EXPECT_EQ(Appels, (std::vector<std::string>{"A sauvegarde", "A signale disque plein"}));
  Tache->SetPeriode(TypeDuree::DepuisEntier(1, 24));
  Tache->SetDateDebut(Horloge);
  Tache->SetActive(true);
  Horloge += 1.0 / 1440;
  Tache->SurTimer();
  EXPECT_EQ(Tache->Echecs, 1);
  EXPECT_TRUE(Tache->GetActive());
  EXPECT_EQ(Tache->GetCompteur(), 3);
  // A retry run's exception is handled the same way.
  Tache->Verrouiller(true);
  Tache->Sauvegarder();
  Tache->Verrouiller(false);
  EXPECT_NO_THROW(Tache->SurReessai());
  EXPECT_EQ(Tache->Echecs, 2);
  EXPECT_TRUE(Tache->EnleverSauvegardable(A.get()));
  EXPECT_FALSE(Tache->EnleverSauvegardable(A.get()));
  EXPECT_TRUE(Tache->ASauvegardables());
}

}  // namespace
}  // namespace korvo
