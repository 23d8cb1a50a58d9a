// The import's column-mapping grid offscreen, on a text source with a header line and a table of three fields (two
// mandatory under one category): the saved correspondence applied at every reload, "Champ ignoré", the hide flag, the
// menu's submenus and marks, the missing-field count, verdict cells and hints, with a screenshot.
#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "CommunProduits/ImportExport/ImportSourceAvecSelection.h"
#include "CommunProduits/ImportExport/ViewImportSimulationSQL.h"
#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/FicheImportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/FrameImportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/GlissementColonnes.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/VclFanto.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {
namespace {

using enum TypeSolutionErreurImportation;

KORVO_RS(MappingEssai, Identite, "Identité");

// NOM (mandatory, 5 characters at most), PRENOM (mandatory), AGE (0 to 120).
class TImportEleves : public TImport {
 public:
  TImportEleves() { Construire(); }
  void DeclarerChamps() override {
    AjouterChamp(std::make_unique<TChampImportString>("NOM", true, 5));
    AjouterChamp(std::make_unique<TChampImportString>("PRENOM", true));
    AjouterChamp(std::make_unique<TChampImportInteger>("AGE", false, 0, 120, 0));
  }
  void InitialiserImport(TCorrespondanceImport&) override {}
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
};

// A column-choosing source over fixed rows.
class TSourceChoix : public TSourceImportAvecSelection {
 public:
  TSourceChoix() {
    for (const char* c : {"NOM", "PRENOM", "AGE"}) AjouterChampOffert("", c);
    SetListeChamps({"NOM", "PRENOM", "AGE"});
  }
  // The offer as LDAP classes give it: NOM and PRENOM of "personne", AGE of "eleve".
  void OffreParClasses() {
    ViderSelection();
    AjouterChampOffert("personne", "NOM");
    AjouterChampOffert("personne", "PRENOM");
    AjouterChampOffert("eleve", "AGE");
  }
  void InitialiserSource() override { FLigne = 0; }
  bool ProchainTupleImport() override { return FLigne < 2; }
  std::vector<std::string> GetEntreeCourante() const override { return {}; }
  int32_t GetNumeroEntreeCourante() const override { return static_cast<int32_t>(FLigne); }
  void ImporterTuple(TCorrespondanceImport& ACorresp) override {
    static const std::map<std::string, std::vector<std::string>> valeurs = {
        {"NOM", {"Durand", "Roy"}}, {"PRENOM", {"Luc", "Eva"}}, {"AGE", {"12", "x"}}};
    for (int32_t i = 0; i < ACorresp.NbChampsSources(); ++i) {
      const std::string colonne = ACorresp.GetChampSource(i);
      auto it = valeurs.find(colonne);
      ACorresp.NotifierDonneeImport(colonne, GetOptionsFormat().TypeFormat,
                                    it == valeurs.end() ? "" : it->second[FLigne]);
    }
    ++FLigne;
  }
  size_t FLigne = 0;
};

class MappingImport : public essai::TEssaiQt {
 protected:
  MappingImport()
      : FVueTable("Élèves", [] { return std::make_unique<TImportEleves>(); },
                  {{"NOM", "Nom", 10}, {"PRENOM", "Prénom", 10}, {"AGE", "Âge", 3}},
                  {{"NOM", &MappingEssai_RS_Identite}, {"PRENOM", &MappingEssai_RS_Identite}}),
        FVue(TypeSourceImport::tsiTexteAvecSeparateur) {
    FFrame.resize(700, 260);
  }
  // Shows a file of that text, reloading.
  void Charger(const std::string& ATexte) {
    FFlux = std::make_unique<TMemoryStream>();
    FFlux->WriteBuffer(ATexte.data(), static_cast<int64_t>(ATexte.size()));
    FFlux->SetPosition(0);
    TProprietes options;
    options.Affecter("AVECENTETE", TypeValeurProp(true));
    options.Affecter("SEPARATEUR", TypeValeurProp(int32_t{';'}));
    FVue.LireOptions(options);
    FVue.SetFichier(FFlux.get(), "eleves.csv");
    FFrame.Afficher(&FVue, &FVueTable, true, &FSauvee, &FImport);
  }
  std::string Entete(int AColonne) const { return FFrame.Entete(AColonne); }
  // The grid's cell rectangle (viewport coordinates) and mouse events sent to its viewport.
  QRect Cellule(int AColonne, int ALigne) const {
    QRect r;
    FFrame.Liste()->RectangleCellule(AColonne, ALigne, r);
    return r;
  }
  void Envoyer(QEvent::Type AType, QPoint APoint, Qt::MouseButton ABouton, Qt::MouseButtons ABoutons) {
    QWidget* vue = FFrame.Liste()->Grille()->viewport();
    QMouseEvent e(AType, APoint, vue->mapToGlobal(APoint), ABouton, ABoutons, Qt::NoModifier);
    QApplication::sendEvent(vue, &e);
  }
  std::string Associe(const std::string& AColonne) const {
    TChampImport* champ = FFrame.GetCorrespondance()->GetAssocie(AColonne);
    return champ ? champ->GetPath() : std::string();
  }
  // The menu's field entries, submenus walked, as "caption[!][+]" (! missing, + fed).
  static void Entrees(QMenu* AMenu, std::vector<std::string>& AListe) {
    for (QAction* a : AMenu->actions()) {
      if (a->isSeparator()) continue;
      std::string e = a->text().toStdString();
      if (a->property("kvManquant").toBool()) e += "!";
      if (a->property("kvConcerne").toBool()) e += "+";
      AListe.push_back(e);
      if (a->menu()) {
        AListe.push_back("[");
        Entrees(a->menu(), AListe);
        AListe.push_back("]");
      }
    }
  }
  std::vector<std::string> Menu() const {
    std::vector<std::string> v;
    Entrees(FFrame.MenuChamps(), v);
    return v;
  }
  TViewImportExportTable FVueTable;
  TViewImportSimulation FVue;
  TImportEleves FImport;
  TCorrespondanceImport FSauvee;
  std::unique_ptr<TMemoryStream> FFlux;
  TFrameImportSelectionChamps FFrame;
};

const std::string GFichier = "NOM;PRENOM;AGE\r\nDupontel;Jean;12\r\nMa;;x\r\n";

TEST_F(MappingImport, CorrespondanceSauveeAppliqueeAChaqueRechargement) {
  FSauvee.Associer("1", FImport.GetChampParPath("NOM"));
  FSauvee.Associer("3", FImport.GetChampParPath("AGE"));
  int changements = 0;
  FFrame.SetSurChangement([&] { ++changements; });
  Charger(GFichier);
  ASSERT_EQ(FFrame.NombreColonnes(), 3);
  EXPECT_EQ(FFrame.Liste()->ColCount(), 3);
  EXPECT_EQ(Associe("1"), "NOM");
  EXPECT_EQ(Associe("3"), "AGE");
  EXPECT_EQ(Associe("2"), "");
  EXPECT_EQ(FFrame.MessageManquants(), "1 champ(s) manquant(s).");
  // Map the second column through the menu: both correspondences follow, the count drops, the event is called.
  ASSERT_EQ(FFrame.ColonneSource(1), "2");
  FFrame.OuvrirMenu(1, false);
  FFrame.ChoisirChamp(1);
  EXPECT_EQ(Associe("2"), "PRENOM");
  ASSERT_NE(FSauvee.GetAssocie("2"), nullptr);
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(FFrame.MessageManquants(), "");
  EXPECT_EQ(Entete(1), "* Identité - Prénom");
  // Every reload maps again.
  Charger(GFichier);
  EXPECT_EQ(Associe("2"), "PRENOM");
}

TEST_F(MappingImport, ColonneRenommeeDansLaSourcePerdSonChamp) {
  TViewImportSimulation vueSQL(TypeSourceImport::tsiSQL);
  TSourceChoix source;
  TCorrespondanceImport courante;
  FSauvee.Associer("PRENOM", FImport.GetChampParPath("PRENOM"));
  FFrame.AfficherAvecSelection(&vueSQL, &FVueTable, &FSauvee, &courante, &FImport, &source);
  EXPECT_EQ(courante.GetAssocie("PRENOM"), FImport.GetChampParPath("PRENOM"));
  source.SetListeChamps({"NOM", "PRENOM2", "AGE"});
  FFrame.AfficherAvecSelection(&vueSQL, &FVueTable, &FSauvee, &courante, &FImport, &source);
  EXPECT_EQ(courante.GetAssocie("PRENOM2"), nullptr);
  EXPECT_EQ(FFrame.ColonneSource(1), "PRENOM2");
}

TEST_F(MappingImport, ValeursVerdictsEtIndications) {
  FSauvee.Associer("1", FImport.GetChampParPath("NOM"));
  FSauvee.Associer("2", FImport.GetChampParPath("PRENOM"));
  FSauvee.Associer("3", FImport.GetChampParPath("AGE"));
  Charger(GFichier);
  TKvSkinListe* l = FFrame.Liste();
  ASSERT_EQ(FFrame.NombreLignes(), 2);
  EXPECT_EQ(l->RowCount() - l->FixedRows(), 2);
  std::map<std::string, int> col;
  for (int c = 0; c < FFrame.NombreColonnes(); ++c)
    col[FFrame.ColonneSource(c) == "1" ? "NOM" : FFrame.ColonneSource(c) == "2" ? "PRENOM" : "AGE"] = c;
  EXPECT_EQ(FFrame.TexteCellule(0, col["NOM"]), "Dupontel");
  EXPECT_EQ(FFrame.CouleurTexte(0, col["NOM"]), TColor{0x0000FF});  // too long: red
  EXPECT_NE(FFrame.IndicationCellule(0, col["NOM"])
                .find("La valeur \"Dupontel\" est trop longue (8 caractères pour 5 caractères maximum)"),
            std::string::npos);
  EXPECT_EQ(FFrame.IndicationCellule(0, col["PRENOM"]), "");  // OK: no hint
  EXPECT_NE(FFrame.CouleurTexte(0, col["PRENOM"]), TColor{0x0000FF});
  EXPECT_EQ(FFrame.TexteCellule(1, col["PRENOM"]), "<vide>");
  const std::string age = FFrame.IndicationCellule(1, col["AGE"]);
  // The row is refused: its verdict hides the column's.
  EXPECT_EQ(age, "Cette ligne ne sera pas importée !\nLe champ obligatoire \"Prénom\" est vide");
  // The list's hints (display ranks and data rows from 1): the verdict, always shown; else the value, shown only
  // when too wide.
  std::string nom;
  int32_t sup = 0;
  ASSERT_TRUE(l->SurAccederHint && l->SurAutoriserHint);
  EXPECT_EQ(l->SurAccederHint(l, col["AGE"] + 1, 2, nom, sup), age);
  EXPECT_TRUE(l->SurAutoriserHint(l, 2, l->GetNomColParRangAffiche(col["AGE"] + 1)));
  EXPECT_EQ(l->SurAccederHint(l, col["PRENOM"] + 1, 1, nom, sup), "Jean");
  EXPECT_FALSE(l->SurAutoriserHint(l, 1, l->GetNomColParRangAffiche(col["PRENOM"] + 1)));
  // Widths: at least the header's, remembered by name, and a user's width survives a rebuild.
  EXPECT_GE(FFrame.LargeurRetenue("1"), 50);
  EXPECT_EQ(l->GetColWidths(col["NOM"]), FFrame.LargeurRetenue("1"));
  l->Grille()->SetColWidths(col["AGE"], 123);
  EXPECT_EQ(FFrame.LargeurRetenue("3"), 123);
  FFrame.Reconstruire(false);
  EXPECT_EQ(l->GetColWidths(col["AGE"]), 123);
  FFrame.SelectionnerColonne(col["NOM"]);
  EXPECT_EQ(FFrame.CouleurFond(0, col["NOM"]), l->Grille()->GetCouleurSelection());
  // The menu's sign: 25 pixels from the title cell's right edge, 4 from its top.
  const QRect section(100, 0, 80, 20);
  EXPECT_EQ(FFrame.RectangleImage(section).topLeft(), QPoint(155, 4));
  EXPECT_EQ(FFrame.RectangleImage(section).size(), QSize(9, 7));
  FFrame.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(FFrame, "grille_correspondance_import");
}

TEST_F(MappingImport, ChampIgnoreGriseEtRetireDesDeuxCorrespondances) {
  FSauvee.Associer("1", FImport.GetChampParPath("NOM"));
  Charger(GFichier);
  const int nom = 0;
  const TColor avant = FFrame.CouleurFond(0, nom);
  FFrame.OuvrirMenu(nom, false);
  FFrame.ChoisirChamp(-1);
  EXPECT_EQ(Associe("1"), "");
  EXPECT_EQ(FSauvee.GetAssocie("1"), nullptr);
  EXPECT_EQ(Entete(nom), "Champ ignoré");
  EXPECT_NE(FFrame.CouleurFond(0, nom), avant);
  EXPECT_NE(FFrame.CouleurFond(0, nom), FFrame.Liste()->Grille()->GetCouleurFond());
  EXPECT_EQ(FFrame.MessageManquants(), "2 champ(s) manquant(s).");
}

TEST_F(MappingImport, MenuParCategorieAvecSesMarques) {
  FSauvee.Associer("1", FImport.GetChampParPath("NOM"));
  Charger(GFichier);
  // NOM is fed; PRENOM required and missing; the submenu gathers its fields' marks.
  EXPECT_EQ(Menu(),
            (std::vector<std::string>{"* Champ ignoré", "* Identité!+", "[", "* Nom+", "* Prénom!", "]", "  Âge"}));
}

TEST_F(MappingImport, SourceSansCorrespondanceNiVerdictNiCompte) {
  FFrame.Afficher(&FVue, &FVueTable, false, &FSauvee, &FImport);  // nothing loaded: no source, no correspondence
  EXPECT_EQ(FFrame.GetCorrespondance(), nullptr);
  EXPECT_EQ(FFrame.NombreColonnes(), 0);
  EXPECT_EQ(FFrame.Liste()->ColCount(), 0);
  EXPECT_EQ(FFrame.NombreLignes(), 0);
  EXPECT_EQ(FFrame.MessageManquants(), "");
  FFrame.Vider();
  EXPECT_TRUE(FFrame.Liste()->isHidden());
}

TEST_F(MappingImport, SourceAChoixSuppressionEtPlusAucuneColonne) {
  TViewImportSimulation vueSQL(TypeSourceImport::tsiSQL);
  TSourceChoix source;
  TCorrespondanceImport courante;
  FSauvee.Associer("NOM", FImport.GetChampParPath("NOM"));
  FSauvee.Associer("PRENOM", FImport.GetChampParPath("PRENOM"));
  FSauvee.Associer("AGE", FImport.GetChampParPath("AGE"));
  FFrame.PermettreSuppressionColonnes();
  int changements = 0;
  FFrame.SetSurChangement([&] { ++changements; });
  FFrame.AfficherAvecSelection(&vueSQL, &FVueTable, &FSauvee, &courante, &FImport, &source);
  ASSERT_EQ(FFrame.NombreColonnes(), 3);
  EXPECT_EQ(FFrame.ColonneSource(0), "NOM");  // the source's order
  EXPECT_EQ(Entete(0), "NOM\n* Identité - Nom");
  EXPECT_EQ(FFrame.Liste()->FixedRows(), 2);
  EXPECT_EQ(FFrame.NombreLignes(), 2);
  EXPECT_EQ(FFrame.Liste()->RowCount(), 4);
  // Delete on the last column: the source loses it, the new last is selected.
  FFrame.SelectionnerColonne(2);
  FFrame.SupprimerSelection();
  EXPECT_EQ(source.GetListeChamps(), (std::vector<std::string>{"NOM", "PRENOM"}));
  EXPECT_EQ(FFrame.ColonneSelectionnee(), 1);
  EXPECT_EQ(changements, 1);
  // No chosen column: no column and no row.
  source.SetListeChamps({});
  FFrame.AfficherAvecSelection(&vueSQL, &FVueTable, &FSauvee, &courante, &FImport, &source);
  EXPECT_EQ(FFrame.Liste()->ColCount(), 0);
  EXPECT_EQ(FFrame.Liste()->RowCount() - FFrame.Liste()->FixedRows(), 0);
}

TEST_F(MappingImport, ColonnesIgnoreesMasqueesAuxSourcesAChoix) {
  TViewImportSimulationSQL vueSQL;
  ASSERT_NE(vueSQL.ViewSource(), nullptr);
  vueSQL.ViewSource()->SetMasquerChampsIgnores(true);
  TSourceChoix source;
  TCorrespondanceImport courante;
  FSauvee.Associer("NOM", FImport.GetChampParPath("NOM"));
  FSauvee.Associer("PRENOM", FImport.GetChampParPath("PRENOM"));
  FFrame.AfficherAvecSelection(&vueSQL, &FVueTable, &FSauvee, &courante, &FImport, &source);
  // AGE feeds no field: left out.
  ASSERT_EQ(FFrame.NombreColonnes(), 2);
  EXPECT_EQ(FFrame.ColonneSource(0), "NOM");
  EXPECT_EQ(FFrame.ColonneSource(1), "PRENOM");
  // "Champ ignoré" on PRENOM: gone at the rebuild, and from both correspondences.
  FFrame.OuvrirMenu(1, false);
  FFrame.ChoisirChamp(-1);
  ASSERT_EQ(FFrame.NombreColonnes(), 1);
  EXPECT_EQ(FFrame.ColonneSource(0), "NOM");
  EXPECT_EQ(FSauvee.GetAssocie("PRENOM"), nullptr);
  // A text source never hides its columns, whatever its view says.
  FVue.ViewSource()->SetMasquerChampsIgnores(true);
  Charger(GFichier);
  EXPECT_EQ(FFrame.NombreColonnes(), 3);
}

TEST_F(MappingImport, DialogueDesColonnesParClasses) {
  TSourceChoix source;
  source.OffreParClasses();
  source.SetListeChamps({"NOM", "AGE"});
  FSauvee.Associer("NOM", FImport.GetChampParPath("NOM"));
  TFicheImportSelectionChamps dialogue;
  dialogue.InitialiserColonnes(TypeSourceImport::tsiLDAP, &source, &FSauvee);
  const auto etat = [&dialogue] {
    std::string e;
    for (const TypeChampAffiche& l : dialogue.Lignes())
      e += (l.EstGroupe ? "#" : "") + l.Nom + (l.Selectionne ? "+" : "-") + (l.EstImporte ? "" : "~") + " ";
    return e;
  };
  // Heading rows per class; a class with an unticked column has its heading unticked; NOM alone is mapped.
  EXPECT_EQ(etat(), "#personne- NOM+ PRENOM-~ #eleve+ AGE+~ ");
  EXPECT_FALSE(dialogue.TousCoches());
  EXPECT_FALSE(dialogue.AucunCoche());
  EXPECT_EQ(dialogue.Lignes()[2].Groupe, "personne");
  EXPECT_EQ(dialogue.width(), 250);
  EXPECT_EQ(dialogue.height(), 397);
  // The skinned list shows a row per heading and column, with their marks.
  EXPECT_EQ(dialogue.Liste()->RowCount() - dialogue.Liste()->FixedRows(), 5);
  EXPECT_EQ(dialogue.MarqueTitre(), "\u25A3");
  EXPECT_EQ(dialogue.MarqueLigne(0), "\u2610");
  EXPECT_EQ(dialogue.MarqueLigne(1), "\u2611");
  EXPECT_EQ(dialogue.MarqueLigne(3), "\u2611");
  essai::EnregistrerCapture(dialogue, "dialogue_colonnes_ldap");
  // A heading passes its state to its class.
  dialogue.BasculerLigne(0);
  EXPECT_EQ(etat(), "#personne+ NOM+ PRENOM+~ #eleve+ AGE+~ ");
  EXPECT_TRUE(dialogue.TousCoches());
  dialogue.BasculerLigne(3);
  EXPECT_EQ(etat(), "#personne+ NOM+ PRENOM+~ #eleve- AGE-~ ");
  EXPECT_FALSE(dialogue.TousCoches());
  // A column unticked unticks its heading; the title: all when not all, none when all.
  dialogue.BasculerLigne(1);
  EXPECT_EQ(etat(), "#personne- NOM- PRENOM+~ #eleve- AGE-~ ");
  dialogue.BasculerTous();
  EXPECT_TRUE(dialogue.TousCoches());
  dialogue.BasculerTous();
  EXPECT_TRUE(dialogue.AucunCoche());
  EXPECT_EQ(etat(), "#personne- NOM- PRENOM-~ #eleve- AGE-~ ");
  dialogue.BasculerLigne(4);
  dialogue.BasculerLigne(2);
  dialogue.Valider();
  EXPECT_EQ(dialogue.ResultatModal(), mrOk);
  // Row order, not the order of the clicks.
  EXPECT_EQ(source.GetListeChamps(), (std::vector<std::string>{"PRENOM", "AGE"}));

  // SQL: no heading rows, no group; without a correspondence every column is mapped.
  TSourceChoix sql;
  TFicheImportSelectionChamps dialogueSQL;
  dialogueSQL.InitialiserColonnes(TypeSourceImport::tsiSQL, &sql, nullptr);
  ASSERT_EQ(dialogueSQL.Lignes().size(), 3u);
  for (const TypeChampAffiche& l : dialogueSQL.Lignes()) {
    EXPECT_FALSE(l.EstGroupe);
    EXPECT_TRUE(l.EstImporte);
    EXPECT_TRUE(l.Groupe.empty());
  }
  EXPECT_TRUE(dialogueSQL.TousCoches());
  // Another kind of source keeps its columns on "Valider".
  TSourceChoix texte;
  TFicheImportSelectionChamps dialogueTexte;
  dialogueTexte.InitialiserColonnes(TypeSourceImport::tsiTexteAvecSeparateur, &texte, nullptr);
  dialogueTexte.BasculerTous();
  dialogueTexte.Valider();
  EXPECT_EQ(texte.GetListeChamps().size(), 3u);
}

TEST_F(MappingImport, BoutonClefOuvreLeDialogueDesColonnes) {
  TViewImportSimulation vueSQL(TypeSourceImport::tsiSQL);
  TSourceChoix source;
  TCorrespondanceImport courante;
  FSauvee.Associer("NOM", FImport.GetChampParPath("NOM"));
  int changements = 0;
  FFrame.SetSurChangement([&] { ++changements; });
  FFrame.AfficherAvecSelection(&vueSQL, &FVueTable, &FSauvee, &courante, &FImport, &source);
  EXPECT_EQ(FFrame.BoutonClef(), nullptr);
  FFrame.PermettreSuppressionColonnes();
  ASSERT_NE(FFrame.BoutonClef(), nullptr);
  EXPECT_TRUE(FFrame.BoutonClef()->isVisibleTo(&FFrame));
  struct Cas {
    std::function<void(TFicheImportSelectionChamps&)> action;
    std::vector<std::string> colonnes;
    int changements;
  };
  const std::vector<Cas> cas = {
      // Closed without "Valider": nothing changes.
      {[](TFicheImportSelectionChamps&) {}, {"NOM", "PRENOM", "AGE"}, 0},
      // AGE unticked: the grid loses it.
      {[](TFicheImportSelectionChamps& d) {
         d.BasculerLigne(2);
         d.Valider();
       },
       {"NOM", "PRENOM"},
       1},
      // Every column unticked: no column, no row.
      {[](TFicheImportSelectionChamps& d) {
         d.BasculerTous();
         if (!d.AucunCoche()) d.BasculerTous();
         d.Valider();
       },
       {},
       2},
  };
  for (const Cas& c : cas) {
    bool affiche = false;
    SetAffichageModalEcransImportExport([&](QWidget& AFiche) {
      auto& d = dynamic_cast<TFicheImportSelectionChamps&>(AFiche);
      EXPECT_EQ(FFrame.DialogueColonnes(), &d);
      if (!affiche && c.changements == 0) essai::EnregistrerCapture(d, "dialogue_colonnes_sql");
      affiche = true;
      c.action(d);
    });
    FFrame.BoutonClef()->Click();
    SetAffichageModalEcransImportExport({});
    EXPECT_TRUE(affiche);
    EXPECT_EQ(source.GetListeChamps(), c.colonnes);
    ASSERT_EQ(FFrame.Liste()->ColCount(), static_cast<int>(c.colonnes.size()));
    for (size_t i = 0; i < c.colonnes.size(); ++i)
      EXPECT_EQ(FFrame.ColonneSource(static_cast<int32_t>(i)), c.colonnes[i]);
    EXPECT_EQ(changements, c.changements);
  }
  EXPECT_EQ(FFrame.Liste()->RowCount() - FFrame.Liste()->FixedRows(), 0);
  EXPECT_EQ(FFrame.DialogueColonnes(), nullptr);
}

TEST_F(MappingImport, GlissementDesColonnesSurLaPremiereLigneDEntete) {
  TViewImportSimulation vueSQL(TypeSourceImport::tsiSQL);
  TSourceChoix source;
  TCorrespondanceImport courante;
  FSauvee.Associer("NOM", FImport.GetChampParPath("NOM"));
  FFrame.PermettreSuppressionColonnes();
  int changements = 0;
  FFrame.SetSurChangement([&] { ++changements; });
  FFrame.AfficherAvecSelection(&vueSQL, &FVueTable, &FSauvee, &courante, &FImport, &source);
  FFrame.show();
  QApplication::processEvents();
  // Two title rows: the menu's sign in the last one.
  ASSERT_EQ(FFrame.Liste()->FixedRows(), 2);
  const QRect signe = FFrame.RectangleImage(Cellule(0, 1));
  EXPECT_GT(signe.top(), Cellule(0, 0).bottom());
  EXPECT_TRUE(Cellule(0, 1).contains(signe));
  const auto point = [&](int AColonne, bool APremiereLigne) {
    return Cellule(AColonne, APremiereLigne ? 0 : 1).center();
  };
  const auto envoyer = [&](QEvent::Type AType, QPoint APoint, Qt::MouseButton ABouton, Qt::MouseButtons ABoutons) {
    Envoyer(AType, APoint, ABouton, ABoutons);
  };
  // The first row drags: the ghost is the column's name, the release exchanges the source's columns.
  envoyer(QEvent::MouseButtonPress, point(0, true), Qt::LeftButton, Qt::LeftButton);
  envoyer(QEvent::MouseMove, point(2, true), Qt::NoButton, Qt::LeftButton);
  ASSERT_TRUE(FFrame.Glissement()->EnCours());
  EXPECT_EQ(FFrame.Glissement()->Fantome()->Caption().toStdString(), "NOM");
  essai::EnregistrerCapture(*FFrame.Glissement()->Fantome(), "fantome_colonne_import");
  envoyer(QEvent::MouseButtonRelease, point(2, true), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(source.GetListeChamps(), (std::vector<std::string>{"AGE", "PRENOM", "NOM"}));
  EXPECT_EQ(FFrame.ColonneSource(2), "NOM");
  EXPECT_EQ(Entete(2), "NOM\n* Identité - Nom");
  EXPECT_EQ(FFrame.ColonneSelectionnee(), 2);
  EXPECT_EQ(changements, 1);
  QApplication::processEvents();
  essai::EnregistrerCapture(FFrame, "grille_correspondance_deux_titres");
  // The last row opens the field menu for its column and drags nothing.
  envoyer(QEvent::MouseButtonPress, point(1, false), Qt::LeftButton, Qt::LeftButton);
  envoyer(QEvent::MouseMove, point(0, false), Qt::NoButton, Qt::LeftButton);
  EXPECT_FALSE(FFrame.Glissement()->EnCours());
  EXPECT_TRUE(FFrame.MenuChamps()->isVisible());
  FFrame.MenuChamps()->hide();
  envoyer(QEvent::MouseButtonRelease, point(0, false), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(source.GetListeChamps(), (std::vector<std::string>{"AGE", "PRENOM", "NOM"}));
  EXPECT_EQ(changements, 1);
}

}  // namespace
}  // namespace korvo
