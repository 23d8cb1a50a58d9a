#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

#include <gtest/gtest.h>

#include <thread>

#include "Librairies/LibrairiesKorvo/AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "platform/BoucleEvenements.h"

namespace korvo {
namespace {

class TGestionnaireEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  KORVO_CLASSE(TGestionnaireEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  TGestionnaireEssai(std::string nom, std::vector<std::string>* journal, int32_t reponse)
      : TObjetInterfacable(true), FNom(std::move(nom)), FJournal(journal), FReponse(reponse) {}
  int32_t AfficherMessage(bool, const std::string& message, const std::string&, uint8_t, TypeBoutonsMessage, TObjet*,
                          bool, bool) override {
    FJournal->push_back(FNom + ":" + message);
    return FReponse;
  }
  int32_t AfficherMessageAvecDelai(const std::string& message, const std::string&, int32_t delai, uint8_t,
                                   TypeBoutonsMessage, bool) override {
    FJournal->push_back(FNom + ":" + message + ":" + std::to_string(delai));
    return FReponse;
  }
  bool EstActif() override { return true; }

 private:
  std::string FNom;
  std::vector<std::string>* FJournal;
  int32_t FReponse;
};

class GestionMessageSimple : public testing::Test {
 protected:
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
};

TEST_F(GestionMessageSimple, SansPileLaReponseEstOui) {
  EXPECT_EQ(GetPileGestionMessageSimple(), nullptr);
  EXPECT_EQ(AfficherConfirmation("Continuer ?", "Serveur"), mrYes);
  EXPECT_EQ(AfficherMessageSimpleAvecDelai("Info", "", 10000, GenreMessageInformation, BoutonFermer), mrYes);
}

TEST_F(GestionMessageSimple, LeSommetDeLaPileRepond) {
  std::vector<std::string> journal;
  auto* pile = Creer<TPileGestionMessageSimple>().release();
  TRef<IPileGestionMessageSimple> reference(pile);
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile->Inconnu());
  EXPECT_EQ(AfficherConfirmation("vide", ""), mrYes) << "an empty stack answers yes";
  EXPECT_EQ(AfficherMessageSimpleAvecDelai("vide", "", 10, 0, 0), 0) << "and 0 for a delayed message";

  pile->Empiler(Creer<TGestionnaireEssai>("A", &journal, mrNo).release());
  pile->Empiler(Creer<TGestionnaireEssai>("B", &journal, mrOk).release());
  EXPECT_EQ(AfficherConfirmation("q1", ""), mrOk);
  pile->Depiler();
  EXPECT_EQ(AfficherConfirmation("q2", ""), mrNo);
  EXPECT_EQ(AfficherMessageSimpleAvecDelai("q3", "", 10000, 0, BoutonFermer), mrNo);
  EXPECT_EQ(journal, (std::vector<std::string>{"B:q1", "A:q2", "A:q3:10000"}));

  TRef<IPileGestionMessageSimple> ailleurs = reference;
  std::thread([&] { ailleurs = GetPileGestionMessageSimple(); }).join();
  EXPECT_EQ(ailleurs, nullptr) << "nil off the main thread";
}

TEST(AttenteRetourAsynchrone, InterrompreAvantAttendreLeveEAbort) {
  TRef<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
  attente->Interrompre();
  try {
    attente->Attendre();
    FAIL();
  } catch (const EAbort& e) {
    EXPECT_EQ(e.Message(), "Le traitement a été interrompu.");
  }
  plateforme::TBoucleEvenements::Principale().Reinitialiser();
}

TEST(AttenteRetourAsynchrone, ReveilleeParLaFinDUneOperation) {
  plateforme::TBoucleEvenements::Principale().Reinitialiser();
  TRef<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
  std::atomic<bool> fini{false};
  std::thread operation([&, attente] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    fini = true;
    attente->Reveiller();
  });
  int tours = 0;
  while (!fini) {
    attente->Attendre();
    ++tours;
  }
  operation.join();
  EXPECT_LE(tours, 2) << "the wait sleeps until woken instead of spinning";
}

}  // namespace
}  // namespace korvo
