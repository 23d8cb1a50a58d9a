// The window utilities over registered window doubles: which windows are listed, how forms and other windows are
// closed, the kept form, and the entry in progress.

#include <gtest/gtest.h>

#include "serveur/FenetresProcessus.h"

namespace korvo::tests {
namespace {

class TFenetreEssai : public IFenetreProcessus {
 public:
  TFenetreEssai(uintptr_t handle, bool formulaire, std::string classe = "TForm")
      : FHandle(handle), FFormulaire(formulaire), FClasse(std::move(classe)) {
    TRegistreFenetres::Inscrire(this);
  }
  ~TFenetreEssai() override { TRegistreFenetres::Retirer(this); }
  uintptr_t Handle() const override { return FHandle; }
  bool EstVisible() const override { return Visible; }
  std::string ClasseFenetre() const override { return FClasse; }
  bool EstFormulaire() const override { return FFormulaire; }
  bool ResteVisible() const override { return Rester; }
  void DefinirResultatModal(int32_t resultat) override { Resultat = resultat; }
  void Masquer() override { Visible = false; }
  void PosterTouche(uint16_t touche, bool enfoncee) override {
    Messages.push_back((enfoncee ? "appui " : "relâche ") + std::to_string(touche));
  }
  void PosterFermeture() override { Messages.push_back("fermeture"); }

  bool Visible = true, Rester = false;
  int32_t Resultat = 0;
  std::vector<std::string> Messages;

 private:
  uintptr_t FHandle;
  bool FFormulaire;
  std::string FClasse;
};

TEST(FenetresProcessus, ListeEtFermeture) {
  TFenetreEssai principale(1, true), dialogue(2, true), collante(3, true), boite(4, false), cachee(5, false),
      navigateur(6, false, "Internet Explorer_Hidden"), application(7, false);
  cachee.Visible = false;
  collante.Rester = true;
  TRegistreFenetres::SetFenetrePrincipale(&principale);
  TRegistreFenetres::SetFenetreApplication(&application);
  EXPECT_EQ(ListerFenetresProcessus(), (std::vector<IFenetreProcessus*>{&principale, &dialogue, &collante, &boite}));

  EXPECT_TRUE(FermerFenetresOuvertes());
  // The main form is kept; the other forms get Cancel and are hidden unless they stay visible.
  EXPECT_EQ(principale.Resultat, 0);
  EXPECT_TRUE(principale.Messages.empty());
  EXPECT_EQ(dialogue.Resultat, 2);
  EXPECT_FALSE(dialogue.Visible);
  EXPECT_EQ(collante.Resultat, 2);
  EXPECT_TRUE(collante.Visible);
  EXPECT_TRUE(dialogue.Messages.empty());
  // Other windows get Escape down and up, then a close request.
  EXPECT_EQ(boite.Messages, (std::vector<std::string>{"appui 27", "relâche 27", "fermeture"}));
  for (const TFenetreEssai* f : {&cachee, &navigateur, &application}) EXPECT_TRUE(f->Messages.empty());

  // Keeping the dialogue closes the main form.
  dialogue.Visible = true;
  EXPECT_TRUE(FermerFenetresOuvertes(&dialogue));
  EXPECT_EQ(principale.Resultat, 2);
  TRegistreFenetres::SetFenetrePrincipale(nullptr);
  TRegistreFenetres::SetFenetreApplication(nullptr);
}

TEST(FenetresProcessus, SaisieEnCoursEtRienAFermer) {
  TFenetreEssai seule(1, true);
  std::vector<bool> annulations;
  EXPECT_FALSE(FermerFenetresEtSaisie(&seule));
  TRegistreFenetres::SetTerminerSaisieEnCours([&](bool annuler) {
    annulations.push_back(annuler);
    return true;
  });
  EXPECT_TRUE(FermerFenetresEtSaisie(&seule));
  EXPECT_EQ(annulations, std::vector<bool>{true});
  TRegistreFenetres::SetTerminerSaisieEnCours(nullptr);
}

}  // namespace
}  // namespace korvo::tests
