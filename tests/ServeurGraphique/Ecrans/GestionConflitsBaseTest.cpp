// The base users screen offscreen over a served planning base and its user base: rows read from the copies (the
// group of users without profile only when a copy has no group, a copy of a deleted user greyed with its hint, the
// guest login neither listed nor offered), the menu, the hand-over of owned data (cancelled: reloaded all the same),
// the deletion of a copy gone from the network and its refusal, the preference file reset and shown; a screenshot.
#include "ServeurGraphique/Ecrans/EcrGestionConflitsBase.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "CopiesUtilisateursEssai.h"
#include "ExtensionsEssai.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "MessagesSimplesEssai.h"
#include "PlanningServiEssai.h"
#include "ServeurGraphique/Ecrans/GestionSkinZK.h"
#include "ServeurGraphique/Ecrans/LienBaseGestionConflits.h"
#include "planning/schema/TableZK_Matiere.h"

namespace korvo {
namespace {

class GestionConflitsBase : public tests::PlanningServiEssai {
 protected:
  static void SetUpTestSuite() { essai::ApplicationQtEssai(); }

  void SetUp() override {
    Profs = Groupe(GA_Modif, {});
    Martin = UtilisateurNomme("MARTIN", "u-martin");
    Durand = UtilisateurNomme("DURAND", "u-durand");
    // The user base's built-in guest.
    for (uint32_t n : base.Utilisateurs()->Numeros())
      if (base.Utilisateurs()->Contenu(n)->LoginUtilisateur.ValeurEnClair() == kIdentifiantInvite) Invite = n;
    ASSERT_NE(Invite, 0u);
    CopieProfs = tests::CopieGroupeEssai(*Xi, Profs);
    CopieMartin = CopieNommee(Martin, "MARTIN", CopieProfs);
    CopieDurand = CopieNommee(Durand, "DURAND", CopieProfs);
    CopieInvite = CopieNommee(Invite, "INVITE", CopieProfs);
  }
  void TearDown() override { FFiche.reset(); }

  uint32_t UtilisateurNomme(const std::string& ANom, const std::string& ALogin) {
    uint32_t n = 0;
    base.Service<IServiceUtilisateur>()->Creer("M.", ANom, "Jean", TypeLoginChiffre::De(ALogin), GU_Standard, n);
    return n;
  }
  uint32_t CopieNommee(uint32_t AOriginal, const std::string& ANom, uint32_t AGroupe) {
    const uint32_t n = tests::CopieUtilisateurEssai(*Xi, AOriginal);
    tests::AppelEnTransaction(*Xi, [&] {
      TypeCopieUtilisateur c = *Xi->XiCopieUtilisateur->Contenu(n);
      c.Nom = ANom;
      c.Prenom = "Jean";
      c.NoCopieGroupe = AGroupe;
      Xi->XiCopieUtilisateur->ModifierArticle(n, c);
    });
    return n;
  }
  uint32_t MatiereDe(uint32_t ACopie) {
    uint32_t m = 0;
    tests::AppelEnTransaction(*Xi, [&] {
      m = P->Matiere("Maths");
      TypeMatiere matiere = *Xi->XiMatiere->Contenu(m);
      matiere.Proprietaire = ACopie;
      Xi->XiMatiere->ModifierArticle(m, matiere);
    });
    return m;
  }
  TFicheGestionConflitsBase& Ouvrir() {
    FFiche.reset();
    FFiche.reset(TKvCustomFrame::Creer<TFicheGestionConflitsBase>(nullptr, Xi.get(), Net.get()));
    FFiche->resize(560, 300);
    FFiche->show();
    QApplication::processEvents();
    return *FFiche;
  }
  // The data line of a copy; -1 when not listed.
  int32_t LigneDe(TypeGenreAdministre AGenre, uint32_t ANumero) {
    for (int32_t i = 0; const TypeAffichageGestionConflitsBase* l = FFiche->Ligne(i); ++i)
      if (l->Administre.Genre == AGenre && l->Administre.NumeroAdministre == ANumero) return i;
    return -1;
  }
  void Selectionner(std::initializer_list<int32_t> ALignes) {
    FFiche->ListeCopiesUtilisateurs->ViderSelection();
    for (int32_t l : ALignes) FFiche->ListeCopiesUtilisateurs->AjouterLigneSelectionnee(static_cast<uint32_t>(l + 1));
  }
  std::vector<std::string> Noms() {
    std::vector<std::string> noms;
    for (int32_t i = 0; const TypeAffichageGestionConflitsBase* l = FFiche->Ligne(i); ++i)
      noms.push_back(l->NomAdministre);
    return noms;
  }

