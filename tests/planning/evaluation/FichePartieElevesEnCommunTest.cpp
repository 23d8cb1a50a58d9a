// The students-in-common window as a model and its entry points: columns, texts, selection, link and presence
// clicks, validation under the wait window, cancellation, and the report through the simple-message call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConflitsElevesEnCommunEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/evaluation/MiseEnConformiteElevesEnCommun.h"
#include "planning/requetes/RequetesVisuClasse.h"
#include "planning/schema/TableZK_LiensPartie.h"

namespace korvo::tests {
namespace {

using E = TypeEtatDuLien;
using C = TInfoColonneElevesEnCommun;

class TMessagesEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  KORVO_CLASSE(TMessagesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  TMessagesEssai() : TObjetInterfacable(true) {}
  int32_t AfficherMessage(bool, const std::string& message, const std::string&, uint8_t genre, TypeBoutonsMessage,
                          TObjet*, bool, bool) override {
    Messages.push_back(message);
    Genres.push_back(genre);
    return mrOk;
  }
  int32_t AfficherMessageAvecDelai(const std::string&, const std::string&, int32_t, uint8_t, TypeBoutonsMessage,
                                   bool) override {
    return 0;
  }
  bool EstActif() override { return true; }
  std::vector<std::string> Messages;
  std::vector<uint8_t> Genres;
};

// A window that records what it was given.
class TFicheEspion : public TObjetInterfacable, public virtual IFicheElevesEnCommuns {
  KORVO_CLASSE(TFicheEspion, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFicheElevesEnCommuns)
 public:
  TFicheEspion() : TObjetInterfacable(true) {}
  void Executer(TypeResultMiseEnConformite&) override { ++Executions; }
  void SetDonnees(TDonneesEleveEnCommunPourAffichage* ADonnees) override { Donnees.push_back(ADonnees); }
  int32_t Executions = 0;
  std::vector<TDonneesEleveEnCommunPourAffichage*> Donnees;
};

// The planning of the conflicts with a message handler, a recording wait window and the window's modal loop.
class FicheElevesEnCommun : public ::testing::Test {
 protected:
  FicheElevesEnCommun() {
    pile = TRef<TPileGestionMessageSimple>(
        korvo::CreerRef<TPileGestionMessageSimple>(static_cast<IGestionMessageSimple*>(messages.get())));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       static_cast<IPileGestionMessageSimple*>(pile.get()));
    DefinirInstanciateurProgression(TRef<IInstanciateurProgression>(
        korvo::CreerRef<TInstanciateurProgressionFonction>([this](const std::string& ACaption,
                                                                  TypeOptionsProgression AOptions) {
          auto f = korvo::CreerRef<TProgressionSansAffichage>(ACaption, AOptions);
          patiences.push_back(f);
          return TRef<IProgression>(f.get());
        }).get()));
    TFichePartieElevesEnCommun::DefinirBoucleModale([this](TFichePartieElevesEnCommun& AFiche) {
      fiche = &AFiche;
      if (boucle) boucle(AFiche);
      fiche = nullptr;
    });
  }
  ~FicheElevesEnCommun() override {
    TFichePartieElevesEnCommun::DefinirBoucleModale(nullptr);
    DefinirInstanciateurProgression({});
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  }
  // Every wait window was ended.
  bool PatiencesTerminees() const {
    for (const auto& f : patiences)
      if (f->EstAffiche() || f->Titre() != "Traitement en cours...") return false;
    return !patiences.empty();
  }
  TypeResultMiseEnConformite Executer() {
    TypeResultMiseEnConformite resultat;
    resultat.ANombreCoursDepositionnes = 99;
    AfficherFicheElevesEnCommun(*t.p.Base, {}, false, false, resultat);
    return resultat;
  }

