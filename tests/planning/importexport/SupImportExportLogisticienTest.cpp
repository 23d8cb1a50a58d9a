#include "planning/importexport/SupImportExportLogisticien.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PlanningImportExportEssai.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesPersonnel.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/AccesServicesZK.h"

namespace korvo::tests {
namespace {

using TTuples = std::vector<std::map<std::string, std::string>>;

class ImportExportLogisticien : public PlanningServi {
 protected:
  TResultatImport Importer(const std::vector<std::string>& AChamps,
                           const std::vector<std::vector<std::string>>& ALignes, bool ASimulation = false) {
    TImportLogisticien import;
    return ImporterTexte(import, AChamps, ALignes, ASimulation);
  }
  TTuples Exporter() {
    TExportLogisticien exporte;
    TCibleEssai cible;
    return ExporterTout(exporte, cible);
  }
  uint32_t Appariteur(const std::string& ANom, const std::string& APrenom, const std::string& ACAS = {}) {
    return Ligne([&] {
      uint32_t n = 0;
      PersonnelCreer(ANom, APrenom, n);
      if (n && !ACAS.empty()) PersonnelModifierIdentifiantCAS(n, TypeLoginChiffre::De(ACAS));
      return n;
    });
  }
  std::vector<uint32_t> Personnes(const std::string& ANom) const {
    std::vector<uint32_t> r;
    for (uint32_t n : Xi->XiPersonnel->Numeros().Items())
      if (Xi->XiPersonnel->Contenu(n)->Nom == ANom) r.push_back(n);
    return r;
  }
  std::string CAS(uint32_t APersonne) const {
    const uint32_t a = RequetesZK(*Xi)->Personnel->AuthentifiantCASDePersonnel(APersonne);
    return a ? Xi->XiAuthentifiant->Contenu(a)->Login.ValeurEnClair() : std::string();
  }
  const TypePersonnel& Personne(uint32_t ANumero) const { return *Xi->XiPersonnel->Contenu(ANumero); }
};

// A CAS identifier held by a person named differently (case ignored) gives way to the name and first name.
TEST_F(ImportExportLogisticien, CASDUnAutreNom) {
  const uint32_t dupont = Appariteur("Dupont", "Jean", "cas-jd");
  const uint32_t martin = Appariteur("Martin", "Paul");
  TResultatImport r = Importer({"CAS", "NOM", "PRENOM", "EMAIL"}, {{"cas-jd", "Martin", "Paul", "pm@x.fr"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(Personne(dupont).Email, "");
  EXPECT_EQ(Personne(martin).Email, "pm@x.fr");
  EXPECT_EQ(CAS(dupont), "cas-jd");
  // Same name in another case: the CAS holder is taken.
  r = Importer({"CAS", "NOM", "PRENOM", "EMAIL"}, {{"cas-jd", "DUPONT", "jean", "jd@x.fr"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(Personne(dupont).Email, "jd@x.fr");
  EXPECT_NE(r.Rapport.find("Un appariteur a été modifié"), std::string::npos) << r.Rapport;
}

// A NewCAS held by another person leaves the person's own and counts "ErrIdCAS"; a free one replaces it.
TEST_F(ImportExportLogisticien, NouveauCASDejaPris) {
  const uint32_t a = Appariteur("Leroy", "Ana", "cas-a");
  Appariteur("Petit", "Luc", "cas-b");
  TResultatImport r = Importer({"CAS", "NewCAS"}, {{"cas-a", "cas-b"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(CAS(a), "cas-a");
  EXPECT_NE(r.Rapport.find("Une erreur en modification : Id CAS existe déjà"), std::string::npos) << r.Rapport;
  r = Importer({"CAS", "NewCAS"}, {{"cas-a", "cas-c"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(CAS(a), "cas-c");
  EXPECT_NE(r.Rapport.find("Un appariteur a été modifié"), std::string::npos) << r.Rapport;
}

// The password is compared through its stored form, given sealed and never kept in the reversible form; the same line
// again counts nothing; a password shorter than the minimum refuses the line.
TEST_F(ImportExportLogisticien, MotDePasseEtConnexion) {
  const uint32_t a = Appariteur("Leroy", "Ana");
  const std::vector<std::string> champs = {"NOM", "PRENOM", "IdCnx", "MDP"};
  TResultatImport r = Importer(champs, {{"Leroy", "Ana", "aleroy", "secret12"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_NE(r.Rapport.find("Un appariteur a été modifié"), std::string::npos) << r.Rapport;
  const uint32_t n = RequetesZK(*Xi)->Personnel->ChercherAuthentifiants(a);
  ASSERT_NE(n, 0u);
  const TypeAuthentifiant avant = *Xi->XiAuthentifiant->Contenu(n);
  EXPECT_EQ(avant.Login.ValeurEnClair(), "aleroy");
  EXPECT_TRUE(avant.MotDePasse.Verifier("secret12"));
  EXPECT_FALSE(avant.MotDePasse.Verifier("secret13"));
  EXPECT_NE(avant.MotDePasse.Forme(), FMP_Reversible);
  r = Importer(champs, {{"Leroy", "Ana", "aleroy", "secret12"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(r.Rapport.find("appariteur"), std::string::npos) << r.Rapport;
  EXPECT_TRUE(*Xi->XiAuthentifiant->Contenu(n) == avant);
  EXPECT_EQ(Importer(champs, {{"Leroy", "Ana", "aleroy", "court"}}).Acceptees, 0);
  EXPECT_TRUE(Xi->XiAuthentifiant->Contenu(n)->MotDePasse.Verifier("secret12"));
}

// "<B1>B101" creates the group when needed and puts the room in it; the person gets the rooms in order.
TEST_F(ImportExportLogisticien, SallesAvecGroupe) {
  const uint32_t a = Appariteur("Leroy", "Ana");
  const TResultatImport r = Importer({"NOM", "PRENOM", "Salles"}, {{"Leroy", "Ana", "<B1>B101; Gymnase"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_NE(r.Rapport.find("Un groupe de salles a été ajouté"), std::string::npos) << r.Rapport;
  const std::vector<uint32_t> salles = Xi->XiRelationLogisticienSalle->ListeSallesDeLogisticien(a);
  ASSERT_EQ(salles.size(), 2u);
  std::vector<std::string> noms;
  for (uint32_t s : salles) noms.push_back(Xi->XiRessource->Contenu(s)->Nom);
  EXPECT_NE(std::find(noms.begin(), noms.end(), "B101"), noms.end());
  EXPECT_NE(std::find(noms.begin(), noms.end(), "Gymnase"), noms.end());
  uint32_t groupe = 0;
  for (uint32_t n : Xi->XiRessource->ChercherParGenre(korvo::Salle))
    if (Xi->XiRessource->Contenu(n)->Nom == "B1") groupe = n;
  ASSERT_NE(groupe, 0u);
  const auto contenues = RequetesZK(*Xi)->Salles->ListeSallesDeSalleMultiple(groupe);
  ASSERT_EQ(contenues.size(), 1u);
  EXPECT_EQ(Xi->XiRessource->Contenu(contenues.front())->Nom, "B101");
  // Exported as read.
  const TTuples tuples = Exporter();
  ASSERT_EQ(tuples.size(), 1u);
  EXPECT_NE(tuples[0].at("Salles").find("<B1>B101"), std::string::npos) << tuples[0].at("Salles");
}

// The staff record of a user copy is never taken, by name or by CAS identifier: a logistician of its name would
// repeat the unique name, so the line is refused, and the record keeps its data and identifiers.
TEST_F(ImportExportLogisticien, CopieUtilisateurJamaisModifiee) {
  const uint32_t copie = Ligne([&] {
    TypePersonnel p;
    Xi->XiPersonnel->InitialiserArticle(p);
    p.Genre = GP_CopieUtilisateur;
    p.Nom = "Bernard";
    p.Prenoms = "Lise";
    p.Email = "lise@ecole.fr";
    return Xi->XiPersonnel->CreerArticle(p);
  });
  ASSERT_NE(copie, 0u);
  ASSERT_TRUE(Ligne([&] { return PersonnelModifierIdentifiantCAS(copie, TypeLoginChiffre::De("cas-copie")); }));
  ASSERT_EQ(CAS(copie), "cas-copie");
  const TypePersonnel avant = Personne(copie);
  // Neither by name nor by its CAS identifier.
  TResultatImport r =
      Importer({"NOM", "PRENOM", "EMAIL", "CAS", "IdCnx"}, {{"Bernard", "Lise", "autre@x.fr", "cas-l", "lbernard"}});
  EXPECT_EQ(r.Acceptees, 0) << r.Rapport;
  r = Importer({"CAS", "NewCAS", "EMAIL"}, {{"cas-copie", "cas-x", "autre@x.fr"}});
  EXPECT_EQ(r.Acceptees, 0) << r.Rapport;
  EXPECT_EQ(CAS(copie), "cas-copie");
  EXPECT_TRUE(Personne(copie) == avant) << r.Rapport;
  for (uint32_t n : Personnes("Bernard"))
    if (n != copie) EXPECT_EQ(Personne(n).Genre, GP_Appariteur);
}

// The name index keeps a name and first names once, so the one appariteur of that name is taken and updated.
TEST_F(ImportExportLogisticien, HomonymeUniqueMisAJour) {
  const uint32_t roux = Appariteur("Roux", "Eva");
  EXPECT_FALSE(Ligne([&] {
    uint32_t n = 0;
    return PersonnelCreer("Roux", "Eva", n);
  }));
  const TResultatImport r = Importer({"NOM", "PRENOM", "FIXE"}, {{"Roux", "Eva", "0102030405"}});
  EXPECT_EQ(r.Acceptees, 1) << r.Rapport;
  ASSERT_EQ(Personnes("Roux"), std::vector<uint32_t>{roux});
  EXPECT_EQ(Personne(roux).TelephoneFixe, "0102030405");
  EXPECT_NE(r.Rapport.find("Un appariteur a été modifié"), std::string::npos) << r.Rapport;
}

}  // namespace
}  // namespace korvo::tests
