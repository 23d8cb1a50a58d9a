// Helpers of the storage tests of the smaller tables: versions, error texts, file bytes, a stored base holding only
// the tables given (registered for the version of a file about to be read) and the summary of an SQL description.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseEssaiZK.h"
#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "FixturesZK.h"
#include "bases/NetBaseTrans.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/NetXiZK.h"
#include "planning/stockage/StructureTable.h"

namespace korvo::tests {

// The text of a result and of all its sub-results, one a line.
inline std::string TexteResultat(const TRef<IResultat>& r) {
  if (!r) return {};
  std::string t = r->GetTexte();
  for (const auto& e : r->GetTousLesResultats()) t += "\n" + TexteResultat(e);
  return t;
}

// With KORVO_GRAINES_BASE_ZEK set, the file of these sections (with the default parameter body of its version) is
// written into that folder as a seed of the planning-file fuzz target, named after the running test.
inline void GraineFuzz(const TypeVersion& version, const std::vector<TSectionFixture>& sections) {
  const char* dossier = std::getenv("KORVO_GRAINES_BASE_ZEK");
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!dossier || !test) return;
  static std::map<std::string, int> numeros;
  const std::string nom = std::string(test->test_suite_name()) + "_" + test->name();
  EcrireOctetsFichier(std::string(dossier) + "/" + nom + "_" + std::to_string(++numeros[nom]) + ".zek",
                      FichierFixture(version, 2, sections));
}

// Reads the file of these sections (LireFichierEssai), offered as a seed first.
inline TRef<IResultat> LireEtGraine(TNetBase& net, const TypeVersion& version,
                                    const std::vector<TSectionFixture>& sections) {
  GraineFuzz(version, sections);
  return LireFichierEssai(net, version, sections);
}

// The file of these sections (FichierFixture, sub-version 2), offered as a seed first.
inline std::vector<uint8_t> FichierFixtureGraine(const TypeVersion& version,
                                                 const std::vector<TSectionFixture>& sections,
                                                 const std::vector<uint8_t>* parametres) {
  GraineFuzz(version, sections);
  return FichierFixture(version, 2, sections, parametres);
}

// Reads these bytes as a base file, read-only: unlike a received stream, a file read translates the block names of
// an older format. An exception fails the test.
inline TRef<IResultat> LireCommeFichier(TNetBase& net, const std::vector<uint8_t>& octets) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Base.zek").string();
  EcrireOctetsFichier(chemin, octets);
  try {
    return net.LireFichier(chemin, GOF_LectureSeule);
  } catch (const EResultat& e) {
    ADD_FAILURE() << TexteComplet(e.Resultat()) << "\n" << e.Message();
  }
  return nullptr;
}

// A stored base with the tables of the instanciators given, in that order.
struct TBaseTablesEssai {
  using Instanciateur = TNetXi* (*)(TNetBase*);
  TBaseTablesEssai(const TypeVersion& version, std::initializer_list<Instanciateur> instanciateurs) {
    net.SetVersionLue(version);
    net.AttacherBaseXi(xi.get());
    for (Instanciateur i : instanciateurs) tables.push_back(i(&net));
    net.SetVersionLue(TypeVersion());
  }
  // A file of that version holding the sections, read from its bytes (as a stream).
  TRef<IResultat> Lire(const TypeVersion& version, const std::vector<TSectionFixture>& sections) {
    const std::vector<uint8_t> parametres;
    return net.LireBaseDepuisOctets(FichierFixtureGraine(version, sections, &parametres));
  }
  std::unique_ptr<TBaseXiZK> xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseTrans net;
  std::vector<TNetXi*> tables;
};

// Stored layouts of older bases, field by field.
inline const TStructureFixture& StructureFamilleAvant9_0_0() {
  using G = TGenreChampFixture;
  static const TStructureFixture s = {{"Ident", G::Cardinal}, {"Genres", G::Octet}, {"Nom", G::Chaine}};
  return s;
}
inline const TStructureFixture& StructureFamilleAvant11_0_0() {
  using G = TGenreChampFixture;
  static const TStructureFixture s = {{"Ident", G::Cardinal},
                                      {"Genres", G::Octet},
                                      {"Nom", G::Chaine},
                                      {"EstPublie", G::Booleen},
                                      {"IdentProprio", G::Cardinal}};
  return s;
}
// The current internship layout; its first five fields are the layout below 11.0.2.
inline const TStructureFixture& StructureStage() {
  using G = TGenreChampFixture;
  static const TStructureFixture s = {{"Ident", G::Cardinal},
                                      {"NumeroEtudiant", G::Cardinal},
                                      {"NumeroEntreprise", G::Cardinal},
                                      {"NumeroMaitreDeStage", G::Cardinal},
                                      {"Sujet", G::Chaine},
                                      {"NumeroEnseignantTuteur", G::Cardinal},
                                      {"NumeroEnseignantResponsable", G::Cardinal},
                                      {"RemunerationMensuelle", G::Date},
                                      {"Devise", G::Octet}};
  return s;
}
inline const TStructureFixture& StructureStageAvant11_0_2() {
  static const TStructureFixture s(StructureStage().begin(), StructureStage().begin() + 5);
  return s;
}
// Sites below 8.0.6 (no default flag; the name a string both below and from 11.0.0).
inline const TStructureFixture& StructureSiteAvant8_0_6() {
  using G = TGenreChampFixture;
  static const TStructureFixture s = {{"Ident", G::Cardinal}, {"Nom", G::Chaine}, {"Couleur", G::Integer}};
  return s;
}
// Statuses (the same fields in both layouts, in hundredths of an hour below 11.0.0).
inline const TStructureFixture& StructureStatutProfesseur() {
  using G = TGenreChampFixture;
  static const TStructureFixture s = {{"Ident", G::Cardinal},
                                      {"Nom", G::Chaine},
                                      {"Quotite", G::Integer},
                                      {"T1", G::Integer},
                                      {"T2Forfait", G::Integer},
                                      {"T3", G::Integer},
                                      {"Defaut", G::Booleen},
                                      {"QuotiteHebdomadaire", G::Integer},
                                      {"MaxT1ParSemaine", G::Integer},
                                      {"MaxT1ParCycle", G::Integer},
                                      {"DomaineApplication", G::Domaine}};
  return s;
}

