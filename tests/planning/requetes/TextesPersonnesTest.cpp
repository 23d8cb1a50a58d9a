// Display texts of people: the letter texts of the six kinds of person through one interface, teachers' and students'
// names under the display flags, students' entry and exit dates, logins, the order of teachers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "PlanningRequetesEssai.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "planning/requetes/ParametresAffichage.h"
#include "planning/requetes/RequetesVisuEleve.h"
#include "planning/requetes/RequetesVisuEntreprise.h"
#include "planning/requetes/RequetesVisuMaitreDeStage.h"
#include "planning/requetes/RequetesVisuPersonnel.h"
#include "planning/requetes/RequetesVisuProfesseur.h"
#include "planning/requetes/RequetesVisuResponsable.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

using P = TypeParametresAffichage;

// Civilities "M." and "Mme", the town "Lyon" in "France"; teacher Martin jean-luc (code "MJ", an address) and
// teacher Durand without code nor first name; student Martin "Marie Claire" in class 3A.
class TextesPersonnes : public ::testing::Test {
 protected:
  TextesPersonnes() {
    monsieur = p.Base->XiCivilite->CreerArticle(TypeCivilite{0, "M."});
    madame = p.Base->XiCivilite->CreerArticle(TypeCivilite{0, "Mme"});
    france = p.Base->XiPays->CreerArticle(TypePays{0, "FR", "France", "française"});
    lyon = p.Base->XiLieu->CreerArticle(TypeLieu{0, france, "Lyon"});
    adresse.Adresse1 = "1 rue Haute";
    adresse.Adresse4 = "Bâtiment C";
    adresse.CodePostal = "69001";
    adresse.Ville = lyon;
    adresse.NumeroPays = france;

    martin = p.P.Ressource(Professeur, "Martin");
    TypeRessource r = *p.Base->XiRessource->Contenu(martin);
    r.Code = "MJ";
    r.Prenom = "jean-luc";
    r.NumeroCivilite = monsieur;
    r.Adresse = adresse;
    p.Base->XiRessource->ModifierArticle(martin, r);
    durand = p.P.Ressource(Professeur, "Durand");
    classe = p.P.Ressource(Classe, "3A");

    TypeEleve e;
    e.Nom = "Martin";
    e.Prenom = "Marie Claire";
    e.NumeroCivilite = madame;
    e.Adresse = adresse;
    eleve = p.Base->XiEleve->CreerArticle(e);
  }

  uint32_t Authentifiant(uint32_t AIndividu, TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre,
                         const std::string& ALogin) {
    TypeAuthentifiant a;
    a.NumeroIndividu = AIndividu;
    a.GenreConnexion = AConnexion;
    a.GenreAuthentifiant = AGenre;
    a.Login = TypeLoginChiffre::De(ALogin);
    return p.Base->XiAuthentifiant->CreerArticle(a);
  }

  TPlanningRequetes p;
  TypeAdresse adresse;
  uint32_t monsieur = 0, madame = 0, france = 0, lyon = 0, martin = 0, durand = 0, classe = 0, eleve = 0;
};

