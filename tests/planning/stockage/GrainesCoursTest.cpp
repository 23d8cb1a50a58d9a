// Older-layout bases of the course side (courses before 10.0.0, curricula and weightings before 8.0.4), each first
// read without error by the stored base prepared for its version, then written into the folder KORVO_GRAINES_BASE_ZEK
// names as seeds of the planning-file fuzz target (fuzz/corpus/fuzz_base_zek).
#include <gtest/gtest.h>

#include <fstream>

#include "BaseEssaiZK.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/Type_GenresReferences.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

const TStructureFixture kPonderationAvant10 = {{"Ident", G::Cardinal}, {"Valeur", G::Cardinal}};

struct TGraine {
  std::string Nom;
  TypeVersion Version;
  std::vector<TSectionFixture> Sections;
};

std::vector<TGraine> Graines() {
  const TStructureFixture memo = {{"Ident", G::Cardinal}, {"Texte", G::Chaine}};
  const TStructureFixture regroupement = {{"Ident", G::Cardinal}, {"Nom", G::ChaineCourte, 8}};
  const TStructureFixture parente = {
      {"Ident", G::Cardinal}, {"IdentCoursPere", G::Cardinal}, {"IdentCoursFils", G::Cardinal}};
  const auto unCours = [&](int64_t ident, int64_t parente, int64_t etat) {
    return EnregistrementFixture(StructureCours(), {{"Ident", ident},
                                                    {"ParenteCours", parente},
                                                    {"Etat", etat},
                                                    {"DomaineCours", TypeDomaine::Intervalle(1, 30)},
                                                    {"Place", int64_t{12}},
                                                    {"Duree", int64_t{2}},
                                                    {"IdentMatiere", int64_t{9}},
                                                    {"IdentPonderation", int64_t{1}},
                                                    {"IdentRegroupement", int64_t{3}},
                                                    {"IdentMemo", int64_t{2}}});
  };
  const TStructureFixture cursus = {{"Ident", G::Cardinal}, {"Libelle", G::Chaine}, {"Code", G::Chaine}};
  const TStructureFixture libelle = {{"Ident", G::Cardinal}, {"Libelle", G::Chaine}, {"ECTS", G::Integer}};
  const TStructureFixture matiereCursus = {{"Ident", G::Cardinal},
                                           {"IdentMatiere", G::Cardinal},
                                           {"GenreApport", G::Octet},
                                           {"IdentElement", G::Cardinal},
                                           {"IdentLibelleMatiereCursus", G::Cardinal},
                                           {"Nature", G::Octet},
                                           {"ECTS", G::Integer}};
  const TStructureFixture lien = {{"Ident", G::Cardinal}, {"IdentCursus", G::Cardinal}, {"IdentModule", G::Cardinal}};
  const auto matiere =
      EnregistrementFixture(StructureMatiere(), {{"Ident", int64_t{9}}, {"Libelle", std::string("Maths")}});
  const auto ponderations = std::vector<std::vector<uint8_t>>{
      EnregistrementFixture(kPonderationAvant10, {{"Ident", int64_t{1}}, {"Valeur", int64_t{36000}}}),
      EnregistrementFixture(kPonderationAvant10, {{"Ident", int64_t{2}}, {"Valeur", int64_t{18000}}})};
  return {
      {"cours_9_0_0.zek",
       VersionZK({9, 0, 0, 0}),
       {{"MATIERE", true, {matiere}},
        {"MEMOCOURS", true, {EnregistrementFixture(memo, {{"Ident", int64_t{2}}, {"Texte", std::string("Salle B")}})}},
        {"PONDERATION", true, ponderations},
        {"REGROUPEMENTCOURS",
         true,
         {EnregistrementFixture(regroupement, {{"Ident", int64_t{3}}, {"Nom", std::string("ABCDEFGH")}})}},
        {"COURS", true, {unCours(1, CoursPere, 0), unCours(2, CoursFils, 2), unCours(3, CoursSimple, 4)}},
        {"RELATIONPARENTECOURS",
         true,
         {EnregistrementFixture(
             parente, {{"Ident", int64_t{1}}, {"IdentCoursPere", int64_t{1}}, {"IdentCoursFils", int64_t{2}}})}}}},
      {"cursus_8_0_3.zek",
       VersionZK({8, 0, 3, 0}),
       {{"CURSUS",
         true,
         {EnregistrementFixture(
             cursus, {{"Ident", int64_t{4}}, {"Libelle", std::string("BTS")}, {"Code", std::string("B1")}})}},
        {"LIBELLEMATIERECURSUS",
         true,
         {EnregistrementFixture(libelle,
                                {{"Ident", int64_t{1}}, {"Libelle", std::string("UE1")}, {"ECTS", int64_t{6}}})}},
        {"MATIERE", true, {matiere}},
        {"MODULE",
         true,
         {EnregistrementFixture(cursus,
                                {{"Ident", int64_t{5}}, {"Libelle", std::string("M1")}, {"Code", std::string("m")}})}},
        {"MATIERECURSUS",
         true,
         {EnregistrementFixture(matiereCursus, {{"Ident", int64_t{1}},
                                                {"IdentMatiere", int64_t{9}},
                                                {"GenreApport", int64_t{ApportModule}},
                                                {"IdentElement", int64_t{5}},
                                                {"IdentLibelleMatiereCursus", int64_t{1}},
                                                {"ECTS", int64_t{3}}})}},
        {"PONDERATION", true, ponderations},
        {"RELATIONCURSUSMODULE",
         true,
         {EnregistrementFixture(lien,
                                {{"Ident", int64_t{1}}, {"IdentCursus", int64_t{4}}, {"IdentModule", int64_t{5}}})}}}},
  };
}

TEST(GrainesFuzz, StructuresAnciennesDesCours) {
  const char* dossier = std::getenv("KORVO_GRAINES_BASE_ZEK");
  for (const TGraine& g : Graines()) {
    const std::vector<uint8_t> octets = FichierFixture(g.Version, 2, g.Sections);
    TPlanningEssai p(g.Version);
    const TRef<IResultat> erreurs = LireFichierEssai(p.Net, g.Version, g.Sections);
    EXPECT_TRUE(ErreursDistinctes(erreurs).empty()) << g.Nom << "\n" << TexteComplet(erreurs);
    EXPECT_GT(p.Xi->XiMatiere->Nombre(), 0u) << g.Nom;
    if (!dossier) continue;
    std::ofstream f(std::string(dossier) + "/" + g.Nom, std::ios::binary);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  }
}

}  // namespace
}  // namespace korvo::tests
