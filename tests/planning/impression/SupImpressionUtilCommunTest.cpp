// The rendering options of a course cell: the defaults, a round trip through a property tree, the order taken
// whole or not at all, an older tree without the newer keys, a value of another type, the setters, the web
// contents and print kinds mapped; the unique-key texts on a built planning.
#include <gtest/gtest.h>

#include <random>

#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "PlanningImpressionEssai.h"
#include "planning/impression/SupImpressionUtilCommun.h"
#include "planning/schema/TableZK_Matiere.h"

namespace korvo {
namespace {

using R = TRenduCoursZK;

constexpr TStylesFonte Style(TStyleFonte AStyle) { return static_cast<TStylesFonte>(1u << static_cast<int>(AStyle)); }

std::vector<int32_t> Ordre(const TRenduCoursZK& ARendu) {
  std::vector<int32_t> ordre;
  for (int32_t i = 0; i < ARendu.FOrdreContenu->Count(); ++i) ordre.push_back(ARendu.FOrdreContenu->GetElement(i));
  return ordre;
}

std::vector<int32_t> Identite() {
  std::vector<int32_t> ordre(21);
  for (int32_t i = 0; i < 21; ++i) ordre[static_cast<size_t>(i)] = i;
  return ordre;
}

// Every item with its set, by key, in writing order.
std::vector<const TypeRenduInfoCours*> Items(const TRenduCoursZK& A) {
  return {&A.FMatiere, &A.FEnseignant,    &A.FRegroupement, &A.FDiplome,      &A.FTD,        &A.FOption,
          &A.FSalle,   &A.FSite,          &A.FDateSeance,   &A.FNumeroSeance, &A.FTypologie, &A.FPonderation,
          &A.FDuree,   &A.FDureePonderee, &A.FMemo,         &A.FMemoLigne,    &A.FEffectif,  &A.FAutreDiplome,
          &A.FAutreTD, &A.FAutreOption,   &A.FSalleDemandee};
}
std::vector<uint8_t> Ensembles(const TRenduCoursZK& A) {
  return {A.FRenduMatiere.Bits(),     A.FRenduProf.Bits(),         A.FRenduDiplome.Bits(),      A.FRenduGroupe.Bits(),
          A.FRenduTD.Bits(),          A.FRenduOption.Bits(),       A.FRenduSalle.Bits(),        A.FRenduSite.Bits(),
          A.FRenduDateSeance.Bits(),  A.FRenduMemo.Bits(),         A.FRenduAutreDiplome.Bits(), A.FRenduAutreTD.Bits(),
          A.FRenduAutreOption.Bits(), A.FRenduSalleDemandee.Bits()};
}

TEST(RenduCoursZK, UnNouvelObjetMontreMatiereEnseignantsClassesEtSalles) {
  const TRenduCoursZK rendu;
  EXPECT_EQ(rendu.FMatiere, (TypeRenduInfoCours{true, Style(TStyleFonte::fsBold)}));
  EXPECT_EQ(rendu.FEnseignant, (TypeRenduInfoCours{true, 0}));
  EXPECT_EQ(rendu.FDiplome, (TypeRenduInfoCours{true, 0}));
  EXPECT_EQ(rendu.FSalle, (TypeRenduInfoCours{true, Style(TStyleFonte::fsItalic)}));
  EXPECT_EQ(rendu.FSite, (TypeRenduInfoCours{false, Style(TStyleFonte::fsItalic)}));
  EXPECT_EQ(rendu.FDateSeance, (TypeRenduInfoCours{false, Style(TStyleFonte::fsUnderline)}));
  int montres = 0;
  for (const TypeRenduInfoCours* item : Items(rendu)) montres += item->Actif;
  EXPECT_EQ(montres, 4);
  EXPECT_EQ(Ordre(rendu), Identite());
  EXPECT_EQ(rendu.FRenduMatiere, R::TypeRenduMatiere{R::impAffLibelle});
  EXPECT_EQ(rendu.FRenduProf, (R::TypeRenduProf{R::impAffProfNom, R::impAffProfCivilite}));
  EXPECT_EQ(rendu.FRenduSalle, R::TypeRenduSalle{R::impAffSalleNom});
  EXPECT_EQ(rendu.FRenduSite, R::TypeRenduSite{R::impAffSiteTous});
  EXPECT_EQ(rendu.FRenduMemo, R::TypeRenduMemo{R::impAffMemoPremiereLigne});
  EXPECT_EQ(rendu.FRenduSalleDemandee, R::TypeRenduSalle{R::impAffSalleNom});
  EXPECT_TRUE(rendu.FRenduDateSeance.EstVide());
  EXPECT_TRUE(rendu.FRenduAutreDiplome.EstVide());
  EXPECT_TRUE(rendu.FRenduAutreTD.EstVide());
  EXPECT_TRUE(rendu.FRenduAutreOption.EstVide());
  EXPECT_FALSE(rendu.FInsertSessions);
}

TEST(RenduCoursZK, EcritPuisRelu) {
  std::mt19937 alea(155);
  for (int essai = 0; essai < 20; ++essai) {
    TRenduCoursZK ecrit;
    for (const TypeRenduInfoCours* item : Items(ecrit)) {
      auto* modifiable = const_cast<TypeRenduInfoCours*>(item);
      modifiable->Actif = alea() % 2 != 0;
      modifiable->Style = static_cast<TStylesFonte>(alea() % 16);
    }
    ecrit.FRenduMatiere = R::TypeRenduMatiere::DepuisBits(static_cast<uint8_t>(alea() % 8));
    ecrit.FRenduProf = R::TypeRenduProf::DepuisBits(static_cast<uint8_t>(alea() % 128));
    ecrit.FRenduSalle = R::TypeRenduSalle::DepuisBits(static_cast<uint8_t>(alea() % 16));
    ecrit.FRenduAutreTD = R::TypeRenduTD::DepuisBits(static_cast<uint8_t>(alea() % 8));
    ecrit.FRenduSalleDemandee = R::TypeRenduSalle::DepuisBits(static_cast<uint8_t>(alea() % 16));
    ecrit.FRenduDateSeance = R::TypeRenduDateSeance::DepuisBits(static_cast<uint8_t>(alea() % 4));
    std::vector<int32_t> ordre = Identite();
    std::shuffle(ordre.begin(), ordre.end(), alea);
    for (int32_t i = 0; i < 21; ++i) ecrit.FOrdreContenu->SetElement(i, ordre[static_cast<size_t>(i)]);
    TProprietes arbre;
    ecrit.EcrireProps(arbre);
    TRenduCoursZK lu;
    // The sets of the read object start elsewhere than the written ones.
    lu.FRenduMatiere = R::TypeRenduMatiere::DepuisBits(static_cast<uint8_t>(~ecrit.FRenduMatiere.Bits() & 7));
    lu.LireProps(arbre);
    const TRenduCoursZK defauts;
    const auto itemsLus = Items(lu), itemsEcrits = Items(ecrit), itemsDefauts = Items(defauts);
    for (size_t i = 0; i < itemsLus.size(); ++i) {
      EXPECT_EQ(itemsLus[i]->Actif, itemsEcrits[i]->Actif) << i;
      EXPECT_EQ(itemsLus[i]->Style, itemsDefauts[i]->Style) << i;
    }
    EXPECT_EQ(Ensembles(lu), Ensembles(ecrit));
    EXPECT_EQ(Ordre(lu), ordre);
  }
}

TEST(RenduCoursZK, CheminsEcritsDansLArbre) {
  TProprietes arbre;
  TRenduCoursZK().EcrireProps(arbre);
  for (const char* chemin : {"Matiere.Actif",
                             "Matiere.Rendu",
                             "Enseignant.Rendu",
                             "Regroupement.Actif",
                             "Salle.Rendu",
                             "Diplome.Actif",
                             "Option.Rendu",
                             "TD.Actif",
                             "Site.Rendu",
                             "DateSeance.Actif",
                             "NumeroSeance",
                             "Typologie",
                             "Ponderation",
                             "Memo",
                             "MemoLigne.Actif",
                             "MemoLigne.Rendu",
                             "Effectif",
                             "Duree",
                             "DureePonderee",
                             "AutreDiplome.Rendu",
                             "AutreTD.Actif",
                             "AutreOption.Rendu",
                             "SalleDemandee.Actif",
                             "OrdreContenu.Elt_0",
                             "OrdreContenu.Elt_20"})
    EXPECT_TRUE(arbre.ProprieteExiste(chemin)) << chemin;
  EXPECT_FALSE(arbre.ProprieteExiste("OrdreContenu.Elt_21"));
  TypeSetOfByte set;
  ASSERT_TRUE(arbre.GetSet("Enseignant.Rendu", set, 1));
  EXPECT_EQ(set.Octets[0], (1u << R::impAffProfNom) | (1u << R::impAffProfCivilite));
}

// A stored order is taken whole or not at all.
TEST(RenduCoursZK, OrdreContenuToutOuRien) {
  struct TCas {
    const char* Nom;
    int32_t Nombre;
    int32_t Manquant;  // -1: none
    bool Pris;
  };
  for (const TCas& cas : {TCas{"20 entrées", 20, -1, false}, TCas{"21 sans Elt_7", 21, 7, false},
                          TCas{"22 entrées", 22, -1, false}, TCas{"21 entrées", 21, -1, true}}) {
    TProprietes arbre;
    arbre.Ajouter("OrdreContenu", TypeValeurProp(std::make_unique<TProprietes>()));
    for (int32_t i = 0, ecrits = 0; ecrits < cas.Nombre; ++i) {
      // The missing entry's place is taken by another key, so that the count stays.
      const std::string cle = i == cas.Manquant ? "OrdreContenu.Autre" : "OrdreContenu.Elt_" + std::to_string(i);
      arbre.Ajouter(cle, int32_t{20 - i});
      ++ecrits;
    }
    TRenduCoursZK rendu;
    rendu.LireProps(arbre);
    std::vector<int32_t> inverse = Identite();
    std::reverse(inverse.begin(), inverse.end());
    EXPECT_EQ(Ordre(rendu), cas.Pris ? inverse : Identite()) << cas.Nom;
  }
}

TEST(RenduCoursZK, ArbreSansLesClesRecentesGardeLesDefauts) {
  TProprietes arbre;
  arbre.Ajouter("Matiere.Actif", false);
  arbre.Ajouter("Memo", true);
  TRenduCoursZK rendu;
  rendu.LireProps(arbre);
  EXPECT_FALSE(rendu.FMatiere.Actif);
  EXPECT_EQ(rendu.FRenduMatiere, R::TypeRenduMatiere{R::impAffLibelle});
  EXPECT_TRUE(rendu.FMemo.Actif);
  EXPECT_TRUE(rendu.FSalle.Actif);
  EXPECT_FALSE(rendu.FAutreTD.Actif);
  EXPECT_EQ(rendu.FRenduSalleDemandee, R::TypeRenduSalle{R::impAffSalleNom});
  EXPECT_EQ(Ordre(rendu), Identite());
}

TEST(RenduCoursZK, ValeurDUnAutreTypeLeve) {
  TProprietes arbre;
  arbre.Ajouter("Effectif", int32_t{1});
  TRenduCoursZK rendu;
  EXPECT_THROW(rendu.LireProps(arbre), EExceptionProprieteTypeMismatch);
  TProprietes ordre;
  ordre.Ajouter("OrdreContenu.Elt_0", std::string("x"));
  TOrdresNodeTreeControlZK table(1);
  EXPECT_THROW(table.LireProps(ordre, "OrdreContenu"), EExceptionProprieteTypeMismatch);
}

TEST(RenduCoursZK, TableVideNEcritRien) {
  TProprietes arbre;
  TOrdresNodeTreeControlZK(0).EcrireProps(arbre, "Ordre");
  EXPECT_EQ(arbre.NbProprietes(), 0);
}

TEST(RenduCoursZK, MettreRendu) {
  TRenduCoursZK rendu;
  rendu.MettreRenduProf(R::impAffProfPrenom, true);
  EXPECT_EQ(rendu.FRenduProf, (R::TypeRenduProf{R::impAffProfNom, R::impAffProfPrenom, R::impAffProfCivilite}));
  rendu.MettreRenduProf(R::impAffProfNom, false);
  EXPECT_EQ(rendu.FRenduProf, (R::TypeRenduProf{R::impAffProfPrenom, R::impAffProfCivilite}));
  rendu.MettreRenduGroupe(R::impAffCode, true);
  EXPECT_EQ(rendu.FRenduGroupe, (R::TypeRenduGroupe{R::impAffCode, R::impAffLibelle}));
  rendu.MettreRenduSalleDemandee(R::impAffSalleCapacite, true);
  EXPECT_EQ(rendu.FRenduSalleDemandee, (R::TypeRenduSalle{R::impAffSalleNom, R::impAffSalleCapacite}));
  EXPECT_EQ(rendu.FRenduSalle, R::TypeRenduSalle{R::impAffSalleNom});
  rendu.MettreRenduMemo(R::impAffMemoPremiereLigne, false);
  EXPECT_TRUE(rendu.FRenduMemo.EstVide());
}

TEST(RenduCoursZK, ContenusDuWeb) {
  const std::pair<TypeHttpContenuCours, R::TypeContenu> cas[] = {
      {HttpContenuCours_Matiere, R::impContenuMatiere},
      {HttpContenuCours_Enseignant, R::impContenuEnseignant},
      {HttpContenuCours_Public, R::impContenuDiplome},
      {HttpContenuCours_Classe, R::impContenuDiplome},
      {HttpContenuCours_Salle, R::impContenuSalle},
      {HttpContenuCours_Ponderation, R::impContenuPonderation},
      {HttpContenuCours_Memo, R::impContenuMemo},
      {HttpContenuCours_NumSeance, R::impContenuNumeroSeance},
      {HttpContenuCours_Typologie, R::impContenuTypologie},
      {HttpContenuCours_Dates, R::impContenuDateSeance},
      {HttpContenuCours_Site, R::impContenuSite},
      {HttpContenuCours_Groupe, R::impContenuRegroupement},
      {HttpContenuCours_TD, R::impContenuTD},
      {HttpContenuCours_Option, R::impContenuOption},
      {HttpContenuCours_AutrePublic, R::impContenuAutreDiplome},
      {HttpContenuCours_DemandeSalle, R::impContenuSalleDemandee},
      {HttpContenuCours_Horaires, R::AucunContenu},
      {HttpContenuCours_Programme, R::AucunContenu},
      {HttpContenuCours_MotifAnnulationCours, R::AucunContenu},
      {HttpContenuCours_Etudiant, R::AucunContenu},
      {HttpContenuCours_PeriodeNotation, R::AucunContenu}};
  EXPECT_EQ(std::size(cas), static_cast<size_t>(NombreHttpContenusCours));
  for (const auto& [http, contenu] : cas) EXPECT_EQ(R::TypeHttpContenuEnTypeContenu(http), contenu) << int(http);
  EXPECT_EQ(static_cast<int>(R::TypeHttpContenuEnTypeContenu(HttpContenuCours_Horaires)), 255);
}

TEST(RenduCoursZK, GenresImpression) {
  const std::pair<TypeGenreRessourceImp, TypeGenreRessource> cas[] = {
      {GroupeImp, Groupe},     {ClasseImp, Classe},    {TDImp, TD},
      {OptionImp, Option},     {SalleImp, Salle},      {ProfesseurImp, Professeur},
      {PartieImp, Professeur}, {EleveImp, Professeur}, {MatiereImp, Professeur},
      {ParentImp, Professeur}};
  for (const auto& [imp, genre] : cas) EXPECT_EQ(TConvertGenreImp::GenreImpToGenreRessource(imp), genre) << int(imp);
}

TEST(CleUnique, TextesSurUnPlanning) {
  tests::TPlanningImpression p;
  const uint32_t prof = p.Ressource(Professeur, "Martin", "MRT", "Anne");
  const uint32_t classe = p.Ressource(Classe, "3A", "3A1", "", "Troisième A");
  const uint32_t td = p.Ressource(TD, "Groupe 1", "G1");
  const uint32_t partition = p.P.Partition(classe, "Langues");
  p.P.Partie(partition, td);
  const uint32_t eleve = p.P.Eleve("Durand");
  TypeEleve e = *p.Base->XiEleve->Contenu(eleve);
  e.Prenom = "Léa";
  e.InfoNaissance.Date = EncoderDate(2012, 3, 9);
  p.Base->XiEleve->Modifier(eleve, e);
  const uint32_t sansDate = p.P.Eleve("Petit");
  const uint32_t matiere = p.P.Matiere("Mathématiques");
  TypeMatiere m = *p.Base->XiMatiere->Contenu(matiere);
  m.CodeMatiere = "MATH";
  m.NomComplet = "Mathématiques générales";
  p.Base->XiMatiere->Modifier(matiere, m);

  EXPECT_EQ(TCleUnique::StrRessource(prof, " "), "MRT Martin Anne");
  EXPECT_EQ(TCleUnique::StrRessource(td, " "), "<3A> <Langues> G1 Groupe 1");
  EXPECT_EQ(TCleUnique::StrRessource(classe, " "), "3A1 - 3A");
  EXPECT_EQ(TCleUnique::StrRessource(999, " "), "");
  EXPECT_EQ(TCleUnique::StrEleve(eleve, "_"), "Durand Léa_09/03/2012");
  // The student routine writes the space before a first name even when it is empty.
  EXPECT_EQ(TCleUnique::StrEleve(sansDate, "_"), "Petit ");
  EXPECT_EQ(TCleUnique::StrEleve(999, "_"), "");
  EXPECT_EQ(TCleUnique::StrMatiere(matiere, "|"), "MATH|Mathématiques|Mathématiques générales");
  EXPECT_EQ(TCleUnique::StrMatiere(999, "|"), "");
  EXPECT_EQ(TCleUnique::StrPartition(partition, " "), "Langues");
  EXPECT_EQ(TCleUnique::StrPartition(999, " "), "");
}

}  // namespace
}  // namespace korvo