// The ten operations of the interface for each kind of person: who shows which civility, name and address.
TEST_F(TextesPersonnes, LettresAChaqueGenreDePersonne) {
  TypeResponsable responsable;
  responsable.Nom = "Petit";
  responsable.Prenoms = "Anne";
  responsable.NumeroCivilite = madame;
  responsable.Adresse = adresse;
  const uint32_t parent = p.Base->XiResponsable->CreerArticle(responsable);
  TypeEntreprise e;
  e.Nom = "Usine";
  e.Adresse = adresse;
  e.Responsable.Nom = "Leroy";
  e.Responsable.Prenoms = "Paul";
  e.Responsable.NumeroCivilite = monsieur;
  const uint32_t entreprise = p.Base->XiEntreprise->CreerArticle(e);
  TypeMaitreDeStage m;
  m.Nom = "Blanc";
  m.Prenoms = "Luc";
  m.NumeroEntreprise = entreprise;
  const uint32_t maitre = p.Base->XiMaitreDeStage->CreerArticle(m);
  TypePersonnel s;
  s.Nom = "Roux";
  s.Prenoms = "Léa";
  s.NumeroCivilite = madame;
  const uint32_t personnel = p.Base->XiPersonnel->CreerArticle(s);

  struct Cas {
    const IRequetesVisuIndividu* Visu;
    uint32_t Personne;
    const char* Civilite;
    const char* Nom4;  // format 4: civility, name, first name
    bool AvecAdresse;
  };
  const Cas cas[] = {
      {p.R.VisuProfesseur, martin, "M.", "M. Martin jean-luc", true},
      {p.R.VisuEleve, eleve, "Mme", "Mme Martin Marie Claire", true},
      {p.R.VisuResponsable, parent, "Mme", "Mme Petit Anne", true},
      {p.R.VisuEntreprise, entreprise, "M.", "M. Leroy Paul", true},
      {p.R.VisuMaitreDeStage, maitre, "", "Blanc Luc", true},        // the company's address
      {p.R.VisuPersonnel, personnel, "Mme", "Mme Roux Léa", false},  // staff have no address
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom4);
    const IRequetesVisuIndividu& v = *k.Visu;
    EXPECT_EQ(v.CivilitePersonne(k.Personne), k.Civilite);
    EXPECT_EQ(v.NomPersonneSelonFormat(k.Personne, 4), k.Nom4);
    EXPECT_EQ(v.Adresse1Personne(k.Personne), k.AvecAdresse ? "1 rue Haute" : "");
    EXPECT_EQ(v.Adresse2Personne(k.Personne), "");
    EXPECT_EQ(v.Adresse4Personne(k.Personne), k.AvecAdresse ? "Bâtiment C" : "");
    EXPECT_EQ(v.CodePostalPersonne(k.Personne), k.AvecAdresse ? "69001" : "");
    EXPECT_EQ(v.VillePersonne(k.Personne), k.AvecAdresse ? "Lyon" : "");
    EXPECT_EQ(v.PaysPersonne(k.Personne), k.AvecAdresse ? "France" : "");
    EXPECT_EQ(v.ComplementPersonne(k.Personne), "");
    // A missing person: every text empty.
    EXPECT_EQ(v.CivilitePersonne(k.Personne + 100), "");
    EXPECT_EQ(v.NomPersonneSelonFormat(k.Personne + 100, 0), "");
    EXPECT_EQ(v.VillePersonne(k.Personne + 100), "");
  }
  // Format 20 is a student's first first name only.
  EXPECT_EQ(p.R.VisuEleve->NomPersonneSelonFormat(eleve, 20), "Marie");
  EXPECT_EQ(p.R.VisuProfesseur->NomPersonneSelonFormat(martin, 20), "");
  EXPECT_EQ(p.R.VisuProfesseur->NomPersonneSelonFormat(martin, 5), "Martin J.");
  EXPECT_EQ(p.R.VisuProfesseur->NomPersonneSelonFormat(durand, 1), "Durand");
  // The display queries answer the interface by lookup too.
  const TRef<IRequetesVisuIndividu> parInterface =
      Supports<IRequetesVisuIndividu>(static_cast<IInterface*>(p.R.VisuResponsable));
  ASSERT_TRUE(parInterface);
  EXPECT_EQ(parInterface->NomPersonneSelonFormat(parent, 8), "A. Petit");
}

// A staff member standing for a user copy shows the user's civility and names; without the user, the copy's names.
TEST_F(TextesPersonnes, PersonnelDUnUtilisateur) {
  TBaseUTIEssai uti;
  TRequetesVisuPersonnel& visu = *p.R.VisuPersonnel;
  visu.BaseUtilisateurs = uti.Xi.get();
  TypeUtilisateur u;
  u.Civilite = "Dr";
  u.Nom = "Moreau";
  u.Prenom = "Yves";
  u.LoginUtilisateur = TypeLoginChiffre::De("moreau");
  const uint32_t moreau = uti.Utilisateurs()->CreerArticle(u);
  const uint32_t copie = p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, moreau, "Copie", "C", 0});
  const uint32_t orpheline = p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 0, "Seul", "S", 0});
  TypePersonnel s;
  s.Genre = GP_CopieUtilisateur;
  s.Nom = "Ignoré";
  s.NumeroCivilite = monsieur;
  s.NoTableExterne = copie;
  const uint32_t lie = p.Base->XiPersonnel->CreerArticle(s);
  s.Nom = "Ignoré aussi";
  s.NoTableExterne = orpheline;
  const uint32_t sansUtilisateur = p.Base->XiPersonnel->CreerArticle(s);
  EXPECT_EQ(visu.NomPersonneSelonFormat(lie, 4), "Dr Moreau Yves");
  EXPECT_EQ(visu.CivilitePersonne(lie), "Dr");
  EXPECT_EQ(visu.NomPersonneSelonFormat(sansUtilisateur, 4), "Seul S");
}

