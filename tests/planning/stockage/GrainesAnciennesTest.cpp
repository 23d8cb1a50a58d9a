// Writes seeds of the planning-file fuzz target in the older layouts of families, sites, statuses and internships,
// a file of the version-7 format with its sent-SMS block under its old name "SMS", and one file of each range of
// stored layouts below the program's, into the folder
// KORVO_GRAINES_BASE_ZEK names (fuzz/corpus/fuzz_base_zek); each seed is first read here without error by a base
// prepared for its version.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"

namespace korvo::tests {
namespace {

struct TGraineAncienne {
  std::string nom;
  std::vector<uint8_t> version;
  std::vector<TSectionFixture> sections;
  bool version7 = false;  // the version-7 format
};

std::vector<TGraineAncienne> GrainesAnciennes() {
  const TStructureFixture siteAvant11 = [] {
    TStructureFixture s = StructureSiteAvant8_0_6();
    s.push_back({"EstParDefaut", TGenreChampFixture::Booleen});
    return s;
  }();
  const TSectionFixture statuts{"STATUTPROFESSEUR",
                                true,
                                {EnregistrementFixture(StructureStatutProfesseur(), {{"Ident", int64_t{1}},
                                                                                     {"Nom", std::string("Certifié")},
                                                                                     {"Quotite", int64_t{64800}},
                                                                                     {"T1", int64_t{-150}},
                                                                                     {"Defaut", int64_t{1}}})}};
  return {
      {"anciennes_8_0_5.zek",
       {8, 0, 5, 0},
       {{"SITE",
         true,
         {EnregistrementFixture(StructureSiteAvant8_0_6(), {{"Ident", int64_t{1}}, {"Nom", std::string("Principal")}}),
          EnregistrementFixture(StructureSiteAvant8_0_6(), {{"Ident", int64_t{2}}, {"Nom", std::string("Annexe")}})}},
        {"FAMILLE",
         true,
         {EnregistrementFixture(StructureFamilleAvant9_0_0(),
                                {{"Ident", int64_t{1}}, {"Genres", int64_t{0x81}}, {"Nom", std::string("CCCA")}})}},
        statuts}},
      {"anciennes_10_5_0.zek",
       {10, 5, 0, 0},
       {{"SITE",
         true,
         {EnregistrementFixture(siteAvant11,
                                {{"Ident", int64_t{1}}, {"Nom", std::string("Lycée")}, {"EstParDefaut", int64_t{1}}})}},
        {"FAMILLE",
         true,
         {EnregistrementFixture(StructureFamilleAvant11_0_0(),
                                {{"Ident", int64_t{1}}, {"Genres", int64_t{0x12}}, {"Nom", std::string("Sport")}})}},
        statuts,
        {"STAGE",
         true,
         {EnregistrementFixture(StructureStageAvant11_0_2(),
                                {{"Ident", int64_t{1}}, {"Sujet", std::string("Vente")}})}}}},
      {"anciennes_7_5_0.zek",
       {7, 5, 0, 0},
       {{"SMS",
         false,
         {EnregistrementFixture(
             StructureSMSEnvoye(true),
             {{"Ident", int64_t{1}}, {"PNSMID", std::string("A7")}, {"Texte", std::string("Sortie")}})}}},
       true},
      {"anciennes_11_0_1.zek",
       {11, 0, 1, 0},
       {{"STAGE",
         true,
         {EnregistrementFixture(StructureStageAvant11_0_2(),
                                {{"Ident", int64_t{1}}, {"Sujet", std::string("Mécanique")}})}}}},
  };
}

// A seed per range of stored layouts below the program's: two subjects in a file of each threshold's version
// (canaries from 8.0.2 on).
std::vector<TGraineAncienne> GrainesParSeuil() {
  std::vector<TGraineAncienne> graines;
  for (const std::vector<uint8_t>& seuil : TNetBaseZK::SeuilsStructures()) {
    std::string nom = "matieres";
    for (uint8_t n : seuil) nom += "_" + std::to_string(n);
    std::vector<uint8_t> version = seuil;
    version.push_back(0);
    const bool canaris = TypeVersion::ComparerNumeros(seuil, std::vector<uint8_t>{8, 0, 2}) >= 0;
    graines.push_back(
        {nom + ".zek",
         version,
         {{"MATIERE",
           canaris,
           {EnregistrementFixture(StructureMatiere(), {{"Ident", int64_t{7}}, {"Libelle", std::string("Histoire")}}),
            EnregistrementFixture(StructureMatiere(), {{"Ident", int64_t{9}}, {"Libelle", std::string("Chimie")}})}}}});
  }
  return graines;
}

TEST(GrainesFuzz, BasesAnciennes) {
  const char* dossier = std::getenv("KORVO_GRAINES_BASE_ZEK");
  std::vector<TGraineAncienne> graines = GrainesAnciennes();
  for (TGraineAncienne& g : GrainesParSeuil()) graines.push_back(std::move(g));
  for (const TGraineAncienne& g : graines) {
    const std::vector<uint8_t> octets = g.version7 ? FichierFixtureVersion7(VersionZK(g.version), g.sections)
                                                   : FichierFixture(VersionZK(g.version), 2, g.sections);
    TPlanningEssai p(VersionZK(g.version));
    const TRef<IResultat> erreurs = g.version7 ? LireCommeFichier(p.Net, octets) : p.Net.LireBaseDepuisOctets(octets);
    EXPECT_TRUE(SansErreur(erreurs)) << g.nom << "\n" << TexteResultat(erreurs);
    if (dossier) EcrireOctetsFichier(std::string(dossier) + "/" + g.nom, octets);
  }
}

}  // namespace
}  // namespace korvo::tests