  tests::TPileMessagesEssai FMessages;
  TGestionnaireInvocateursMultiples FEvenements;
  TRef<TGestionSkinZK> FSkins{CreerRef<TGestionSkinZK>(&FEvenements)};
  tests::TEnregistrementsEssai FSkin{{IGestionSkin::IID, static_cast<IGestionSkin*>(FSkins.get())}};
  std::unique_ptr<TFicheGestionConflitsBase> FFiche;
  uint32_t Profs = 0, Martin = 0, Durand = 0, Invite = 0;
  uint32_t CopieProfs = 0, CopieMartin = 0, CopieDurand = 0, CopieInvite = 0;
};

TEST_F(GestionConflitsBase, LignesDesCopies) {
  // Every user in a group: no group of users without profile; the guest's copy left out.
  TFicheGestionConflitsBase& f = Ouvrir();
  EXPECT_EQ(Noms(), (std::vector<std::string>{"C" + std::to_string(Profs), "M. DURAND Jean", "M. MARTIN Jean"}));
  EXPECT_EQ(f.ListeCopiesUtilisateurs->RowCount(), f.ListeCopiesUtilisateurs->FixedRows() + 3);
  EXPECT_EQ(LigneDe(User, CopieInvite), -1);

  // A user removed from the user base, and one without group: greyed, unticked, with the hint; the group without
  // profile once, after every group.
  const uint32_t sansGroupe = CopieNommee(UtilisateurNomme("PETIT", "u-petit"), "PETIT", 0);
  const uint32_t horsReseau = CopieNommee(UtilisateurNomme("ANCIEN", "u-ancien"), "ANCIEN", 0);
  base.Service<IServiceUtilisateur>()->Supprimer(Xi->XiCopieUtilisateur->Contenu(horsReseau)->NoOriginal);
  f.Charger();
  EXPECT_EQ(Noms(), (std::vector<std::string>{"C" + std::to_string(Profs), "M. DURAND Jean", "M. MARTIN Jean",
                                              "Sans profil d'utilisation", "ANCIEN Jean", "M. PETIT Jean"}));
  const TypeAffichageGestionConflitsBase& ancien = *f.Ligne(LigneDe(User, horsReseau));
  EXPECT_FALSE(ancien.ExisteDansTableUtilisateur);
  EXPECT_FALSE(ancien.CocheReseau);
  EXPECT_EQ(f.HintCellule("Nom", LigneDe(User, horsReseau)),
            "ANCIEN Jean existe dans la base alors qu'il n'existe plus en tant qu'utilisateur du réseau.");
  EXPECT_EQ(f.HintCellule("Nom", LigneDe(User, sansGroupe)), "");
  EXPECT_EQ(f.HintCellule("Nom", LigneDe(Grp, 0)),
            "Libellé permettant de regrouper les utilisateurs de la base sans profil d'utilisation");

  // An owner of data ticked; the titles and the grey name drawn.
  MatiereDe(CopieMartin);
  f.Charger();
  EXPECT_TRUE(f.Ligne(LigneDe(User, CopieMartin))->CocheProprietaire);
  EXPECT_FALSE(f.Ligne(LigneDe(User, CopieDurand))->CocheProprietaire);
  // In the server window's skin.
  FSkins->AppliquerSkin(&f, 1);
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "utilisateurs_base");
}

TEST_F(GestionConflitsBase, TransfertEtMenu) {
  const uint32_t matiere = MatiereDe(CopieMartin);
  TFicheGestionConflitsBase& f = Ouvrir();
  Selectionner({LigneDe(User, CopieMartin)});
  TKvSkinPopupMenu* menu = f.ConstruireMenu();
  ASSERT_EQ(menu->actions().size(), 6);
  EXPECT_EQ(menu->actions()[0]->text().toStdString(), "Transférer ses données à ...");
  EXPECT_TRUE(menu->actions()[0]->isVisible());
  EXPECT_FALSE(menu->actions()[1]->isVisible());  // "Supprimer": nothing off the network
  EXPECT_TRUE(menu->actions()[3]->isEnabled());

  // The candidates: users on the network but the guest; cancelled, the list is reloaded all the same.
  std::vector<std::string> candidats;
  bool choisir = false;
  f.ChoisirRemplacant = [&](const std::vector<TCopieUtilisateurConflit>& ACandidats, const QPoint&, int32_t& AChoix) {
    candidats.clear();
    for (size_t i = 0; i < ACandidats.size(); ++i) {
      candidats.push_back(ACandidats[i].Libelle);
      if (ACandidats[i].Numero == CopieDurand) AChoix = static_cast<int32_t>(i);
    }
    return choisir;
  };
  const uint32_t nouvelle = CopieNommee(UtilisateurNomme("NOUVEAU", "u-nouveau"), "NOUVEAU", CopieProfs);
  menu->actions()[0]->trigger();
  EXPECT_EQ(candidats, (std::vector<std::string>{"M. MARTIN Jean", "M. DURAND Jean", "M. NOUVEAU Jean"}));
  EXPECT_NE(LigneDe(User, nouvelle), -1);
  EXPECT_EQ(Xi->XiMatiere->Contenu(matiere)->Proprietaire, CopieMartin);

  // Chosen, "no": nothing; "yes": handed over, the row no longer an owner.
  choisir = true;
  Selectionner({LigneDe(User, CopieMartin)});
  FMessages.Messages->Reponses = {mrNo};
  f.Transferer({});
  EXPECT_EQ(FMessages.Messages->Messages.back(),
            "Confirmez-vous le remplacement de M. MARTIN Jean par M. DURAND Jean en tant que propriétaire de données?");
  EXPECT_EQ(Xi->XiMatiere->Contenu(matiere)->Proprietaire, CopieMartin);
  Selectionner({LigneDe(User, CopieMartin)});
  f.Transferer({});
  EXPECT_EQ(Xi->XiMatiere->Contenu(matiere)->Proprietaire, CopieDurand);
  EXPECT_FALSE(f.Ligne(LigneDe(User, CopieMartin))->CocheProprietaire);
  EXPECT_TRUE(f.Ligne(LigneDe(User, CopieDurand))->CocheProprietaire);
  EXPECT_EQ(FMessages.Messages->Titres.back(), "Remplacement");

  // A hand-over the base refuses (the replacement gone meanwhile): the failure told, the data where it was.
  EXPECT_FALSE(TransfererDonneesCopie(*Xi, CopieDurand, 999));
  f.ChoisirRemplacant = [&](const std::vector<TCopieUtilisateurConflit>& ACandidats, const QPoint&, int32_t& AChoix) {
    AChoix = 0;
    tests::AppelEnTransaction(*Xi, [&] { Xi->XiCopieUtilisateur->Supprimer(ACandidats.front().Numero); });
    return true;
  };
  Selectionner({LigneDe(User, CopieDurand)});
  f.Transferer({});
  EXPECT_EQ(FMessages.Messages->Messages.back(), "Toutes les données n'ont pas pu être tranférées.");
  EXPECT_EQ(FMessages.Messages->Titres.back(), "Echec du Transfert");
  EXPECT_EQ(Xi->XiMatiere->Contenu(matiere)->Proprietaire, CopieDurand);
}

TEST_F(GestionConflitsBase, SuppressionDesCopiesHorsReseau) {
  const uint32_t ancien = CopieNommee(UtilisateurNomme("ANCIEN", "u-ancien"), "ANCIEN", CopieProfs);
  const uint32_t proprietaire = CopieNommee(UtilisateurNomme("VIEUX", "u-vieux"), "VIEUX", CopieProfs);
  MatiereDe(proprietaire);
  for (uint32_t c : {ancien, proprietaire})
    base.Service<IServiceUtilisateur>()->Supprimer(Xi->XiCopieUtilisateur->Contenu(c)->NoOriginal);
  TFicheGestionConflitsBase& f = Ouvrir();

  // A copy that still owns data: the item shown but disabled, the list's deletion refused, the command journalled.
  Selectionner({LigneDe(User, proprietaire)});
  TKvSkinPopupMenu* menu = f.ConstruireMenu();
  EXPECT_TRUE(menu->actions()[1]->isVisible());
  EXPECT_FALSE(menu->actions()[1]->isEnabled());
  EXPECT_FALSE(menu->actions()[2]->isEnabled());  // no reset off the network
  EXPECT_FALSE(f.ListeCopiesUtilisateurs->SurRequeteSuppression(
      f.ListeCopiesUtilisateurs, {0, f.ListeCopiesUtilisateurs->FixedRows() + LigneDe(User, proprietaire)}));
  EXPECT_FALSE(SupprimerCopie(*Xi, {User, proprietaire}, "VIEUX Jean"));
  EXPECT_NE(Xi->XiCopieUtilisateur->Contenu(proprietaire), nullptr);

  // A copy nothing refers to: confirmed, deleted, the list reloaded.
  Selectionner({LigneDe(User, ancien)});
  menu = f.ConstruireMenu();
  ASSERT_TRUE(menu->actions()[1]->isEnabled());
  menu->actions()[1]->trigger();
  EXPECT_EQ(FMessages.Messages->Messages.back(), "Confirmez-vous la suppression de ANCIEN Jean?");
  EXPECT_EQ(Xi->XiCopieUtilisateur->Contenu(ancien), nullptr);
  EXPECT_EQ(LigneDe(User, ancien), -1);
  EXPECT_EQ(f.ListeCopiesUtilisateurs->GetNombreLignesSelectionnees(), 0);
}

TEST_F(GestionConflitsBase, FichiersDePreferences) {
  TFicheGestionConflitsBase& f = Ouvrir();
  std::vector<std::string> ouverts;
  bool ouvrir = true;
  f.OuvrirDossier = [&](const std::string& AChemin) {
    ouverts.push_back(AChemin);
    return ouvrir;
  };
  Selectionner({LigneDe(User, CopieMartin)});
  // No file yet: both commands tell it.
  f.VoirFichier(false);
  f.Reinitialiser(false);
  EXPECT_EQ(FMessages.Messages->Messages,
            (std::vector<std::string>(2, "Cet utilisateur n'a pas de fichier de préférences")));
  EXPECT_EQ(FMessages.Messages->Titres,
            (std::vector<std::string>{"Visualisation impossible", "Réinitialisation impossible"}));
  EXPECT_TRUE(ouverts.empty());

  // A print preference file: shown (its folder opened), then reset without a word.
  const std::string chemin = CheminPreferencesCopie(*Xi, *Net, CopieMartin, true);
  ASSERT_FALSE(chemin.empty());
  std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
  std::ofstream(chemin) << "x";
  FMessages.Messages->Messages.clear();
  f.VoirFichier(true);
  EXPECT_EQ(ouverts, (std::vector<std::string>{chemin}));
  ouvrir = false;
  f.VoirFichier(true);
  EXPECT_EQ(FMessages.Messages->Messages, (std::vector<std::string>{"Il est impossible de lancer l'explorateur."}));
  f.Reinitialiser(true);
  EXPECT_FALSE(std::filesystem::exists(chemin));
  EXPECT_EQ(FMessages.Messages->Messages.size(), 1u);

  // A group row: no command.
  Selectionner({LigneDe(Grp, CopieProfs)});
  f.VoirFichier(false);
  EXPECT_EQ(FMessages.Messages->Messages.size(), 1u);
}

}  // namespace
}  // namespace korvo
