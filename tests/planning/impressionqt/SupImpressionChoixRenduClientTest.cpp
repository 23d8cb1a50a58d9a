// The rendering choice tree: the label registry (first registration kept, the memo forms exclusive), the nodes laid
// out for a rendering, the mapping from ticks to the rendering and back (on a tree double, without QApplication),
// 1,000 random renderings through the tree, the title form; on the skinned tree control, a deployed teacher-grid
// tree, its screenshot and a dragged top node reordering the contents.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <algorithm>
#include <map>
#include <random>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvSkinTreeControl.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "planning/impressionqt/SupImpressionChoixRenduClient.h"

namespace korvo {
namespace {

using R = TRenduCoursZK;
using enum TypeControlNoeud;

// A plain tree: a tick is what was last set; a node is enabled when every ancestor is ticked (or a label).
class TArbreDouble : public IArbreChoixRendu {
 public:
  struct TNoeudDouble {
    TNoeudDouble* Parent;
    TypeControlNoeud Type;
    bool Coche;
    std::string Texte;
    int32_t Ident;
    TOrdresNodeTreeControl* Ordres;
    int32_t Element;
    std::vector<TNoeudDouble*> Enfants;
  };
  void Vider() override {
    FNoeuds.clear();
    Racines.clear();
  }
  TNoeud AjouterNoeud(TNoeud AParent, TypeControlNoeud ATypeControl, bool ACheck, const std::string& ATexte,
                      int32_t AIdent, TOrdresNodeTreeControl* AOrdres, int32_t AElementOrdonne, bool) override {
    auto* parent = static_cast<TNoeudDouble*>(AParent);
    FNoeuds.push_back(std::make_unique<TNoeudDouble>(
        TNoeudDouble{parent, ATypeControl, ACheck, ATexte, AIdent, AOrdres, AElementOrdonne, {}}));
    TNoeudDouble* n = FNoeuds.back().get();
    (parent ? parent->Enfants : Racines).push_back(n);
    return n;
  }
  TNoeudDouble* Noeud(int32_t AIdent) const {
    for (const auto& n : FNoeuds)
      if (n->Ident == AIdent) return n.get();
    return nullptr;
  }
  bool Existe(int32_t AIdent) const override { return Noeud(AIdent) != nullptr; }
  bool EstCoche(int32_t AIdent) const override {
    const TNoeudDouble* n = Noeud(AIdent);
    return n && n->Coche;
  }
  bool EstValide(int32_t AIdent) const override {
    const TNoeudDouble* n = Noeud(AIdent);
    if (!n) return false;
    for (const TNoeudDouble* p = n->Parent; p; p = p->Parent)
      if (!p->Coche && p->Type != cLibelle) return false;
    return true;
  }
  void CocherNoeud(int32_t AIdent, bool ACoche) override {
    if (TNoeudDouble* n = Noeud(AIdent)) n->Coche = ACoche;
  }
  size_t Nombre() const { return FNoeuds.size(); }
  std::vector<TNoeudDouble*> Racines;