TEST_F(TextesPersonnes, StrProfesseur) {
  struct Cas {
    uint32_t Professeur;
    P Parametres;
    const char* Separateur;
    const char* Texte;
  };
  const Cas cas[] = {
      {martin, {PAI_Code, PAI_Nom}, " - ", "MJ - Martin"},
      {durand, {PAI_Code, PAI_Nom}, " - ", "Durand"},  // no code: the name alone
      {martin, {PAI_Civilite, PAI_Nom, PAI_Prenom}, " ", "M. Martin jean-luc"},
      {martin, {PAI_Nom, PAI_Prenom, PAI_EnMajuscule, PAI_InitialeDuPrenom}, " ", "MARTIN J.-L."},
      {martin, {PAI_Prenom}, " ", "jean-luc"},
      {durand, {PAI_Civilite, PAI_Nom}, " ", "Durand"},  // no civility: no space before the name
      {martin, {PAI_Code}, " - ", "MJ"},
      {martin, {}, " ", "Martin"},
      {durand, {PAI_Prenom}, " ", "Durand"},  // nothing shown: the name
      {durand, {PAI_Prenom, PAI_SansValeurParDefaut}, " ", ""},
      {martin + 100, {PAI_Nom}, " ", ""},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(p.R.VisuProfesseur->StrProfesseur(k.Professeur, k.Parametres, k.Separateur), k.Texte)
        << k.Professeur << " " << k.Parametres.Bits();
}

TEST_F(TextesPersonnes, StrEleve) {
  struct Cas {
    P Parametres;
    const char* Texte;
  };
  const Cas cas[] = {
      {{PAI_Nom}, "Martin "},  // one space whether or not a first name follows
      {{PAI_Civilite, PAI_Nom, PAI_Prenom}, "Mme Martin Marie Claire"},
      {{PAI_Nom, PAI_Prenom, PAI_EnMajuscule, PAI_InitialeDuPrenom}, "MARTIN M."},
      {{PAI_Prenom}, "Marie Claire"},
      {{PAI_Civilite}, "Mme  "},
      {{}, "Martin"},
      {{PAI_SansValeurParDefaut}, ""},
  };
  for (const Cas& k : cas) {
    std::string texte = "avant";
    EXPECT_TRUE(p.R.VisuEleve->StrEleve(eleve, k.Parametres, texte));
    EXPECT_EQ(texte, k.Texte) << k.Parametres.Bits();
  }
  std::string texte = "avant";
  EXPECT_FALSE(p.R.VisuEleve->StrEleve(eleve + 100, P{PAI_Nom}, texte));
  EXPECT_EQ(texte, "avant");  // a missing student leaves the text as it was
}

TEST_F(TextesPersonnes, DatesDEntreeEtDeSortie) {
  const uint32_t autre = p.P.Ressource(Classe, "3B");
  const uint32_t option = p.P.Ressource(Option, "Latin");
  p.P.Sejour(eleve, classe);
  p.P.Sejour(eleve, autre, EncoderDate(2026, 9, 14), EncoderDate(2027, 2, 5));
  TRequetesVisuEleve& v = *p.R.VisuEleve;
  EXPECT_EQ(v.DateEntreeEleve(eleve, classe), "Début d'année");
  EXPECT_EQ(v.DateSortieEleve(eleve, classe), "");
  EXPECT_EQ(v.DateEntreeEleve(eleve, autre), "14/09/2026");
  EXPECT_EQ(v.DateSortieEleve(eleve, autre), "05/02/2027");
  EXPECT_EQ(v.DateEntreeEleve(eleve, option), "");  // no stay
  EXPECT_EQ(v.DateSortieEleve(eleve + 100, autre), "");
}

TEST_F(TextesPersonnes, Identifiants) {
  Authentifiant(martin, GConnex_Professeur, GAut_CAS, "jl.martin");
  Authentifiant(martin, GConnex_Professeur, GAut_Net, "MARTINJ");
  Authentifiant(eleve, GConnex_Eleve, GAut_Net, "mmartin");
  EXPECT_EQ(p.R.VisuProfesseur->IdentifiantCASProfesseur(martin), "jl.martin");
  EXPECT_EQ(p.R.VisuProfesseur->IdentifiantConnexionProfesseur(martin), "MARTINJ");
  EXPECT_EQ(p.R.VisuProfesseur->IdentifiantConnexionProfesseur(durand), "");
  EXPECT_EQ(p.R.VisuEleve->IdentifiantConnexionEleve(eleve), "mmartin");
  EXPECT_EQ(p.R.VisuEleve->IdentifiantCASEleve(eleve), "");
}

TEST_F(TextesPersonnes, TrierProfesseurs) {
  const uint32_t albert = p.P.Ressource(Professeur, "Albert");
  TypeRessource r = *p.Base->XiRessource->Contenu(albert);
  r.Code = "ZZ";
  p.Base->XiRessource->ModifierArticle(albert, r);
  r = *p.Base->XiRessource->Contenu(durand);
  r.Code = "AA";
  p.Base->XiRessource->ModifierArticle(durand, r);
  const std::vector<uint32_t> profs = {martin, albert, durand, martin + 100};
  EXPECT_EQ(p.R.VisuProfesseur->TrierProfesseurs(profs, 0), (std::vector<uint32_t>{albert, durand, martin}));
  EXPECT_EQ(p.R.VisuProfesseur->TrierProfesseurs(profs, 2), (std::vector<uint32_t>{durand, martin, albert}));
}

}  // namespace
}  // namespace korvo::tests
