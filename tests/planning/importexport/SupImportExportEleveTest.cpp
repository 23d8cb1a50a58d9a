#include "planning/importexport/SupImportExportEleve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"
#include "PlanningImportExportEssai.h"
#include "planning/importexport/SupImportExportOptionsZK.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesVisuEleve.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/AccesServicesZK.h"

namespace korvo::tests {
namespace {

using TTuples = std::vector<std::map<std::string, std::string>>;

class ImportExportEleve : public PlanningServi {
 protected:
  TResultatImport Importer(const std::vector<std::string>& AChamps,
                           const std::vector<std::vector<std::string>>& ALignes, bool ADetruire = false) {
    TImportEleve import;
    TOptionsFormatImportZK options;
    options.DetruireAffectationEtudiant = ADetruire;
    import.PreparerImport(options);
    return ImporterTexte(import, AChamps, ALignes);
  }
  TTuples Exporter(TCibleEssai& ACible) {
    TExportEleve exporte;
    return ExporterTout(exporte, ACible);
  }
  std::vector<uint32_t> Eleves() const { return Xi->XiEleve->Numeros().Items(); }
  uint32_t ParNom(const std::string& ANom, const std::string& APrenom = {}) const {
    for (uint32_t n : Eleves())
      if (Eleve(n).Nom == ANom && (APrenom.empty() || Eleve(n).Prenom == APrenom)) return n;
    return 0;
  }
  const TypeEleve& Eleve(uint32_t ANumero) const { return *Xi->XiEleve->Contenu(ANumero); }
  std::string CAS(uint32_t AEleve) const { return RequetesZK(*Xi)->VisuEleve->IdentifiantCASEleve(AEleve); }
  // The resources of the student's relations, by name, with their entry dates.
  std::map<std::string, double> Promotions(uint32_t AEleve) const {
    std::map<std::string, double> promos;
    for (uint32_t r : Xi->XiRelationRessourceEleve->ListeRelationsDeEleve(AEleve)) {
      const TypeRelationRessourceEleve& rel = *Xi->XiRelationRessourceEleve->Contenu(r);
      promos[Xi->XiRessource->Contenu(rel.NumeroRessource)->Nom] = rel.DateEntree.Valeur();
    }
    return promos;
  }
  std::vector<uint32_t> Relations(uint32_t AEleve) const {
    TypeRelationEleveResponsable cle;
    cle.NumeroEleve = AEleve;
    return Xi->XiRelationEleveResponsable->IndexEleveResponsable->NumerosDeCle(cle, 1).Items();
  }
  // A guardian made and linked to the student at that rank (the service knows ranks 1 and 2; a base read from older
  // data may hold more, written here into the table).
  uint32_t Lier(uint32_t AEleve, const std::string& ANom, const std::string& APrenom, uint32_t ANiveau) {
    return Ligne([&] {
      TypeResponsable r;
      r.Nom = ANom;
      r.Prenoms = APrenom;
      const uint32_t n = ResponsableCreer(r);
      TypeRelationEleveResponsable rel;
      rel.NumeroEleve = AEleve;
      rel.NumeroResponsable = n;
      rel.Niveau = ANiveau;
      uint32_t cree = 0;
      if (ANiveau <= 2)
        EXPECT_TRUE(RelationEleveResponsableCreer(rel, cree));
      else
        EXPECT_NE(Xi->XiRelationEleveResponsable->CreerArticle(rel), 0u);
      return n;
    });
  }
  // A date of the planning year, ADays after its first date.
  std::string DateAnnee(int32_t AJours) const {
    return DateEnTexte(TDateTime(Xi->ParametresTemps->GetPremiereDate().Valeur() + AJours));
  }
  static bool Contient(const std::string& ARapport, const std::string& ATexte) {
    return ARapport.find(ATexte) != std::string::npos;
  }
};

// The finding rules: by CAS identifier (a different UID refuses the line, also when the stored student has none), by
// UID, and by name, first name and birth date in the five cases of the name lookup.
TEST_F(ImportExportEleve, TrouverParCASUIDOuNom) {
  ASSERT_EQ(
      Importer({"NOM", "PRENOM", "UID", "CAS", "DATEDENAIS"}, {{"MARTIN", "Paul", "UID-P", "cas.paul", "01/02/2010"},
                                                               {"DURAND", "Anne", "", "cas.anne", ""},
                                                               {"PETIT", "", "", "", "03/04/2011"},
                                                               {"ROUX", "", "", "", ""},
                                                               {"LEROY", "Eve", "", "", ""}})
          .Acceptees,
      5);
  const uint32_t paul = ParNom("MARTIN"), anne = ParNom("DURAND");
  ASSERT_NE(paul, 0u);
  EXPECT_EQ(Eleve(paul).Identifiant, "UID-P");
  EXPECT_EQ(CAS(paul), "cas.paul");
  EXPECT_EQ(CAS(anne), "cas.anne");
  EXPECT_TRUE(Eleve(anne).Identifiant.empty());
  const size_t nombre = Eleves().size();
  struct Cas {
    const char* Titre;
    std::vector<std::string> Ligne;  // NOM, PRENOM, UID, CAS, DATEDENAIS
    bool Acceptee;
    std::string Nom;  // the student the line reaches (its new name), empty for a new one
    bool Cree;
    bool Homonyme;
  };
  const Cas cas[] = {
      {"CAS et autre UID", {"MARTIN", "Paul", "UID-X", "cas.paul", ""}, false, "", false, false},
      {"CAS et UID d'un étudiant sans UID", {"DURAND", "Anne", "UID-Y", "cas.anne", ""}, false, "", false, false},
      {"CAS et son UID", {"MARTIN", "Paul", "UID-P", "cas.paul", ""}, true, "MARTIN", false, false},
      {"UID seul", {"", "", "UID-P", "", ""}, true, "MARTIN", false, false},
      {"nom, aucun prénom ni date", {"ROUX", "", "", "", ""}, true, "ROUX", false, false},
      {"nom et date, l'homonyme seul a une autre date",
       {"PETIT", "", "", "", "05/06/2012"},
       true,
       "PETIT",
       false,
       false},
      {"nom et prénom, l'homonyme seul a ce prénom", {"LEROY", "Eve", "", "", ""}, true, "LEROY", false, false},
      {"nom, prénom et date, l'homonyme seul daté sans prénom",
       {"PETIT", "Luc", "", "", "07/08/2010"},
       true,
       "PETIT",
       false,
       false},
      {"nom nouveau", {"BLANC", "Zoé", "", "", ""}, true, "", true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Titre);
    const TResultatImport r = Importer({"NOM", "PRENOM", "UID", "CAS", "DATEDENAIS"}, {c.Ligne});
    EXPECT_EQ(r.Acceptees, c.Acceptee ? 1 : 0) << r.Rapport;
    if (!c.Acceptee) {
      ASSERT_FALSE(r.Codes.empty());
      EXPECT_EQ(r.Codes.front(), CVIE_EleveIntrouvable);
    }
    EXPECT_EQ(Contient(r.Rapport, "Un étudiant a été ajouté"), c.Cree) << r.Rapport;
    EXPECT_EQ(Contient(r.Rapport, "homonyme"), c.Homonyme) << r.Rapport;
  }
  EXPECT_EQ(Eleves().size(), nombre + 1);
  // PETIT was given its first name.
  EXPECT_EQ(Eleve(ParNom("PETIT")).Prenom, "Luc");
}

// Name and birth date without first name: the one namesake with another birth date is taken; one without a birth
// date is not, and a namesake is created. Names are compared in capitals.
TEST_F(ImportExportEleve, NomEtDateSansPrenom) {
  ASSERT_EQ(
      Importer({"NOM", "PRENOM", "DATEDENAIS"}, {{"GARNIER", "Léa", "01/01/2010"}, {"FAURE", "Tom", ""}}).Acceptees, 2);
  const size_t nombre = Eleves().size();
  TResultatImport r = Importer({"NOM", "DATEDENAIS"}, {{"garnier", "02/02/2011"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(Eleves().size(), nombre);
  r = Importer({"NOM", "DATEDENAIS"}, {{"FAURE", "02/02/2011"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(Eleves().size(), nombre + 1);
  EXPECT_TRUE(Contient(r.Rapport, "Un étudiant homonyme a été créé")) << r.Rapport;
}

// A national number held by another student counts "Mauvais NNI" and refuses the line: its earlier changes are
// undone, the count stays.
TEST_F(ImportExportEleve, NumeroNationalDejaPris) {
  ASSERT_EQ(Importer({"NOM", "PRENOM", "NUMERONATI"}, {{"BRUN", "Ana", "NNI-1"}, {"NOIR", "Ugo", ""}}).Acceptees, 2);
  const uint32_t noir = ParNom("NOIR");
  // The new UID comes before the national number: it is undone with the line.
  const TResultatImport r = Importer({"NOM", "PRENOM", "NEW_UID", "NUMERONATI"}, {{"NOIR", "Ugo", "UID-N", "NNI-1"}});
  EXPECT_EQ(r.Acceptees, 0);
  ASSERT_FALSE(r.Codes.empty());
  EXPECT_EQ(r.Codes.front(), CVIE_NumeroNationalDejaAttribue);
  EXPECT_TRUE(Contient(r.Rapport, "Un numéro national a été ignoré car il existe déjà")) << r.Rapport;
  EXPECT_TRUE(Eleve(noir).NumeroNational.empty());
  EXPECT_TRUE(Eleve(noir).Identifiant.empty());
}

// A change the student service refuses (a user who may only consult) refuses the line with 181; the line's changes
// are undone.
TEST_F(ImportExportEleve, ModificationRefuseeParLeService) {
  ASSERT_EQ(Importer({"NOM", "PRENOM"}, {{"GILLES", "Rose"}}).Acceptees, 1);
  const uint32_t rose = ParNom("GILLES");
  TImportEleve import;
  Connecter(UtilisateurTousDroits(GA_Consult));
  const TResultatImport r =
      ImporterTexte(import, {"NOM", "PRENOM", "EMAIL", "CURSUS"}, {{"GILLES", "Rose", "r@x.fr", "BAC"}});
  Connecter(0);
  EXPECT_EQ(r.Acceptees, 0);
  ASSERT_FALSE(r.Codes.empty());
  EXPECT_EQ(r.Codes.front(), CVIE_EleveNonModifie);
  EXPECT_TRUE(Eleve(rose).Email.empty());
  EXPECT_TRUE(Eleve(rose).InfoAnnee.Cursus.empty());
}

// Identifiers, CAS identifiers, logins and passwords are set for an administrator only; a new CAS identifier held by
// another student leaves the student its own and counts "ErrIdCAS".
TEST_F(ImportExportEleve, IdentifiantsReservesEtCASDejaPris) {
  ASSERT_EQ(Importer({"NOM", "PRENOM", "CAS"}, {{"HUET", "Max", "cas.max"}, {"VIDAL", "Noa", "cas.noa"}}).Acceptees, 2);
  const uint32_t max = ParNom("HUET");
  TResultatImport r = Importer({"NOM", "PRENOM", "NEW_CAS"}, {{"HUET", "Max", "cas.noa"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(CAS(max), "cas.max");
  EXPECT_TRUE(Contient(r.Rapport, "Une erreur en modification : Id CAS existe déjà")) << r.Rapport;
  r = Importer({"NOM", "PRENOM", "NEW_CAS"}, {{"HUET", "Max", "cas.max2"}});
  EXPECT_EQ(CAS(max), "cas.max2");
  EXPECT_TRUE(Contient(r.Rapport, "Une modification a été réalisée sur un étudiant")) << r.Rapport;

  // Declared for the administrator, run for a user who only has the rights to change.
  TImportEleve import;
  Connecter(UtilisateurTousDroits(GA_Modif));
  r = ImporterTexte(import, {"NOM", "PRENOM", "NEW_UID", "NEW_CAS", "EMAIL"},
                    {{"HUET", "Max", "UID-M", "cas.m3", "m@x.fr"}});
  Connecter(0);
  EXPECT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_TRUE(Eleve(max).Identifiant.empty());
  EXPECT_EQ(CAS(max), "cas.max2");
  EXPECT_EQ(Eleve(max).Email, "m@x.fr");
}

// Password: stored never reversible, verified through the credential; the same line again changes nothing.
TEST_F(ImportExportEleve, MotDePasse) {
  const std::vector<std::string> champs = {"NOM", "PRENOM", "IDCNX", "MDP"};
  TResultatImport r = Importer(champs, {{"HUET", "Max", "mhuet", "secret12"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  const uint32_t max = ParNom("HUET");
  const uint32_t n = RequetesZK(*Xi)->Eleves->ChercherAuthentifiants(max);
  ASSERT_NE(n, 0u);
  const TypeAuthentifiant& a = *Xi->XiAuthentifiant->Contenu(n);
  EXPECT_NE(a.MotDePasse.Forme(), FMP_Reversible);
  EXPECT_TRUE(a.MotDePasse.Verifier("secret12"));
  EXPECT_FALSE(a.MotDePasse.Verifier("secret13"));
  const TypeAuthentifiant avant = a;
  r = Importer(champs, {{"HUET", "Max", "mhuet", "secret12"}});
  EXPECT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(*Xi->XiAuthentifiant->Contenu(n), avant);
}

// Promotions: entry dates position by position (a missing one or one outside the year gives 0); with the option that
// removes assignments first, a student in two promotions re-imported with one is left in that one only.
TEST_F(ImportExportEleve, PromotionsEtDates) {
  const std::string entree = DateAnnee(10);
  TResultatImport r = Importer({"NOM", "PRENOM", "PROMOTION", "DtINPROMO"},
                               {{"COLIN", "Ines", "BTS1" + ParametresFormatChamps().SeparateurListe + "BTS2", entree}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  const uint32_t ines = ParNom("COLIN");
  std::map<std::string, double> promos = Promotions(ines);
  ASSERT_EQ(promos.size(), 2u);
  EXPECT_EQ(promos["BTS1"], Xi->ParametresTemps->GetPremiereDate().Valeur() + 10);
  EXPECT_EQ(promos["BTS2"], 0);

  r = Importer({"NOM", "PRENOM", "PROMOTION", "DtINPROMO"}, {{"MOREL", "Jade", "BTS1", DateAnnee(-30)}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(Promotions(ParNom("MOREL"))["BTS1"], 0);

  // Without the option, a new promotion is added; with it, the student keeps only the one named.
  ASSERT_EQ(Importer({"NOM", "PRENOM", "PROMOTION"}, {{"COLIN", "Ines", "BTS2"}}).Acceptees, 1);
  EXPECT_EQ(Promotions(ines).size(), 2u);
  r = Importer({"NOM", "PRENOM", "PROMOTION"}, {{"COLIN", "Ines", "BTS2"}}, true);
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  promos = Promotions(ines);
  ASSERT_EQ(promos.size(), 1u);
  EXPECT_EQ(promos.count("BTS2"), 1u);
}

// Guardians: a new one beside a single relation of rank 1 gets rank 2; a third name for a student with two is
// ignored ("RespIgnore"); several namesakes give a new guardian ("RespHomonyme"); the filled columns are copied when
// one differs, the Booleans only when mapped.
TEST_F(ImportExportEleve, Responsables) {
  const std::vector<std::string> champs = {"NOM", "PRENOM", "R1_Nom", "R1_Prenom", "R1_Fixe"};
  TResultatImport r = Importer(champs, {{"SIMON", "Léo", "SIMON", "Marc", "0102030405"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_TRUE(Contient(r.Rapport, "Un parent a été ajouté")) << r.Rapport;
  const uint32_t leo = ParNom("SIMON");
  std::vector<uint32_t> rel = Relations(leo);
  ASSERT_EQ(rel.size(), 1u);
  EXPECT_EQ(Xi->XiRelationEleveResponsable->Contenu(rel[0])->Niveau, 1u);
  const uint32_t marc = Xi->XiRelationEleveResponsable->Contenu(rel[0])->NumeroResponsable;
  EXPECT_EQ(Xi->XiResponsable->Contenu(marc)->TelephoneFixe, "0102030405");

  // Second guardian: rank 2. SMS not mapped leaves it as it is.
  Ligne([&] {
    TypeResponsable m = *Xi->XiResponsable->Contenu(marc);
    m.SMSAutorise = true;
    return ResponsableRemplacer(marc, m);
  });
  r = Importer({"NOM", "PRENOM", "R1_Nom", "R1_Prenom", "R2_Nom", "R2_Prenom"},
               {{"SIMON", "Léo", "SIMON", "Marc", "SIMON", "Julie"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  rel = Relations(leo);
  ASSERT_EQ(rel.size(), 2u);
  std::vector<uint32_t> niveaux;
  for (uint32_t n : rel) niveaux.push_back(Xi->XiRelationEleveResponsable->Contenu(n)->Niveau);
  std::sort(niveaux.begin(), niveaux.end());
  EXPECT_EQ(niveaux, (std::vector<uint32_t>{1, 2}));
  EXPECT_TRUE(Xi->XiResponsable->Contenu(marc)->SMSAutorise);
  EXPECT_FALSE(Contient(r.Rapport, "parent a été modifié")) << r.Rapport;

  // Mapped, the Boolean is copied and the guardian counted changed.
  r = Importer({"NOM", "PRENOM", "R1_Nom", "R1_Prenom", "R1_SMS"}, {{"SIMON", "Léo", "SIMON", "Marc", "Non"}});
  EXPECT_FALSE(Xi->XiResponsable->Contenu(marc)->SMSAutorise);
  EXPECT_TRUE(Contient(r.Rapport, "Un parent a été modifié")) << r.Rapport;

  // A third name: ignored, nothing created.
  const size_t responsables = Xi->XiResponsable->Numeros().Items().size();
  r = Importer({"NOM", "PRENOM", "R1_Nom", "R1_Prenom"}, {{"SIMON", "Léo", "DUPUIS", "Paul"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_TRUE(Contient(r.Rapport, "Un parent a été ignoré")) << r.Rapport;
  EXPECT_EQ(Xi->XiResponsable->Numeros().Items().size(), responsables);
  EXPECT_EQ(Relations(leo).size(), 2u);

  // Two namesake guardians: a third one is made for the new student.
  ASSERT_EQ(Importer({"NOM", "PRENOM"}, {{"THOMAS", "Rémi"}}).Acceptees, 1);
  const uint32_t remi = ParNom("THOMAS");
  Ligne([&] {
    for (const char* adresse : {"1 rue A", "2 rue B"}) {
      TypeResponsable t;
      t.Nom = "THOMAS";
      t.Prenoms = "Luc";
      t.Adresse.Adresse1 = adresse;
      ResponsableCreer(t);
    }
    return 0;
  });
  r = Importer({"NOM", "PRENOM", "R1_Nom", "R1_Prenom", "R1_AD1"}, {{"THOMAS", "Rémi", "THOMAS", "Luc", "3 rue C"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_TRUE(Contient(r.Rapport, "Un parent homonyme a été ajouté")) << r.Rapport;
  rel = Relations(remi);
  ASSERT_EQ(rel.size(), 1u);
  const TypeResponsable& luc =
      *Xi->XiResponsable->Contenu(Xi->XiRelationEleveResponsable->Contenu(rel[0])->NumeroResponsable);
  EXPECT_EQ(luc.Adresse.Adresse1, "3 rue C");
}

// Export: the first two guardians by guardian number, empty columns and false Booleans without any; one line per
// family with families one per line.
TEST_F(ImportExportEleve, ExportResponsablesEtFamilles) {
  ASSERT_EQ(Importer({"NOM", "PRENOM", "FAMILLE"}, {{"ROY", "Al", "<Sport>Foot"},
                                                    {"ROY", "Al", "<Langue>Italien"},
                                                    {"ROY", "Al", "<Option>Latin"},
                                                    {"SEUL", "Bo", ""}})
                .Acceptees,
            4);
  const uint32_t al = ParNom("ROY");
  const uint32_t r1 = Lier(al, "ROY", "Un", 3);
  const uint32_t r2 = Lier(al, "ROY", "Deux", 1);
  const uint32_t r3 = Lier(al, "ROY", "Trois", 2);
  std::vector<uint32_t> ordre = {r1, r2, r3};
  std::sort(ordre.begin(), ordre.end());
  TCibleEssai cible;
  const TTuples tuples = Exporter(cible);
  ASSERT_EQ(tuples.size(), Eleves().size());
  for (const auto& t : tuples) {
    if (t.at("NOM") == "ROY") {
      EXPECT_EQ(t.at("R1_Prenom"), Xi->XiResponsable->Contenu(ordre[0])->Prenoms);
      EXPECT_EQ(t.at("R2_Prenom"), Xi->XiResponsable->Contenu(ordre[1])->Prenoms);
    } else {
      EXPECT_EQ(t.at("R1_Nom"), "");
      EXPECT_EQ(t.at("R2_Ville"), "");
      EXPECT_EQ(t.at("R1_SMS"), t.at("R2_Courrier"));
      EXPECT_NE(t.at("R1_SMS"), "");
    }
  }
  const auto booleen = [&](const std::string& ANom) {
    for (const auto& t : tuples)
      if (t.at("NOM") == "SEUL") return t.at(ANom);
    return std::string();
  };
  EXPECT_EQ(booleen("R1_SMS"), booleen("REDOUBLANT"));

  TExportEleve exporte;
  TCibleEssai parLigne;
  parLigne.Options.OptionListe = TypeFormatExportListe::tfelUneParLigne;
  std::vector<std::string> numeros;
  for (const auto& t : ExporterTout(exporte, parLigne)) numeros.push_back(t.at("NUMERO"));
  const auto& liste = exporte.ListeEtudiants();
  const std::string rang = std::to_string(std::find(liste.begin(), liste.end(), al) - liste.begin() + 1);
  const std::string rangSeul =
      std::to_string(std::find(liste.begin(), liste.end(), ParNom("SEUL")) - liste.begin() + 1);
  std::vector<std::string> lignesAl, lignesSeul;
  for (const std::string& n : numeros) {
    if (n.substr(0, n.find('.')) == rang) lignesAl.push_back(n);
    if (n.substr(0, n.find('.')) == rangSeul) lignesSeul.push_back(n);
  }
  EXPECT_EQ(lignesAl, (std::vector<std::string>{rang + ".001", rang + ".002", rang + ".003"}));
  EXPECT_EQ(lignesSeul, (std::vector<std::string>{rangSeul + ".001"}));
}

// The provinces are columns of the Italian edition only.
TEST_F(ImportExportEleve, ProvincesEnEditionItalienne) {
  const TypePaysDistribution pays = GetPaysEdition();
  for (const TypePaysDistribution edition : {TypePaysDistribution::ITALIE, TypePaysDistribution::FRANCE}) {
    SetPaysEdition(edition);
    const bool italie = edition == TypePaysDistribution::ITALIE;
    TExportEleve exporte;
    TImportEleve import;
    EXPECT_EQ(exporte.GetChampParNomRef("PROVINCE") != nullptr, italie);
    EXPECT_EQ(exporte.GetChampParNomRef("R1_Province") != nullptr, italie);
    EXPECT_EQ(import.ChercherChampParNomRef("PROVINCE") != nullptr, italie);
    EXPECT_EQ(import.ChercherChampParNomRef("R2_Province") != nullptr, italie);
  }
  SetPaysEdition(pays);
}

TEST_F(ImportExportEleve, SelectionDonneeEtSimulation) {
  ASSERT_EQ(Importer({"NOM"}, {{"A"}, {"B"}, {"C"}}).Acceptees, 3);
  TExportEleve exporte;
  exporte.SetListeEtudiants({ParNom("C"), ParNom("A")});
  TCibleEssai cible;
  const TTuples tuples = ExporterTout(exporte, cible);
  ASSERT_EQ(tuples.size(), 2u);
  EXPECT_EQ(tuples[0].at("NOM"), "C");
  EXPECT_EQ(tuples[1].at("NOM"), "A");
  TImportEleve import;
  const size_t nombre = Eleves().size();
  EXPECT_EQ(ImporterTexte(import, {"NOM"}, {{"D"}}, true).Acceptees, 1);
  EXPECT_EQ(Eleves().size(), nombre);
}

// Export column -> import field of the round trip.
const std::pair<const char*, const char*> kColonnesAllerRetour[] = {
    {"NOM", "NOM"},
    {"PRENOM", "PRENOM"},
    {"UID", "UID"},
    {"CAS", "CAS"},
    {"Civ", "CIV"},
    {"NOMJF", "NOMJF"},
    {"DATEDENAIS", "DATEDENAIS"},
    {"LIEUNAISS", "LIEUNAISS"},
    {"NATIONALIT", "NATIONALIT"},
    {"SEXE", "SEXE"},
    {"EMAIL", "EMAIL"},
    {"ADRESSE1", "ADRESSE1"},
    {"ADRESSE2", "ADRESSE2"},
    {"ADRESSE3", "ADRESSE3"},
    {"ADRESSE4", "ADRESSE4"},
    {"CP", "CP"},
    {"VILLE", "VILLE"},
    {"PROVINCE", "PROVINCE"},
    {"PAYS", "PAYS"},
    {"FIXE", "FIXE"},
    {"PORTABLE", "PORTABLE"},
    {"AvecSMS", "AvecSMS"},
    {"NUMERONATI", "NUMERONATI"},
    {"NOMO_DIP", "PROMOTION"},
    {"UID_DIP", "ID_EXT_PRO"},
    {"Code_DIP", "CODEPROMO"},
    {"DtDeb_DIP", "DtINPROMO"},
    {"DtFin_DIP", "DtOUTPROMO"},
    {"REDOUBLANT", "REDOUBLANT"},
    {"CURSUS", "CURSUS"},
    {"MODEADMISS", "MODEADMISS"},
    {"FAMILLE", "FAMILLE"},
    {"IdCnx", "IdCnx"},
    {"R1_Nom", "R1_Nom"},
    {"R1_Prenom", "R1_Prenom"},
    {"R1_Civilite", "R1_Civilite"},
    {"R1_Parente", "R1_Parente"},
    {"R1_Profession", "R1_Profession"},
    {"R1_Situation", "R1_Situation"},
    {"R1_AD1", "R1_AD1"},
    {"R1_CP", "R1_CP"},
    {"R1_Ville", "R1_Ville"},
    {"R1_Pays", "R1_Pays"},
    {"R1_Email", "R1_Email"},
    {"R1_Fixe", "R1_Fixe"},
    {"R1_Portable", "R1_Portable"},
    {"R1_Bureau", "R1_Bureau"},
    {"R1_SMS", "R1_SMS"},
    {"R1_Courrier", "R1_Courrier"},
    {"R2_Nom", "R2_Nom"},
    {"R2_Prenom", "R2_Prenom"},
    {"R2_AD1", "R2_AD1"},
    {"R2_Ville", "R2_Ville"},
    {"R2_SMS", "R2_SMS"},
};

// The students of a generated planning, with guardians and families, exported then imported: the base is unchanged
// and nothing is counted.
TEST_F(ImportExportEleve, AllerRetourSansModification) {
  // The students of a generated planning brought into the served one by a first export and import.
  std::unique_ptr<TBaseXiZK> genere = TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>());
  GenererPlanning(*genere, TProfilPlanning::Echelle(12));
  TTuples source;
  EnCours.reset();
  {
    TBaseEnCours enCours(*genere);
    TCibleEssai cible;
    source = Exporter(cible);
  }
  EnCours = std::make_unique<TBaseEnCours>(*Xi);
  Ligne([&] {
    Xi->ParametresTemps->SetJoursOuvres(genere->ParametresTemps->GetJoursOuvres().Valeur());
    Xi->ParametresTemps->SetPremiereDate(genere->ParametresTemps->GetPremiereDate());
    return 0;
  });
  std::vector<std::string> champs;
  for (const auto& [colonne, champ] : kColonnesAllerRetour) champs.push_back(champ);
  auto lignes = [&](const TTuples& ATuples) {
    std::vector<std::vector<std::string>> resultat;
    for (const auto& t : ATuples) {
      std::vector<std::string> ligne;
      for (const auto& [colonne, champ] : kColonnesAllerRetour) {
        const auto v = t.find(colonne);
        ligne.push_back(v == t.end() ? std::string() : v->second);
      }
      resultat.push_back(ligne);
    }
    return resultat;
  };
  const TResultatImport premier = Importer(champs, lignes(source));
  ASSERT_EQ(premier.Acceptees, static_cast<int32_t>(source.size()))
      << premier.Rapport << (premier.Erreurs.empty() ? "" : premier.Erreurs[0]);
  const std::vector<uint32_t> eleves = Eleves();
  ASSERT_EQ(eleves.size(), source.size());
  ASSERT_GT(eleves.size(), 5u);
  ASSERT_GT(Xi->XiRelationEleveResponsable->Numeros().Items().size(), eleves.size() - 1);
  // Families and a few filled fields on some students.
  const TResultatImport ajouts =
      Importer({"NOM", "PRENOM", "DATEDENAIS", "FAMILLE", "EMAIL", "VILLE"},
               {{Eleve(eleves[0]).Nom, Eleve(eleves[0]).Prenom, DateEnTexte(Eleve(eleves[0]).InfoNaissance.Date),
                 "<Sport>Foot", "a@b.fr", "Lyon"},
                {Eleve(eleves[1]).Nom, Eleve(eleves[1]).Prenom, DateEnTexte(Eleve(eleves[1]).InfoNaissance.Date),
                 "<Sport>Judo", "", ""}});
  ASSERT_EQ(ajouts.Acceptees, 2) << ajouts.Rapport;
  ASSERT_EQ(Eleves().size(), eleves.size());
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  std::vector<TypeEleve> avant;
  for (uint32_t n : eleves) avant.push_back(Eleve(n));
  const size_t responsables = Xi->XiResponsable->Numeros().Items().size();
  const size_t relations = Xi->XiRelationEleveResponsable->Numeros().Items().size();
  const size_t sejours = Xi->XiRelationRessourceEleve->Numeros().Items().size();

  TCibleEssai cible;
  const TTuples tuples = Exporter(cible);
  ASSERT_EQ(tuples.size(), eleves.size());
  const TResultatImport r = Importer(champs, lignes(tuples));
  EXPECT_EQ(r.Acceptees, static_cast<int32_t>(tuples.size())) << r.Rapport << (r.Erreurs.empty() ? "" : r.Erreurs[0]);
  EXPECT_TRUE(r.Rapport.find("étudiant") == std::string::npos && r.Rapport.find("parent") == std::string::npos)
      << r.Rapport;
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  ASSERT_EQ(Eleves().size(), eleves.size());
  for (size_t i = 0; i < eleves.size(); ++i) EXPECT_EQ(Eleve(eleves[i]), avant[i]) << Eleve(eleves[i]).Nom;
  EXPECT_EQ(Xi->XiResponsable->Numeros().Items().size(), responsables);
  EXPECT_EQ(Xi->XiRelationEleveResponsable->Numeros().Items().size(), relations);
  EXPECT_EQ(Xi->XiRelationRessourceEleve->Numeros().Items().size(), sejours);
}

TEST(ExportEleveVue, QuatreVingtDeuxLignesEtRacinesReecrites) {
  const TListeViewImportExportChamps liste = TExportEleve::ConstruireListeViewChamps();
  std::vector<std::string> noms;
  for (const auto& ligne : liste) noms.push_back(ligne.NomRef);
  // 82 rows, then the resource rows inserted under "Eleve" and under "Promotions".
  const auto inseres = std::count_if(
      noms.begin(), noms.end(), [](const std::string& n) { return n == "Civ" || n == "NOMO_DIP" || n == "DtDeb_DIP"; });
  EXPECT_EQ(inseres, 3);
  EXPECT_EQ(noms.front(), "NUMERO");
  EXPECT_EQ(noms.back(), "R2_Courrier");
  const size_t eleve = std::find(noms.begin(), noms.end(), "Eleve") - noms.begin();
  EXPECT_EQ(noms[eleve + 1], "Civ");
  const size_t promotions = std::find(noms.begin(), noms.end(), "Promotions") - noms.begin();
  EXPECT_EQ(noms[promotions + 1], "Civ_DIP");
  // Eleven resource rows under each root.
  EXPECT_EQ(liste.size(), 82u + 2 * 11u);
}

}  // namespace
}  // namespace korvo::tests