 private:
  std::vector<std::unique_ptr<TNoeudDouble>> FNoeuds;
};

const TypeListeContenus kContenusGrille = {R::impContenuMatiere, R::impContenuEnseignant, R::impContenuDiplome,
                                           R::impContenuSalle, R::impContenuMemoLigne};

TEST(ChoixRenduClient, EnregistrementGardeLePremierTitre) {
  TArbreDouble arbre;
  TImpChoixRenduClient choix(&arbre);
  EXPECT_EQ(choix.Count(), 0);
  EXPECT_EQ(choix.FAffProf, -1);
  TRenduCoursZK rendu;
  choix.DeployerTreePourGrille(ProfesseurImp, rendu, kContenusGrille, false, false, false);
  ASSERT_GE(choix.FAffProf, 0);
  EXPECT_EQ(choix.Labels()[static_cast<size_t>(choix.FAffProf)], "Enseignants");
  // Without teachers in the list, the teacher grid's title is "Autres enseignants".
  choix.DeployerTreePourGrille(ProfesseurImp, rendu, {R::impContenuMatiere}, false, false, false);
  EXPECT_EQ(choix.Labels()[static_cast<size_t>(choix.FAffProf)], "Autres enseignants");
  choix.DeployerTreePourGrille(SalleImp, rendu, {}, false, false, false);
  EXPECT_EQ(choix.Labels()[static_cast<size_t>(choix.FAffSalle)], "Autres salles");
  EXPECT_EQ(choix.FAffSalleDemandee, -1);
  // Each group registers once.
  const int32_t n = choix.Count();
  choix.AjouterContenuEnseignant("Profs");
  choix.AjouterContenuSalle();
  EXPECT_EQ(choix.Count(), n);
  choix.Reinitialiser();
  EXPECT_EQ(choix.Count(), 0);
  EXPECT_EQ(choix.FAffSalleCapacite, -1);
}

TEST(ChoixRenduClient, FormesDuMemoExclusives) {
  TArbreDouble arbre;
  TImpChoixRenduClient choix(&arbre);
  choix.AjouterContenuMemo();
  const int32_t n = choix.Count();
  choix.AjouterContenuMemoLigne();
  EXPECT_EQ(choix.Count(), n);
  EXPECT_EQ(choix.FAffMemoLigne, -1);
  EXPECT_EQ(choix.FAffMemoPremiereLigne, -1);
  choix.Reinitialiser();
  choix.AjouterListe({R::impContenuMemo, R::impContenuMemoLigne});
  EXPECT_GE(choix.FAffMemo, 0);
  EXPECT_EQ(choix.FAffMemoLigne, -1);
  choix.Reinitialiser();
  choix.AjouterContenuMemoLigne();
  choix.AjouterContenuMemo();
  EXPECT_EQ(choix.FAffMemo, -1);
  EXPECT_EQ(choix.Labels(), (std::vector<std::string>{"Mémo", "Première ligne seule", "Toutes les lignes"}));
}

TEST(ChoixRenduClient, OrdreDEnregistrementDeLaListe) {
  TArbreDouble arbre;
  TImpChoixRenduClient choix(&arbre);
  choix.AjouterListe({R::impContenuSalleDemandee, R::impContenuMatiere, R::impContenuDateSeance,
                      R::impContenuPonderation, R::impContenuAutreTD});
  EXPECT_EQ(choix.Labels(), (std::vector<std::string>{"Date des séances", "Matière", "Code", "Libellé", "Libellé long",
                                                      "Pondération", "Autre(s) TD(s)", "Code", "Nom", "Libellé long",
                                                      "Salles demandées", "Code", "Nom", "Libellé long", "Capacité"}));
  EXPECT_EQ(choix.FAffDateSeancePeriodeAssociee, -1);
}

TEST(ChoixRenduClient, ArbreDUnRenduParDefaut) {
  TArbreDouble arbre;
  TImpChoixRenduClient choix(&arbre);
  TRenduCoursZK rendu;
  choix.AjouterListe({R::impContenuMatiere, R::impContenuEnseignant, R::impContenuDiplome, R::impContenuSalle,
                      R::impContenuRegroupement, R::impContenuTD, R::impContenuSite, R::impContenuEffectif});
  choix.DeployerTree(rendu);
  // Top nodes in their fixed order, bound to the content order.
  std::vector<std::string> racines;
  for (const auto* n : arbre.Racines) {
    racines.push_back(n->Texte);
    EXPECT_EQ(n->Type, cCaseCocher);
    EXPECT_EQ(n->Ordres, rendu.FOrdreContenu.get());
  }
  EXPECT_EQ(racines, (std::vector<std::string>{"Matière", "Enseignants", "Regroupements", "Promotions", "TD", "Salles",
                                               "Sites", "Effectif"}));
  EXPECT_EQ(arbre.Noeud(choix.FAffProf)->Element, R::impContenuEnseignant);
  EXPECT_EQ(arbre.Noeud(choix.FAffSite)->Element, R::impContenuSite);
  // The capacity label has no node here.
  EXPECT_FALSE(arbre.Existe(choix.FAffSalleCapacite));
  auto coches = [&](std::initializer_list<int32_t> AIdents) {
    std::string s;
    for (int32_t i : AIdents) s += arbre.EstCoche(i) ? '1' : '0';
    return s;
  };
  EXPECT_EQ(coches({choix.FAffMatiere, choix.FAffMatiereCode, choix.FAffMatiereLibelle, choix.FAffMatiereLibLong}),
            "1010");
  EXPECT_EQ(
      coches({choix.FAffProf, choix.FAffProfCode, choix.FAffProfCivilite, choix.FAffProfNom, choix.FAffProfNomMajuscule,
              choix.FAffProfPrenom, choix.FAffProfPrenomComplet, choix.FAffProfInitialePrenom}),
      "10010010");
  EXPECT_EQ(coches({choix.FAffDiplome, choix.FAffDiplomeNom, choix.FAffSalle, choix.FAffSalleNom}), "1111");
  EXPECT_EQ(coches({choix.FAffRegroupement, choix.FAffTD, choix.FAffSite, choix.FAffSiteTousSaufCeluiParDefaut,
                    choix.FAffEffectif}),
            "00010");
  EXPECT_EQ(arbre.Noeud(choix.FAffProfNomMajuscule)->Parent, arbre.Noeud(choix.FAffProfNom));
  EXPECT_EQ(arbre.Noeud(choix.FAffProfInitialePrenom)->Type, cRadioBouton);
  EXPECT_EQ(arbre.Noeud(choix.FAffMatiereCode)->Type, cCaseCocherLier);
  EXPECT_EQ(arbre.Noeud(choix.FAffProfCivilite)->Type, cCaseCocher);
  // Ticked from the rendering, the civility follows it; read back, the rendering is unchanged, but for the parts of
  // the unticked sites, which are disabled.
  choix.InitialiserTreeSelonRendu(rendu);
  EXPECT_TRUE(arbre.EstCoche(choix.FAffProfCivilite));
  EXPECT_FALSE(arbre.EstCoche(choix.FAffSiteTousSaufCeluiParDefaut));
  EXPECT_FALSE(arbre.EstValide(choix.FAffSiteTous));
  TRenduCoursZK relu, reluCoches;
  choix.InitialiserRenduSelonTree(relu);
  choix.InitialiserRenduSelonTreeCheck(reluCoches);
  EXPECT_EQ(relu.FRenduProf, rendu.FRenduProf);
  EXPECT_TRUE(relu.FRenduSite.EstVide());
  EXPECT_EQ(reluCoches.FRenduSite, rendu.FRenduSite);
}

TEST(ChoixRenduClient, DecocherLibelleDeLaMatiere) {
  TArbreDouble arbre;
  TImpChoixRenduClient choix(&arbre);
  TRenduCoursZK rendu;
  rendu.MettreRenduMatiere(R::impAffLibLong, true);
  choix.DeployerTreePourGrille(ClasseImp, rendu, kContenusGrille, true, true, true);
  arbre.CocherNoeud(choix.FAffMatiereLibelle, false);
  TRenduCoursZK lu;
  choix.InitialiserRenduSelonTree(lu);
  EXPECT_EQ(lu.FRenduMatiere, R::TypeRenduMatiere{R::impAffLibLong});
  EXPECT_TRUE(lu.FMatiere.Actif);
  EXPECT_EQ(lu.FRenduProf, rendu.FRenduProf);
  EXPECT_EQ(lu.FRenduDiplome, rendu.FRenduDiplome);
}

// Parts under an unticked title are disabled: read with validity they leave their sets, read by ticks alone they
// stay.
TEST(ChoixRenduClient, ValiditeDesParties) {
  TArbreDouble arbre;
  TImpChoixRenduClient choix(&arbre);
  TRenduCoursZK rendu;
  choix.DeployerTreePourGrille(ProfesseurImp, rendu, kContenusGrille, false, false, false);
  arbre.CocherNoeud(choix.FAffSalle, false);
  TRenduCoursZK valides, coches;
  choix.InitialiserRenduSelonTree(valides);
  choix.InitialiserRenduSelonTreeCheck(coches);
  EXPECT_FALSE(valides.FSalle.Actif);
  EXPECT_TRUE(valides.FRenduSalle.EstVide());
  EXPECT_EQ(coches.FRenduSalle, R::TypeRenduSalle{R::impAffSalleNom});
}

TEST(ChoixRenduClient, UneInfoDansLeRendu) {
  TArbreDouble arbre;
  TImpChoixRenduClient choix(&arbre);
  choix.AjouterContenuSalle();
  choix.AjouterContenuSalleDemandee();
  choix.AjouterContenuDateSeance(true);
  TRenduCoursZK rendu;
  choix.InitialiseUneInfoDansRendu(choix.FAffSalleCapacite, true, rendu);
  choix.InitialiseUneInfoDansRendu(choix.FAffSalleDemandeeCapacite, true, rendu);
  choix.InitialiseUneInfoDansRendu(choix.FAffDateSeancePeriodeAssociee, true, rendu);
  choix.InitialiseUneInfoDansRendu(choix.FAffDateSeance, true, rendu);
  EXPECT_EQ(rendu.FRenduSalle, (R::TypeRenduSalle{R::impAffSalleNom, R::impAffSalleCapacite}));
  EXPECT_EQ(rendu.FRenduSalleDemandee, (R::TypeRenduSalle{R::impAffSalleNom, R::impAffSalleCapacite}));
  EXPECT_EQ(rendu.FRenduDateSeance, R::TypeRenduDateSeance{R::ImpAffDateSeancePeriodeAssociee});
  EXPECT_TRUE(rendu.FDateSeance.Actif);
  // Positions held by no label change nothing.
  const TRenduCoursZK avant;
  choix.InitialiseUneInfoDansRendu(-1, true, rendu);
  choix.InitialiseUneInfoDansRendu(999, true, rendu);
  EXPECT_EQ(rendu.FRenduMatiere, avant.FRenduMatiere);
}

// Every registered item through the tree and back, for random renderings.
TEST(ChoixRenduClient, MilleRendusAleatoires) {
  std::mt19937 alea(155115);
  TArbreDouble arbre;
  TImpChoixRenduClient choix(&arbre);
  const TypeListeContenus tous = {R::impContenuMatiere,      R::impContenuEnseignant,    R::impContenuRegroupement,
                                  R::impContenuDiplome,      R::impContenuAutreDiplome,  R::impContenuTD,
                                  R::impContenuAutreTD,      R::impContenuOption,        R::impContenuAutreOption,
                                  R::impContenuSalle,        R::impContenuSite,          R::impContenuTypologie,
                                  R::impContenuDuree,        R::impContenuDureePonderee, R::impContenuPonderation,
                                  R::impContenuMemoLigne,    R::impContenuEffectif,      R::impContenuNumeroSeance,
                                  R::impContenuSalleDemandee};
  auto tirer = [&](TRenduCoursZK& A) {
    for (TypeRenduInfoCours* item :
         {&A.FMatiere, &A.FEnseignant,    &A.FRegroupement, &A.FDiplome,      &A.FTD,        &A.FOption,
          &A.FSalle,   &A.FSite,          &A.FDateSeance,   &A.FNumeroSeance, &A.FTypologie, &A.FPonderation,
          &A.FDuree,   &A.FDureePonderee, &A.FMemo,         &A.FMemoLigne,    &A.FEffectif,  &A.FAutreDiplome,
          &A.FAutreTD, &A.FAutreOption,   &A.FSalleDemandee})
      item->Actif = alea() % 2 != 0;
    auto octet = [&] { return static_cast<uint8_t>(alea()); };
    A.FRenduMatiere = R::TypeRenduMatiere::DepuisBits(octet() & 7);
    A.FRenduProf = R::TypeRenduProf::DepuisBits(octet() & 127);
    A.FRenduDiplome = R::TypeRenduDiplome::DepuisBits(octet() & 7);
    A.FRenduGroupe = R::TypeRenduGroupe::DepuisBits(octet() & 3);
    A.FRenduTD = R::TypeRenduTD::DepuisBits(octet() & 7);
    A.FRenduOption = R::TypeRenduOption::DepuisBits(octet() & 7);
    A.FRenduSalle = R::TypeRenduSalle::DepuisBits(octet() & 15);
    A.FRenduSite = R::TypeRenduSite::DepuisBits(octet() & 3);
    A.FRenduDateSeance = R::TypeRenduDateSeance::DepuisBits(octet() & 1);
    A.FRenduMemo = R::TypeRenduMemo::DepuisBits(octet() & 3);
    A.FRenduAutreDiplome = R::TypeRenduDiplome::DepuisBits(octet() & 7);
    A.FRenduAutreTD = R::TypeRenduTD::DepuisBits(octet() & 7);
    A.FRenduAutreOption = R::TypeRenduOption::DepuisBits(octet() & 7);
    A.FRenduSalleDemandee = R::TypeRenduSalle::DepuisBits(octet() & 15);
  };
  for (int essai = 0; essai < 1000; ++essai) {
    TRenduCoursZK rendu;
    tirer(rendu);
    choix.Reinitialiser();
    // The dates with their period option, registered before the list would register them without it.
    choix.AjouterContenuDateSeance(true);
    choix.AjouterListe(tous);
    choix.DeployerTree(rendu);
    ASSERT_GT(arbre.Nombre(), 60u);
    choix.InitialiserTreeSelonRendu(rendu);
    // The read rendering starts from another random one: every item with a node is overwritten.
    TRenduCoursZK lu;
    tirer(lu);
    lu.FRenduSalle.Mettre(R::impAffSalleCapacite, rendu.FRenduSalle.Contient(R::impAffSalleCapacite));
    lu.FRenduSalleDemandee.Mettre(R::impAffSalleCapacite, rendu.FRenduSalleDemandee.Contient(R::impAffSalleCapacite));
    lu.FMemo = rendu.FMemo;
    lu.FRenduDateSeance.Mettre(R::impAffDateSeancesDuServiceNET,
                               rendu.FRenduDateSeance.Contient(R::impAffDateSeancesDuServiceNET));
    choix.InitialiserRenduSelonTreeCheck(lu);
    TProprietes a, b;
    rendu.EcrireProps(a);
    lu.EcrireProps(b);
    const auto attendues = a.Feuilles(), lues = b.Feuilles();
    ASSERT_EQ(attendues.size(), lues.size());
    for (size_t i = 0; i < attendues.size(); ++i)
      ASSERT_EQ(attendues[i].ValeurProp, lues[i].ValeurProp) << essai << " " << attendues[i].PathProp;
  }
}

TEST(ChoixRenduClient, ArbreDuTitre) {
  TArbreDouble arbre;
  TImpChoixRenduClient choix(&arbre);
  choix.AjouterContenuMatiere();
  choix.AjouterContenuSalle();
  choix.DeployerTreeTitre();
  std::vector<std::string> racines;
  for (const auto* n : arbre.Racines) {
    racines.push_back(n->Texte);
    EXPECT_EQ(n->Type, cCaseCocher);
    EXPECT_EQ(n->Ordres, nullptr);
  }
  // Rooms come before the subject; the capacity label has its node.
  EXPECT_EQ(racines, (std::vector<std::string>{"Code", "Nom", "Libellé long", "Capacité"}));
  EXPECT_TRUE(arbre.EstCoche(choix.FAffSalleNom));
  TRenduCoursZK rendu;
  arbre.CocherNoeud(choix.FAffSalleCapacite, true);
  choix.InitialiserRenduSelonTree(rendu);
  EXPECT_EQ(rendu.FRenduSalle, (R::TypeRenduSalle{R::impAffSalleNom, R::impAffSalleCapacite}));
  choix.AjouterContenuEnseignant();
  choix.DeployerTreeTitre();
  ASSERT_EQ(arbre.Racines.size(), 4u);
  EXPECT_EQ(arbre.Racines[3]->Texte, "Prénom");
  ASSERT_EQ(arbre.Racines[3]->Enfants.size(), 2u);
  EXPECT_EQ(arbre.Racines[3]->Enfants[0]->Type, cRadioBouton);
  EXPECT_TRUE(arbre.Racines[3]->Enfants[0]->Coche);
}

class ChoixRenduClientQt : public essai::TEssaiQt {};

TEST_F(ChoixRenduClientQt, GrilleEnseignantSurLArbreSkin) {
  QWidget fenetre;
  fenetre.resize(320, 560);
  auto* controle = new TKvSkinTreeControl(&fenetre);
  controle->setGeometry(10, 10, 300, 540);
  controle->SetAvecGlisserDeplacer(true);
  controle->Loaded();
  fenetre.show();
  TImpChoixRenduClient choix(controle);
  TRenduCoursZK rendu;
  rendu.MettreRenduProf(R::impAffProfPrenom, true);
  choix.DeployerTreePourGrille(ProfesseurImp, rendu, kContenusGrille, true, true, false);
  controle->ToutDeployer();
  QApplication::processEvents();
  EXPECT_TRUE(controle->EstCoche(choix.FAffMatiere));
  EXPECT_TRUE(controle->EstCoche(choix.FAffMatiereLibelle));
  EXPECT_TRUE(controle->EstCoche(choix.FAffProfNom));
  EXPECT_TRUE(controle->EstCoche(choix.FAffProfPrenom));
  EXPECT_TRUE(controle->EstValide(choix.FAffProfPrenomComplet));
  EXPECT_FALSE(controle->EstCoche(choix.FAffMemoLigne));
  EXPECT_FALSE(controle->EstValide(choix.FAffMemoPremiereLigne));
  essai::EnregistrerCapture(*controle, "arbre_grille_enseignant");
  TRenduCoursZK lu;
  choix.InitialiserRenduSelonTree(lu);
  // A radio button cannot be unticked by the rules: "Prénom complet" stays ticked, which selects nothing more.
  R::TypeRenduProf prof = rendu.FRenduProf;
  prof.Mettre(R::impAffProfPrenomComplet, true);
  EXPECT_EQ(lu.FRenduProf, prof);
  EXPECT_EQ(lu.FRenduMatiere, rendu.FRenduMatiere);
  EXPECT_TRUE(lu.FRenduMemo.EstVide());
  // Dragging the rooms' node before the subject's reorders the contents.
  const int32_t avant = rendu.FOrdreContenu->GetOrdre(R::impContenuSalle);
  ASSERT_TRUE(controle->Tree()->DeplacerNoeud(controle->NoeudParIdent(choix.FAffSalle),
                                              controle->NoeudParIdent(choix.FAffMatiere), true));
  EXPECT_LT(rendu.FOrdreContenu->GetOrdre(R::impContenuSalle), avant);
  EXPECT_EQ(rendu.FOrdreContenu->GetOrdre(R::impContenuSalle) + 1, rendu.FOrdreContenu->GetOrdre(R::impContenuMatiere));
}

}  // namespace
}  // namespace korvo
