#include "Librairies/LibrairiesKorvo/InvocateurMultiple.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"

namespace korvo {
namespace {

using TSurTexte = void(const std::string& texte, int& compte);

class TAuditeur {
 public:
  explicit TAuditeur(std::string nom, std::vector<std::string>* journal) : FNom(std::move(nom)), FJournal(journal) {}
  void Recevoir(const std::string& texte, int& compte) {
    FJournal->push_back(FNom + ":" + texte);
    ++compte;
  }
  void Echouer(const std::string&, int&) { throw std::runtime_error(FNom); }

 private:
  std::string FNom;
  std::vector<std::string>* FJournal;
};

TEST(InvocateurMultiple, AppelleChaqueEcouteurDansLOrdre) {
  std::vector<std::string> journal;
  TAuditeur a("a", &journal), b("b", &journal);
  auto invocateur = TInvocateurMultiple::Creer<TSurTexte>();
  EXPECT_EQ(invocateur->Ajouter({&a, &TAuditeur::Recevoir}), 0);
  EXPECT_EQ(invocateur->Ajouter({&b, &TAuditeur::Recevoir}), 1);
  EXPECT_EQ(invocateur->Ajouter({&a, &TAuditeur::Recevoir}), 2) << "a listener added twice is called twice";
  int compte = 0;
  invocateur->GetInvocateur()("x", compte);
  EXPECT_EQ(compte, 3) << "var arguments reach every listener";
  EXPECT_EQ(journal, (std::vector<std::string>{"a:x", "b:x", "a:x"}));

  EXPECT_EQ(invocateur->Enlever({&a, &TAuditeur::Recevoir}), 0) << "removes the first occurrence";
  EXPECT_EQ(invocateur->Enlever({&b, &TAuditeur::Echouer}), -1) << "another method of the same object";
  journal.clear();
  invocateur->Invoquer("y", compte);
  EXPECT_EQ(journal, (std::vector<std::string>{"b:y", "a:y"}));
}

TEST(InvocateurMultiple, UnEcouteurQuiLeveArreteLesSuivants) {
  std::vector<std::string> journal;
  TAuditeur avant("avant", &journal), fautif("fautif", &journal), apres("apres", &journal);
  auto invocateur = TInvocateurMultiple::Creer<TSurTexte>();
  invocateur->Ajouter({&avant, &TAuditeur::Recevoir});
  invocateur->Ajouter({&fautif, &TAuditeur::Echouer});
  invocateur->Ajouter({&apres, &TAuditeur::Recevoir});
  int compte = 0;
  EXPECT_THROW(invocateur->Invoquer("z", compte), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"avant:z"})) << "the listeners before it have run, not those after";
}

TEST(InvocateurMultiple, SuspenduNAppellePersonne) {
  int appels = 0;
  int jeton = 0;
  auto invocateur = TInvocateurMultiple::Creer<void()>();
  invocateur->Ajouter(TMethode<void()>(&jeton, [&] { ++appels; }));
  invocateur->Suspendre();
  invocateur->Suspendre();
  invocateur->Reprendre();
  invocateur->Invoquer();
  EXPECT_EQ(appels, 0) << "twice suspended, once resumed: still muted";
  invocateur->Reprendre();
  invocateur->Invoquer();
  EXPECT_EQ(appels, 1);
  invocateur->Reprendre();  // without a suspension: ignored
  invocateur->Invoquer();
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(invocateur->Enlever(TMethode<void()>(&jeton, [] {})), 0) << "found by its identity";
}

TEST(InvocateurMultiple, EcouteurQuiSEnlevePendantLAppel) {
  auto invocateur = TInvocateurMultiple::Creer<void()>();
  std::vector<int> ordre;
  int j1 = 0, j2 = 0;
  TMethode<void()> premier(&j1, [&] {
    ordre.push_back(1);
    invocateur->Enlever(TMethode<void()>(&j1, nullptr));
  });
  invocateur->Ajouter(premier);
  invocateur->Ajouter(TMethode<void()>(&j2, [&] { ordre.push_back(2); }));
  invocateur->Invoquer();
  invocateur->Invoquer();
  EXPECT_EQ(ordre, (std::vector<int>{1, 2, 2})) << "the running call uses its snapshot";
}

void FonctionLibre(TObjet*) {}

TEST(GestionnaireInvocateursMultiples, UnInvocateurParType) {
  TGestionnaireInvocateursMultiples gestionnaire;
  auto premier = gestionnaire.GetInvocateur<TNotifyEvent>();
  auto second = gestionnaire.GetInvocateur<TNotifyEvent>();
  EXPECT_EQ(premier.get(), second.get()) << "two subsystems share the invoker of a type";
  int recus = 0;
  int jeton = 0;
  premier->Ajouter(TMethode<TNotifyEvent>(&jeton, [&](TObjet*) { ++recus; }));
  second->Invoquer(nullptr);
  EXPECT_EQ(recus, 1);
  EXPECT_NE(static_cast<void*>(gestionnaire.GetInvocateur<void()>().get()), static_cast<void*>(premier.get()));
  EXPECT_EQ(second->Ajouter(&FonctionLibre), 1);
  EXPECT_EQ(second->Enlever(&FonctionLibre), 1);
}

}  // namespace
}  // namespace korvo