// Sent SMS, current layout or below 9.0.0 (the sending product a cardinal).
inline TStructureFixture StructureSMSEnvoye(bool avant9) {
  using G = TGenreChampFixture;
  return {{"Ident", G::Cardinal},
          {"PNSMID", G::Chaine},
          {"DateEnvoi", G::Date},
          {"GenreCible", G::Integer},
          {"NomCible", G::Chaine},
          {"NomClasseCible", G::Chaine},
          {"IdentCible", G::Cardinal},
          {"GenreDestinataire", G::Integer},
          {"NomDestinataire", G::Chaine},
          {"TelDestinataire", G::Chaine},
          {"IdentDestinataire", G::Cardinal},
          {"LibelleSMSType", G::Chaine},
          {"IdentSMSType", G::Cardinal},
          {"Texte", G::Chaine},
          {"CodeStatut", G::Integer},
          {"Erreur", G::Chaine},
          {"Cout", G::Date},
          {"ProduitEnvoyeur", avant9 ? G::Cardinal : G::Octet},
          {"EstExtrait", G::Booleen}};
}

// An SQL description in short: columns "NAME" or "NAME!" (not null) joined by ",", the primary key's name, indexes
// "NAME:COL,COL:1" (1 unique), foreign keys "NAME:COL".
struct TResumeSQL {
  std::string Table;
  std::string Colonnes;
  std::string CleePrimaire;
  std::vector<std::string> Index;
  std::vector<std::string> Etrangeres;
  friend bool operator==(const TResumeSQL&, const TResumeSQL&) = default;
};

inline std::ostream& operator<<(std::ostream& o, const TResumeSQL& r) {
  o << r.Table << " [" << r.Colonnes << "] " << r.CleePrimaire;
  for (const auto& i : r.Index) o << " " << i;
  for (const auto& k : r.Etrangeres) o << " " << k;
  return o;
}

inline TResumeSQL ResumerSQL(const TStructureTable& t) {
  TResumeSQL r;
  r.Table = t.GetNomTable();
  for (int32_t i = 0; i < t.NombreChamps(); ++i)
    r.Colonnes +=
        (i ? "," : "") + t.GetChampDepuisIndex(i)->GetNom() + (t.GetChampDepuisIndex(i)->NullInterdit() ? "!" : "");
  if (t.GetContraintePK()) r.CleePrimaire = t.GetContraintePK()->GetNom();
  for (const auto& ix : t.Index()) {
    std::string texte = ix->GetNom() + ":";
    for (int32_t k = 0; k < ix->NombreChamps(); ++k) texte += (k ? "," : "") + ix->GetChamp(k)->GetNom();
    r.Index.push_back(texte + (ix->EstUnique() ? ":1" : ":0"));
  }
  for (const auto& k : t.ContraintesFK()) r.Etrangeres.push_back(k.Nom + ":" + k.Champ->GetNom());
  return r;
}

// The SQL row of article N of a stored table (an adapter of the planning base): each column's value as the export
// writes it ("NULL" when not set).
inline std::map<std::string, std::string> LigneSQL(TNetXiZK& netXi, const TStructureTable& description, uint32_t numero,
                                                   TRef<IResultat>& erreurs) {
  TDictionnaireStructureChamp champs(description);
  std::map<std::string, std::string> ligne;
  if (!netXi.RemplirLigneSQLArticle(champs, numero, erreurs)) return ligne;
  for (int32_t i = 0; i < description.NombreChamps(); ++i) {
    const std::string nom = description.GetChampDepuisIndex(i)->GetNom();
    ligne[nom] = champs.Get(nom)->GetValeur();
  }
  return ligne;
}

// One table's SQL description and the values of the row of its article 1, for a base's registration position.
struct TCasSQL {
  size_t Position;
  TResumeSQL Resume;
  std::map<std::string, std::string> Ligne;  // the columns checked
};

template <class NetBase>
void VerifierDescriptionsSQL(NetBase& net, const TDictionnaireStructures& tables, const std::vector<TCasSQL>& cas) {
  for (const TCasSQL& c : cas) {
    auto* netXi = dynamic_cast<TNetXiZK*>(net.GetNetTableInscrite(c.Position));
    ASSERT_NE(netXi, nullptr) << c.Resume.Table;
    TStructureTable t;
    ASSERT_TRUE(netXi->DecrireStructureSQL(tables, t));
    EXPECT_EQ(ResumerSQL(t), c.Resume);
    TRef<IResultat> erreurs;
    const auto ligne = LigneSQL(*netXi, t, 1, erreurs);
    EXPECT_FALSE(erreurs) << TexteResultat(erreurs);
    for (const auto& [colonne, valeur] : c.Ligne)
      EXPECT_EQ(ligne.at(colonne), valeur) << c.Resume.Table << " " << colonne;
  }
}

}  // namespace korvo::tests