  TConflits t;
  TRef<TMessagesEssai> messages{korvo::CreerRef<TMessagesEssai>()};
  TRef<TPileGestionMessageSimple> pile;
  std::vector<TRef<TProgressionSansAffichage>> patiences;
  std::function<void(TFichePartieElevesEnCommun&)> boucle;
  TFichePartieElevesEnCommun* fiche = nullptr;
};

TEST_F(FicheElevesEnCommun, SansConflitRienNEstMontre) {
  for (uint32_t c : {t.c2, t.c4}) {
    TypeCours cours = *t.p.Base->XiCours->Contenu(c);
    cours.Place = 80;
    t.p.Base->XiCours->Modifier(c, cours);
  }
  TRef<TFicheEspion> espion(korvo::CreerRef<TFicheEspion>());
  TypeResultMiseEnConformite resultat;
  resultat.ANombreCoursDepositionnes = 4;
  resultat.AListeCoursAExtraire.Add(3);
  EXPECT_FALSE(ExecuterMiseEnConformite(*t.p.Base, {}, espion.get(), false, false, resultat));
  EXPECT_EQ(espion->Executions, 0);
  EXPECT_TRUE(espion->Donnees.empty());
  EXPECT_EQ(resultat.ANombreCoursDepositionnes, 0u);
  EXPECT_TRUE(resultat.AListeCoursAExtraire.EstVide());
  EXPECT_FALSE(resultat.AActionAnnulee);
  EXPECT_FALSE(IlExisteDesConflitsElevesEnCommun(*t.p.Base, {}, false, false));
  bool modifie = true;
  EXPECT_TRUE(MettreEnConformiteElevesEnCommun(*t.p.Base, {}, false, false, modifie));
  EXPECT_FALSE(modifie);
  EXPECT_TRUE(messages->Messages.empty());
  EXPECT_TRUE(PatiencesTerminees());
}

TEST_F(FicheElevesEnCommun, FenetreDonneePuisLachee) {
  TRef<TFicheEspion> espion(korvo::CreerRef<TFicheEspion>());
  TypeResultMiseEnConformite resultat;
  EXPECT_TRUE(ExecuterMiseEnConformite(*t.p.Base, {}, espion.get(), false, false, resultat));
  EXPECT_EQ(espion->Executions, 1);
  ASSERT_EQ(espion->Donnees.size(), 2u);
  EXPECT_NE(espion->Donnees[0], nullptr);
  EXPECT_EQ(espion->Donnees[1], nullptr);
  // Without a window, the detection stops at the first conflict and nothing is run.
  EXPECT_TRUE(ExecuterMiseEnConformite(*t.p.Base, {}, nullptr, false, false, resultat));
  EXPECT_TRUE(IlExisteDesConflitsElevesEnCommun(*t.p.Base, {}, false, false));
  EXPECT_TRUE(PatiencesTerminees());
}

TEST_F(FicheElevesEnCommun, ColonnesTextesEtSelection) {
  boucle = [&](TFichePartieElevesEnCommun& f) {
    EXPECT_EQ(f.Caption, "Mise en conformité des emplois du temps des étudiants");
    EXPECT_EQ(f.TexteAucuneSelection, "Sélectionnez deux parties liées pour afficher les étudiants en commun");
    EXPECT_EQ(f.TitreListeDePartie, "Promotions/TD ayant des étudiants en commun");
    EXPECT_EQ(f.DeuxiemeLigne, "Vous devez :");
    EXPECT_EQ(f.BoutonAnnuler, "Annuler");
    EXPECT_EQ(f.BoutonValider, "Valider");
    EXPECT_EQ(f.ColonnesParties(), (std::vector<C>{{"ColPartie1", 178, "TD/Promotion 1", false},
                                                   {"ColLien", 60, "Lien", true},
                                                   {"ColPartie2", 178, "TD/Promotion 2", false}}));
    ASSERT_EQ(f.NombreLignesParties(), 4);
    // The first pair is selected; its students are shown.
    EXPECT_EQ(f.LigneSelectionnee(), 1);
    EXPECT_TRUE(f.PanelListeElevesVisible());
    EXPECT_FALSE(f.LabelAucuneSelectionVisible());
    EXPECT_EQ(f.TitreEleveConcerne(), "Étudiants concernés : 1/1");
    const TRequetesVisuClasse& visu = *t.p.R.VisuClasse;
    const TypeParametresAffichage titre{PAI_Diplome, PAI_NomTDOpt, PAI_NomDiplome};
    EXPECT_EQ(f.ColonnesEleves(),
              (std::vector<C>{{"ColEleveEnCommun", 140, "Étudiants", false},
                              {"ColPresencePartie1", 98, visu.StrClasse(t.a.Partie2, titre, " - "), true},
                              {"ColPresencePartie2", 98, visu.StrClasse(t.b.Partie1, titre, " - "), true}}));
    EXPECT_EQ(f.NombreLignesEleves(), 1);
    EXPECT_EQ(f.CelluleEleve(0, 0).Texte.rfind("Deux", 0), 0u);
    EXPECT_EQ(f.CelluleEleve(0, 1).Image, "COCHEVERTE");
    EXPECT_EQ(f.CelluleEleve(0, 2).Image, "COCHEVERTE");
    // The class rows: on the secondary colour, the class in the first column; they cannot be selected.
    EXPECT_TRUE(f.CellulePartie(0, 0).FondSecondaire);
    EXPECT_EQ(f.CellulePartie(0, 0).Texte, "Interaction entre promotions");
    EXPECT_FALSE(f.SelectionnerPartie(2));
    EXPECT_EQ(f.LigneSelectionnee(), 1);
    // A pair: its parts on the non-editable background unless selected, its link figure.
    EXPECT_EQ(f.CellulePartie(3, 2).Texte, "<Langues> <>A-L1");  // the part without its class
    EXPECT_TRUE(f.CellulePartie(3, 0).FondNonEditable);
    EXPECT_FALSE(f.CellulePartie(1, 0).FondNonEditable);
    EXPECT_EQ(f.CellulePartie(3, 1).Image, "LienAutoNoir");
    EXPECT_TRUE(f.CellulePartie(3, 1).FondNonEditable);
    // The hint of a part: its full text when it hardly fits.
    EXPECT_EQ(f.IndicationPartie(3, 2, 148), "A - <Langues> A-L1");
    EXPECT_EQ(f.IndicationPartie(3, 2, 147), "");
    EXPECT_TRUE(f.SelectionnerPartie(3));
    EXPECT_EQ(f.ColonnesEleves()[1].Titre, visu.StrClasse(t.a.Partie1, titre, " - "));
    f.Annuler();
  };
  EXPECT_TRUE(Executer().AActionAnnulee);
}

TEST_F(FicheElevesEnCommun, CliquerLeLien) {
  // A manual link from week 10 only: MainEtBonhommeGris.
  for (uint32_t r : t.p.Base->XiRelationRessourceEleve->ChercherParNumeroEleveEtNumeroRessource(t.un, t.l1)) {
    TypeRelationRessourceEleve rel = *t.p.Base->XiRelationRessourceEleve->Contenu(r);
    rel.DateEntree = TPlanningEvaluation::Date(10, 1);
    t.p.Base->XiRelationRessourceEleve->Modifier(r, rel);
  }
  t.p.Base->XiLiensPartie->CreerArticle(TypeLiensPartie{0, t.a.Partie1, t.l1});
  CacheLiensDeBase(*t.p.Base)->ActualiserTout();
  boucle = [&](TFichePartieElevesEnCommun& f) {
    EXPECT_EQ(f.CellulePartie(3, 1).Image, "LienManuel+AutoGris");
    f.CliquerLien(3);
    EXPECT_EQ(f.CellulePartie(3, 1).Image, "LienAutoGris");
    EXPECT_FALSE(f.CellulePartie(3, 1).FondNonEditable);  // the hand can come back
    f.CliquerLien(3);
    EXPECT_EQ(f.CellulePartie(3, 1).Image, "LienManuel+AutoGris");
    // A figure without a hand does not change.
    f.CliquerLien(1);
    EXPECT_EQ(f.CellulePartie(1, 1).Image, "LienAutoNoir");
    f.Annuler();
  };
  Executer();
}

TEST_F(FicheElevesEnCommun, CliquerLaPresence) {
  boucle = [&](TFichePartieElevesEnCommun& f) {
    EXPECT_TRUE(f.CliquerPresence(0, 1));
    EXPECT_EQ(f.CelluleEleve(0, 1).Image, "");
    EXPECT_EQ(f.CelluleEleve(0, 2).Image, "COCHEVERTE");
    EXPECT_EQ(f.TitreEleveConcerne(), "Étudiants concernés : 0/1");
    EXPECT_EQ(f.CellulePartie(1, 1).Image, "");
    EXPECT_FALSE(f.CliquerPresence(0, 0));  // the name column
    EXPECT_FALSE(f.CliquerPresence(1, 1));  // no such student
    f.Annuler();
  };
  const TypeResultMiseEnConformite resultat = Executer();
  // Cancelled: nothing is sent, nothing counted.
  EXPECT_TRUE(resultat.AActionAnnulee);
  EXPECT_TRUE(t.services.Appels.empty());
  EXPECT_EQ(resultat.ANombreCoursDepositionnes, 0u);
}

TEST_F(FicheElevesEnCommun, EleveNonConstruitDansLesDeuxParties) {
  // The student of the first pair built in part 1 only.
  auto d = t.Donnees();
  d->Initialiser({}, false, false, false);
  const uint32_t paire = TConflits::Paire(*d, 0, t.a.Partie2, t.b.Partie1);
  const uint32_t ligne = d->TableEleveEnCommun->ElevesDePartie(paire).Items()[0];
  TypeEleveEnCommun e = *d->TableEleveEnCommun->Contenu(ligne);
  e.EtatCoches = CochePartie1;
  e.EtatCochesEdites = CochePartie1;
  d->TableEleveEnCommun->Modifier(ligne, e);
  TRef<TFichePartieElevesEnCommun> f(korvo::CreerRef<TFichePartieElevesEnCommun>());
  f->SetDonnees(d.get());
  boucle = [&](TFichePartieElevesEnCommun& AFiche) {
    EXPECT_EQ(AFiche.CelluleEleve(0, 1).Image, "COCHEVERTE");
    EXPECT_EQ(AFiche.CelluleEleve(0, 2).Image, "");
    EXPECT_FALSE(AFiche.CliquerPresence(0, 1));
    EXPECT_EQ(d->TableEleveEnCommun->Contenu(ligne)->EtatCochesEdites, CochePartie1);
    AFiche.Annuler();
  };
  TypeResultMiseEnConformite resultat;
  f->Executer(resultat);
  EXPECT_TRUE(resultat.AActionAnnulee);
}

TEST_F(FicheElevesEnCommun, ValidationEtCompteRendu) {
  t.services.Reel = true;
  boucle = [&](TFichePartieElevesEnCommun& f) { f.Valider(); };
  bool modifie = false;
  EXPECT_TRUE(MettreEnConformiteElevesEnCommun(*t.p.Base, {}, false, false, modifie));
  EXPECT_TRUE(modifie);
  EXPECT_EQ(messages->Messages,
            (std::vector<std::string>{"Pour respecter la cohérence de l'affectation des étudiants dans les TD:\n\n"
                                      "    - 2 cours ont été dépositionnés\n"}));
  EXPECT_EQ(messages->Genres, (std::vector<uint8_t>{GenreMessageInformation}));
  EXPECT_TRUE(PatiencesTerminees());
  EXPECT_GE(patiences.size(), 2u);  // the detection's and the validation's
  EXPECT_FALSE(t.p.Base->XiCours->EstPlace(t.c1));
  EXPECT_FALSE(t.p.Base->XiCours->EstPlace(t.c3));
}

TEST_F(FicheElevesEnCommun, FenetreSansBoucleAnnulee) {
  TFichePartieElevesEnCommun::DefinirBoucleModale(nullptr);
  bool modifie = true;
  EXPECT_FALSE(MettreEnConformiteElevesEnCommun(*t.p.Base, {}, false, false, modifie));
  EXPECT_FALSE(modifie);
  EXPECT_TRUE(t.services.Appels.empty());
  EXPECT_TRUE(messages->Messages.empty());
}

TEST(CompteRenduMiseEnConformite, Textes) {
  const std::string entete = "Pour respecter la cohérence de l'affectation des étudiants dans les TD:\n\n";
  struct Cas {
    uint32_t Depositionnes, NonDepositionnes;
    std::string Texte;
  };
  for (const Cas& cas :
       {Cas{0, 0, ""}, Cas{1, 0, entete + "    - 1 cours a été dépositionné\n"},
        Cas{3, 0, entete + "    - 3 cours ont été dépositionnés\n"},
        Cas{2, 1, entete + "    - 2 cours ont été dépositionnés\n" + "    - 1 cours n'a pas pu être dépositionné\n"},
        Cas{0, 4, entete + "    - 4 cours n'ont pas pu être dépositionnés\n"}}) {
    TypeResultMiseEnConformite r;
    r.ANombreCoursDepositionnes = cas.Depositionnes;
    r.ANombreCoursNonDepositionnes = cas.NonDepositionnes;
    r.ANombreCoursModifies = 0;
    EXPECT_EQ(TexteCompteRenduMiseEnConformite(r), cas.Texte) << cas.Depositionnes << " " << cas.NonDepositionnes;
  }
}

}  // namespace
}  // namespace korvo::tests
