// Resource labels by rendering choice on a built planning: the subject, teacher, group and room parts with their
// fallbacks, the class parts, the class and partition written in front of a part only as the display parameters
// ask, the other audience's sets.
#include <gtest/gtest.h>

#include "PlanningImpressionEssai.h"
#include "planning/impression/SupImpressionChoixRendu.h"
#include "planning/schema/TableZK_Matiere.h"

namespace korvo {
namespace {

using R = TRenduCoursZK;
using C = TImpChoixRendu;

class ChoixRendu : public ::testing::Test {
 protected:
  ChoixRendu() {
    Matiere = p.P.Matiere("Histoire");
    MatiereCodee = p.P.Matiere("Mathématiques");
    TypeMatiere m = *p.Base->XiMatiere->Contenu(MatiereCodee);
    m.CodeMatiere = "MATH";
    m.NomComplet = "Mathématiques générales";
    p.Base->XiMatiere->Modifier(MatiereCodee, m);
    Prof = p.Ressource(Professeur, "Martin", "MRT", "Anne");
    ProfSansCode = p.Ressource(Professeur, "Durand", "", "Paul");
    Classe = p.Ressource(korvo::Classe, "3A", "3A1");
    ClasseSansCode = p.Ressource(korvo::Classe, "4B", "", "", "Quatrième B");
    Td = p.Ressource(TD, "Groupe 1", "G1");
    Opt = p.Ressource(Option, "Latin", "", "", "Latin renforcé");
    p.P.Partie(p.P.Partition(Classe, "Langues"), Td);
    p.P.Partie(p.P.Partition(Classe, ""), Opt);
    Groupe = p.Ressource(korvo::Groupe, "LV2", "L2");
    GroupeSansCode = p.Ressource(korvo::Groupe, "Chorale");
    Salle = p.Ressource(korvo::Salle, "Salle 101", "S101", "", "Grande salle");
  }
  tests::TPlanningImpression p;
  uint32_t Matiere = 0, MatiereCodee = 0, Prof = 0, ProfSansCode = 0, Classe = 0, ClasseSansCode = 0, Td = 0, Opt = 0,
           Groupe = 0, GroupeSansCode = 0, Salle = 0;
};

TEST_F(ChoixRendu, Matiere) {
  EXPECT_EQ(C::StrMatiereSelonRendu(Matiere, {R::impAffCode}), "Histoire");
  EXPECT_EQ(C::StrMatiereSelonRendu(MatiereCodee, {R::impAffCode}), "MATH");
  EXPECT_EQ(C::StrMatiereSelonRendu(MatiereCodee, {R::impAffCode, R::impAffLibelle}), "MATH - Mathématiques");
  EXPECT_EQ(C::StrMatiereSelonRendu(MatiereCodee, {R::impAffLibLong}), "Mathématiques générales");
  EXPECT_EQ(C::StrMatiereSelonRendu(MatiereCodee, {}), "Mathématiques");
  EXPECT_EQ(C::StrMatiereSelonRendu(999, {R::impAffLibelle}), "");
}

TEST_F(ChoixRendu, Enseignant) {
  // Capitals alone with a code: no part chosen, the name as stored.
  EXPECT_EQ(C::StrEnseignantSelonRendu(Prof, {R::impAffProfNomMajuscule}), "Martin");
  EXPECT_EQ(C::StrEnseignantSelonRendu(ProfSansCode, {R::impAffProfNomMajuscule}), "DURAND");
  EXPECT_EQ(C::StrEnseignantSelonRendu(Prof, {R::impAffProfCode}), "MRT");
  EXPECT_EQ(C::StrEnseignantSelonRendu(Prof, {R::impAffProfNom, R::impAffProfPrenom}), "Martin Anne");
  EXPECT_EQ(C::StrEnseignantSelonRendu(Prof, {R::impAffProfNom, R::impAffProfPrenom, R::impAffProfInitialePrenom}),
            C::StrEnseignantSelonRendu(Prof, {R::impAffProfNom, R::impAffProfPrenom, R::impAffProfInitialePrenom,
                                              R::impAffProfPrenomComplet}));
  EXPECT_NE(C::StrEnseignantSelonRendu(Prof, {R::impAffProfNom, R::impAffProfPrenom, R::impAffProfInitialePrenom}),
            "Martin Anne");
  EXPECT_EQ(C::StrEnseignantSelonRendu(999, {R::impAffProfNom}), "");
}

TEST_F(ChoixRendu, RegroupementEtSalle) {
  EXPECT_EQ(C::StrRegroupementSelonRendu(Groupe, {R::impAffCode}), "[L2]");
  EXPECT_EQ(C::StrRegroupementSelonRendu(GroupeSansCode, {R::impAffCode}), "[Chorale]");
  // The long name chooses nothing for a group: with a code, no part and the routine's default, the name.
  EXPECT_EQ(C::StrRegroupementSelonRendu(Groupe, {R::impAffLibLong}), "LV2");
  EXPECT_EQ(C::StrSalleSelonRendu(Salle, {R::impAffSalleCode}), "S101");
  EXPECT_EQ(C::StrSalleSelonRendu(Salle, {R::impAffSalleLibLong}), "Grande salle");
  EXPECT_EQ(C::StrSalleSelonRendu(Salle, {R::impAffSalleCapacite}), "Salle 101");
  EXPECT_EQ(C::StrSalleSelonRendu(999, {R::impAffSalleNom}), "");
}

TEST_F(ChoixRendu, PartiesDeClasse) {
  const TypeRessource& classe = *p.Base->XiRessource->Contenu(Classe);
  // A long label asked of a class with a code and no long label: no name part.
  EXPECT_EQ(C::PartiesDiplomeSelonRendu(classe, {R::impAffLibLong}), (TypeParametresAffichage{PAI_LibelleLongDiplome}));
  const TypeRessource& sansCode = *p.Base->XiRessource->Contenu(ClasseSansCode);
  EXPECT_EQ(C::PartiesDiplomeSelonRendu(sansCode, {R::impAffLibLong}),
            (TypeParametresAffichage{PAI_LibelleLongDiplome}));
  TypeRessource rien = sansCode;
  rien.LibelleLong.clear();
  EXPECT_EQ(C::PartiesDiplomeSelonRendu(rien, {R::impAffCode}),
            (TypeParametresAffichage{PAI_CodeDiplome, PAI_NomDiplome}));
}

TEST_F(ChoixRendu, DiplomeTDOption) {
  TRenduCoursZK rendu;
  // The calendar export's display parameters: nothing in front of a part.
  const TypeParametresAffichage ical{PAI_NomTDOpt, PAI_NomDiplome};
  EXPECT_EQ(C::StrDiplomeTDOptionSelonRenduEtParams(Td, rendu, ical, false), "Groupe 1");
  EXPECT_EQ(C::StrDiplomeTDOptionSelonRenduEtParams(Opt, rendu, ical, false), "Latin");
  EXPECT_EQ(C::StrDiplomeTDOptionSelonRenduEtParams(Classe, rendu, ical, false), "3A");
  const TypeParametresAffichage devant{PAI_Diplome, PAI_Partition};
  const std::string avecClasse = C::StrDiplomeTDOptionSelonRenduEtParams(Td, rendu, devant, false);
  EXPECT_NE(avecClasse.find("3A"), std::string::npos) << avecClasse;
  EXPECT_NE(avecClasse.find("Langues"), std::string::npos) << avecClasse;
  // The other audience's sets: codes.
  rendu.FRenduAutreDiplome = {R::impAffCode};
  rendu.FRenduAutreTD = {R::impAffCode};
  EXPECT_EQ(C::StrDiplomeTDOptionSelonRenduEtParams(Classe, rendu, ical, true), "3A1");
  EXPECT_EQ(C::StrDiplomeTDOptionSelonRenduEtParams(Td, rendu, ical, true), "G1");
  // An option with neither its sets nor a code keeps its name.
  EXPECT_EQ(C::StrDiplomeTDOptionSelonRenduEtParams(Opt, rendu, ical, true), "Latin");
  // Another genre chooses no part: the class routine's default text.
  EXPECT_EQ(C::StrDiplomeTDOptionSelonRenduEtParams(Prof, rendu, ical, false), "Martin");
  EXPECT_EQ(C::StrDiplomeTDOptionSelonRenduEtParams(999, rendu, ical, false), "");
}

TEST_F(ChoixRendu, DiplomeParUnEnsemble) {
  const TypeParametresAffichage ical{PAI_NomTDOpt, PAI_NomDiplome};
  EXPECT_EQ(C::StrDiplomeSelonRenduEtParams(Classe, {R::impAffCode}, ical), "3A1");
  EXPECT_EQ(C::StrDiplomeSelonRenduEtParams(Td, {R::impAffCode, R::impAffLibelle}, ical), "G1 - Groupe 1");
  EXPECT_EQ(C::StrDiplomeSelonRenduEtParams(Opt, {R::impAffLibLong}, ical), "Latin renforcé");
  // No code and no long label found: the name.
  EXPECT_EQ(C::StrDiplomeSelonRenduEtParams(ClasseSansCode, {R::impAffCode}, ical), "4B");
  EXPECT_EQ(C::StrDiplomeSelonRenduEtParams(999, {R::impAffCode}, ical), "");
}

}  // namespace
}  // namespace korvo
