#include "bases/UtilitairesNomFichierBase.h"

#include <gtest/gtest.h>

#include <string>

#include "bases/NetBase.h"

namespace korvo {
namespace {

struct TCasNom {
  std::string Fichier, Radical, Dossier, Masque;
};

// Names as written inside archives and descriptors: "\" and ":" delimit, "/" is an ordinary character.
TEST(UtilitairesNomFichierBase, TableDelimiteursWindows) {
  const TCasNom cas[] = {
      {"C:\\Bases\\Lycee2013.zek", "Lycee2013", "C:\\Bases\\Lycee2013", "C:\\Bases\\Lycee2013\\UTILISATEURS\\*.*"},
      {"C:\\Bases\\  Lycee 2013  .zek", "Lycee 2013", "C:\\Bases\\Lycee 2013",
       "C:\\Bases\\Lycee 2013\\UTILISATEURS\\*.*"},
      {"C:\\Mes.Bases\\Lycee", "Lycee", "C:\\Mes.Bases\\Lycee", "C:\\Mes.Bases\\Lycee\\UTILISATEURS\\*.*"},
      {"Lycee2013.zek", "Lycee2013", "Lycee2013", "Lycee2013\\UTILISATEURS\\*.*"},
      {"", "", "", "\\UTILISATEURS\\*.*"},
      {"C:\\Bases\\\tLycee.zek", "Lycee", "C:\\Bases\\Lycee", "C:\\Bases\\Lycee\\UTILISATEURS\\*.*"},
      {"C:\\Bases\\Lycee.zek", "Lycee", "C:\\Bases\\Lycee", "C:\\Bases\\Lycee\\UTILISATEURS\\*.*"},
      {"C:\\Bases\\Lycee.2013.zek", "Lycee.2013", "C:\\Bases\\Lycee.2013", "C:\\Bases\\Lycee.2013\\UTILISATEURS\\*.*"},
      {"C:\\Bases\\Lycee.zek ", "Lycee", "C:\\Bases\\Lycee", "C:\\Bases\\Lycee\\UTILISATEURS\\*.*"},
      {"C:Lycee2013.zek", "Lycee2013", "C:Lycee2013", "C:Lycee2013\\UTILISATEURS\\*.*"},
      {"C:/Bases/Lycee.zek", "/Bases/Lycee", "C:/Bases/Lycee", "C:/Bases/Lycee\\UTILISATEURS\\*.*"},
      {"C:\\Bases\\.zek", "", "C:\\Bases\\", "C:\\Bases\\\\UTILISATEURS\\*.*"},
      {".zek", ".zek", ".zek", ".zek\\UTILISATEURS\\*.*"},
      {"C:\\Bases\\   .zek", "", "C:\\Bases\\", "C:\\Bases\\\\UTILISATEURS\\*.*"},
      {"c:\\bases\\lycee.ZEK", "lycee", "c:\\bases\\lycee", "c:\\bases\\lycee\\UTILISATEURS\\*.*"},
  };
  for (const TCasNom& c : cas) {
    SCOPED_TRACE(c.Fichier);
    EXPECT_EQ(RadicalNomFichier(c.Fichier, DelimiteursNomsWindows), c.Radical);
    EXPECT_EQ(NettoyerNomFichier(c.Fichier, DelimiteursNomsWindows), c.Dossier);
    EXPECT_EQ(MasqueFichiersUtilisateurs(c.Fichier, DelimiteursNomsWindows), c.Masque);
  }
}

// Disk paths on Linux: "/" alone delimits; a backslash is part of a name.
TEST(UtilitairesNomFichierBase, TableDelimiteursDisque) {
  const TCasNom cas[] = {
      {"/bases/Lycee2013.zek", "Lycee2013", "/bases/Lycee2013", "/bases/Lycee2013/UTILISATEURS/*.*"},
      {"/mes.bases/Lycee", "Lycee", "/mes.bases/Lycee", "/mes.bases/Lycee/UTILISATEURS/*.*"},
      {"/bases/ Lycee 2013 .zek", "Lycee 2013", "/bases/Lycee 2013", "/bases/Lycee 2013/UTILISATEURS/*.*"},
      {"/bases/a\\b.zek", "a\\b", "/bases/a\\b", "/bases/a\\b/UTILISATEURS/*.*"},
      {"/bases/.zek", "", "/bases/", "/bases//UTILISATEURS/*.*"},
  };
  for (const TCasNom& c : cas) {
    SCOPED_TRACE(c.Fichier);
    EXPECT_EQ(RadicalNomFichier(c.Fichier), c.Radical);
    EXPECT_EQ(NettoyerNomFichier(c.Fichier), c.Dossier);
    EXPECT_EQ(MasqueFichiersUtilisateurs(c.Fichier), c.Masque);
  }
}

// The stored base's associated folder is the helper's, except that a base file without stem has none (its own
// folder is never taken for it: deleting the base removes the associated folder).
TEST(UtilitairesNomFichierBase, RepertoireAssocieDeLaBase) {
  EXPECT_EQ(TNetBase::RepertoireAssocie("/bases/Lycee2013.zek"), "/bases/Lycee2013");
  EXPECT_EQ(TNetBase::RepertoireAssocie("/bases/  Lycee2013 .zek"), "/bases/Lycee2013");
  EXPECT_EQ(TNetBase::RepertoireAssocie("/bases/Lycee.2013.zek"), "/bases/Lycee.2013");
  EXPECT_EQ(TNetBase::RepertoireAssocie("/bases/.zek"), "");
  EXPECT_EQ(TNetBase::RepertoireAssocie("/bases/  .zek"), "");
  EXPECT_EQ(TNetBase::RepertoireAssocie(""), "");
}

}  // namespace
}  // namespace korvo
